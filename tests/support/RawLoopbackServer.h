#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

// A TCP server on 127.0.0.1 for hosts that break HTTP. Each request it reads (its head, up to
// the blank line; bodies are not read) is answered with the next of the given replies, byte
// for byte and in one write, and the connection stays open for the next request. The last
// reply repeats.
class RawLoopbackServer {
public:
    explicit RawLoopbackServer(std::vector<std::string> replies);
    ~RawLoopbackServer();
    RawLoopbackServer(const RawLoopbackServer&) = delete;
    RawLoopbackServer& operator=(const RawLoopbackServer&) = delete;

    // "http://127.0.0.1:PORT" + path.
    std::string Url(std::string_view path) const;
    size_t ConnectionCount() const;
    size_t RequestCount() const;

    void Stop();

private:
    void Serve();
    std::string NextReply();

    std::vector<std::string> m_replies;
    int m_listener = -1;
    int m_port = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;

    mutable std::mutex m_mutex;
    size_t m_connections = 0;
    size_t m_requests = 0;
};

}  // namespace testsupport
