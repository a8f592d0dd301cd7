/*
 * Runs HTTP transfers on one curl multi handle, driven by the thread that calls Poll. Start
 * configures an easy handle and adds it; network work then happens inside Poll, where curl calls
 * WriteBody with each piece of a body. Poll gathers ended transfers, ends stalled ones, and
 * reports progress for the rest. The map of transfers owns all per-request state, and curl holds
 * raw pointers into it, so a handle must leave the multi handle before its entry is erased; Remove
 * keeps that order.
 */
#include "engine/net/CurlTransport.h"

#include "engine/core/StaticState.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Debug.h"
#include "engine/net/WebUrl.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <string>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Negative input becomes zero, which the stall checks read as "no stall limit".
Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
}

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// Maps curl's codes to short texts for the caller; codes without a case use curl's own wording.
// The status only helps to tell two causes of one code apart: 302 / 100 is 3, so a redirect was
// being followed.
std::string ShortError(CURLcode code, long status) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "timeout";
        case CURLE_COULDNT_CONNECT: return "connection failed";
        case CURLE_COULDNT_RESOLVE_HOST: return "host not found";
        case CURLE_FILESIZE_EXCEEDED: return "response too large";
        // The first URL was checked before it got here: either a redirect led elsewhere, or
        // what came back was not HTTP at all.
        case CURLE_UNSUPPORTED_PROTOCOL: return status / 100 == 3 ? "redirect refused" : "invalid response";
        case CURLE_WEIRD_SERVER_REPLY: return "invalid response";
        case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: return "tls error";
        default: return curl_easy_strerror(code);
    }
}

// An idle kept-alive connection must hold nothing unread: bytes past an answer's declared
// length would be taken for the start of the next answer on it. curl closes a connection
// that ended in an error, but keeps this one for reuse, so it is shut here; a later request
// that picks it finds it dead before anything was received and starts afresh.
void RetireUncleanConnection(CURL* easy) {
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD) return;
    pollfd idle{socket, POLLIN, 0};
    // A zero timeout makes this a check that does not block. A result above zero means unread
    // bytes or a closed or failed socket, and in each case the connection should not be reused.
    if (::poll(&idle, 1, 0) > 0) ::shutdown(socket, SHUT_RDWR);
}

std::filesystem::path& CaFileSetting() {
    static StaticState<std::filesystem::path> file;
    return *file;
}

}  // namespace

void CurlTransport::SetCaFile(std::filesystem::path file) { CaFileSetting() = std::move(file); }

const std::filesystem::path& CurlTransport::CaFile() { return CaFileSetting(); }

// State of one transfer, kept on the heap so that its address stays fixed while curl points at the
// body, the error buffer and the struct itself.
struct CurlTransport::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the upload from here, so it must outlive the transfer
    std::function<bool(std::string_view)> receive;
    uint64_t received = 0;
    // Tells a stop requested by the receiver from other write failures once curl reports the end.
    bool refused = false;
    // True once data has arrived during the current Poll, which clears it at the start.
    bool progressed = false;
    Clock::duration stallLimit{};
    Clock::time_point lastData;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// Called by curl from inside curl_multi_perform. The view passed to the receiver covers curl's
// buffer and is valid only during the call. Returning anything but the full byte count aborts the
// transfer, and a refused piece is not counted.
size_t CurlTransport::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (!transfer->receive(std::string_view(data, bytes))) {
        transfer->refused = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->received += bytes;
    transfer->progressed = true;
    transfer->lastData = Clock::now();
    return bytes;
}

CurlTransport::CurlTransport() {
    static std::once_flag once;
    // Global setup must happen once per process, however many transports are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    while (!m_transfers.empty()) Remove(m_transfers.begin()->first);
    // Comes last because every easy handle has to be detached before the multi handle is
    // destroyed.
    curl_multi_cleanup(Multi(m_multi));
}

// Sets up and queues a transfer without waiting for the network; its first bytes move in the next
// Poll. The request's strings and callback are copied, so the request need not outlive this call.
void CurlTransport::Start(const WebTransferRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = request.id;
    transfer->body = request.body;
    transfer->receive = request.receive;
    transfer->stallLimit = Seconds(request.stallTimeoutSeconds);
    // Starts the stall clock now, so time spent connecting counts against the limit.
    transfer->lastData = Clock::now();
    CURL* easy = curl_easy_init();
    transfer->easy = easy;

    // Rounds up because curl reads 0 as "use no limit" or "use the default": 0.0004 seconds
    // becomes 1 ms, not 0.
    auto milliseconds = [](double seconds) { return static_cast<long>(std::ceil(seconds * 1000.0)); };
    // Reaching the host is the first thing a stalled transfer waits for.
    double connectLimit = request.timeoutSeconds > 0 ? request.timeoutSeconds : request.stallTimeoutSeconds;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed for at most five hops and only to https, even when the first URL was
    // http.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CaFile().empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, CaFile().c_str());
    const std::string userAgent = "dinoglobe/" + DeviceInfo::AppVersion();
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connectLimit));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.responseCap));
    // Large bodies (content bundles) come in fewer, larger pieces.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Lets CollectEnded get from curl's handle back to the transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // A proxy from the environment must not see loopback traffic.
    auto parsed = WebUrl::Parse(request.url);
    if (parsed && parsed->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    if (request.method == WebMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy this data, so it must point at the transfer's own body and not the
        // request's. The explicit size allows zero bytes inside it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
    }
    // "Expect: 100-continue" would hold larger bodies back for a round trip.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    // The list is not copied either; it is freed with the transfer, after the easy handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    curl_multi_add_handle(Multi(m_multi), easy);
    m_transfers[request.id] = std::move(transfer);
}

