/*
 * Passes ray casts on to the plane session and keeps no state.
 */
#include "engine/planes/PlaneRaycaster.h"

#include "engine/planes/PlaneSession.h"

namespace engine {

bool PlaneRaycaster::Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits, PlaneHitKind kinds) const {
    return PlaneSession::Raycast(screenPoint, hits, kinds);
}

}  // namespace engine
