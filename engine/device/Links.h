#pragma once

#include <string_view>

namespace engine {

// Opens outside links. Only mailto:, tel: and https: (scheme in any case) are accepted and
// handed on, never to a shell; anything else is refused. Handed to HeadlessLinks unless a test
// puts a double in its place.
class Links {
public:
    class Service {
    public:
        virtual ~Service() = default;
        // Only accepted links arrive here.
        virtual void Open(std::string_view url) = 0;
    };

    static bool OpenURL(std::string_view url);
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
