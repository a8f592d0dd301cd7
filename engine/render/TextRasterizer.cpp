/*
 * Loads a TrueType font into memory and blends text into a texture glyph by glyph. A file's table
 * directory is checked before the font parser sees it, and the bytes stay loaded beside the parsed
 * info. Measuring and drawing share one layout walk that moves a pen over the decoded text and
 * hands each glyph to a visitor, so both return the same width.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/assets/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/text/Utf8Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// The font rasterizer is third-party code built here once; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

// Lives on the heap behind m_font, so moving the rasterizer leaves the bytes where info points. A
// plain copy would still point into the source's bytes.
struct TextRasterizer::Font {
    std::vector<unsigned char> bytes;  // the font info points into these
    stbtt_fontinfo info{};
};

namespace {

namespace fs = std::filesystem;

const fs::path kSystemFonts = "/usr/share/fonts";

// Big-endian, as font files store numbers: 00 01 00 00 reads as 0x00010000. The caller must make
// sure that at + 3 is inside the buffer.
std::uint32_t ReadU32(const std::vector<unsigned char>& b, size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// The rasterizer reads table offsets unchecked, so a file is taken only when its table
// directory lies within it: enough to refuse what is not a font at all.
bool HasSoundTables(const std::vector<unsigned char>& bytes, size_t& faceOffset) {
    faceOffset = 0;
    // The parser takes offsets as int, and LoadFont casts the face offset to one.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    if (bytes.size() >= 16 && ReadU32(bytes, 0) == 0x74746366) {  // "ttcf": a collection
        faceOffset = ReadU32(bytes, 12);
    }
    // The first test must come before the subtraction, which is unsigned and would wrap. The 12
    // bytes are the header ahead of the table records.
    if (faceOffset > bytes.size() || bytes.size() - faceOffset < 12) return false;
    const std::uint32_t tag = ReadU32(bytes, faceOffset);
    if (tag != 0x00010000 && tag != 0x74727565 && tag != 0x4F54544F) return false;  // 1.0, "true", "OTTO"
    const size_t tables = (size_t{bytes[faceOffset + 4]} << 8) | bytes[faceOffset + 5];
    // Each record takes 16 bytes, so 10 tables need 12 + 160 = 172 bytes from the start of the
    // face.
    if (bytes.size() - faceOffset - 12 < tables * 16) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = faceOffset + 12 + i * 16;
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap and slip under the file
        // size. Table offsets count from the start of the file, even in a collection.
        const std::uint64_t start = ReadU32(bytes, entry + 8);
        const std::uint64_t length = ReadU32(bytes, entry + 12);
        if (start + length > bytes.size()) return false;
    }
    return true;
}

// Returns the first match of the walk, whose order is unspecified, so which of several files with
// one name is found may vary. An empty path means not found or that the walk could not go on.
fs::path FindSystemFont(const fs::path& fileName) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(kSystemFonts, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

// Straight-alpha "over".
void BlendPixel(Texture2D& target, int x, int y, Color32 colour, float coverage) {
    const float a = coverage * (colour.a / 255.0f);
    // Also keeps outA above zero for the division below.
    if (a <= 0) return;
    const Texture2D::Pixel d = target.GetPixel(x, y);
    const float da = d.a / 255.0f;
    const float outA = a + da * (1 - a);
    auto channel = [&](std::uint8_t src, std::uint8_t dst) {
        const float v = (src * a + dst * da * (1 - a)) / outA;
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    target.SetPixel(x, y,
                    {channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b),
                     static_cast<std::uint8_t>(std::clamp(std::lround(outA * 255), 0L, 255L))});
}

}  // namespace

// Defined here because deleting or moving m_font needs the complete Font, which the header only
// declares.
TextRasterizer::TextRasterizer() = default;
TextRasterizer::~TextRasterizer() = default;
TextRasterizer::TextRasterizer(TextRasterizer&&) noexcept = default;
TextRasterizer& TextRasterizer::operator=(TextRasterizer&&) noexcept = default;

bool TextRasterizer::LoadFont(const fs::path& font) {
    m_font.reset();
    std::error_code ec;
    fs::path file = font;
    // A file that exists at the given path wins. The font folder is searched only for a name
    // without any directory part.
    if (!fs::is_regular_file(file, ec) && font.has_filename() && font == font.filename()) file = FindSystemFont(font);
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        Debug::LogError(fmt::format("TextRasterizer: no font file {}", font.string()));
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("TextRasterizer: cannot read {}", file.string()));
        return false;
    }
    auto loaded = std::make_unique<Font>();
    loaded->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    size_t faceOffset = 0;
    // The table check must run first: it fills faceOffset and keeps refused files from the parser.
    if (!HasSoundTables(loaded->bytes, faceOffset) ||
        stbtt_InitFont(&loaded->info, loaded->bytes.data(), static_cast<int>(faceOffset)) == 0) {
        Debug::LogError(fmt::format("TextRasterizer: {} is not a TrueType font", file.string()));
        return false;
    }
    m_font = std::move(loaded);
    return true;
}

// Needs a loaded font, which both callers check. The result is the pen position after the last
// glyph's advance.
template <typename Visit>
float TextRasterizer::Layout(std::string_view utf8, float scale, Visit&& visit) const {
    float pen = 0;
    int previous = 0;
    for (char32_t cp : Utf8Text::Decode(utf8)) {
        const int glyph = stbtt_FindGlyphIndex(&m_font->info, static_cast<int>(cp));
        // Kerning belongs to a pair, so it is added once the second glyph is known and before that
        // glyph is visited. At scale 0.01, an advance of 600 and a kern of -50 put the second
        // glyph at 5.5. Index 0 means the start of the text or a glyph the font lacks, and neither
        // is kerned.
        if (previous != 0) pen += scale * static_cast<float>(stbtt_GetGlyphKernAdvance(&m_font->info, previous, glyph));
        visit(glyph, pen);
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&m_font->info, glyph, &advance, &bearing);
        pen += scale * static_cast<float>(advance);
        previous = glyph;
    }
    return pen;
}

float TextRasterizer::MeasureWidth(std::string_view utf8, float pixelSize) const {
    // Written as a negation so that NaN is refused too.
    if (m_font == nullptr || !(pixelSize > 0)) return 0;
    return Layout(utf8, stbtt_ScaleForPixelHeight(&m_font->info, pixelSize), [](int, float) {});
}

float TextRasterizer::Draw(Texture2D& target, std::string_view utf8, float x, float baselineY, float pixelSize,
                           Color32 colour) const {
    if (m_font == nullptr || !(pixelSize > 0) || !std::isfinite(x) || !std::isfinite(baselineY)) return 0;
    const float scale = stbtt_ScaleForPixelHeight(&m_font->info, pixelSize);
    // Glyph bitmaps run top-down from the baseline; the picture's rows run bottom-up.
    const float baseline = std::floor(baselineY);
    // The fraction goes to the rasterizer as a sub-pixel shift, negated because its y axis runs
    // down: 10.25 splits into 10 and 0.25.
    const float shiftY = baselineY - baseline;
    std::vector<unsigned char> coverage;
    return Layout(utf8, scale, [&](int glyph, float pen) {
        const float left = std::floor(x + pen);
        const float shiftX = x + pen - left;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&m_font->info, glyph, scale, scale, shiftX, -shiftY, &x0, &y0, &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // A space has an empty box. Leaving the visitor skips the painting, while Layout still
        // advances the pen.
        if (w <= 0 || h <= 0) return;
        coverage.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        stbtt_MakeGlyphBitmapSubpixel(&m_font->info, coverage.data(), w, h, w, scale, scale, shiftX, -shiftY, glyph);
        for (int row = 0; row < h; ++row) {
            // With the baseline at 10 and y0 at -7, the top bitmap row lands on picture row 16,
            // and the row where y0 + row is -1 lands on row 10.
            const float py = baseline - static_cast<float>(y0 + row) - 1;
            if (py < 0 || py >= static_cast<float>(target.Height())) continue;
            for (int column = 0; column < w; ++column) {
                const float px = left + static_cast<float>(x0 + column);
                // Clipping is done in floats, before the casts, because a far-off position may not
                // fit an int.
                if (px < 0 || px >= static_cast<float>(target.Width())) continue;
                const unsigned char c = coverage[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)];
                if (c != 0) BlendPixel(target, static_cast<int>(px), static_cast<int>(py), colour, c / 255.0f);
            }
        }
    });
}

}  // namespace engine
