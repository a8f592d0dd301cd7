#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod { Get, Post };

// What a transport is asked to send. The URL has already passed WebRequest's safety checks.
struct WebTransferRequest {
    uint64_t id = 0;
    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Real-time limits: for the whole exchange, and without new body data. Zero: none.
    double timeoutSeconds = 0;
    double stallTimeoutSeconds = 0;
    size_t responseCap = 0;
    // Takes the response body piece by piece as it arrives, on the main thread inside Poll.
    // False stops the transfer; it is then reported ended with an error.
    std::function<bool(std::string_view)> receive;
};

// A transport's report on one transfer: progress so far, or its end. An ended transfer has
// either an error text (transport failure) or a status code; its body went to `receive`.
struct WebTransferUpdate {
    uint64_t id = 0;
    bool finished = false;
    float progress = 0;
    long status = 0;
    std::string error;
};

// Carries requests to a host. One is installed per run (WebRequest::SetTransport); it is
// used on the main thread only, from WebRequest.
class WebTransport {
public:
    virtual ~WebTransport() = default;

    virtual void Start(const WebTransferRequest& request) = 0;
    // Stops a transfer; it is reported no more.
    virtual void Cancel(uint64_t id) = 0;
    // Called once per frame. Reports every transfer that progressed or ended since the last
    // call. A real transport waits here, in real time, until each of its transfers has ended
    // or received new data, but never longer than `maxWaitSeconds`; a fake one never waits.
    virtual std::vector<WebTransferUpdate> Poll(double maxWaitSeconds) = 0;
};

}  // namespace engine
