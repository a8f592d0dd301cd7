#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where a response body goes in place of the request's text, piece by piece as it arrives
// (on the main thread, in the frame's platform step), so a large body is never held whole.
class WebBodySink {
public:
    virtual ~WebBodySink() = default;
    // False stops the transfer; the request then fails with Error().
    virtual bool Write(std::string_view bytes) = 0;
    virtual std::string Error() const = 0;
};

}  // namespace engine
