#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Material;
class RectTransform;

// Something drawn on a canvas: a colour, a material, and whether it takes pointer input.
// Only enabled graphics on active objects under a drawn canvas are drawn or hit.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // The shared material asset, unless a material of its own was set.
    std::shared_ptr<Material> GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) its object.
    Canvas* GetCanvas() const;
    bool IsDrawn() const;
    // Whether a screen point lies inside its rectangle and inside every mask above it.
    virtual bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Its place among all drawn graphics, bottom first; -1 when it is not drawn.
    int Depth() const;
    // Negative when a draws below b (see Canvas for the order).
    static int CompareDrawOrder(const Graphic& a, const Graphic& b);
    // Every drawn graphic, bottom to top.
    static std::vector<Graphic*> DrawOrder();
    // Enabled graphics on active objects, in the order they were enabled.
    static std::vector<Graphic*> AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Color m_color = Color::White();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
};

}  // namespace engine
