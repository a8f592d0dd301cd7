#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes of stored state. A write goes to "<name>.tmp" beside
// the target, is flushed to disk and then renamed over the target, so a reader sees either
// the old file or the new one, never a mix.
class AtomicFile {
public:
    // Creates missing parent folders. The file gets exactly `permissions`.
    static bool Write(const std::filesystem::path& target, std::string_view bytes,
                      unsigned permissions = 0644);

    // Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Renames a bad file to "<name>.corrupt-N" (the first free N from 1) so it is kept for
    // inspection and a fresh one can take its place.
    static bool SetAside(const std::filesystem::path& path, std::filesystem::path* movedTo = nullptr);

    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    // Test hook: the next Write stops after writing the temp file, as if the process died
    // before the rename, and reports failure.
    static void StopNextWriteBeforeRename();
    static void Reset();
};

}  // namespace engine
