#pragma once

#include "engine/net/bundles/BundleArchive.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleManifestEntry {
    std::string name;    // ^[a-z0-9_]+$
    std::string digest;  // BundleDigest of the bundle file
    uint64_t size = 0;   // bytes of the bundle file
    bool operator==(const BundleManifestEntry&) const = default;
};

// The list of a host's bundles. It travels as a bundle of its own holding one file,
// "manifest.json":
//
//   { "version": 1,
//     "bundles": [ { "name": "korean_dino_zentor_01",
//                    "digest": "0123456789abcdef0123456789abcdef", "size": 123456 } ] }
//
// Reading is strict: version 1, every name a valid bundle name, every digest well formed,
// every size a non-negative integer, no name twice. Anything else refuses the whole
// manifest, since its digests decide what the cache trusts.
class BundleManifest {
public:
    static constexpr const char* kFileName = "manifest.json";
    static constexpr int kVersion = 1;

    static std::optional<BundleManifest> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<BundleManifest> FromArchive(const BundleArchive& archive, std::string* error = nullptr);

    // Entries keep their order; a second entry with the same name replaces the first.
    void Add(BundleManifestEntry entry);
    std::string ToJson() const;

    const std::vector<BundleManifestEntry>& Entries() const { return m_entries; }
    const BundleManifestEntry* Find(std::string_view name) const;

private:
    std::vector<BundleManifestEntry> m_entries;
};

}  // namespace engine
