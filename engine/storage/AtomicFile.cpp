#include "engine/storage/AtomicFile.h"

#include "engine/log/Debug.h"

#include <fmt/format.h>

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

bool& StopBeforeRename() {
    static bool stop = false;
    return stop;
}

void Fail(std::string_view what, const std::filesystem::path& path, int error) {
    Debug::EngineLog(fmt::format("AtomicFile: {} {} failed: {}", what, path.string(), std::strerror(error)));
}

bool WriteAll(int fd, std::string_view bytes) {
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
    return true;
}

bool SyncFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail("opening folder", folder, errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) Fail("syncing folder", folder, errno);
    ::close(fd);
    return ok;
}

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

bool AtomicFile::Commit(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (!SyncFile(temp)) {
        Fail("syncing", temp, errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (StopBeforeRename()) {
        StopBeforeRename() = false;
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Fail("renaming over", target, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(target.parent_path());
}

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
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            Fail("setting aside", path, errno);
            return false;
        }
        if (movedTo != nullptr) *movedTo = candidate;
        return true;
    }
    Debug::EngineLog(fmt::format("AtomicFile: no free name to set aside {}", path.string()));
    return false;
}

void AtomicFile::StopNextWriteBeforeRename() { StopBeforeRename() = true; }

void AtomicFile::Reset() { StopBeforeRename() = false; }

}  // namespace engine
