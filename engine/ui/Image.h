#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or a plain colour) drawn over its rectangle.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    // Clamped to 0..1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    int FillOrigin() const { return m_fillOrigin; }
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
    friend void RegisterUiTypes(TypeRegistry&);

    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
};

}  // namespace engine
