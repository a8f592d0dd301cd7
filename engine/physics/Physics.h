#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

// 3D ray casts against the active colliders (enabled, on objects active in the hierarchy,
// on a layer in the mask). A ray starting inside a solid collider does not hit it.
class Physics {
public:
    // Every layer except "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance. The direction need not be unit length; a zero
    // direction hits nothing. Equal distances go to the collider created first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);

    // Every hit within maxDistance, nearest first (ties: creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
