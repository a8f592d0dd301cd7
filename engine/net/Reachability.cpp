#include "engine/net/Reachability.h"

namespace engine {
namespace {

NetworkReachability& State() {
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}

}  // namespace

NetworkReachability Reachability::Current() { return State(); }
void Reachability::Set(NetworkReachability reachability) { State() = reachability; }
void Reachability::Reset() { State() = NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace engine
