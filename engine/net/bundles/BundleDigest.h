#pragma once

#include <string>
#include <string_view>

namespace engine {

// A bundle's content digest: the first 128 bits of SHA-256 of the bundle file, as 32
// lower-case hex digits.
class BundleDigest {
public:
    static std::string Compute(std::string_view bytes);
    // Exactly 32 lower-case hex digits. Digests come from downloaded manifests and become
    // file names, so nothing else is accepted.
    static bool IsWellFormed(std::string_view digest);
};

}  // namespace engine
