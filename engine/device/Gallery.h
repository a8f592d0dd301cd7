#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// The device photo gallery: JPEG files under <persistent>/Gallery/<album>/. A save never
// overwrites an earlier photo; album and file names are rewritten to stay inside the album.
class Gallery {
public:
    // Saves as JPEG. A file name without an extension gets ".jpeg"; a taken name gets
    // " (1)", " (2)" ... before the extension. Returns the path written, nothing on failure.
    static std::optional<std::filesystem::path> SaveImage(const Texture2D& picture, std::string_view album,
                                                          std::string_view fileName);

    static std::filesystem::path Root();

    // Drops path separators, control characters, ".." and leading dots; keeps spaces and
    // everything else. An empty result becomes `fallback`.
    static std::string SafeName(std::string_view name, std::string_view fallback);
};

}  // namespace engine
