/*
 * Casts rays against the enabled 3D colliders by testing each one and sorting the hits. Every
 * overload here ends in CastAll: the single-hit forms take the front of the sorted list and
 * RaycastAll returns the whole of it. A plain yes-or-no query therefore costs as much as a full
 * one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Candidate {
    RaycastHit hit;
    int64_t order = 0;
};

std::vector<Candidate> CastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<Candidate> found;
    const Vector3 dir = ray.direction.Normalized();
    // NaN is tested by name because it would pass the negative check. The direction is made unit
    // length first, so (0, 0, 10) casts as (0, 0, 1) and distances are in world units.
    if (dir.SqrMagnitude() == 0 || std::isnan(maxDistance) || maxDistance < 0) return found;
    Ray unit;
    unit.origin = ray.origin;
    unit.direction = dir;
    for (Collider* c : Collider::ActiveColliders()) {
        if (!LayerMask::Contains(layerMask, c->GetGameObject()->Layer())) continue;
        Candidate candidate;
        if (c->Raycast(unit, maxDistance, candidate.hit)) {
            // The instance id serves only to break ties in the sort.
            candidate.order = c->InstanceId();
            found.push_back(std::move(candidate));
        }
    }
    // std::sort does not keep the order of equal elements, so hits at the same distance are
    // ordered by id to give a repeatable result.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.order < b.order;
    });
    return found;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<Candidate> found = CastAll(ray, maxDistance, layerMask);
    // On a miss the caller's hit is left as it was.
    if (found.empty()) return false;
    hit = found.front().hit;
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    Ray ray;
    ray.origin = origin;
    ray.direction = direction;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    // The loop keeps the returned vector alive until it ends, so the hits can be moved out of it.
    for (Candidate& c : CastAll(ray, maxDistance, layerMask)) hits.push_back(std::move(c.hit));
    return hits;
}

}  // namespace engine
