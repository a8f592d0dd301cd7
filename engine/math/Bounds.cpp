/*
 * Implements an axis-aligned box stored as center and half size. Operations that reason about
 * faces convert to min and max corners first, and those that reshape the box by its corners go
 * back through SetMinMax. The ray test clips the ray's line against one pair of faces per axis.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max)
{
    // The center is derived from the new extents, so this order matters: min 2 and max 6 give
    // extents 2, then center 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

Bounds Bounds::Enclosing(std::span<const Vector3> points)
{
    if (points.empty()) return {};
    // Starting from a real point, not a default box, keeps the origin out of the result.
    Vector3 lo = points[0];
    Vector3 hi = points[0];
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

std::array<Vector3, 8> Bounds::Corners() const
{
    const Vector3 c = center;
    const Vector3 h = extents;
    return {{
        {c.x - h.x, c.y - h.y, c.z - h.z},
        {c.x + h.x, c.y - h.y, c.z - h.z},
        {c.x + h.x, c.y - h.y, c.z + h.z},
        {c.x - h.x, c.y - h.y, c.z + h.z},
        {c.x - h.x, c.y + h.y, c.z - h.z},
        {c.x + h.x, c.y + h.y, c.z - h.z},
        {c.x + h.x, c.y + h.y, c.z + h.z},
        {c.x - h.x, c.y + h.y, c.z + h.z},
    }};
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other)
{
    // Two opposite corners are enough, since each axis grows independently.
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

// Half goes to each side: an amount of 2 moves every face out by 1 and adds 2 to the size.
void Bounds::Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 point) const
{
    Vector3 lo = Min();
    Vector3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    Vector3 lo = Min();
    Vector3 hi = Max();
    Vector3 otherLo = other.Min();
    Vector3 otherHi = other.Max();
    // Boxes overlap only if their ranges overlap on all three axes; touching faces count.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

// Clamps each axis separately: for a box from 0 to 2, the point (5, 1, -1) gives (2, 1, 0).
Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    float enter = 0.0f;
    float exit = 0.0f;
    if (!IntersectRay(ray, enter, exit)) {
        return false;
    }
    // A negative entry means the origin is already inside, which is reported as distance 0.
    distance = std::max(enter, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray, float& enter, float& exit) const
{
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 loV = Min();
    const Vector3 hiV = Max();
    const float lo[3] = {loV.x, loV.y, loV.z};
    const float hi[3] = {hiV.x, hiV.y, hiV.z};
    // Start with the whole line and narrow it by each axis. For a box from -1 to 1, an origin at x
    // = -3 and direction +x, the x axis gives 2 to 4 and the other two are skipped as parallel.
    float tMin = -INFINITY;
    float tMax = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a slab either runs inside it for its whole length or never enters.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                return false;
            }
            continue;
        }
        // Distances are in multiples of the direction's length, so they are world units only when
        // it is normalized.
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        // A ray heading in the negative direction meets the high face first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        // The line leaves one slab before entering another, so it misses the box.
        if (tMin > tMax) {
            return false;
        }
    }
    // The line crosses the box, but only behind the origin.
    if (tMax < 0.0f) {
        return false;
    }
    enter = tMin;
    exit = tMax;
    return true;
}

} // namespace engine
