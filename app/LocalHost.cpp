#include "app/LocalHost.h"

#include "core/GameConfig.h"
#include "engine/storage/AtomicFile.h"
#include "services/ContentBundlePacker.h"
#include "services/DinoAPIManager.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// Account calls carry an e-mail and a short text; anything larger is refused by the server.
constexpr size_t kMaxBodyBytes = 64 * 1024;
// Owner-only: the login call carries the grown-up's e-mail address.
constexpr unsigned kRecordPermissions = 0600;

}  // namespace

LocalHost::LocalHost(std::filesystem::path packedRoot, std::filesystem::path recordDir)
    : m_packedRoot(std::move(packedRoot)), m_recordDir(std::move(recordDir)) {}

LocalHost::~LocalHost() { Stop(); }

bool LocalHost::Start() {
    if (m_server != nullptr) return m_port > 0;
    auto packed = Zentor::Dino::ContentBundlePacker::PackLanguages(m_packedRoot, &m_error);
    if (!packed) return false;
    m_files = std::move(packed->files);

    m_server = std::make_unique<httplib::Server>();
    // One request per connection, so Stop never waits on an idle kept-alive socket.
    m_server->set_keep_alive_max_count(1);
    m_server->set_payload_max_length(kMaxBodyBytes);

    const std::string folder = "/" + Zentor::Dino::GameConfig::BundleFolderForPlatform + "/";
    m_server->Get(".*", [this, folder](const httplib::Request& in, httplib::Response& out) {
        // Exact names only: the path is never joined to a file system path.
        auto found = in.path.rfind(folder, 0) == 0 ? m_files.find(in.path.substr(folder.size())) : m_files.end();
        if (found == m_files.end()) {
            out.status = 404;
            out.set_content("not found", "text/plain");
            return;
        }
        // The status is left to the server: 200, or 206 when it sends the range asked for.
        out.set_content(found->second, "application/octet-stream");
    });
    auto account = [this](const httplib::Request& in, httplib::Response& out) {
        Record(in.method, in.path, in.body);
        out.status = 200;
        out.set_content("{\"message\":\"ok\"}", "application/json");
    };
    m_server->Post(Zentor::Dino::DinoAPIManager::LOGIN_API_PATH, account);
    m_server->Post(Zentor::Dino::DinoAPIManager::FEEDBACK_API_PATH, account);

    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_error = "no free port on 127.0.0.1";
        return false;
    }
    m_listenEnded = false;
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
    return true;
}

std::string LocalHost::BaseUrl() const {
    if (m_port <= 0) return "";
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void LocalHost::Stop() {
    if (m_server == nullptr) return;
    // A stop that comes before the accept loop has started is lost, and the loop would
    // never end: wait for it to run (or to have failed) first.
    while (m_thread.joinable() && !m_server->is_running() && !m_listenEnded) std::this_thread::yield();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
    m_port = -1;
}

void LocalHost::Record(const std::string& method, const std::string& path, const std::string& body) {
    std::lock_guard lock(m_recordMutex);
    ++m_recorded;
    std::string name = path.substr(path.rfind('/') + 1);
    char number[16];
    std::snprintf(number, sizeof(number), "%04d", m_recorded);
    nlohmann::ordered_json call;
    call["method"] = method;
    call["path"] = path;
    call["body"] = body;
    const std::filesystem::path target = m_recordDir / (std::string(number) + "-" + name + ".json");
    // Bodies are user text and may not be valid UTF-8.
    const std::string text = call.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!engine::AtomicFile::Write(target, text, kRecordPermissions)) {
        std::fprintf(stderr, "dinoglobe: local host: cannot record %s\n", target.c_str());
    }
}
