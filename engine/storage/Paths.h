#pragma once

#include <filesystem>

namespace engine {

// The folders the app reads and writes. Set by the driver at boot and by tests per case;
// the derived folders follow their base until set themselves.
class Paths {
public:
    // Writable app data (preferences, user record, caches, gallery).
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Built-in content; default DINOGLOBE_CONTENT_DIR.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(const std::filesystem::path& path);

    // Read-only data folder: <content>/streaming.
    static std::filesystem::path StreamingAssetsPath();

    // Text files of the developer tools; default <persistent>/authoring.
    static std::filesystem::path AuthoringRoot();
    static void SetAuthoringRoot(const std::filesystem::path& path);
};

}  // namespace engine
