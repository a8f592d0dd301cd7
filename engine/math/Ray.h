#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length, or zero when constructed from a (nearly) zero direction

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_);

    Vector3 GetPoint(float distance) const;
};

struct Ray2D {
    Vector2 origin;
    Vector2 direction; // unit length, or zero

    constexpr Ray2D() = default;
    Ray2D(Vector2 origin_, Vector2 direction_);

    Vector2 GetPoint(float distance) const;
};

} // namespace engine
