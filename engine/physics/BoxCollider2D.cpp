/*
 * Supplies a rectangle's four world-space corners as one outline, which the base class uses for
 * its overlap, ray and bounds queries.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Field("size", Setter(&BoxCollider2D::SetSize));
}

std::vector<std::vector<Vector2>> BoxCollider2D::WorldPaths() const {
    const Vector2 o = Offset();
    const Vector2 h = m_size * 0.5f;
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    std::vector<Vector2> path;
    // Counter-clockwise in local space for a positive size. The base joins the last corner to the
    // first, so none is repeated.
    for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
        path.push_back(world.MultiplyPoint3x4({o.x + corner.x, o.y + corner.y, 0}).XY());
    }
    return {path};
}

}  // namespace engine
