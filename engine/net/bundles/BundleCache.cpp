/*
 * Keeps bundles as files named by digest, one folder per bundle name. The public overloads only
 * choose a name rule and forward to a shared private method; those methods get their paths from
 * Folder or FileFor, which refuse a bad name or digest before the disk is touched. Storing runs
 * through a BundleCacheWriter, opened, written and then committed, while loading reads the file
 * back and compares its digest again. There is no index in memory: what is cached is whatever the
 * folders hold at that moment.
 */
#include "engine/net/bundles/BundleCache.h"

#include "engine/log/Debug.h"
#include "engine/net/bundles/BundleCacheWriter.h"
#include "engine/net/bundles/BundleDigest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kExtension = ".bundle";

// Logs even when the caller passes no error string, and does so before the text is moved away.
bool Refuse(std::string* error, std::string text) {
    Debug::EngineLog("BundleCache: " + text);
    if (error) *error = std::move(text);
    return false;
}

// Refused names come from data: keep the log line on one line and readable.
std::string Printable(std::string_view name) {
    std::string out;
    // Anything outside printable ASCII becomes a question mark, so "a", newline, "b" is logged as
    // "a?b". Bytes from 0x80 up fail one of the two tests whether char is signed or not.
    for (char c : name.substr(0, 64)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

// Wider than the rule for names from data: capitals, "-" and "." are allowed too. Refusing a
// leading dot rules out "." and "..", and no slash is accepted, so the name stays a single folder
// below the root.
bool IsValidConstantName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

}  // namespace

BundleCache::BundleCache() : m_root(Paths::PersistentDataPath() / "bundles") {}

BundleCache::BundleCache(std::filesystem::path root) : m_root(std::move(root)) {}

bool BundleCache::IsValidName(std::string_view name) {
    // all_of is true for an empty range, so this test is needed. An empty name would make the
    // folder the cache root itself, and clearing it would remove every bundle.
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Every path in the cache starts here, which makes this the one place where the name rule is
// applied. constant picks the rule and does not become part of the path, so the same name given
// either way leads to the same folder.
std::optional<std::filesystem::path> BundleCache::Folder(std::string_view name, bool constant, std::string* error) const {
    if (!(constant ? IsValidConstantName(name) : IsValidName(name))) {
        Refuse(error, fmt::format("refused bundle name \"{}\"", Printable(name)));
        return std::nullopt;
    }
    return m_root / std::string(name);
}

std::optional<std::filesystem::path> BundleCache::FileFor(std::string_view name, bool constant, std::string_view digest,
                                                          std::string* error) const {
    auto folder = Folder(name, constant, error);
    if (!folder) return std::nullopt;
    // The digest becomes the file name, so its form is checked before it is joined to the folder.
    if (!BundleDigest::IsWellFormed(digest)) {
        Refuse(error, "refused malformed digest");
        return std::nullopt;
    }
    return *folder / (std::string(digest) + std::string(kExtension));
}

std::shared_ptr<BundleCacheWriter> BundleCache::BeginIn(std::string_view name, bool constant, std::string_view digest,
                                                        std::string* error) {
    auto file = FileFor(name, constant, digest, error);
    if (!file) return nullptr;
    // Uses new because the writer's constructor is private and open to this class as a friend,
    // which make_shared could not use. The size cap is copied in, so a later SetMaxBundleBytes
    // does not affect a store already begun.
    std::shared_ptr<BundleCacheWriter> writer(
        new BundleCacheWriter(std::string(name), std::string(digest), *file, m_maxBundleBytes));
    if (!writer->Open()) {
        if (error) *error = writer->Error();
        return nullptr;
    }
    return writer;
}

// Takes the same path as a streamed store, with a single write. On an early return the writer is
// dropped uncommitted, and its destructor removes the temp file.
bool BundleCache::StoreIn(std::string_view name, bool constant, std::string_view digest, std::string_view bytes,
                          std::string* error) {
    auto writer = BeginIn(name, constant, digest, error);
    if (!writer) return false;
    if (!writer->Write(bytes)) {
        if (error) *error = writer->Error();
        return false;
    }
    return writer->Commit(error);
}

std::optional<std::string> BundleCache::LoadFrom(std::string_view name, bool constant, std::string_view digest,
                                                 std::string* error) {
    auto file = FileFor(name, constant, digest, error);
    if (!file) return std::nullopt;
    std::error_code code;
    auto size = std::filesystem::file_size(*file, code);
    // A file whose size cannot be read counts as not cached; nothing is removed in that case.
    if (code) {
        Refuse(error, fmt::format("bundle {} not cached", name));
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    // The size is checked before reading, so an oversized file is never loaded into memory. bytes
    // then stays empty and the file is handled below like one with a wrong digest.
    if (size <= m_maxBundleBytes) bytes = AtomicFile::Read(*file);
    if (!bytes || BundleDigest::Compute(*bytes) != digest) {
        // A damaged copy would otherwise look cached forever and never be fetched again.
        std::filesystem::remove(*file, code);
        Refuse(error, fmt::format("cached bundle {} failed verification and was removed", name));
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> BundleCache::VersionsIn(std::string_view name, bool constant) const {
    std::vector<std::string> versions;
    auto folder = Folder(name, constant, nullptr);
    if (!folder) return versions;
    std::error_code code;
    // The error_code forms keep a missing folder from throwing: code is set, the loop does not run
    // and the list is empty.
    for (std::filesystem::directory_iterator it(*folder, code), end; !code && it != end; it.increment(code)) {
        std::string file = it->path().filename().string();
        // A stored name is 32 digest characters plus the 7 of ".bundle", 39 in all. Other files in
        // the folder, such as a temp file of a store in progress, are left out.
        if (file.size() != 32 + kExtension.size() || !file.ends_with(kExtension)) continue;
        std::string digest = file.substr(0, 32);
        if (BundleDigest::IsWellFormed(digest) && it->is_regular_file(code)) versions.push_back(std::move(digest));
    }
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool BundleCache::ClearIn(std::string_view name, bool constant) {
    auto folder = Folder(name, constant, nullptr);
    if (!folder) return false;
    // Has to be looked up before the removal, because afterwards the folder would list nothing.
    bool any = !VersionsIn(name, constant).empty();
    std::error_code code;
    // Removes the folder with everything in it, including files that VersionsIn does not list.
    std::filesystem::remove_all(*folder, code);
    if (code) Debug::EngineLog(fmt::format("BundleCache: could not clear {}: {}", name, code.message()));
    return any;
}

// The flag passed on is the only difference between each pair of overloads: false applies the
// strict rule for names from data, true the one for names in code. Constant's constructor is
// explicit, so a plain string always gets the strict rule.
bool BundleCache::Store(std::string_view name, std::string_view digest, std::string_view bytes, std::string* error) {
    return StoreIn(name, false, digest, bytes, error);
}
bool BundleCache::Store(Constant name, std::string_view digest, std::string_view bytes, std::string* error) {
    return StoreIn(name.name, true, digest, bytes, error);
}

std::shared_ptr<BundleCacheWriter> BundleCache::BeginStore(std::string_view name, std::string_view digest,
                                                           std::string* error) {
    return BeginIn(name, false, digest, error);
}

std::optional<std::string> BundleCache::Load(std::string_view name, std::string_view digest, std::string* error) {
    return LoadFrom(name, false, digest, error);
}
std::optional<std::string> BundleCache::Load(Constant name, std::string_view digest, std::string* error) {
    return LoadFrom(name.name, true, digest, error);
}

bool BundleCache::IsCached(std::string_view name, std::string_view digest) const {
    auto file = FileFor(name, false, digest, nullptr);
    std::error_code code;
    // A refused name or digest gives no path and so counts as not cached. The file's contents are
    // not read.
    return file && std::filesystem::is_regular_file(*file, code);
}
bool BundleCache::IsCached(Constant name, std::string_view digest) const {
    auto file = FileFor(name.name, true, digest, nullptr);
    std::error_code code;
    return file && std::filesystem::is_regular_file(*file, code);
}

std::vector<std::string> BundleCache::CachedVersions(std::string_view name) const { return VersionsIn(name, false); }
std::vector<std::string> BundleCache::CachedVersions(Constant name) const { return VersionsIn(name.name, true); }

bool BundleCache::Clear(std::string_view name) { return ClearIn(name, false); }
bool BundleCache::Clear(Constant name) { return ClearIn(name.name, true); }

}  // namespace engine
