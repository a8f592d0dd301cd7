/*
 * Changes files on POSIX so that a reported success means the bytes and the directory entry have
 * both been synced. Replacement writes a sibling temp file, syncs it, renames it over the target
 * and then syncs the folder; that order keeps a half-written file from appearing under the
 * target's name. Appending works in place and cuts the file back to its earlier length when a
 * write or sync fails. Failures are logged through one helper and returned as false, and a shared
 * set of one-shot hooks lets a caller make chosen steps fail.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

struct Hooks {
    bool stopBeforeRename = false;
    bool failWrite = false;
    // Read only when failWrite was armed: how many leading bytes still reach the file before the
    // write reports failure.
    std::size_t bytesLanded = 0;
    bool failFileSync = false;
    bool failFolderSync = false;
};

Hooks& TestHooks() {
    static StaticState<Hooks> hooks;
    return *hooks;
}

// Consumes an armed hook: true (with errno set as the disk would) when the step must fail.
bool Injected(bool& armed) {
    if (!armed) return false;
    armed = false;
    errno = EIO;
    return true;
}

// Takes the error code by value, so nothing done while formatting or logging can change the code
// being reported.
void Fail(std::string_view what, const std::filesystem::path& path, int error) {
    Debug::EngineLog(fmt::format("AtomicFile: {} {} failed: {}", what, path.string(), std::strerror(error)));
}

// Loops because write may accept fewer bytes than asked, and retries when a signal interrupts it.
// With the fault armed, the input is first cut to bytesLanded: 10 bytes with bytesLanded 4 leaves
// 4 in the file and returns false.
bool WriteAll(int fd, std::string_view bytes) {
    const bool failing = Injected(TestHooks().failWrite);
    if (failing) bytes = bytes.substr(0, std::min(TestHooks().bytesLanded, bytes.size()));
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // The writes that did land may have left another errno behind, so the injected one is put back
    // for the caller's log.
    if (failing) errno = EIO;
    return !failing;
}

bool SyncOpenFile(int fd) { return !Injected(TestHooks().failFileSync) && ::fsync(fd) == 0; }

bool SyncFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool ok = SyncOpenFile(fd);
    int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) errno = error;
    return ok;
}

// Creates an empty file and makes its name durable before anything is written to it, so that
// bytes synced later cannot lose their file to a crash. -1 (errno set) when it could not.
int CreateDurably(const std::filesystem::path& file, mode_t mode) {
    // O_EXCL makes this fail if the name already exists, so the unlink below can only follow a
    // creation made here.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return -1;
    // The umask can strip bits from the mode given to open (0666 under 022 becomes 0644); fchmod
    // sets it exactly.
    if (::fchmod(fd, mode) != 0 || !AtomicFile::SyncFolder(file.parent_path())) {
        int error = errno;
        ::close(fd);
        ::unlink(file.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail("opening folder", folder, errno);
        return false;
    }
    bool ok = !Injected(TestHooks().failFolderSync) && ::fsync(fd) == 0;
    if (!ok) Fail("syncing folder", folder, errno);
    ::close(fd);
    return ok;
}

// Recurses up to the first existing ancestor, then creates downwards, syncing each parent after
// its new entry. For "a/b/c" with only "a" present, it makes "a/b", syncs "a", makes "a/b/c",
// syncs "a/b".
bool AtomicFile::CreateFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    if (!CreateFolders(folder.parent_path())) return false;
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        Fail("creating folder", folder, errno);
        return false;
    }
    return SyncFolder(folder.parent_path());
}

// Takes over the temp file: a failed sync or rename deletes it. False from the last step, the
// folder sync, comes after the rename, so the target may already hold the new content.
bool AtomicFile::Commit(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!SyncFile(temp)) {
        Fail("syncing", temp, errno);
        ::unlink(temp.c_str());
        return false;
    }
    // Imitates a crash at this point: the synced temp file stays on disk and the target is
    // untouched.
    if (TestHooks().stopBeforeRename) {
        TestHooks().stopBeforeRename = false;
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Fail("renaming over", target, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(target.parent_path());
}

bool AtomicFile::Append(const std::filesystem::path& file, std::string_view bytes, unsigned permissions) {
    if (!CreateFolders(file.parent_path())) return false;
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) fd = CreateDurably(file, static_cast<mode_t>(permissions & 07777));
    // The size taken here, before writing, is the length to return to on failure. If 15 of 40
    // bytes land on a 100-byte file, it is cut from 115 back to 100.
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        Fail("opening", file, errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    const bool ok = WriteAll(fd, bytes) && SyncOpenFile(fd);
    if (!ok) {
        Fail("appending to", file, errno);
        if (::ftruncate(fd, info.st_size) != 0 || !SyncOpenFile(fd)) Fail("cutting back", file, errno);
    }
    // The bytes are synced (or cut back): closing cannot lose them any more.
    ::close(fd);
    return ok;
}

bool AtomicFile::Truncate(const std::filesystem::path& file, std::uintmax_t size) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    bool ok = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0 && SyncOpenFile(fd);
    if (!ok) Fail("cutting back", file, errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

// A file that is already absent counts as removed.
bool AtomicFile::Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT) return true;
        Fail("removing", file, errno);
        return false;
    }
    return SyncFolder(file.parent_path());
}

// Appends to the whole name, so "save.json" gives "save.json.tmp" in the same folder, which keeps
// the rename within one directory.
std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, unsigned permissions) {
    if (!CreateFolders(target.parent_path())) return false;
    const std::filesystem::path temp = TempPathFor(target);
    const mode_t mode = static_cast<mode_t>(permissions & 07777);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        Fail("opening", temp, errno);
        return false;
    }
    // A temp file left by an earlier crash keeps its old mode unless we set it.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    // Saved before close, which may overwrite errno.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        Fail("writing", temp, error);
        ::unlink(temp.c_str());
        return false;
    }
    return Commit(temp, target);
}

// An empty file yields an empty string; nullopt means there is no regular file or it could not be
// read.
std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool AtomicFile::SetAside(const std::filesystem::path& path, std::filesystem::path* movedTo) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path candidate = path;
        candidate += fmt::format(".corrupt-{}", n);
        std::error_code error;
        // symlink_status looks at the link itself, so even a dangling symlink counts as a taken
        // name; rename would otherwise replace it.
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            Fail("setting aside", path, errno);
            return false;
        }
        if (movedTo != nullptr) *movedTo = candidate;
        // The file has moved either way; a failed sync is reported and only risks finding it
        // in its old place after a crash, where the next launch sets it aside again.
        SyncFolder(path.parent_path());
        return true;
    }
    Debug::EngineLog(fmt::format("AtomicFile: no free name to set aside {}", path.string()));
    return false;
}

void AtomicFile::StopNextWriteBeforeRename() { TestHooks().stopBeforeRename = true; }

// Arms one failure, used up by the next step of that kind, whichever operation reaches it.
// bytesLanded matters only for Fault::Write.
void AtomicFile::FailNext(Fault fault, std::size_t bytesLanded) {
    Hooks& hooks = TestHooks();
    switch (fault) {
        case Fault::Write:
            hooks.failWrite = true;
            hooks.bytesLanded = bytesLanded;
            break;
        case Fault::FileSync:
            hooks.failFileSync = true;
            break;
        case Fault::FolderSync:
            hooks.failFolderSync = true;
            break;
    }
}

}  // namespace engine
