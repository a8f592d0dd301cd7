/*
 * Declares the image graphic with its sprite, drawing type and fill settings, and the spellings of
 * the two enums. The class holds the settings; apart from the fill amount, the setters store what
 * they are given without checking it.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A forward declaration is enough for the shared_ptr member; code that uses the sprite itself must
// include its header.
class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

// The spelling of each type. An added enumerator needs its pair here as well.
template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> values[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
        {"Filled", ImageType::Filled}};
};

// Separate from ImageType: choosing a method does not switch the image to Filled.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> values[] = {
        {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
        {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
        {"Radial360", FillMethod::Radial360}};
};

// A sprite (or a plain colour) drawn over its rectangle.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    std::shared_ptr<Sprite> GetSprite() const { return m_sprite; }
    // Null is allowed and leaves a plain colour. The rectangle keeps its size until SetNativeSize
    // is called.
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    // Clamped to 0..1.
    float FillAmount() const { return m_fillAmount; }
    // Out of range input is pulled to the nearest end, so 1.5 becomes 1 and -2 becomes 0; NaN
    // becomes 0.
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    int FillOrigin() const { return m_fillOrigin; }
    // A plain number that is not checked against the fill method.
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void OnEnable() override;

private:
    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    // May lie outside 0..1 after a template load, until OnEnable clamps it.
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
};

}  // namespace engine
