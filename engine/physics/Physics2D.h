#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;

// Queries against the active 2D colliders (enabled, on objects active in the hierarchy, on a
// layer in the mask).
//
// Topmost rule, used wherever several colliders answer one point: the collider whose nearest
// renderer (on its object or an ancestor; none counts as layer 0, order 0) has the higher
// sorting layer, then the higher sorting order, comes first; then the one nearer the viewer
// (smaller world z, or for a 3D ray the shorter distance along it); then the one created
// later, as it is drawn later.
class Physics2D {
public:
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The topmost collider containing the world point, or null.
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = kDefaultRaycastLayers);
    // Every collider containing the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = kDefaultRaycastLayers);

    // Along a ray in world XY: the nearest hit (an origin inside a collider hits it at 0).
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first (ties: the topmost rule).
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity, int layerMask = kDefaultRaycastLayers);

    // A 3D ray (a camera's pointer ray) against each collider in the plane of its object's
    // world z; hits within distance, topmost first. `point` holds the world x, y of the hit.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                           int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
