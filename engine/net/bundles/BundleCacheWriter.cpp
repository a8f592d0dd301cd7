#include "engine/net/bundles/BundleCacheWriter.h"

#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

BundleCacheWriter::BundleCacheWriter(std::string name, std::string digest, std::filesystem::path target,
                                     uint64_t maxBytes)
    : m_name(std::move(name)),
      m_digest(std::move(digest)),
      m_target(std::move(target)),
      m_temp(AtomicFile::TempPathFor(m_target)),
      m_maxBytes(maxBytes) {}

BundleCacheWriter::~BundleCacheWriter() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_committed) ::unlink(m_temp.c_str());
}

bool BundleCacheWriter::Fail(std::string text, std::string* error) {
    if (m_error.empty()) {
        Debug::EngineLog(fmt::format("BundleCache: {}: {}", m_name, text));
        m_error = std::move(text);
    }
    if (error) *error = m_error;
    return false;
}

bool BundleCacheWriter::Open() {
    // Every folder made here is synced into the one above before anything can record the
    // bundle as stored.
    if (!AtomicFile::CreateFolders(m_target.parent_path())) return Fail("could not write bundle");
    m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0) return Fail("could not write bundle");
    return true;
}

bool BundleCacheWriter::Write(std::string_view bytes) {
    if (!m_error.empty() || m_committed) return false;
    if (bytes.size() > m_maxBytes - m_written) return Fail("bundle too large");
    m_hasher.Update(bytes);
    m_written += bytes.size();
    while (!bytes.empty()) {
        ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail("could not write bundle");
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // Starts writing back what has arrived while the rest is still coming, so the sync at
    // the end finds little left to do.
    if (m_written - m_writtenBack >= kWriteBackBytes) {
        ::sync_file_range(m_fd, static_cast<off_t>(m_writtenBack), static_cast<off_t>(m_written - m_writtenBack),
                          SYNC_FILE_RANGE_WRITE);
        m_writtenBack = m_written;
    }
    return true;
}

bool BundleCacheWriter::Commit(std::string* error) {
    if (m_committed) return true;
    if (!m_error.empty()) return Fail(m_error, error);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) return Fail("could not write bundle", error);
    if (m_hasher.Finish() != m_digest) return Fail("digest mismatch", error);
    // Syncs the file, renames it into place and syncs its folder.
    if (!AtomicFile::Commit(m_temp, m_target)) return Fail("could not write bundle", error);
    m_committed = true;
    return true;
}

}  // namespace engine
