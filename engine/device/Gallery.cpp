/*
 * Turns a picture and two free-form names into a JPEG file in an album folder. SaveImage cleans
 * both names, splits the file name at its last dot, encodes, searches for an unused name and
 * writes. Only a successful write reaches the transcript; a failure is logged and returns nothing.
 */
#include "engine/device/Gallery.h"

#include "engine/assets/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kMaxSuffix = 100000;

bool Taken(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::filesystem::path Gallery::Root() { return Paths::PersistentDataPath() / "Gallery"; }

// Separators are dropped before the search for "..", because dropping them can bring dots
// together: "./." becomes "..", then nothing, and the fallback is used.
std::string Gallery::SafeName(std::string_view name, std::string_view fallback) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // Bytes of 0x80 and above would be negative in a signed char and fall below 0x20; the cast
        // keeps UTF-8 names whole.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\') continue;
        out += c;
    }
    // Removing one ".." can join two dots into a new one, so repeat until none is left.
    for (size_t at = out.find(".."); at != std::string::npos; at = out.find("..")) out.erase(at, 2);
    size_t firstKept = out.find_first_not_of('.');
    out.erase(0, firstKept == std::string::npos ? out.size() : firstKept);
    return out.empty() ? std::string(fallback) : out;
}

std::optional<std::filesystem::path> Gallery::SaveImage(const Texture2D& picture, std::string_view album,
                                                        std::string_view fileName) {
    const std::string albumName = SafeName(album, "Album");
    std::string file = SafeName(fileName, "Image");
    size_t dot = file.rfind('.');
    if (dot == std::string::npos || dot + 1 == file.size()) {
        // A trailing dot is removed first, so "photo." becomes "photo.jpeg" and not "photo..jpeg".
        if (dot != std::string::npos) file.erase(dot);
        file += ".jpeg";
        dot = file.rfind('.');
    }
    const std::string stem = file.substr(0, dot);
    const std::string extension = file.substr(dot);

    std::string jpeg = picture.EncodeToJPG(kJpegQuality);
    if (jpeg.empty()) {
        Debug::EngineLog(fmt::format("Gallery: cannot encode the picture for {}/{}", albumName, file));
        return std::nullopt;
    }

    const std::filesystem::path folder = Root() / albumName;
    std::string chosen = file;
    // Tries "a.png", then "a (1).png", "a (2).png" and so on. The limit is tested only after the
    // previous candidate proved taken, so suffix 100000 is still tried.
    for (int n = 1; Taken(folder / chosen); ++n) {
        if (n > kMaxSuffix) {
            Debug::EngineLog(fmt::format("Gallery: no free file name for {}/{}", albumName, file));
            return std::nullopt;
        }
        chosen = fmt::format("{} ({}){}", stem, n, extension);
    }
    const std::filesystem::path path = folder / chosen;
    if (!AtomicFile::Write(path, jpeg, 0644)) {
        Debug::EngineLog(fmt::format("Gallery: cannot write {}", path.string()));
        return std::nullopt;
    }
    Transcript::Write(fmt::format("gallery {}/{}", albumName, chosen));
    return path;
}

}  // namespace engine
