/*
 * Stores a polygon collider's outlines in local space and converts them to world XY on request.
 * Loading goes through the same setters as code does, and WorldPaths applies the offset and the
 * object's transform afresh on each call.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    // Replaces path 0 only; other paths stay as they are.
    type.Field("points", Setter(&PolygonCollider2D::SetPoints))
        .Field("paths", [](PolygonCollider2D& collider, const Json& value, LoadContext& context) {
            std::vector<std::vector<Vector2>> paths;
            // Read into a local first, so a failed read leaves the collider's paths untouched.
            if (!FieldCodec<std::vector<std::vector<Vector2>>>::Read(value, paths, context)) return false;
            // Setting the count first drops surplus paths from an earlier value.
            collider.SetPathCount(static_cast<int>(paths.size()));
            for (size_t i = 0; i < paths.size(); ++i) collider.SetPath(static_cast<int>(i), std::move(paths[i]));
            return true;
        });
}

void PolygonCollider2D::SetPathCount(int count) { m_paths.resize(count > 0 ? static_cast<size_t>(count) : 0); }

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) return {};
    return m_paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Any gap is filled with empty paths: setting index 2 on a collider with one path leaves path
    // 1 empty.
    if (index >= PathCount()) m_paths.resize(static_cast<size_t>(index) + 1);
    m_paths[static_cast<size_t>(index)] = std::move(points);
}

int PolygonCollider2D::TotalPointCount() const {
    size_t total = 0;
    for (const auto& p : m_paths) total += p.size();
    return static_cast<int>(total);
}

std::vector<std::vector<Vector2>> PolygonCollider2D::WorldPaths() const {
    const Vector2 o = Offset();
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    std::vector<std::vector<Vector2>> out;
    out.reserve(m_paths.size());
    for (const auto& path : m_paths) {
        std::vector<Vector2> w;
        w.reserve(path.size());
        // The offset is added before the transform, so it rotates and scales with the object.
        // World z is dropped.
        for (const Vector2& p : path) w.push_back(world.MultiplyPoint3x4({p.x + o.x, p.y + o.y, 0}).XY());
        out.push_back(std::move(w));
    }
    return out;
}

}  // namespace engine
