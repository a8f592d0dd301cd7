/*
 * Sets a text in lines and paints it into a picture. Draw settles the size with FittedSize, wraps
 * at that size, stacks the lines downward from a top edge (y grows upward), rasterizes halo and
 * letters on a clear sheet and blends the sheet in through ScreenComposer. Measuring and drawing
 * take the same font from FontFor and the same pixel height, and must keep doing so, or lines that
 * were found to fit would come out wider than the rect.
 */
#include "engine/display/TextPainter.h"

#include "engine/assets/Texture2D.h"
#include "engine/display/ScreenComposer.h"
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A font size (its em) as the rasterizer's pixel height, ascender to descender, and the part
// of that height above the baseline: DejaVu Sans' own proportions.
constexpr float kPixelHeightPerEm = 1.16f;
constexpr float kAscentShare = 0.8f;
// Lines of a text follow each other at this many ems.
constexpr float kLineHeightEm = 1.25f;
// Each step halves the range of sizes, so 12 steps narrow a range of 40 to about 0.01.
constexpr int kFitSteps = 12;

struct Fonts {
    TextRasterizer regular;
    TextRasterizer bold;
    TextRasterizer wide;
};

Fonts& State() {
    // Filled by the first call and then shared by all texts, so later calls load nothing.
    static Fonts fonts = [] {
        Fonts f;
        f.regular.LoadFont("DejaVuSans.ttf");
        f.bold.LoadFont("DejaVuSans-Bold.ttf");
        f.wide.LoadFont("wqy-microhei.ttc");
        return f;
    }();
    return fonts;
}

// Bytes in a UTF-8 character, read from the top bits of its first byte: 0xC3 starts 2, 0xE4 starts
// 3. A stray continuation byte or invalid lead counts as 1, so the loops that step by this length
// always move on.
size_t CharacterLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

// Hangul, kana, Han and their punctuation: letters DejaVu does not have.
bool HasWideLetters(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        // Cut to what is left, so a character broken off at the end of the string is not read past
        // it.
        const size_t length = std::min(CharacterLength(static_cast<unsigned char>(s[i])), s.size() - i);
        // Keeps the lead byte's payload bits, then each further byte adds six. E4 B8 AD gives 4,
        // then 0x138, then 0x4E2D, which lies in the Han range.
        char32_t cp = length == 1 ? static_cast<unsigned char>(s[i]) : static_cast<unsigned char>(s[i]) & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
            (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) {
            return true;
        }
        i += length;
    }
    return false;
}

const TextRasterizer& FontFor(const DisplayText& text) {
    Fonts& fonts = State();
    // One wide letter moves the whole text to the wide font, and bold then has no effect.
    if (HasWideLetters(text.text)) return fonts.wide;
    return text.bold ? fonts.bold : fonts.regular;
}

