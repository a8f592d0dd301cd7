#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

struct LoopbackRequest {
    std::string method;
    std::string path;    // decoded, without the query
    std::string target;  // as sent, with the query
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Case-insensitive; empty when absent.
    std::string Header(std::string_view name) const;
};

struct LoopbackAnswer {
    LoopbackAnswer() = default;
    LoopbackAnswer(int status, std::string body, std::string contentType = "application/json")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Real seconds before answering; cut short when the server stops, so a long delay
    // stands for a host that never answers.
    double delaySeconds = 0;
    // The body (its full length declared) goes out in pieces of this many bytes (0: at once),
    // `pieceDelaySeconds` of real time apart. Once `silentAfterBytes` of it are out the host
    // goes silent, holding the connection open until the server stops.
    size_t pieceBytes = 0;
    double pieceDelaySeconds = 0;
    size_t silentAfterBytes = SIZE_MAX;
};

// An HTTP server on 127.0.0.1 with an ephemeral port, serving from a background thread until
// it is destroyed. Requests are answered by method and path (without query); anything
// unregistered gets 404. Every request is recorded, before it is answered.
class LoopbackServer {
public:
    using Handler = std::function<LoopbackAnswer(const LoopbackRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(std::string_view path) const;

    void Answer(std::string method, std::string path, LoopbackAnswer answer);
    void Handle(std::string method, std::string path, Handler handler);

    std::vector<LoopbackRequest> Requests() const;
    size_t RequestCount() const;

    void Stop();

private:
    void Serve(const LoopbackRequest& request, LoopbackAnswer& answer);
    // False once the server is stopping, at once or during the wait.
    bool WaitUnlessStopping(double seconds);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded{false};
    int m_port = -1;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
    std::vector<LoopbackRequest> m_requests;
};

}  // namespace testsupport
