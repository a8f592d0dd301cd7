#pragma once

#include "engine/net/bundles/BundleManifest.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Builds bundle files for the content host (called by the packer tool and tests). Output is
// reproducible: entries in name order with a fixed time stamp, so the same files always give
// the same bytes and digest.
class BundlePacker {
public:
    // Entry name to bytes. Names must pass BundleArchive::IsSafeEntryName; at least one file.
    static std::optional<std::string> Pack(const std::map<std::string, std::string>& files, std::string* error = nullptr);
    // Every regular file under the folder, named by its path relative to it with '/'.
    static std::optional<std::string> PackFolder(const std::filesystem::path& folder, std::string* error = nullptr);

    // The manifest line for a packed bundle.
    static BundleManifestEntry Describe(std::string name, std::string_view bundleBytes);
    // The manifest bundle: one BundleManifest::kFileName holding the manifest's JSON.
    static std::optional<std::string> PackManifest(const BundleManifest& manifest, std::string* error = nullptr);
};

}  // namespace engine
