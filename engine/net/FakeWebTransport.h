#pragma once

#include "engine/net/WebTransport.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A scripted host for tests and the driver; it never waits. Answers are keyed by method and
// path (no host, no query). Each key holds a queue: a request takes the front answer, and
// the last one stays for later requests. An unscripted request is answered 404 with an
// empty body.
//
// Frames: an answer with delay N ends in the (N+1)-th pump after the request was sent
// (delay 0: the next pump, like a loopback host); progress rises in the pumps before, and
// the body is handed over whole at the end. A stalled answer never progresses.
// The request's limits hold as on a real host, on the engine's monotonic clock
// (Time::RealtimeSinceStartup): a transfer fails with "timeout" once its total time-out has
// passed, or once its stall time-out has passed without progress.
class FakeWebTransport : public WebTransport {
public:
    struct Answer {
        enum class Kind { Respond, Fail, Stall };
        Kind kind = Kind::Respond;
        long status = 200;
        std::string body;
        std::string error;
        int delayFrames = 0;
    };

    struct RecordedRequest {
        WebMethod method = WebMethod::Get;
        std::string url;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // Case-insensitive lookup; empty when absent.
        std::string Header(std::string_view name) const;
    };

    void Respond(WebMethod method, std::string_view path, long status, std::string body, int delayFrames = 0);
    void Fail(WebMethod method, std::string_view path, std::string error, int delayFrames = 0);
    void Timeout(WebMethod method, std::string_view path, int delayFrames = 0) { Fail(method, path, "timeout", delayFrames); }
    void Stall(WebMethod method, std::string_view path);
    void ClearScript();

    // Every request handed to this transport, in order, with its body.
    const std::vector<RecordedRequest>& Requests() const { return m_requests; }
    // Transfers started and neither ended nor cancelled.
    size_t ActiveCount() const { return m_active.size(); }
    // The wait bound the last Poll was given (it never waits).
    double LastWaitBound() const { return m_lastWaitBound; }

    void Start(const WebTransferRequest& request) override;
    void Cancel(uint64_t id) override;
    std::vector<WebTransferUpdate> Poll(double maxWaitSeconds) override;

private:
    struct Active {
        Answer answer;
        int pumps = 0;
        double startTime = 0;
        double timeout = 0;
        double stallTimeout = 0;
        std::function<bool(std::string_view)> receive;
    };
    void Add(WebMethod method, std::string_view path, Answer answer);

    std::map<std::pair<WebMethod, std::string>, std::deque<Answer>> m_script;
    std::map<uint64_t, Active> m_active;
    std::vector<RecordedRequest> m_requests;
    double m_lastWaitBound = 0;
};

}  // namespace engine
