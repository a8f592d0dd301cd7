/*
 * Holds the settings of a light and the text names of its kinds. Data reaches the fields through
 * the setters that Describe binds; the setters store what they get, without clamping or converting
 * it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };

// Pairs each enumerator with its text. A new LightType needs a row here too, or it has no name in
// this table.
template <>
struct EnumNames<LightType> {
    static constexpr std::pair<const char*, LightType> values[] = {
        {"Spot", LightType::Spot},
        {"Directional", LightType::Directional},
        {"Point", LightType::Point},
        {"Area", LightType::Area},
    };
};

// A light source; headless its settings are kept and switching it on or off is the
// component's enabled flag.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightType Type() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    float Range() const { return m_range; }
    void SetRange(float range) { m_range = range; }
    float SpotAngle() const { return m_spotAngle; }
    void SetSpotAngle(float degrees) { m_spotAngle = degrees; }

private:
    // A light keeps these values until a setter changes them.
    LightType m_type = LightType::Point;
    Color m_color = Color::White();
    float m_intensity = 1;
    float m_range = 10;
    float m_spotAngle = 30;
};

}  // namespace engine
