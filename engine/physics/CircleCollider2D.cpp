/*
 * Replaces the base's outline queries with direct circle maths. World centre and radius are worked
 * out from the transform on each call, and the overlap, ray and bounds queries build on those two,
 * so a moved object needs no update step.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Field("radius", Setter(&CircleCollider2D::SetRadius));
}

Vector2 CircleCollider2D::WorldCenter() const {
    const Vector2 o = Offset();
    return GetTransform()->TransformPoint({o.x, o.y, 0}).XY();
}

float CircleCollider2D::WorldRadius() const {
    const Vector3 s = GetTransform()->LossyScale();
    // A radius of 0.5 under scale (2, -3) gives 1.5: the sign is dropped and the shape stays a
    // circle.
    return std::fabs(m_radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    const float r = WorldRadius();
    // Without the radius check, a circle of zero size would still contain its own centre.
    return r > 0 && (worldPoint - WorldCenter()).SqrMagnitude() <= r * r;
}

bool CircleCollider2D::Raycast(const Ray2D& ray, float maxDistance, float& distance, Vector2& normal) const {
    const float r = WorldRadius();
    if (r <= 0 || ray.direction.SqrMagnitude() == 0) return false;
    const Vector2 c = WorldCenter();
    const Vector2 oc = ray.origin - c;
    const float cc = oc.SqrMagnitude() - r * r;
    if (cc <= 0) {
        distance = 0;
        normal = -ray.direction;
        return true;
    }
    // Solves t² + 2bt + cc = 0, which holds only for a unit direction. For radius 1 at the origin
    // and a ray from (-3, 0) along +x, b is -3, cc is 8, disc is 1 and t is 2.
    const float b = Vector2::Dot(oc, ray.direction);
    const float disc = b * b - cc;
    if (disc < 0) return false;
    // The smaller root is the near side; it is negative when the circle lies behind the ray.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    normal = (ray.origin + ray.direction * t - c).Normalized();
    return true;
}

Bounds CircleCollider2D::GetBounds() const {
    const Vector2 c = WorldCenter();
    const float r = WorldRadius();
    return Bounds(Vector3{c.x, c.y, WorldZ()}, Vector3{r * 2, r * 2, 0});
}

}  // namespace engine
