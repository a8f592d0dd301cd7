/*
 * Opens a zip held in memory or read from disk and turns it into a map from entry name to unpacked
 * bytes. FromFile only loads the bytes and passes them to FromBytes, which first walks the raw zip
 * records itself and then lets libzip unpack each entry into the result. The first problem met
 * drops the whole result and reports one reason, so a caller gets either a complete archive or
 * nothing. Afterwards the lookups use only the map: Read goes through ResolveName, and neither
 * touches libzip again.
 */
#include "engine/net/bundles/BundleArchive.h"

#include <zip.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

// Builds a little-endian number from its last byte down: bytes 34 12 with width 2 give 0x12, then
// 0x1234. The cast to unsigned char keeps a byte such as 0xff from being sign-extended over the
// higher bits. Nothing is bounds-checked here, so callers must first know that at + width lies
// inside the bytes.
uint32_t ReadLe(std::string_view bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// HasNul is kept apart from Damaged because FromBytes reports it without the "damaged archive"
// prefix, in the same words as the unsafe names it finds later.
enum class RawCheck { Ok, HasNul, Damaged, Unsupported };

struct RawResult {
    RawCheck check = RawCheck::Ok;
    std::string reason;
};

RawResult Raw(RawCheck check, std::string reason) { return {check, std::move(reason)}; }

constexpr uint16_t kDataDescriptorFlag = 1u << 3;

// Checked on the raw bytes before libzip sees them: libzip turns a NUL inside a name into a
// space, and its own consistency check also refuses entries whose sizes follow the data (as
// any zip written to a pipe has them), which every well-formed reader accepts. So the local
// header of each entry is compared with its central record here: same name always, same
// sizes and CRC unless they were deferred to a data descriptor.
RawResult CheckRawNames(std::string_view zip) {
    // Fixed part of each record, before its variable-length name, extra field and comment. Each is
    // checked against the remaining bytes before any field in it is read.
    static constexpr size_t kEndSize = 22;
    static constexpr size_t kCentralSize = 46;
    static constexpr size_t kLocalSize = 30;
    if (zip.size() < kEndSize) return Raw(RawCheck::Damaged, "too short for a zip archive");
    // The end record may be followed by a comment of up to 0xffff bytes, so only that much of the
    // tail is searched. For 100000 bytes the first candidate is 99978 and lowest is 34443.
    size_t lowest = zip.size() - kEndSize > 0xffff ? zip.size() - kEndSize - 0xffff : 0;
    size_t end = std::string_view::npos;
    // Searches backwards, so the match nearest the end of the file wins. The decrement in the
    // condition lets position lowest itself be tested, and ends the loop without using a wrapped
    // index when lowest is 0.
    for (size_t at = zip.size() - kEndSize + 1; at-- > lowest;) {
        if (zip.compare(at, 4, "PK\x05\x06") == 0) {
            end = at;
            break;
        }
    }
    if (end == std::string_view::npos) return Raw(RawCheck::Damaged, "no end of central directory");
    uint32_t count = ReadLe(zip, end + 10, 2);
    uint32_t offset = ReadLe(zip, end + 16, 4);
    // These all-ones values are the markers that the real numbers are in zip64 records, which this
    // walk does not read.
    if (count == 0xffff || offset == 0xffffffff) return Raw(RawCheck::Unsupported, "zip64 archive");
    size_t at = offset;
    for (uint32_t i = 0; i < count; ++i) {
        // The fixed part must fit before the lengths at 28, 30 and 32 are read; the name is then
        // bounded separately below.
        if (at + kCentralSize > zip.size() || zip.compare(at, 4, "PK\x01\x02") != 0) {
            return Raw(RawCheck::Damaged, "central directory entry " + std::to_string(i + 1) + " is cut short");
        }
        size_t nameLength = ReadLe(zip, at + 28, 2);
        size_t extraLength = ReadLe(zip, at + 30, 2);
        size_t commentLength = ReadLe(zip, at + 32, 2);
        if (at + kCentralSize + nameLength > zip.size()) {
            return Raw(RawCheck::Damaged, "central directory entry " + std::to_string(i + 1) + " is cut short");
        }
        std::string_view name = zip.substr(at + kCentralSize, nameLength);
        if (name.find('\0') != std::string_view::npos) return Raw(RawCheck::HasNul, "unsafe entry name");

        size_t local = ReadLe(zip, at + 42, 4);
        if (local + kLocalSize > zip.size() || zip.compare(local, 4, "PK\x03\x04") != 0) {
            return Raw(RawCheck::Damaged, "no local header for " + std::string(name));
        }
        size_t localNameLength = ReadLe(zip, local + 26, 2);
        // The bounds test comes first so that substr cannot quietly shorten the local name. Names
        // of different length compare unequal, so the lengths need no test of their own.
        if (local + kLocalSize + localNameLength > zip.size() ||
            zip.substr(local + kLocalSize, localNameLength) != name) {
            return Raw(RawCheck::Damaged, "local header of " + std::string(name) + " names another entry");
        }
        bool deferred = (ReadLe(zip, local + 6, 2) & kDataDescriptorFlag) != 0;
        // CRC, compressed and uncompressed size: 12 bytes at 16 in the central record, 14 in the local one.
        if (!deferred && zip.substr(local + 14, 12) != zip.substr(at + 16, 12)) {
            return Raw(RawCheck::Damaged, "local header of " + std::string(name) + " disagrees with the central directory");
        }
        // Extra field and comment are only skipped here; if they lead past the end, the check at
        // the top of the next round refuses the archive.
        at += kCentralSize + nameLength + extraLength + commentLength;
    }
    return Raw(RawCheck::Ok, "");
}

struct ZipCloser {
    // Discards rather than closes, since the archive is only read and there is nothing to write
    // back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

// Checks the name one slash-separated part at a time. "audio/x.clip.json" passes as "audio" and
// "x.clip.json"; "a//b" fails on its empty middle part, and "a/" on its empty last one, so callers
// strip a directory's final slash first.
bool BundleArchive::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<BundleArchive> BundleArchive::FromBytes(std::string_view bytes, std::string* error) {
    RawResult raw = CheckRawNames(bytes);
    switch (raw.check) {
        case RawCheck::Ok: break;
        case RawCheck::HasNul: Fail(error, raw.reason); return std::nullopt;
        case RawCheck::Damaged: Fail(error, "damaged archive: " + raw.reason); return std::nullopt;
        case RawCheck::Unsupported: Fail(error, "unsupported archive: " + raw.reason); return std::nullopt;
    }

    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 leaves ownership of the buffer with the caller: libzip reads straight from bytes,
    // which must outlive the archive opened here.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    std::unique_ptr<zip_t, ZipCloser> archive(source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr);
    if (!archive) {
        // A successful open hands the source to the archive, which frees it; after a failed open
        // it still belongs to this function.
        if (source) zip_source_free(source);
        Fail(error, std::string("damaged archive: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    auto libzipReason = [&](const char* what) { return std::string("damaged archive: ") + what; };

    BundleArchive result;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    uint64_t unpacked = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            Fail(error, libzipReason(zip_strerror(archive.get())));
            return std::nullopt;
        }
        std::string name = stat.name;
        bool directory = !name.empty() && name.back() == '/';
        // Directory entries are checked before they are skipped, so a bad folder name also refuses
        // the archive. "audio/" is tested as "audio", and a lone "/" as an empty name, which
        // fails.
        if (!IsSafeEntryName(directory ? std::string_view(name).substr(0, name.size() - 1) : std::string_view(name))) {
            Fail(error, "unsafe entry name: " + name);
            return std::nullopt;
        }
        if (directory) continue;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            Fail(error, "encrypted entry: " + name);
            return std::nullopt;
        }
        // Stated sizes are added up and checked before this entry's buffer is allocated, so the
        // limit covers the entries together and not each one alone. The read loop below then holds
        // each entry to its stated size.
        unpacked += stat.size;
        if (unpacked > kMaxUnpackedBytes) {
            Fail(error, "archive too large");
            return std::nullopt;
        }

        // Declared inside the loop, after archive, so each entry is closed before the archive is
        // discarded, on early returns too.
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
        if (!file) {
            Fail(error, libzipReason(zip_strerror(archive.get())) + " (" + name + ")");
            return std::nullopt;
        }
        // Read to the end, one byte past the stated size: libzip checks the CRC only at the
        // end, and a longer stream than stated is damage too.
        std::string data(static_cast<size_t>(stat.size) + 1, '\0');
        size_t filled = 0;
        // For a stated size of 10 the buffer holds 11 bytes. An eleventh byte makes filled exceed
        // the size and is refused, so a further read always has at least one byte of room and a
        // result of 0 can only mean the end of the stream.
        while (true) {
            zip_int64_t got = zip_fread(file.get(), data.data() + filled, data.size() - filled);
            if (got < 0) {
                Fail(error, libzipReason(zip_file_strerror(file.get())) + " (" + name + ")");
                return std::nullopt;
            }
            if (got == 0) break;
            filled += static_cast<size_t>(got);
            if (filled > stat.size) {
                Fail(error, "damaged archive: " + name + " is longer than its stated size");
                return std::nullopt;
            }
        }
        if (filled != stat.size) {
            Fail(error, "damaged archive: " + name + " is shorter than its stated size");
            return std::nullopt;
        }
        // Drops the spare byte that was there only to detect a longer stream.
        data.resize(filled);
        // emplace keeps the first entry and reports false for a repeated name, so no entry can
        // silently replace another.
        if (!result.m_entries.emplace(name, std::move(data)).second) {
            Fail(error, "duplicate entry: " + name);
            return std::nullopt;
        }
    }
    return result;
}

std::optional<BundleArchive> BundleArchive::FromFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot read " + path.string());
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail(error, "cannot read " + path.string());
        return std::nullopt;
    }
    return FromBytes(bytes, error);
}

