#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebBodySink.h"
#include "engine/net/WebTransport.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One HTTP exchange. Build it, Send() it, and await or poll the returned operation; the
// result is read from the request itself. Completion always happens on the main thread,
// inside PumpAll (the frame loop's platform-events step), never inside Send or Abort.
//
// Safety: https with certificate checks; plain http only to loopback hosts (127.0.0.0/8,
// localhost, [::1]). Anything else fails with "insecure url" and never reaches a transport.
// A response body over the cap fails with "response too large". Redirects are followed to
// https only.
//
// Frames: the frame's platform step waits, in real time, until every transfer has ended or
// received new data, but no longer than the frame's wait bound (by default the frame's own
// duration), so a silent host leaves frames running at real pace.
//
// Ends: a finished HTTP exchange is "done" whatever its status (transcript
// `web done PATH STATUS`); a transport failure is "failed" with a short error text
// (`web failed PATH REASON`): "timeout", "no network", "aborted", "response too large",
// "insecure url", "invalid url", "unsupported url", "invalid header", "redirect refused",
// "invalid response" (not HTTP), "connection failed", "host not found", "tls error", or the
// transport's own text.
// A failed request has status 0 and no text.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    static constexpr double kDefaultTimeoutSeconds = 30;
    static constexpr size_t kDefaultResponseCap = 4 * 1024 * 1024;

    static std::shared_ptr<WebRequest> Create(WebMethod method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url);
    // A POST whose body is the given JSON text, sent byte for byte as application/json.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string jsonBody);

    WebMethod Method() const { return m_method; }
    const std::string& Url() const { return m_url; }

    // Replaces a header of the same name (names compare case-insensitively). A name or value
    // with CR, LF or NUL makes the request fail with "invalid header".
    void SetHeader(std::string_view name, std::string_view value);
    // Sets the body and, unless already set, "Content-Type: application/json".
    void SetJsonBody(std::string json);
    // Real transfers: the transport's own limit in real time for the whole exchange. Zero or
    // less: the default.
    void SetTimeout(double seconds);
    // In place of that limit: the transfer may take as long as it keeps receiving, and fails
    // with "timeout" once this many seconds of real time pass without new data. Zero or less:
    // back to the default limit.
    void SetStallTimeout(double seconds);
    void SetResponseCap(size_t bytes);
    // The body goes to the sink instead of Text(), still under the cap. The request lets go
    // of the sink when it ends.
    void SetBodySink(std::shared_ptr<WebBodySink> sink);

    // Starts the transfer once; later calls return the same operation.
    AsyncOperationPtr Send();
    // Stops the transfer at once; the request then fails with "aborted" in the next pump.
    void Abort();

    long ResponseCode() const { return m_status; }
    const std::string& Text() const { return m_text; }
    const std::string& Error() const { return m_error; }
    // Done, no transport error, and a 2xx status.
    bool IsSuccess() const;

    // Frame loop: applies what the transport reports and completes finished requests, in
    // the order they were sent. Requests sent from completion callbacks wait for the next
    // pump.
    static void PumpAll();
    // Installs the transport for this run (default: CurlTransport, made on first use).
    // Requests still running on the previous one fail with "aborted" in the next pump.
    static void SetTransport(std::unique_ptr<WebTransport> transport);
    // The longest real time one pump waits for transfers; zero or less: the frame's own
    // duration (the unscaled frame time). Set from the platform settings at boot.
    static void SetFrameWaitBound(double seconds);
    static size_t PendingCount();

    // Percent-encodes everything but RFC 3986 unreserved characters.
    static std::string EscapePathSegment(std::string_view segment);
    // Empty when the URL may be requested, else the error text the request would fail with.
    static std::string CheckUrl(std::string_view url);

private:
    friend struct WebTransfers;

    WebRequest(WebMethod method, std::string url);
    void Finish(long status, std::string error);
    bool Receive(std::string_view bytes);

    WebMethod m_method;
    std::string m_url;
    std::string m_path;
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::string m_body;
    double m_timeout = kDefaultTimeoutSeconds;
    double m_stallTimeout = 0;
    size_t m_responseCap = kDefaultResponseCap;
    std::shared_ptr<WebBodySink> m_sink;
    bool m_invalidHeader = false;

    uint64_t m_id = 0;
    bool m_sent = false;
    bool m_aborted = false;
    bool m_inTransport = false;
    std::string m_pendingError;
    size_t m_received = 0;
    std::string m_bodyError;

    long m_status = 0;
    std::string m_text;
    std::string m_error;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
