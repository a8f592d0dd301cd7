/*
 * Carries each HTTP exchange from Send to its completion in a frame pump. Send files the request
 * under a new id in a shared pending map, then either starts a transfer or leaves an error text
 * for the pump to deliver. PumpAll polls the transport, which hands body pieces to Receive during
 * the poll, and then ends requests through Finish. The map, the transport and the id counter are
 * shared by all requests and have no lock, so calls must stay on one thread.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/log/Transcript.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebUrl.h"

#include <fmt/format.h>

#include <map>

namespace engine {

// The state shared by all requests. WebRequest names it a friend so that Reset can clear a
// request's transport flag.
struct WebTransfers {
    std::unique_ptr<WebTransport> transport;
    // Keyed by id, so completion follows send order; holds fire-and-forget requests alive.
    std::map<uint64_t, std::shared_ptr<WebRequest>> pending;
    uint64_t nextId = 1;
    double waitBound = 0;

    // Drops every pending request without completing it, the transport, and a wait bound that
    // was set; ids go on counting, so a request held across the reset matches no later one.
    static void Reset(WebTransfers& state) {
        for (auto& [id, request] : state.pending) {
            // The transfer's receive callback points at the request without owning it, so the
            // transfer is cancelled before the map lets the request go.
            if (request->m_inTransport && state.transport) state.transport->Cancel(id);
            request->m_inTransport = false;
        }
        state.pending.clear();
        state.transport.reset();
        state.waitBound = 0;
    }
};

namespace {

// Never destroyed: at exit the TLS library may already be cleaned up, and closing cached
// connections after that would crash. Each reset lets the transport go instead.
WebTransfers& State() {
    static auto* state = new StaticState<WebTransfers>(&WebTransfers::Reset);
    return **state;
}

WebTransport& Transport() {
    auto& state = State();
    // Also runs after a reset or a null SetTransport has left the slot empty.
    if (!state.transport) state.transport = std::make_unique<CurlTransport>();
    return *state.transport;
}

const char* MethodName(WebMethod method) { return method == WebMethod::Post ? "POST" : "GET"; }

// Folds ASCII letters only, so the result does not depend on the locale.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The explicit length of 3 keeps the NUL in the search set; a plain literal would end before it
// and let NUL bytes through.
bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

}  // namespace

WebRequest::WebRequest(WebMethod method, std::string url)
    : m_method(method), m_url(std::move(url)), m_path(WebUrl::PathOf(m_url)) {}

std::shared_ptr<WebRequest> WebRequest::Create(WebMethod method, std::string url) {
    // The constructor is private, which rules out make_shared. Shared ownership is required, since
    // Send calls shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(method, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Create(WebMethod::Get, std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string jsonBody) {
    auto request = Create(WebMethod::Post, std::move(url));
    request->SetJsonBody(std::move(jsonBody));
    return request;
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    if (name.empty() || HasLineBreakOrNul(name) || HasLineBreakOrNul(value) || name.find(':') != std::string_view::npos) {
        // Setters report nothing, so the problem is remembered and Send turns it into the error. A
        // later valid header does not clear it.
        m_invalidHeader = true;
        return;
    }
    for (auto& [existing, existingValue] : m_headers) {
        if (SameName(existing, name)) {
            existingValue = std::string(value);
            return;
        }
    }
    m_headers.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetJsonBody(std::string json) {
    m_body = std::move(json);
    for (auto& header : m_headers) {
        // A Content-Type the caller has already chosen stays.
        if (SameName(header.first, "Content-Type")) return;
    }
    m_headers.emplace_back("Content-Type", "application/json");
}

void WebRequest::SetTimeout(double seconds) {
    m_timeout = seconds > 0 ? seconds : kDefaultTimeoutSeconds;
    // The two limits exclude each other: setting one writes 0, meaning none, to the other.
    m_stallTimeout = 0;
}

void WebRequest::SetStallTimeout(double seconds) {
    if (seconds <= 0) return SetTimeout(0);
    m_stallTimeout = seconds;
    m_timeout = 0;
}

void WebRequest::SetResponseCap(size_t bytes) { m_responseCap = bytes; }

void WebRequest::SetBodySink(std::shared_ptr<WebBodySink> sink) { m_sink = std::move(sink); }

// Integer division groups the codes: 204 / 100 is 2 and counts as success, 301 / 100 is 3 and does
// not.
bool WebRequest::IsSuccess() const { return IsDone() && m_error.empty() && m_status / 100 == 2; }

std::string WebRequest::CheckUrl(std::string_view url) {
    auto parsed = WebUrl::Parse(url);
    if (!parsed) return "invalid url";
    // Parse has lower-cased the scheme, so "HTTPS" matches here too.
    if (parsed->Scheme() == "https") return {};
    if (parsed->Scheme() != "http") return "unsupported url";
    return parsed->IsLoopback() ? std::string() : std::string("insecure url");
}

AsyncOperationPtr WebRequest::Send() {
    auto self = shared_from_this();
    if (m_sent) return self;
    m_sent = true;
    auto& state = State();
    m_id = state.nextId++;
    state.pending.emplace(m_id, self);
    // Written before the checks below, so a refused request also leaves its line in the
    // transcript.
    Transcript::Write(fmt::format("web {} {}", MethodName(m_method), Transcript::Escape(m_path)));

    // Local refusals still complete in the next pump, like every other end.
    std::string problem = CheckUrl(m_url);
    // The first reason that applies wins: a request aborted before Send reports that even if its
    // URL is invalid, and a bad URL hides a bad header.
    if (m_aborted) {
        m_pendingError = "aborted";
    } else if (!problem.empty()) {
        m_pendingError = problem;
    } else if (m_invalidHeader) {
        m_pendingError = "invalid header";
    } else if (!Reachability::IsReachable()) {
        m_pendingError = "no network";
    } else {
        WebTransferRequest transfer;
        transfer.id = m_id;
        transfer.method = m_method;
        transfer.url = m_url;
        transfer.headers = m_headers;
        transfer.body = m_body;
        transfer.timeoutSeconds = m_timeout;
        transfer.stallTimeoutSeconds = m_stallTimeout;
        transfer.responseCap = m_responseCap;
        // The request stays in the pending map, so it outlives its transfer.
        transfer.receive = [this](std::string_view bytes) { return Receive(bytes); };
        Transport().Start(transfer);
        // From here on Abort, SetTransport and the pump know there is a transfer to cancel or
        // poll.
        m_inTransport = true;
    }
    return self;
}

void WebRequest::Abort() {
    if (IsDone() || m_aborted) return;
    m_aborted = true;
    // Before Send there is nothing to stop; Send sees the flag and refuses to start a transfer.
    if (!m_sent) return;
    if (m_inTransport) {
        Transport().Cancel(m_id);
        m_inTransport = false;
    }
    m_pendingError = "aborted";
}

bool WebRequest::Receive(std::string_view bytes) {
    // After one refusal every further piece is refused too, so the first error text is kept.
    if (!m_bodyError.empty()) return false;
    // Comparing with the room left avoids a sum that could overflow. With a cap of 10 and 8 bytes
    // received, 2 more pass, while 3 are refused whole.
    if (bytes.size() > m_responseCap - m_received) {
        m_bodyError = "response too large";
        return false;
    }
    // Counted for a sink as well, where the text stays empty and could not be measured against the
    // cap.
    m_received += bytes.size();
    if (!m_sink) {
        m_text.append(bytes);
        return true;
    }
    if (m_sink->Write(bytes)) return true;
    m_bodyError = m_sink->Error();
    // Finish takes an empty error for success, so a sink that gives no reason gets this text.
    if (m_bodyError.empty()) m_bodyError = "body refused";
    return false;
}

void WebRequest::Finish(long status, std::string error) {
    m_inTransport = false;
    // The body is complete: the sink's owner alone decides what becomes of it.
    m_sink.reset();
    // The body's own refusal says more than the transport's report of being stopped.
    if (!m_bodyError.empty()) error = m_bodyError;
    m_status = error.empty() ? status : 0;
    // Drops the part of the body that came in before the failure.
    if (!error.empty()) m_text.clear();
    m_error = std::move(error);
    if (m_error.empty()) {
        Transcript::Write(fmt::format("web done {} {}", Transcript::Escape(m_path), m_status));
    } else {
        Transcript::Write(fmt::format("web failed {} {}", Transcript::Escape(m_path), Transcript::Escape(m_error)));
    }
    // Comes last, so that status, text and error are final when the operation counts as done.
    Complete();
}

void WebRequest::PumpAll() {
    auto& state = State();
    if (state.pending.empty()) return;
    // Only requests pending when the pump began end in it.
    auto snapshot = state.pending;

    bool anyInTransport = false;
    if (!Reachability::IsReachable()) {
        for (auto& [id, request] : snapshot) {
            if (request->m_inTransport) {
                Transport().Cancel(id);
                request->m_inTransport = false;
            }
            // A request that already has a reason, such as "aborted" or "invalid url", keeps it.
            if (request->m_pendingError.empty()) request->m_pendingError = "no network";
        }
    } else {
        for (auto& entry : snapshot) anyInTransport = anyInTransport || entry.second->m_inTransport;
    }

    std::map<uint64_t, WebTransferUpdate> finished;
    // With no transfer running there is no poll, so requests refused locally cost no wait and
    // create no transport.
    if (anyInTransport) {
        const double bound = state.waitBound > 0 ? state.waitBound : Time::UnscaledDeltaTime();
        for (auto& update : Transport().Poll(bound)) {
            auto found = snapshot.find(update.id);
            // Drops reports for requests outside the snapshot and for those that have left the
            // transport meanwhile.
            if (found == snapshot.end() || !found->second->m_inTransport) continue;
            if (update.finished) {
                // Ends are only collected here, since a transport may report them in any order;
                // the loop below completes them by id.
                finished[update.id] = std::move(update);
            } else {
                found->second->SetProgress(update.progress);
            }
        }
    }

    for (auto& [id, request] : snapshot) {
        // Checked before the collected ends, so a request aborted while an earlier one finishes
        // ends as "aborted" even if its answer has arrived.
        if (!request->m_pendingError.empty()) {
            // Removed first, so PendingCount no longer includes it during completion; the snapshot
            // still keeps it alive.
            state.pending.erase(id);
            request->Finish(0, std::move(request->m_pendingError));
            continue;
        }
        auto done = finished.find(id);
        if (done == finished.end()) continue;
        state.pending.erase(id);
        request->Finish(done->second.status, std::move(done->second.error));
    }
}

void WebRequest::SetTransport(std::unique_ptr<WebTransport> transport) {
    auto& state = State();
    for (auto& [id, request] : state.pending) {
        if (!request->m_inTransport) continue;
        // Cancelled on the old transport, before that one is replaced below.
        if (state.transport) state.transport->Cancel(id);
        request->m_inTransport = false;
        request->m_pendingError = "aborted";
    }
    state.transport = std::move(transport);
}

void WebRequest::SetFrameWaitBound(double seconds) { State().waitBound = seconds; }

size_t WebRequest::PendingCount() { return State().pending.size(); }

// Meant for one segment, not a whole path, because slashes are encoded too: "a b/c" becomes
// "a%20b%2Fc". Text that is already encoded is encoded again, "%" becoming "%25".
std::string WebRequest::EscapePathSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(segment.size());
    for (char c : segment) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            // As a signed char, a byte above 0x7f would give a negative index. Byte 0xC3 splits
            // into 12 and 3 and gives "%C3".
            auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

}  // namespace engine
