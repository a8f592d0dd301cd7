/*
 * Builds 3D and 2D rays whose constructors normalize the direction, so GetPoint's parameter is a
 * true distance from the origin.
 */
#include "engine/math/Ray.h"

namespace engine {

Ray::Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

Vector3 Ray::GetPoint(float distance) const { return origin + direction * distance; }

Ray2D::Ray2D(Vector2 origin_, Vector2 direction_) : origin(origin_), direction(direction_.Normalized()) {}

Vector2 Ray2D::GetPoint(float distance) const { return origin + direction * distance; }

} // namespace engine
