#pragma once

#include "engine/net/WebBodySink.h"
#include "engine/net/bundles/BundleDigest.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// One bundle version on its way into the cache (BundleCache::BeginStore). The bytes go to a
// temp file beside their final name through an incremental digest, under the cache's size
// cap, so a download is never held in memory. Commit checks the digest and makes the file
// durable under its name; a writer dropped before that removes its temp file.
//
// Errors: "bundle too large", "could not write bundle", "digest mismatch".
class BundleCacheWriter : public WebBodySink {
public:
    ~BundleCacheWriter() override;
    BundleCacheWriter(const BundleCacheWriter&) = delete;
    BundleCacheWriter& operator=(const BundleCacheWriter&) = delete;

    bool Write(std::string_view bytes) override;
    std::string Error() const override { return m_error; }
    // Refused, with nothing stored, after a failed write or when the bytes do not match the
    // digest; true once the bundle is in place and synced, with every folder above it.
    bool Commit(std::string* error = nullptr);

private:
    friend class BundleCache;
    BundleCacheWriter(std::string name, std::string digest, std::filesystem::path target, uint64_t maxBytes);
    // Creates the bundle's folders and the temp file.
    bool Open();
    bool Fail(std::string text, std::string* error = nullptr);

    std::string m_name;
    std::string m_digest;
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    static constexpr uint64_t kWriteBackBytes = 1024 * 1024;

    uint64_t m_maxBytes;
    uint64_t m_written = 0;
    uint64_t m_writtenBack = 0;
    BundleDigest m_hasher;
    int m_fd = -1;
    bool m_committed = false;
    std::string m_error;
};

}  // namespace engine
