/*
 * Implements overlap, ray and bounds queries for any shape that can give its outlines, and keeps
 * the shared list of enabled 2D colliders. Each query asks WorldPaths for the current polygons;
 * overlap and ray tests skip those with almost no area, while bounds take in every point. A ray
 * tests its origin for overlap first and then looks for the nearest edge it crosses. Paths are
 * closed implicitly, last point to first.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/EnabledList.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

EnabledList<Collider2D>& Registry() {
    static StaticState<EnabledList<Collider2D>> list;
    return *list;
}

constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise paths and negative for clockwise ones. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& path) {
    float twice = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) twice += Cross(path[i], path[(i + 1) % n]);
    return twice * 0.5f;
}

bool HasArea(const std::vector<Vector2>& path) { return path.size() >= 3 && std::fabs(SignedArea(path)) > 1e-12f; }

// Crossing test: edges straddling the horizontal line through p, counted to its right.
bool InsidePath(const std::vector<Vector2>& path, Vector2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge.
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vector2 a = path[i];
        const Vector2 b = path[j];
        // A vertex level with p counts as below it, so a line through a corner is not counted once
        // too often. Horizontal edges never pass, which keeps the divisor below from being zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Field("isTrigger", Setter(&Collider2D::SetIsTrigger))
        .Field("offset", Setter(&Collider2D::SetOffset));
}

bool Collider2D::OverlapPoint(const Vector2& worldPoint) const {
    for (const auto& path : WorldPaths()) {
        // One containing path is enough, so several paths act as a union and an inner one cuts no
        // hole.
        if (HasArea(path) && InsidePath(path, worldPoint)) return true;
    }
    return false;
}

bool Collider2D::Raycast(const Ray2D& ray, float maxDistance, float& distance, Vector2& normal) const {
    if (ray.direction.SqrMagnitude() == 0) return false;
    if (OverlapPoint(ray.origin)) {
        distance = 0;
        normal = -ray.direction;
        return true;
    }
    float best = std::numeric_limits<float>::infinity();
    Vector2 bestNormal;
    for (const auto& path : WorldPaths()) {
        if (!HasArea(path)) continue;
        for (size_t i = 0, n = path.size(); i < n; ++i) {
            const Vector2 a = path[i];
            const Vector2 s = path[(i + 1) % n] - a;
            // Solves origin + t * direction = a + u * s with cross products; a value near zero
            // means the edge is parallel. From (0,0) along +x to the edge (2,-1)-(2,1), denom is
            // 2, t is 2 and u is 0.5.
            const float denom = Cross(ray.direction, s);
            if (std::fabs(denom) < 1e-12f) continue;
            const Vector2 ao = a - ray.origin;
            const float t = Cross(ao, s) / denom;
            const float u = Cross(ao, ray.direction) / denom;
            // u outside 0 to 1 misses the edge itself, and negative t lies behind the origin.
            if (t < 0 || u < 0 || u > 1 || t >= best) continue;
            best = t;
            Vector2 edgeNormal = Vector2{s.y, -s.x}.Normalized();
            // The winding may go either way, for instance after a mirroring scale, so the normal
            // is turned to face the ray.
            if (Vector2::Dot(edgeNormal, ray.direction) > 0) edgeNormal = -edgeNormal;
            bestNormal = edgeNormal;
        }
    }
    // Infinity means no edge was crossed. It needs its own test, as maxDistance may be infinite
    // too.
    if (std::isinf(best) || best > maxDistance) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

Bounds Collider2D::GetBounds() const {
    bool any = false;
    Vector2 lo;
    Vector2 hi;
    for (const auto& path : WorldPaths()) {
        for (const Vector2& p : path) {
            // The first point seeds both limits; starting from a zero vector would pull the world
            // origin into the box.
            lo = any ? Vector2::Min(lo, p) : p;
            hi = any ? Vector2::Max(hi, p) : p;
            any = true;
        }
    }
    const float z = WorldZ();
    if (!any) return Bounds(Vector3{0, 0, z}, Vector3::Zero());
    Bounds b;
    b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return b;
}

float Collider2D::WorldZ() const { return GetTransform()->Position().z; }

void Collider2D::OnEnable() { Registry().Add(this); }

void Collider2D::OnDisable() { Registry().Remove(this); }

std::vector<Collider2D*> Collider2D::ActiveColliders() { return Registry().Live(); }

}  // namespace engine
