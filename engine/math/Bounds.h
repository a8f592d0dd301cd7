#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <array>
#include <span>

namespace engine {

// Axis-aligned box. The default is the empty box at the origin; Encapsulate grows from it, so it
// always includes the origin.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    // The smallest box holding every point; the empty box at the origin when there are none.
    static Bounds Enclosing(std::span<const Vector3> points);
    // The bottom four (-,-,-), (+,-,-), (+,-,+), (-,-,+), then the top four in the same ring order.
    std::array<Vector3, 8> Corners() const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);

    // Faces inclusive.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Point inside or on the box closest to point.
    Vector3 ClosestPoint(Vector3 point) const;

    // Ray against the box. A ray whose origin is inside (or on) the box returns true with
    // distance 0; otherwise distance is where the ray enters. Callers that must not hit a box
    // they start in check Contains(ray.origin) or use the overload below.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // enter and exit along the ray; enter < 0 when the origin is inside. False when the line
    // misses or the box lies entirely behind the origin.
    bool IntersectRay(const Ray& ray, float& enter, float& exit) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

} // namespace engine
