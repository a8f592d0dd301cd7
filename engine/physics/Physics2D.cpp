/*
 * Answers point, 2D ray and 3D ray queries by walking the active colliders, skipping those outside
 * the layer mask and sorting the rest. Each match is paired with a DrawKey taken from its
 * renderer, depth and id, and Above turns two keys into the topmost order. Point and 3D ray
 * queries sort by that key alone, while 2D rays sort by distance first. The single-result calls
 * run the full query and take its front element. No state is kept between calls.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct DrawKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    int64_t created = 0;
};

// Without a renderer on the object or an ancestor, layer and order keep their zero defaults, so
// such a collider ties with a renderer at layer 0, order 0 and depth decides. The caller picks the
// depth: world z for flat queries, distance along the ray for 3D ones.
DrawKey KeyOf(const Collider2D& c, float depth) {
    DrawKey key;
    if (const Renderer* r = c.GetGameObject()->GetComponentInParent<Renderer>()) {
        key.sortingLayer = r->SortingLayerId();
        key.sortingOrder = r->SortingOrder();
    }
    key.depth = depth;
    key.created = c.InstanceId();
    return key;
}

// A strict ordering, as std::sort requires: equal keys return false both ways. Depth runs opposite
// to the other fields, since smaller means nearer. For example, order 2 at depth 9 beats order 1
// at depth 3, because depth is read only when layer and order tie.
bool Above(const DrawKey& a, const DrawKey& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.created > b.created;
}

bool InMask(const Collider2D& c, int layerMask) { return LayerMask::Contains(layerMask, c.GetGameObject()->Layer()); }

struct Found {
    RaycastHit2D hit;
    DrawKey key;
};

}  // namespace

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    std::vector<std::pair<DrawKey, Collider2D*>> found;
    for (Collider2D* c : Collider2D::ActiveColliders()) {
        if (InMask(*c, layerMask) && c->OverlapPoint(point)) found.emplace_back(KeyOf(*c, c->WorldZ()), c);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return Above(a.first, b.first); });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.second);
    return out;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    std::vector<Found> found;
    const Ray2D ray(origin, direction);
    // NaN needs its own test because `distance < 0` is false for it.
    if (ray.direction.SqrMagnitude() == 0 || std::isnan(distance) || distance < 0) return {};
    for (Collider2D* c : Collider2D::ActiveColliders()) {
        if (!InMask(*c, layerMask)) continue;
        Found f;
        float t = 0;
        Vector2 normal;
        if (!c->Raycast(ray, distance, t, normal)) continue;
        f.hit.point = ray.GetPoint(t);
        f.hit.normal = normal;
        f.hit.distance = t;
        // An infinite length has no meaningful fraction, and a zero length would divide by zero,
        // so both give 0. A hit at 2 on a query of length 8 gives 0.25.
        f.hit.fraction = std::isinf(distance) ? 0.0f : (distance > 0 ? t / distance : 0.0f);
        f.hit.SetCollider(c);
        f.key = KeyOf(*c, c->WorldZ());
        found.push_back(std::move(f));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return Above(a.key, b.key);
    });
    std::vector<RaycastHit2D> out;
    for (Found& f : found) out.push_back(std::move(f.hit));
    return out;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<Found> found;
    // Normalized here so that t below is a world distance that can be compared with `distance`.
    const Vector3 dir = ray.direction.Normalized();
    if (dir.SqrMagnitude() == 0 || std::isnan(distance) || distance < 0) return {};
    for (Collider2D* c : Collider2D::ActiveColliders()) {
        if (!InMask(*c, layerMask)) continue;
        const float z = c->WorldZ();
        float t = 0;
        if (std::fabs(dir.z) < 1e-9f) {
            // Running inside the collider's plane: only its origin can be tested.
            if (std::fabs(ray.origin.z - z) > 1e-6f) continue;
        } else {
            // Distance to the collider's plane: from z = -10 with dir.z = 0.5 to a collider at z =
            // 0, t is 20. A plane behind the origin gives a negative t and is dropped below.
            t = (z - ray.origin.z) / dir.z;
        }
        if (t < 0 || t > distance) continue;
        const Vector3 p = ray.origin + dir * t;
        if (!c->OverlapPoint(p.XY())) continue;
        Found f;
        f.hit.point = p.XY();
        f.hit.normal = Vector2{0, 0};
        f.hit.distance = t;
        f.hit.fraction = std::isinf(distance) ? 0.0f : (distance > 0 ? t / distance : 0.0f);
        f.hit.SetCollider(c);
        f.key = KeyOf(*c, t);
        found.push_back(std::move(f));
    }
    // Sorted by draw order, not by distance: a farther collider on a higher sorting layer comes
    // before a nearer one. Distance counts only as the key's depth.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return Above(a.key, b.key); });
    std::vector<RaycastHit2D> out;
    for (Found& f : found) out.push_back(std::move(f.hit));
    return out;
}

}  // namespace engine
