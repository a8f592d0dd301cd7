#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The driver's content host and account service on loopback (--content-host local,
// --api-host local). It packs the bundle sources in memory when it starts and serves the
// manifest and bundles under "/Android/", and answers the two account calls with 200,
// writing each call it receives to a file of its own under the record folder.
class LocalHost {
public:
    // `packedRoot`: the bundle sources (content/bundles), packed at Start.
    LocalHost(std::filesystem::path packedRoot, std::filesystem::path recordDir);
    ~LocalHost();
    LocalHost(const LocalHost&) = delete;
    LocalHost& operator=(const LocalHost&) = delete;

    // Packs, binds 127.0.0.1 on a free port and serves from a thread. False (with Error())
    // when the sources cannot be packed or no port is free.
    bool Start();
    // "http://127.0.0.1:PORT"; empty until started. The account calls go to this plus their
    // path; as a content host entry it stands for the folder holding "Android/".
    std::string BaseUrl() const;
    const std::string& Error() const { return m_error; }
    // Stops serving and joins the thread; safe to call twice.
    void Stop();

private:
    void Record(const std::string& method, const std::string& path, const std::string& body);

    std::filesystem::path m_packedRoot;
    std::filesystem::path m_recordDir;
    std::map<std::string, std::string> m_files;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded{false};
    int m_port = -1;
    std::string m_error;
    std::mutex m_recordMutex;
    int m_recorded = 0;
};
