#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class DetectedPlane;

// Which part of a plane a ray cast may hit; combine with |.
enum class PlaneHitKind : unsigned {
    None = 0,
    WithinPolygon = 1,   // inside the plane's boundary polygon
    WithinBounds = 2,    // inside the polygon's bounding rectangle (plane space)
    WithinInfinity = 4,  // anywhere on the plane's infinite extension
    All = 7
};

constexpr PlaneHitKind operator|(PlaneHitKind a, PlaneHitKind b) {
    return static_cast<PlaneHitKind>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasKind(PlaneHitKind set, PlaneHitKind kind) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(kind)) != 0;
}

// One hit of a screen-point ray cast against the session's planes.
struct PlaneHit {
    Vector3 position;
    Quaternion rotation;  // the plane's
    float distance = 0;   // from the camera's position
    int planeId = 0;
    Ref<DetectedPlane> plane;
    PlaneHitKind kind = PlaneHitKind::WithinPolygon;  // the narrowest kind that holds
};

}  // namespace engine
