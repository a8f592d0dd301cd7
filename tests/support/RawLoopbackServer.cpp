/*
 * Speaks raw TCP from one background thread that polls a wake pipe, the listening socket and the
 * open clients together. Bytes from each client gather in a buffer until a blank line ends a
 * request head, which NextReply counts and answers from the fixed list. The client map belongs to
 * the thread alone, while the two counters are read from outside and so are guarded by m_mutex.
 * Stop writes to the pipe to end the loop, and the destructor closes the descriptors only after
 * that.
 */
#include "tests/support/RawLoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace testsupport {
namespace {

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a peer that has gone into an error return, where SIGPIPE would end
        // the process. A short send loops for the rest.
        ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

}  // namespace

RawLoopbackServer::RawLoopbackServer(std::vector<std::string> replies) : m_replies(std::move(replies)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is left at zero so that the system picks one, and getsockname reads it back.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0) {
        // No thread runs and m_port stays -1; the destructor closes whatever was opened.
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

RawLoopbackServer::~RawLoopbackServer() {
    Stop();
    for (int fd : {m_listener, m_wake[0], m_wake[1]}) {
        if (fd >= 0) ::close(fd);
    }
}

void RawLoopbackServer::Stop() {
    if (!m_thread.joinable()) return;
    char byte = 0;
    while (::write(m_wake[1], &byte, 1) < 0 && errno == EINTR) {
    }
    m_thread.join();
}

std::string RawLoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

size_t RawLoopbackServer::ConnectionCount() const {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

size_t RawLoopbackServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string RawLoopbackServer::NextReply() {
    std::lock_guard lock(m_mutex);
    ++m_requests;
    if (m_replies.empty()) return {};
    // With two replies, requests 1, 2 and 3 take indexes 0, 1 and 1. The count runs across all
    // connections.
    return m_replies[std::min(m_requests, m_replies.size()) - 1];
}

void RawLoopbackServer::Serve() {
    std::map<int, std::string> clients;  // socket -> bytes read and not yet answered
    while (true) {
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (const auto& [socket, pending] : clients) watched.push_back({socket, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (watched[0].revents != 0) break;
        if (watched[1].revents & POLLIN) {
            int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                // Adds the client with an empty buffer; it is first polled in the next round.
                clients[client];
                std::lock_guard lock(m_mutex);
                ++m_connections;
            }
        }
        for (size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents == 0) continue;
            const int socket = watched[i].fd;
            char buffer[4096];
            ssize_t received = ::recv(socket, buffer, sizeof(buffer), 0);
            if (received <= 0) {
                ::close(socket);
                clients.erase(socket);
                continue;
            }
            std::string& pending = clients[socket];
            pending.append(buffer, static_cast<size_t>(received));
            // A head may take several reads, and one read may complete several heads; an
            // unfinished one stays in pending.
            for (size_t end = pending.find("\r\n\r\n"); end != std::string::npos; end = pending.find("\r\n\r\n")) {
                pending.erase(0, end + 4);
                SendAll(socket, NextReply());
            }
        }
    }
    for (const auto& [socket, pending] : clients) ::close(socket);
}

}  // namespace testsupport
