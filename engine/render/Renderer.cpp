/*
 * Manages the materials, world bounds and visibility test shared by the renderers. Each material
 * slot has a shared entry and, once asked for, an own one that hides it when drawing. Subclasses
 * supply LocalBounds, which GetBounds takes to world space and IsVisible then tests against the
 * cameras.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Material.h"
#include "engine/core/EnabledList.h"
#include "engine/core/LayerMask.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

EnabledList<Renderer>& Registry() {
    static StaticState<EnabledList<Renderer>> list;
    return *list;
}

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", Setter(&Renderer::SetSharedMaterial))
        .Field("materials", Setter(&Renderer::SetSharedMaterials))
        .Field("sortingLayer", Setter(&Renderer::SetSortingLayerId))
        .Field("sortingOrder", Setter(&Renderer::SetSortingOrder));
}

Bounds Renderer::GetBounds() const {
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    // All eight corners are needed because rotation can make any of them the outermost: a box 2
    // wide and deep, turned 45 degrees about y, becomes about 2.83 wide.
    std::array<Vector3, 8> corners = LocalBounds().Corners();
    for (Vector3& p : corners) p = world.MultiplyPoint3x4(p);
    return Bounds::Enclosing(corners);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return m_shared.empty() ? nullptr : m_shared.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    if (m_shared.empty()) m_shared.resize(1);
    m_shared[0] = std::move(material);
    // An own material would hide the new shared one, so slot 0 drops it; the other slots keep
    // theirs.
    if (!m_own.empty()) m_own[0].reset();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
    m_shared = std::move(materials);
    m_own.clear();
}

// Makes the slot's own copy on first request and returns that same copy afterwards, so changes to
// it leave the shared material alone. A slot out of range or without a material gives null.
std::shared_ptr<Material> Renderer::Instance(size_t slot) {
    if (slot >= m_shared.size()) return nullptr;
    if (m_own.size() < m_shared.size()) m_own.resize(m_shared.size());
    if (m_own[slot] == nullptr && m_shared[slot] != nullptr) {
        auto copy = std::make_shared<engine::Material>(*m_shared[slot]);
        // "Stone" becomes "Stone (Instance)".
        copy->SetName(m_shared[slot]->Name() + " (Instance)");
        copy->SetPath({});
        m_own[slot] = std::move(copy);
    }
    return m_own[slot];
}

// The renderer owns the result; replacing the material in slot 0 may end its life.
Material* Renderer::Material() { return Instance(0).get(); }

std::vector<Material*> Renderer::Materials() {
    std::vector<engine::Material*> out;
    for (size_t i = 0; i < m_shared.size(); ++i) out.push_back(Instance(i).get());
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    // Slot 0 must exist in the shared list as well, since Instance checks its range against that
    // list.
    if (m_shared.empty()) m_shared.resize(1);
    if (m_own.size() < m_shared.size()) m_own.resize(m_shared.size());
    // The shared entry stays, so passing null makes DrawnMaterial fall back to it.
    m_own[0] = std::move(material);
}

std::shared_ptr<Material> Renderer::DrawnMaterial(size_t slot) const {
    if (slot < m_own.size() && m_own[slot] != nullptr) return m_own[slot];
    return slot < m_shared.size() ? m_shared[slot] : nullptr;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds b = GetBounds();
    const Vector3 lo = b.Min();
    const Vector3 hi = b.Max();
    for (const Camera* camera : Camera::AllCameras()) {
        if (!LayerMask::Contains(camera->CullingMask(), GetGameObject()->Layer())) continue;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool any = false;
        bool behind = false;
        bool allBeyond = true;
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the sides: 5 is binary 101, giving hi.x, lo.y and hi.z.
            const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
            const Vector3 v = camera->WorldToViewportPoint(corner);
            // Checked before the near plane skips the corner, so a box reaching from behind the
            // camera past the far plane is not taken as wholly beyond.
            if (v.z <= camera->FarClipPlane()) allBeyond = false;
            if (v.z < camera->NearClipPlane()) {
                behind = true;
                continue;
            }
            // The first usable corner seeds the range. Starting from 0 would stretch a box
            // spanning 1.2 to 1.5 back into the view.
            minX = any ? std::min(minX, v.x) : v.x;
            maxX = any ? std::max(maxX, v.x) : v.x;
            minY = any ? std::min(minY, v.y) : v.y;
            maxY = any ? std::max(maxY, v.y) : v.y;
            any = true;
        }
        if (!any || allBeyond) continue;
        // Cut by the near plane: the part in front may still fill the view.
        if (behind) return true;
        // Tests overlap, not corners: a box from -0.5 to 1.5 covers the view with no corner in it.
        if (maxX >= 0 && minX <= 1 && maxY >= 0 && minY <= 1) return true;
    }
    return false;
}

void Renderer::OnEnable() { Registry().Add(this); }

void Renderer::OnDisable() { Registry().Remove(this); }

std::vector<Renderer*> Renderer::ActiveRenderers() { return Registry().Live(); }

}  // namespace engine
