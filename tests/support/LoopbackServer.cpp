/*
 * Runs an httplib server on a background thread and answers from a table of handlers that tests
 * may change while it runs. A single route lambda copies what arrived into a LoopbackRequest, has
 * Serve log it and find its handler, then sends the answer whole or in pieces. The handler table,
 * the request log and the stopping flag share m_mutex. Waits for delays and silence sleep on
 * m_stopped, so Stop sets the flag and wakes them before it ends the server.
 */
#include "tests/support/LoopbackServer.h"

#include "engine/text/AsciiText.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace testsupport {
std::string LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins when a header is repeated.
        if (engine::AsciiEqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {
    // One request per connection: an idle kept-alive socket would hold a worker (and the
    // destructor) for the keep-alive time-out.
    m_server->set_keep_alive_max_count(1);
    auto route = [this](const httplib::Request& in, httplib::Response& out) {
        LoopbackRequest request;
        request.method = in.method;
        request.path = in.path;
        request.target = in.target;
        request.body = in.body;
        for (const auto& [key, value] : in.headers) request.headers.emplace_back(key, value);
        LoopbackAnswer answer;
        Serve(request, answer);
        out.status = answer.status;
        for (const auto& [key, value] : answer.headers) out.set_header(key, value);
        // With a 10-byte body, silentAfterBytes of 10 still sends it whole, while 4 needs the
        // provider below.
        if (answer.pieceBytes == 0 && answer.silentAfterBytes >= answer.body.size()) {
            out.set_content(answer.body, answer.contentType);
            return;
        }
        // The provider runs after this lambda has returned, so it holds the body through a shared
        // pointer and the other settings by copy.
        auto body = std::make_shared<std::string>(std::move(answer.body));
        out.set_content_provider(body->size(), answer.contentType,
                                 [this, body, answer](size_t offset, size_t length, httplib::DataSink& sink) {
                                     // For 10 bytes, pieces of 4 and silence after 6, the calls
                                     // write 4 bytes at offset 0, 2 at offset 4, then block at
                                     // offset 6.
                                     if (offset >= answer.silentAfterBytes) {
                                         WaitUnlessStopping(-1);
                                         return false;
                                     }
                                     if (offset > 0 && !WaitUnlessStopping(answer.pieceDelaySeconds)) return false;
                                     size_t piece = answer.pieceBytes > 0 ? answer.pieceBytes : length;
                                     // The subtraction cannot wrap, since offsets at or past
                                     // silentAfterBytes have returned above.
                                     size_t size = std::min({length, piece, answer.silentAfterBytes - offset});
                                     return sink.write(body->data() + offset, size);
                                 });
    };
    // Methods without a route here, such as PATCH, do not reach Serve and so are not recorded.
    m_server->Get(".*", route);
    m_server->Post(".*", route);
    m_server->Put(".*", route);
    m_server->Delete(".*", route);
    // Bound and listening before the constructor returns, so connections queue up even
    // before the accept loop starts.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port > 0) {
        m_thread = std::thread([this] {
            m_server->listen_after_bind();
            m_listenEnded = true;
        });
    }
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so a waiter between its check and its sleep cannot miss the
        // notification.
        m_stopping = true;
    }
    m_stopped.notify_all();
    // A stop before the accept loop has started would be lost and the loop never end.
    while (m_thread.joinable() && !m_server->is_running() && !m_listenEnded) std::this_thread::yield();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void LoopbackServer::Answer(std::string method, std::string path, LoopbackAnswer answer) {
    Handle(std::move(method), std::move(path), [answer](const LoopbackRequest&) { return answer; });
}

void LoopbackServer::Handle(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(m_mutex);
    // Registering the same method and path again replaces the earlier handler.
    m_handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void LoopbackServer::Serve(const LoopbackRequest& request, LoopbackAnswer& answer) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        auto found = m_handlers.find({request.method, request.path});
        // Copied so that it runs without the lock: a handler may itself call Handle or Requests,
        // and several may run at once.
        if (found != m_handlers.end()) handler = found->second;
    }
    if (!handler) {
        answer.status = 404;
        answer.contentType = "text/plain";
        return;
    }
    answer = handler(request);
    if (answer.delaySeconds > 0) WaitUnlessStopping(answer.delaySeconds);
}

bool LoopbackServer::WaitUnlessStopping(double seconds) {
    std::unique_lock lock(m_mutex);
    // Negative means no time limit; zero does not wait and only reports the flag.
    if (seconds < 0) {
        m_stopped.wait(lock, [this] { return m_stopping; });
    } else if (seconds > 0) {
        m_stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_stopping; });
    }
    return !m_stopping;
}

}  // namespace testsupport
