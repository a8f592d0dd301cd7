#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BundleCacheWriter;

// Downloaded bundles on disk, by name and digest: <root>/<name>/<digest>.bundle, with root
// <persistent>/bundles unless set. Bytes are checked against their digest before they are
// stored and again before they are handed out, so nothing unverified is ever used; a cached
// file that no longer matches is removed. Writes are atomic and durable: a stored bundle,
// and every folder made for it, is synced before Store or Commit reports it stored.
//
// Names that come from data must match ^[a-z0-9_]+$ and are refused otherwise. Names spelled
// in code (the manifest's own) go through the Constant overloads, exempt from that rule but
// still one plain path part.
class BundleCache {
public:
    static constexpr uint64_t kDefaultMaxBundleBytes = 200ull * 1024 * 1024;

    struct Constant {
        explicit constexpr Constant(std::string_view name) : name(name) {}
        std::string_view name;
    };

    BundleCache();  // root: Paths::PersistentDataPath() / "bundles"
    explicit BundleCache(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }
    uint64_t MaxBundleBytes() const { return m_maxBundleBytes; }
    void SetMaxBundleBytes(uint64_t bytes) { m_maxBundleBytes = bytes; }

    static bool IsValidName(std::string_view name);

    // Refused (nothing written) for a bad name or digest, bytes over the size cap, or bytes
    // whose digest differs from the one given.
    bool Store(std::string_view name, std::string_view digest, std::string_view bytes, std::string* error = nullptr);
    bool Store(Constant name, std::string_view digest, std::string_view bytes, std::string* error = nullptr);

    // A store whose bytes are written as they arrive and stored by the writer's Commit. Null
    // (with the reason) for a bad name or digest, or when the temp file cannot be made.
    std::shared_ptr<BundleCacheWriter> BeginStore(std::string_view name, std::string_view digest,
                                                  std::string* error = nullptr);

    // The verified bytes of a cached version.
    std::optional<std::string> Load(std::string_view name, std::string_view digest, std::string* error = nullptr);
    std::optional<std::string> Load(Constant name, std::string_view digest, std::string* error = nullptr);

    // Whether a file for that version is present (Load still verifies it).
    bool IsCached(std::string_view name, std::string_view digest) const;
    bool IsCached(Constant name, std::string_view digest) const;

    // The digests cached for a name, sorted; empty for a refused name.
    std::vector<std::string> CachedVersions(std::string_view name) const;
    std::vector<std::string> CachedVersions(Constant name) const;

    // Removes every cached version of a name; whether anything was removed.
    bool Clear(std::string_view name);
    bool Clear(Constant name);

private:
    std::optional<std::filesystem::path> Folder(std::string_view name, bool constant, std::string* error) const;
    std::optional<std::filesystem::path> FileFor(std::string_view name, bool constant, std::string_view digest,
                                                 std::string* error) const;
    std::shared_ptr<BundleCacheWriter> BeginIn(std::string_view name, bool constant, std::string_view digest,
                                               std::string* error);
    bool StoreIn(std::string_view name, bool constant, std::string_view digest, std::string_view bytes, std::string* error);
    std::optional<std::string> LoadFrom(std::string_view name, bool constant, std::string_view digest, std::string* error);
    std::vector<std::string> VersionsIn(std::string_view name, bool constant) const;
    bool ClearIn(std::string_view name, bool constant);

    std::filesystem::path m_root;
    uint64_t m_maxBundleBytes = kDefaultMaxBundleBytes;
};

}  // namespace engine
