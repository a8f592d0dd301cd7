/*
 * Registers each detector with the plane session as it is constructed.
 */
#include "engine/planes/PlaneDetector.h"

#include "engine/planes/PlaneSession.h"

namespace engine {

PlaneDetector::PlaneDetector() { PlaneSession::Register(this); }

}  // namespace engine
