#pragma once

#include "engine/net/WebTransport.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>

namespace engine {

// Real transfers on libcurl's multi interface, driven only from Poll on the main thread.
// Poll runs in lockstep with frames: it returns once every transfer has ended or received
// new body data since the previous Poll, or when the frame's wait bound is spent. The
// transfers' own limits (total time, time without data) are kept here in real time.
class CurlTransport : public WebTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    // Certificates (PEM) trusted for every host besides the system's, for hosts with a CA of
    // their own; empty for the system's only. Peer and host name checks stay on either way.
    static void SetCaFile(std::filesystem::path file);
    static const std::filesystem::path& CaFile();

    void Start(const WebTransferRequest& request) override;
    void Cancel(uint64_t id) override;
    std::vector<WebTransferUpdate> Poll(double maxWaitSeconds) override;

private:
    struct Transfer;
    static size_t WriteBody(char* data, size_t size, size_t count, void* user);
    void Remove(uint64_t id);
    void CollectEnded(std::vector<WebTransferUpdate>& updates);
    void EndStalled(std::vector<WebTransferUpdate>& updates);

    void* m_multi = nullptr;
    std::map<uint64_t, std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
