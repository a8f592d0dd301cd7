#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An opened content bundle: a zip of asset files ("DinoModelHash.txt",
// "audio/x.clip.json"). Every entry is read and checked when the archive opens, so a
// damaged or truncated file is refused up front and lookups never fail half way.
// An archive with an unsafe entry name (empty, "..", "." or empty path parts, a leading
// "/", a backslash or NUL) is refused whole.
class BundleArchive {
public:
    // Bounds what a small download can unpack to.
    static constexpr size_t kMaxUnpackedBytes = 512u * 1024 * 1024;

    static std::optional<BundleArchive> FromBytes(std::string_view bytes, std::string* error = nullptr);
    static std::optional<BundleArchive> FromFile(const std::filesystem::path& path, std::string* error = nullptr);

    static bool IsSafeEntryName(std::string_view name);

    // Entry names, sorted.
    std::vector<std::string> AssetNames() const;
    // The entry for a name: the exact entry name, else the single entry whose name without
    // extension (everything from the first dot of its last part) matches. Case exact.
    // Empty when none or several match.
    std::optional<std::string> ResolveName(std::string_view name) const;
    // The entry's bytes, looked up as ResolveName does; valid while the archive lives.
    std::optional<std::string_view> Read(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_entries;
};

}  // namespace engine
