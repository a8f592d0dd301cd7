#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

#include <memory>
#include <vector>

namespace engine {

class Material;

// Base of everything drawn in the world. Materials come in two kinds: the shared assets the
// renderer was given, and its own copies, made from them on first use of Material(); the
// assets are never written through the renderer's own material.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    // What is drawn, in the object's local space.
    virtual Bounds LocalBounds() const { return {}; }
    // The world axis-aligned box around the local bounds carried by the transform chain.
    Bounds GetBounds() const;

    // The first shared asset, or null.
    std::shared_ptr<engine::Material> SharedMaterial() const;
    // Replaces the first slot's asset and drops that slot's own copy.
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return m_shared; }
    void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

    // This renderer's own copy of the first material, made from the shared asset on first
    // use (named "<asset> (Instance)"); null when the renderer has no material.
    engine::Material* Material();
    // Own copies of every slot, made where missing.
    std::vector<engine::Material*> Materials();
    // Gives the first slot a material of its own (used as is, not copied).
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // What a slot draws with: its own copy when made, else the asset.
    std::shared_ptr<engine::Material> DrawnMaterial(size_t slot = 0) const;

    int SortingLayerId() const { return m_sortingLayer; }
    void SetSortingLayerId(int layer) { m_sortingLayer = layer; }
    // Higher orders draw on top within a sorting layer.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Enabled, on an active object, and inside the view of an enabled camera that draws its layer.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;

    // Renderers that draw: enabled and on active objects, in the order they were enabled.
    static std::vector<Renderer*> ActiveRenderers();

protected:
    Renderer() = default;

private:
    std::shared_ptr<engine::Material> Instance(size_t slot);

    std::vector<std::shared_ptr<engine::Material>> m_shared;
    std::vector<std::shared_ptr<engine::Material>> m_own;
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;
};

}  // namespace engine