std::vector<std::string> Split(const std::string& s, char separator) {
    // Starts with one part, so the result is never empty. Neighbouring separators leave empty
    // parts, which is how Wrap sees blank lines.
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Sets the text in lines no wider than `width`; `brokeWord` tells whether a word had to be
// broken between its letters.
std::vector<std::string> Wrap(const DisplayText& text, float size, float width, bool& brokeWord) {
    const TextRasterizer& font = FontFor(text);
    const float pixels = size * kPixelHeightPerEm;
    auto fits = [&](const std::string& s) { return font.MeasureWidth(s, pixels) <= width; };
    brokeWord = false;
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(text.text, '\n')) {
        std::string line;
        for (const std::string& word : Split(paragraph, ' ')) {
            // Runs of spaces therefore shrink to one, and spaces at the start or end of a
            // paragraph vanish.
            if (word.empty()) continue;
            const std::string joined = line.empty() ? word : line + " " + word;
            if (fits(joined)) {
                line = joined;
                continue;
            }
            // The word does not fit behind the current line, so that line is finished and the word
            // is tried alone.
            if (!line.empty()) lines.push_back(line);
            line.clear();
            if (fits(word)) {
                line = word;
                continue;
            }
            brokeWord = true;
            for (size_t i = 0; i < word.size();) {
                const size_t length = std::min(CharacterLength(static_cast<unsigned char>(word[i])), word.size() - i);
                const std::string letter = word.substr(i, length);
                // The test for an empty line lets a single letter wider than the rect through;
                // without it an empty line would be added before that letter.
                if (!line.empty() && !fits(line + letter)) {
                    lines.push_back(line);
                    line.clear();
                }
                // The rest of a broken word stays in the open line, so the next word may join it.
                // With room for 5 equal letters, "abcdefgh i" becomes "abcde" and "fgh i".
                line += letter;
                i += length;
            }
        }
        // Added even when empty, so a blank paragraph takes up a line and an empty text counts as
        // one line.
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> TextPainter::WrapLines(const DisplayText& text, float size, float width) {
    bool brokeWord = false;
    return Wrap(text, size, width, brokeWord);
}

float TextPainter::LineHeight(const DisplayText& text, float size) {
    // Line spacing counts in hundredths of an em: size 20 with spacing 20 gives 20 * 1.45 = 29.
    return size * (kLineHeightEm + text.lineSpacing / 100);
}

float TextPainter::FittedSize(const DisplayText& text, const Rect& rect) {
    // Without auto-sizing the text's own size holds; with a range that is empty or reversed, the
    // minimum does.
    if (!text.autoSize || text.maxSize <= text.minSize) return text.autoSize ? text.minSize : text.size;
    // Words stay whole unless the script has no spaces between them.
    const bool breaksAnywhere = HasWideLetters(text.text);
    auto fits = [&](float size) {
        bool brokeWord = false;
        const size_t lines = Wrap(text, size, rect.width, brokeWord).size();
        return (breaksAnywhere || !brokeWord) && static_cast<float>(lines) * LineHeight(text, size) <= rect.height;
    };
    // Tried first because the halving below only approaches the maximum and would never return it.
    if (fits(text.maxSize)) return text.maxSize;
    float low = text.minSize;
    float high = text.maxSize;
    for (int i = 0; i < kFitSteps; ++i) {
        // Halving relies on smaller sizes fitting whenever a larger one does. From 10 to 50 it
        // tries 30; if that fits, next 40, else 20.
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // The largest size found to fit, or the minimum if none did. The minimum itself is not tested,
    // so the text may still overflow.
    return low;
}

void TextPainter::Draw(Texture2D& target, const DisplayText& text, const Rect& rect, const std::optional<Rect>& clip,
                       Color colour) {
    const float size = FittedSize(text, rect);
    // Written as a negation so that a NaN size also ends here.
    if (!(size > 0) || colour.a <= 0) return;
    const TextRasterizer& font = FontFor(text);
    const std::vector<std::string> lines = WrapLines(text, size, rect.width);
    const float lineHeight = LineHeight(text, size);
    const float block = static_cast<float>(lines.size()) * lineHeight;
    const TextAnchor a = text.alignment;
    const bool upper = a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight;
    const bool lower = a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
    const bool left = a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft;
    const bool right = a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
    // Top edge of the block of lines. For a rect from 0 to 100 and a block of 40: upper 100,
    // middle 70, lower 40.
    const float top = upper ? rect.YMax() : lower ? rect.YMin() + block : rect.Center().y + block / 2;

    // Drawn on a sheet of its own, which is then laid over the picture inside the clip.
    float x0 = std::max(0.0f, rect.XMin() - size);
    // One font size of margin leaves room for the halo and overhanging letters. Vertically the
    // block counts too, since it can be taller than the rect.
    float y0 = std::max(0.0f, std::min(rect.YMin(), top - block) - size);
    float x1 = std::min(static_cast<float>(target.Width()), rect.XMax() + size);
    float y1 = std::min(static_cast<float>(target.Height()), std::max(rect.YMax(), top) + size);
    if (clip) {
        x0 = std::max(x0, clip->XMin());
        y0 = std::max(y0, clip->YMin());
        x1 = std::min(x1, clip->XMax());
        y1 = std::min(y1, clip->YMax());
    }
    const int left0 = static_cast<int>(std::floor(x0));
    const int bottom0 = static_cast<int>(std::floor(y0));
    const int width = static_cast<int>(std::ceil(x1)) - left0;
    const int height = static_cast<int>(std::ceil(y1)) - bottom0;
    if (width <= 0 || height <= 0) return;
    Texture2D sheet(width, height, Texture2D::Pixel{0, 0, 0, 0});

    const float pixels = size * kPixelHeightPerEm;
    const bool light = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b > 0.55f;
    // The halo's alpha follows the text's own, so a fading text takes its halo with it.
    const Color32 halo = Color32::FromColor(light ? Color(0, 0, 0, 0.75f * colour.a) : Color(1, 1, 1, 0.7f * colour.a));
    const Color32 ink = Color32::FromColor(colour);
    const float radius = std::max(1.0f, std::round(size / 20));
    for (size_t i = 0; i < lines.size(); ++i) {
        const float lineWidth = font.MeasureWidth(lines[i], pixels);
        const float x = left ? rect.XMin() : right ? rect.XMax() - lineWidth : rect.Center().x - lineWidth / 2;
        const float baseline = top - static_cast<float>(i) * lineHeight - (lineHeight - pixels) / 2 - pixels * kAscentShare;
        const float sx = x - static_cast<float>(left0);
        const float sy = baseline - static_cast<float>(bottom0);
        for (float dy : {-radius, 0.0f, radius}) {
            for (float dx : {-radius, 0.0f, radius}) {
                // Eight shifted copies form the halo. The line's ink follows them, so its own halo
                // does not cover it.
                if (dx != 0 || dy != 0) font.Draw(sheet, lines[i], sx + dx, sy + dy, pixels, halo);
            }
        }
        font.Draw(sheet, lines[i], sx, sy, pixels, ink);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Texture2D::Pixel p = sheet.GetPixel(x, y);
            if (p.a == 0) continue;
            ScreenComposer::BlendPixel(target, left0 + x, bottom0 + y,
                                       Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f));
        }
    }
}

}  // namespace engine
