#pragma once

#include "engine/display/DisplayList.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture2D;

// Writes texts into pictures as the screen sets them: the system font that has the text's
// letters (Latin and Cyrillic in DejaVu Sans, bold for bold fonts; Korean, Japanese and
// Chinese in WenQuanYi Micro Hei), lines broken at spaces (or between letters when a word is
// wider than the rect), auto-sizing, the text's alignment in its rect, and a thin halo of the
// opposite lightness so it reads on any picture. Fonts load once, on first use.
class TextPainter {
public:
    // Draws inside `clip` (and the picture); the text may run past its rect.
    static void Draw(Texture2D& target, const DisplayText& text, const Rect& rect, const std::optional<Rect>& clip,
                     Color colour);

    // The lines the text is set in at `size` pixels for a rect `width` wide.
    static std::vector<std::string> WrapLines(const DisplayText& text, float size, float width);
    // The size used: the text's own, or with auto-sizing the largest that fits the rect.
    static float FittedSize(const DisplayText& text, const Rect& rect);
    static float LineHeight(const DisplayText& text, float size);
};

}  // namespace engine
