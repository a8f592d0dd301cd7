#pragma once

#include "engine/math/Color.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Texture2D;

// Draws text into pictures with a TrueType font, for what screenshots, photos and content
// tools write on them. Sizes are pixel heights from the font's lowest descender to its highest
// ascender. Without a font it measures zero and draws nothing.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(TextRasterizer&&) noexcept;
    TextRasterizer& operator=(TextRasterizer&&) noexcept;

    // A font file by path, or by bare file name searched for under /usr/share/fonts (first
    // face of a collection). A missing or unreadable font is logged as an error, returns false
    // and leaves the rasterizer without a font.
    bool LoadFont(const std::filesystem::path& font);
    bool IsLoaded() const { return m_font != nullptr; }

    // The advance width of UTF-8 text in pixels, kerning included.
    float MeasureWidth(std::string_view utf8, float pixelSize) const;

    // Blends the text over the picture, its baseline starting at (x, baselineY) in the
    // picture's pixels (origin bottom-left); returns the width drawn, as MeasureWidth does.
    float Draw(Texture2D& target, std::string_view utf8, float x, float baselineY, float pixelSize,
               Color32 colour) const;

private:
    struct Font;

    // Runs through the text's glyphs, giving each its index and pen position.
    template <typename Visit>
    float Layout(std::string_view utf8, float scale, Visit&& visit) const;

    std::unique_ptr<Font> m_font;
};

}  // namespace engine
