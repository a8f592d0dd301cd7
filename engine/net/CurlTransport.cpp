#include "engine/net/CurlTransport.h"

#include "engine/log/Debug.h"
#include "engine/net/WebUrl.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

namespace engine {

struct CurlTransport::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the upload from here, so it must outlive the transfer
    std::string received;
    size_t cap = 0;
    bool tooLarge = false;
    bool progressed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

std::string ShortError(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "timeout";
        case CURLE_COULDNT_CONNECT: return "connection failed";
        case CURLE_COULDNT_RESOLVE_HOST: return "host not found";
        case CURLE_FILESIZE_EXCEEDED: return "response too large";
        case CURLE_UNSUPPORTED_PROTOCOL: return "redirect refused";  // the first URL was checked
        case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: return "tls error";
        default: return curl_easy_strerror(code);
    }
}

}  // namespace

size_t CurlTransport::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->received.size() + bytes > transfer->cap) {
        transfer->tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->received.append(data, bytes);
    transfer->progressed = true;
    return bytes;
}

CurlTransport::CurlTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    while (!m_transfers.empty()) Remove(m_transfers.begin()->first);
    curl_multi_cleanup(Multi(m_multi));
}

void CurlTransport::Start(const WebTransferRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = request.id;
    transfer->body = request.body;
    transfer->cap = request.responseCap;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;

    auto timeoutMs = static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.responseCap));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // A proxy from the environment must not see loopback traffic.
    auto parsed = WebUrl::Parse(request.url);
    if (parsed && parsed->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    if (request.method == WebMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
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
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    curl_multi_add_handle(Multi(m_multi), easy);
    m_transfers[request.id] = std::move(transfer);
}

void CurlTransport::Remove(uint64_t id) {
    auto found = m_transfers.find(id);
    if (found == m_transfers.end()) return;
    curl_multi_remove_handle(Multi(m_multi), found->second->easy);
    m_transfers.erase(found);
}

void CurlTransport::Cancel(uint64_t id) { Remove(id); }

std::vector<WebTransferUpdate> CurlTransport::Poll() {
    std::vector<WebTransferUpdate> updates;
    for (auto& [id, transfer] : m_transfers) transfer->progressed = false;

    while (!m_transfers.empty()) {
        int running = 0;
        curl_multi_perform(Multi(m_multi), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(m_multi), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (!transfer) continue;
            WebTransferUpdate update;
            update.id = transfer->id;
            update.finished = true;
            update.progress = 1;
            CURLcode code = message->data.result;
            if (code == CURLE_OK) {
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &update.status);
                update.body = std::move(transfer->received);
            } else {
                update.error = transfer->tooLarge ? std::string("response too large") : ShortError(code);
                Debug::EngineLog(fmt::format("web transfer failed: {} ({})", update.error, transfer->errorText));
            }
            updates.push_back(std::move(update));
            Remove(transfer->id);
        }

        bool everyoneMoved = std::all_of(m_transfers.begin(), m_transfers.end(),
                                         [](const auto& entry) { return entry.second->progressed; });
        if (everyoneMoved) break;
        // Wakes on socket activity; curl's own time-outs end a silent transfer.
        curl_multi_poll(Multi(m_multi), nullptr, 0, 100, nullptr);
    }

    for (auto& [id, transfer] : m_transfers) {
        if (!transfer->progressed) continue;
        WebTransferUpdate update;
        update.id = id;
        curl_off_t total = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) {
            update.progress = std::min(1.0f, static_cast<float>(transfer->received.size()) / static_cast<float>(total));
        }
        updates.push_back(std::move(update));
    }
    return updates;
}

}  // namespace engine
