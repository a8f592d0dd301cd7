#pragma once

#include <string>
#include <string_view>

namespace engine {

// A bundle's content digest: the first 128 bits of SHA-256 of the bundle file, as 32
// lower-case hex digits. Computed at once, or piece by piece as the bytes arrive.
class BundleDigest {
public:
    BundleDigest();
    ~BundleDigest();
    BundleDigest(const BundleDigest&) = delete;
    BundleDigest& operator=(const BundleDigest&) = delete;

    void Update(std::string_view bytes);
    // The digest of everything given so far; empty if hashing failed. Call once.
    std::string Finish();

    static std::string Compute(std::string_view bytes);
    // Exactly 32 lower-case hex digits. Digests come from downloaded manifests and become
    // file names, so nothing else is accepted.
    static bool IsWellFormed(std::string_view digest);

private:
    void* m_context = nullptr;
    bool m_failed = false;
};

}  // namespace engine
