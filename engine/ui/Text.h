#pragma once

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<const char*, TextAnchor> values[] = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumNames<FontStyle> {
    static constexpr std::pair<const char*, FontStyle> values[] = {
        {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
        {"BoldAndItalic", FontStyle::BoldAndItalic}};
};

// A text drawn on a canvas. The string is kept verbatim, rich-text tags included
// ("<color=#EA3461FF>", "<size=160>", "<b>", "<br>"); only the size estimates look through them.
class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    std::shared_ptr<Font> GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { m_fontStyle = style; }
    // Extra space between lines, in hundredths of the font size (0 = the font's own).
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    bool RichText() const { return m_richText; }
    void SetRichText(bool rich) { m_richText = rich; }
    bool EnableAutoSizing() const { return m_enableAutoSizing; }
    void SetEnableAutoSizing(bool enable) { m_enableAutoSizing = enable; }
    float FontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float size) { m_fontSizeMin = size; }
    float FontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float size) { m_fontSizeMax = size; }

    // The text as shown: tags removed (when rich text is on), "<br>" as a line break.
    std::string DisplayedText() const;
    // Rough size of the text at its font size: half an em per character of the longest
    // line, 1.2 em per line plus the line spacing.
    float PreferredWidth() const;
    float PreferredHeight() const;

private:
    std::string m_text;
    std::shared_ptr<Font> m_font;
    float m_fontSize = 36;
    FontStyle m_fontStyle = FontStyle::Normal;
    float m_lineSpacing = 0;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
    bool m_enableAutoSizing = false;
    float m_fontSizeMin = 18;
    float m_fontSizeMax = 72;
};

}  // namespace engine