std::vector<std::string> BundleArchive::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const auto& entry : m_entries) names.push_back(entry.first);
    return names;
}

// "audio/x" finds "audio/x.clip.json": the last part starts at 6, its first dot is at 7, and the
// first 7 characters are compared. The folder belongs to the comparison, so "x" alone does not
// match.
std::optional<std::string> BundleArchive::ResolveName(std::string_view name) const {
    // An exact name wins at once, even if other entries would match it without their extension.
    if (m_entries.find(name) != m_entries.end()) return std::string(name);
    const std::string* match = nullptr;
    for (const auto& [entry, data] : m_entries) {
        size_t lastPart = entry.rfind('/');
        lastPart = lastPart == std::string::npos ? 0 : lastPart + 1;
        size_t dot = entry.find('.', lastPart);
        // Entries with no extension can only be found by exact name, and so can those whose last
        // part begins with a dot, as nothing would be left before it.
        if (dot == std::string::npos || dot == lastPart) continue;
        if (std::string_view(entry).substr(0, dot) != name) continue;
        // A second match makes the name ambiguous; returning nothing avoids letting the sort order
        // choose.
        if (match) return std::nullopt;
        match = &entry;
    }
    if (!match) return std::nullopt;
    return *match;
}

std::optional<std::string_view> BundleArchive::Read(std::string_view name) const {
    auto resolved = ResolveName(name);
    if (!resolved) return std::nullopt;
    // The resolved name is a key of the map, so find cannot miss. The view points into the stored
    // string and copies nothing.
    return std::string_view(m_entries.find(*resolved)->second);
}

}  // namespace engine
