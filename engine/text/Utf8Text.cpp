/*
 * Checks, decodes, encodes and upper-cases UTF-8 without using a locale. IsValid, Decode and
 * ToUpper walk the text through Next and advance by the length it returns. Each treats a length of
 * 0 in its own way: fail, skip one byte or copy one byte. ToUpper sends each mapped code point
 * back through Append.
 */
#include "engine/text/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace engine {

// `at` must lie inside the text. `codePoint` may hold a partial value when the result is 0. The
// bytes E2 82 AC give 0x2, then 0x82, then 0x20AC, and the length 3.
std::size_t Utf8Text::Next(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // The last byte needed is at `at + extra`; a sequence cut off by the end of the text is
    // refused before it is read.
    if (at + extra >= text.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by `extra`, the smallest code point that needs that length. C0 80 decodes to 0,
    // below 0x80, and is refused.
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < kMinimum[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return extra + 1;
}

bool Utf8Text::IsValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Stored texts are mostly ASCII: skip it a word at a time.
        std::uint64_t word = 0;
        if (i + sizeof word <= text.size()) {
            // memcpy allows any alignment, and the mask tests the top bit of each byte, so byte
            // order does not matter.
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += sizeof word;
                continue;
            }
        }
        char32_t codePoint = 0;
        const std::size_t length = Next(text, i, codePoint);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::vector<char32_t> Utf8Text::Decode(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = Next(text, i, codePoint);
        if (length == 0) {
            ++i;
            continue;
        }
        out.push_back(codePoint);
        i += length;
    }
    return out;
}

// Expects a valid code point and does not check it.
void Utf8Text::Append(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the small letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // Latin Extended-A pairs capital and small; in two runs the small letter comes second
    // on an even code point, elsewhere on an odd one.
    const bool evenSmall = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x138 and 0x149 have no partner in this block. Of the rest, 0x101 becomes 0x100 and, in an
    // even run, 0x13A becomes 0x139.
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149) {
        if (evenSmall ? c % 2 == 0 : c % 2 == 1) return c - 1;
        return c;
    }
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // The gap from 0x482 to 0x489 holds signs and combining marks, not letter pairs.
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) && c % 2 == 1) return c - 1;
    return c;
}

}  // namespace

std::string Utf8Text::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = Next(text, i, codePoint);
        if (length == 0) {
            // A malformed byte is copied as it is, and decoding resumes at the next one.
            out += text[i++];
            continue;
        }
        Append(UpperOf(codePoint), out);
        i += length;
    }
    return out;
}

}  // namespace engine
