#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {

class DetectedPlane;
class HeadlessPlaneSession;

// One change of the session's planes, raised in frame step 2. Removed planes' objects are
// destroyed right after the change is raised.
struct PlanesChangedArgs {
    std::vector<DetectedPlane*> added;
    std::vector<DetectedPlane*> updated;
    std::vector<DetectedPlane*> removed;
};

// Plane detection: on while this component is active and enabled. While it is off no plane
// is added or updated (the room's planes wait), but planes already found stay and can still
// be hit by ray casts. New plane objects are made under the first detector's object.
class PlaneDetector : public Component {
public:
    PlaneDetector();

    // Raised by the plane session.
    Event<HeadlessPlaneSession, const PlanesChangedArgs&>& PlanesChanged() { return m_planesChanged; }

private:
    Event<HeadlessPlaneSession, const PlanesChangedArgs&> m_planesChanged;
};

}  // namespace engine
