/*
 * Builds zip bundles in memory with libzip and returns their bytes as a string. PackFolder reads
 * files into a map from name to bytes and PackManifest makes a map of one entry; both then go
 * through Pack, which checks the names, adds the entries, closes the archive and reads the buffer
 * back. libzip sources are reference counted, so the order of keep, close, discard and free
 * matters.
 */
#include "engine/net/bundles/BundlePacker.h"

#include "engine/net/bundles/BundleArchive.h"
#include "engine/net/bundles/BundleDigest.h"
#include "engine/storage/AtomicFile.h"

#include <zip.h>

#include <system_error>

namespace engine {
namespace {

// 1980-01-01 00:00, the earliest zip time; set directly so no time zone is involved.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;
// A regular file, rw-r--r--: what unpacking tools give the entries.
constexpr zip_uint32_t kUnixRegularFile = 0100644;

std::optional<std::string> Refuse(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BundlePacker::Pack(const std::map<std::string, std::string>& files, std::string* error) {
    if (files.empty()) return Refuse(error, "nothing to pack");
    // Names are checked before any libzip object exists, so a refusal here has nothing to release.
    for (const auto& [name, bytes] : files) {
        if (!BundleArchive::IsSafeEntryName(name)) return Refuse(error, "unsafe entry name: " + name);
    }

    zip_error_t zipError;
    zip_error_init(&zipError);
    // Starts as an empty buffer that grows as the archive is written.
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* archive = output ? zip_open_from_source(output, ZIP_TRUNCATE, &zipError) : nullptr;
    zip_error_fini(&zipError);
    if (!archive) {
        // Opening takes over the source only when it succeeds, so after a failure it must be freed
        // here.
        if (output) zip_source_free(output);
        return Refuse(error, "could not create archive");
    }
    // Keep the buffer past zip_close, which frees the archive's hold on it.
    zip_source_keep(output);

    bool ok = true;
    for (const auto& [name, bytes] : files) {
        // The source points into the map's strings without copying them, and the final 0 tells
        // libzip not to free them. The data is read during zip_close, so the map must stay alive
        // and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that was not added still belongs to this function; once added, it belongs
            // to the archive.
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
        // The Unix mode belongs in the upper 16 bits of the external attributes, hence the shift.
        ok = zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0) == 0 &&
             zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                              kUnixRegularFile << 16) == 0;
        if (!ok) break;
    }
    if (ok) ok = zip_close(archive) == 0;
    if (!ok) {
        zip_discard(archive);  // also after a failed zip_close, which leaves the archive open
        // Gives back the extra reference taken by zip_source_keep; the discard has already dropped
        // the archive's own.
        zip_source_free(output);
        return Refuse(error, "could not write archive");
    }

    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(output) == 0) {
        if (zip_source_stat(output, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            bytes.resize(static_cast<size_t>(stat.size));
            zip_int64_t got = zip_source_read(output, bytes.data(), bytes.size());
            // A short or failed read clears the string, so every read-back failure ends in the
            // single empty check below.
            if (got < 0 || static_cast<size_t>(got) != bytes.size()) bytes.clear();
        }
        zip_source_close(output);
    }
    zip_source_free(output);
    if (bytes.empty()) return Refuse(error, "could not read archive back");
    return bytes;
}

std::optional<std::string> BundlePacker::PackFolder(const std::filesystem::path& folder, std::string* error) {
    std::map<std::string, std::string> files;
    std::error_code code;
    std::filesystem::recursive_directory_iterator it(folder, code), end;
    if (code) return Refuse(error, "cannot read folder " + folder.string());
    for (; it != end; it.increment(code)) {
        if (code) return Refuse(error, "cannot read folder " + folder.string());
        // Directories get no entry, so an empty subfolder leaves no trace, and a folder without
        // files is refused by Pack.
        if (!it->is_regular_file(code)) continue;
        // For the folder "out", the file "out/ui/a.png" is named "ui/a.png".
        std::string name = it->path().lexically_relative(folder).generic_string();
        auto bytes = AtomicFile::Read(it->path());
        if (!bytes) return Refuse(error, "cannot read " + it->path().string());
        files.emplace(std::move(name), std::move(*bytes));
    }
    // A failed increment makes the iterator equal to end, which stops the loop before its own
    // check runs, so the error is picked up here.
    if (code) return Refuse(error, "cannot read folder " + folder.string());
    return Pack(files, error);
}

// Digest and size both come from the packed bytes, so pass the finished archive and describe it
// again after repacking.
BundleManifestEntry BundlePacker::Describe(std::string name, std::string_view bundleBytes) {
    return BundleManifestEntry{std::move(name), BundleDigest::Compute(bundleBytes), bundleBytes.size()};
}

std::optional<std::string> BundlePacker::PackManifest(const BundleManifest& manifest, std::string* error) {
    return Pack({{BundleManifest::kFileName, manifest.ToJson()}}, error);
}

}  // namespace engine