// Detaches the handle first, since erasing the entry destroys it. Unknown ids are ignored, so
// cancelling a transfer that has already ended does nothing.
void CurlTransport::Remove(uint64_t id) {
    auto found = m_transfers.find(id);
    if (found == m_transfers.end()) return;
    curl_multi_remove_handle(Multi(m_multi), found->second->easy);
    m_transfers.erase(found);
}

void CurlTransport::Cancel(uint64_t id) { Remove(id); }

// Turns each finished handle into a final update. The message belongs to curl and is invalid once
// its handle is removed, so the result code is copied out first and Remove comes last.
void CurlTransport::CollectEnded(std::vector<WebTransferUpdate>& updates) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        const CURLcode code = message->data.result;
        WebTransferUpdate update;
        update.id = transfer->id;
        update.finished = true;
        update.progress = 1;
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        // Any completed HTTP exchange lands here, a 404 included; the status carries it and error
        // stays unset.
        if (code == CURLE_OK) {
            update.status = status;
        } else {
            // A refused body is reported by the request with its own reason.
            update.error = transfer->refused ? std::string("body refused") : ShortError(code, status);
            Debug::EngineLog(fmt::format("web transfer failed: {} ({})", update.error, transfer->errorText));
        }
        // Needs the easy handle to find the socket, so it has to run before Remove.
        RetireUncleanConnection(transfer->easy);
        updates.push_back(std::move(update));
        Remove(transfer->id);
    }
}

void CurlTransport::EndStalled(std::vector<WebTransferUpdate>& updates) {
    const Clock::time_point now = Clock::now();
    // Ids are collected first because Remove erases from the map being walked.
    std::vector<uint64_t> stalled;
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->stallLimit > Clock::duration::zero() && now - transfer->lastData > transfer->stallLimit) {
            stalled.push_back(id);
        }
    }
    for (uint64_t id : stalled) {
        WebTransferUpdate update;
        update.id = id;
        update.finished = true;
        update.progress = 1;
        update.error = "timeout";
        Debug::EngineLog("web transfer failed: timeout (no data within its stall limit)");
        updates.push_back(std::move(update));
        Remove(id);
    }
}

// Waits until every remaining transfer has received data or the time is up, then returns the
// updates. An ended transfer is removed on the way, so it gets its final update and no progress
// update. With no transfers it returns at once.
std::vector<WebTransferUpdate> CurlTransport::Poll(double maxWaitSeconds) {
    std::vector<WebTransferUpdate> updates;
    for (auto& [id, transfer] : m_transfers) transfer->progressed = false;
    const Clock::time_point deadline = Clock::now() + Seconds(maxWaitSeconds);

    while (!m_transfers.empty()) {
        int running = 0;
        curl_multi_perform(Multi(m_multi), &running);
        // Runs before the stall check so that a transfer that has just completed reports its real
        // result and not a timeout.
        CollectEnded(updates);
        EndStalled(updates);

        // Also true when no transfers are left, which ends the loop.
        bool everyoneMoved = std::all_of(m_transfers.begin(), m_transfers.end(),
                                         [](const auto& entry) { return entry.second->progressed; });
        if (everyoneMoved) break;
        // Sleeps no longer than the nearest stall limit, so a stalled transfer can be ended before
        // the full wait is over.
        Clock::time_point wakeAt = deadline;
        for (const auto& [id, transfer] : m_transfers) {
            if (transfer->stallLimit > Clock::duration::zero()) {
                wakeAt = std::min(wakeAt, transfer->lastData + transfer->stallLimit);
            }
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) break;
        // Wakes on socket activity or curl's own timers; a silent transfer waits out the bound.
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(wakeAt - now, Clock::duration::zero()));
        const int waitMs = static_cast<int>(std::min<long long>(wait.count(), 1000));
        curl_multi_poll(Multi(m_multi), nullptr, 0, waitMs, nullptr);
    }

    for (auto& [id, transfer] : m_transfers) {
        if (!transfer->progressed) continue;
        WebTransferUpdate update;
        update.id = id;
        curl_off_t total = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 when the server gave no length, and progress then keeps its default.
        // Otherwise 512 of 2048 bytes gives 0.25, capped at 1.
        if (total > 0) {
            update.progress = std::min(1.0f, static_cast<float>(transfer->received) / static_cast<float>(total));
        }
        updates.push_back(std::move(update));
    }
    return updates;
}

}  // namespace engine
