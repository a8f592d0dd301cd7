#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/planes/PlaneHit.h"

#include <vector>

namespace engine {

// Screen-point ray casts against the session's planes (PlaneSession::Raycast).
class PlaneRaycaster : public Component {
public:
    bool Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits,
                 PlaneHitKind kinds = PlaneHitKind::WithinPolygon) const;
};

}  // namespace engine
