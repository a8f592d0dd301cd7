/*
 * Keeps a picture as one block of RGBA bytes, bottom row first, and converts it to and from PNG
 * and JPEG through the stb codecs. Those work top row first, so rows are turned over once on the
 * way in and once on the way out. Width, height and the byte block must always agree (width *
 * height * 4 bytes), as pixel access relies on it. Loading and resizing therefore build the new
 * block apart and replace all three at the end.
 */
#include "engine/assets/Texture2D.h"

#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

// The image codecs are third-party code built here once; their warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// The encoder may hand over its output in several pieces, so each is appended; context is the
// string that the encoding method passed in.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

// Widens before multiplying so that large pictures do not overflow an int. Checks no bounds;
// callers do. For example, (2, 1) in a picture 4 wide is byte (1 * 4 + 2) * 4 = 24.
size_t Offset(int x, int y, int width) {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}

}  // namespace

Texture2D::Texture2D(int width, int height, Pixel fill) {
    // A size that is not positive leaves the texture empty, with both dimensions 0.
    if (width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    m_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Texture2D::Pixel Texture2D::GetPixel(int x, int y) const {
    // In an empty texture every coordinate fails this test, so the byte block is never indexed.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    size_t i = Offset(x, y, m_width);
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    size_t i = Offset(x, y, m_width);
    m_pixels[i] = pixel.r;
    m_pixels[i + 1] = pixel.g;
    m_pixels[i + 2] = pixel.b;
    m_pixels[i + 3] = pixel.a;
}

bool Texture2D::LoadImage(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which is what makes a row width * 4
    // bytes; channels receives the file's own count and is not needed.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height,
                                          &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        Debug::EngineLog(fmt::format("Texture2D: cannot decode picture ({})", reason ? reason : "unknown"));
        return false;
    }
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Turns the rows over: in a picture 3 high, our row 0 comes from file row 2.
        const stbi_uc* source = data + static_cast<size_t>(height - 1 - y) * row;
        std::copy(source, source + row, pixels.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    stbi_image_free(data);
    // The members change only from here on, after decoding has succeeded, which is how a failed
    // load keeps the old picture.
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    return true;
}

bool Texture2D::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::EngineLog(fmt::format("Texture2D: cannot open {}", path.string()));
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!LoadImage(bytes)) return false;
    // A name that is already set wins; otherwise "shots/menu.png" gives "menu".
    if (m_name.empty()) m_name = path.stem().string();
    return true;
}

// Copies the first channels bytes of each pixel, starting from the top row, with no padding
// between rows. With 3, alpha is dropped rather than blended; more than 4 would read into the next
// pixel. A 2 by 2 picture with 3 channels gives 12 bytes.
std::vector<std::uint8_t> Texture2D::TopDownRows(int channels) const {
    const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    std::vector<std::uint8_t> out(count * static_cast<size_t>(channels));
    size_t o = 0;
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            size_t i = Offset(x, y, m_width);
            for (int c = 0; c < channels; ++c) out[o++] = m_pixels[i + static_cast<size_t>(c)];
        }
    }
    return out;
}

std::string Texture2D::EncodeToPNG() const {
    if (IsEmpty()) return {};
    std::vector<std::uint8_t> rows = TopDownRows(4);
    std::string out;
    // The last argument is the distance between rows in bytes, which matches the unpadded rows
    // built above.
    if (stbi_write_png_to_func(AppendBytes, &out, m_width, m_height, 4, rows.data(), m_width * 4) == 0) {
        return {};
    }
    return out;
}

std::string Texture2D::EncodeToJPG(int quality) const {
    if (IsEmpty()) return {};
    std::vector<std::uint8_t> rows = TopDownRows(3);
    std::string out;
    if (stbi_write_jpg_to_func(AppendBytes, &out, m_width, m_height, 3, rows.data(),
                               std::clamp(quality, 1, 100)) == 0) {
        return {};
    }
    return out;
}

bool Texture2D::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Returning here spares an unchanged size a needless resampling.
    if (width == m_width && height == m_height) return true;
    Texture2D resized(width, height, Pixel{});
    // An empty texture has nothing to sample, so it simply becomes transparent black at the new
    // size.
    if (!IsEmpty()) {
        // Sample at pixel centres so the picture neither shifts nor loses its edges.
        const double sx = static_cast<double>(m_width) / width;
        const double sy = static_cast<double>(m_height) / height;
        for (int y = 0; y < height; ++y) {
            // Halving a height of 4 makes sy 2, so row 0 samples at 0.5 * 2 - 0.5 = 0.5, midway
            // between old rows 0 and 1. Doubling a height of 2 gives -0.25 for row 0, which the
            // clamp moves to 0.
            double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, static_cast<double>(m_height - 1));
            int y0 = static_cast<int>(fy);
            // On the last row both neighbours are the same row, so nothing beyond the picture is
            // read.
            int y1 = std::min(y0 + 1, m_height - 1);
            double ty = fy - y0;
            for (int x = 0; x < width; ++x) {
                double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, static_cast<double>(m_width - 1));
                int x0 = static_cast<int>(fx);
                int x1 = std::min(x0 + 1, m_width - 1);
                double tx = fx - x0;
                size_t o = Offset(x, y, width);
                for (size_t c = 0; c < 4; ++c) {
                    double top = m_pixels[Offset(x0, y1, m_width) + c] * (1 - tx) +
                                 m_pixels[Offset(x1, y1, m_width) + c] * tx;
                    double bottom = m_pixels[Offset(x0, y0, m_width) + c] * (1 - tx) +
                                    m_pixels[Offset(x1, y0, m_width) + c] * tx;
                    // The weights add up to 1, so the result stays within 0 to 255; rounding
                    // avoids the darkening that plain truncation would cause.
                    resized.m_pixels[o + c] =
                        static_cast<std::uint8_t>(std::lround(bottom * (1 - ty) + top * ty));
                }
            }
        }
    }
    // Left until after the loop, which still reads the old size and pixels. The name is untouched.
    m_width = width;
    m_height = height;
    m_pixels = std::move(resized.m_pixels);
    return true;
}

}  // namespace engine
