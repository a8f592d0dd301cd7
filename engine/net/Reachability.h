#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the device reports about its network, without making a request. Set by the driver
// and tests; may change at any time during a run. While NotReachable, every web request
// fails in the next pump with "no network".
class Reachability {
public:
    static NetworkReachability Current();
    static void Set(NetworkReachability reachability);
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
};

}  // namespace engine
