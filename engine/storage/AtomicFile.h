#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes of stored state. A write goes to "<name>.tmp" beside
// the target, is flushed to disk and then renamed over the target, so a reader sees either
// the old file or the new one, never a mix. Every writer of stored state goes through here.
class AtomicFile {
public:
    enum class Fault { Write, FileSync, FolderSync };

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

    // Appends all of `bytes` durably or nothing: when a write or the sync fails, the file is
    // cut back to its old size, so a retry writes the bytes once. A file it creates gets
    // `permissions`, and its name is made durable before anything is written to it.
    static bool Append(const std::filesystem::path& file, std::string_view bytes, unsigned permissions = 0644);

    // Cuts a file back to `size` bytes and syncs it.
    static bool Truncate(const std::filesystem::path& file, std::uintmax_t size);

    // Deletes a file durably; a missing file is fine.
    static bool Remove(const std::filesystem::path& file);

    // Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Renames a bad file to "<name>.corrupt-N" (the first free N from 1) so it is kept for
    // inspection and a fresh one can take its place.
    static bool SetAside(const std::filesystem::path& path, std::filesystem::path* movedTo = nullptr);

    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    // Test hook: the next Write stops after writing the temp file, as if the process died
    // before the rename, and reports failure.
    static void StopNextWriteBeforeRename();
    // Test hook: the next step of that kind fails with an I/O error, as on a failing disk; a
    // failing write lands the first `bytesLanded` bytes it was given.
    static void FailNext(Fault fault, std::size_t bytesLanded = 0);
};

}  // namespace engine
