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

// Makes the rename itself durable; a failure here does not undo the write.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, unsigned permissions) {
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            Fail("creating folder", folder, error.value());
            return false;
        }
    }
    const std::filesystem::path temp = TempPathFor(target);
    const mode_t mode = static_cast<mode_t>(permissions & 07777);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        Fail("opening", temp, errno);
        return false;
    }
    // A temp file left by an earlier crash keeps its old mode unless we set it.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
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
    if (StopBeforeRename()) {
        StopBeforeRename() = false;
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Fail("renaming over", target, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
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
