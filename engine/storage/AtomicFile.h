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

    // Creates a folder and its missing parents, syncing the folder above each one made, so a
    // new folder survives a crash of the machine and not only of the app.
    static bool CreateFolders(const std::filesystem::path& folder);

    // Makes a finished file durable under its final name: syncs it, renames it over the
    // target and syncs the target's folder. The temp file is removed on failure.
    static bool Commit(const std::filesystem::path& temp, const std::filesystem::path& target);

    // Makes the entries of a folder (new files, renames) durable.
    static bool SyncFolder(const std::filesystem::path& folder);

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
