#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens outside links. Only mailto:, tel: and https: (scheme in any case) are accepted; the
// link is recorded and written to the transcript, never handed to a shell. Anything else is
// refused and not recorded.
class Links {
public:
    static bool OpenURL(std::string_view url);
    static bool IsAllowed(std::string_view url);

    // Accepted links, in order.
    static const std::vector<std::string>& Opened();

    static void Reset();
};

}  // namespace engine
