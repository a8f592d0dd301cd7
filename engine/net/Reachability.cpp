/*
 * Keeps one reachability value for the whole program, which starts as local area network, so
 * requests may go out until Set changes it.
 */
#include "engine/net/Reachability.h"

#include "engine/core/StaticState.h"

namespace engine {
namespace {

NetworkReachability& State() {
    static StaticState<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
    return *reachability;
}

}  // namespace

NetworkReachability Reachability::Current() { return State(); }
void Reachability::Set(NetworkReachability reachability) { State() = reachability; }

}  // namespace engine
