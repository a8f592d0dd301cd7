/*
 * Works out what a string looks like once its tags are gone and estimates its size from that.
 * DisplayedText strips the tags, LineLengths counts characters per line, and the two Preferred
 * methods scale the counts by the font size. The font itself is not consulted, so the results are
 * the same for each font.
 */
#include "engine/ui/Text.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

// A tag is "<" name-ish ... ">" with no "<" or line break inside.
size_t TagEnd(const std::string& text, size_t open) {
    // Gives the index of the closing bracket, or npos, on which DisplayedText keeps the opening
    // bracket as plain text. That happens when a space follows it or when nothing closes it.
    size_t i = open + 1;
    if (i >= text.size()) return std::string::npos;
    // std::isalpha is undefined for negative values, which a plain char can hold in UTF-8 text.
    unsigned char first = static_cast<unsigned char>(text[i]);
    if (!(std::isalpha(first) || first == '/' || first == '#')) return std::string::npos;
    for (; i < text.size(); ++i) {
        if (text[i] == '>') return i;
        if (text[i] == '<' || text[i] == '\n') return std::string::npos;
    }
    return std::string::npos;
}

std::vector<size_t> LineLengths(const std::string& shown) {
    // Starts with one empty line, so the result is never empty and PreferredWidth can dereference
    // the maximum.
    std::vector<size_t> lengths{0};
    for (unsigned char c : shown) {
        if (c == '\n') {
            lengths.push_back(0);
        } else if ((c & 0xC0) != 0x80) {  // count code points, not bytes
            ++lengths.back();
        }
    }
    return lengths;
}

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontSize", &Text::m_fontSize)
        .Field("fontStyle", &Text::m_fontStyle)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("alignment", &Text::m_alignment)
        .Field("richText", &Text::m_richText)
        .Field("enableAutoSizing", &Text::m_enableAutoSizing)
        .Field("fontSizeMin", &Text::m_fontSizeMin)
        .Field("fontSizeMax", &Text::m_fontSizeMax);
}

std::string Text::DisplayedText() const {
    if (!m_richText) return m_text;
    std::string shown;
    for (size_t i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == '<') {
            size_t end = TagEnd(m_text, i);
            if (end != std::string::npos) {
                std::string tag = m_text.substr(i + 1, end - i - 1);
                std::transform(tag.begin(), tag.end(), tag.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                // Tags are lower-cased first, so BR matches as well. Any other tag disappears,
                // whether its name is known or not.
                if (tag == "br" || tag == "br/" || tag == "br /") shown += '\n';
                i = end;
                continue;
            }
        }
        shown += m_text[i];
    }
    return shown;
}

float Text::PreferredWidth() const {
    std::vector<size_t> lengths = LineLengths(DisplayedText());
    size_t longest = *std::max_element(lengths.begin(), lengths.end());
    // Five characters in the longest line at size 36 give 5 * 36 * 0.5 = 90.
    return static_cast<float>(longest) * m_fontSize * 0.5f;
}

float Text::PreferredHeight() const {
    std::string shown = DisplayedText();
    // LineLengths would count one line here. Text made only of tags ends up empty too, unless one
    // is a line break.
    if (shown.empty()) return 0;
    float lines = static_cast<float>(LineLengths(shown).size());
    // Two lines at size 36 with spacing 10 give 86.4 + 3.6 = 90; the spacing counts only between
    // lines.
    return lines * m_fontSize * 1.2f + (lines - 1) * m_fontSize * m_lineSpacing * 0.01f;
}

}  // namespace engine
