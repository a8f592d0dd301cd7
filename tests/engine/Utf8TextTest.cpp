/*
 * Feeds hand-written byte strings through the validating, decoding, appending and capitalising of
 * UTF-8 and compares each result with a table. Each test loops over a local table of its own, so a
 * new case is one more row and no state passes between rows.
 */
#include "engine/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Utf8Text;

namespace {

TEST(Utf8TextTest, EveryMalformedSequenceIsFoundWhereverItSits) {
    // F4 8F BF BF is U+10FFFF, and one step further, F4 90 80 80, would be U+110000. The literal
    // after "abc\xFF" is split because a hex escape takes in each hex digit that follows, here
    // "def".
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII, longer than a word", true},
        {"Grüße, Привет, 안녕, 🦖 and more ASCII after them", true},
        {"\xF4\x8F\xBF\xBF", true},  // the last code point
        {"ASCII words first\xFF", false},  // after whole words
        {"abc\xFF" "defghijk", false},  // inside the first word
        {"abcdefg\xC3", false},  // cut off at the end
        {"abcdefgh\xC3(ijklmnop", false},  // a lead without its follower
        {"\xC0\xAF", false},  // overlong
        {"\xE0\x80\xAF", false},  // overlong
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},  // past the last code point
        {"\xF8\x88\x80\x80\x80", false},  // five bytes
        {"\x80 a follower alone", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Text::IsValid(c.text), c.valid) << c.text;
}

TEST(Utf8TextTest, DecodingSkipsOnlyTheBrokenBytesAndAppendingGivesTheTextBack) {
    const struct {
        const char* text;
        std::vector<char32_t> points;
    } cases[] = {
        {"Gr\xC3\xBC\xC3\x9F" "e", {U'G', U'r', U'\u00FC', U'\u00DF', U'e'}},
        {"\xF0\x9F\xA6\x96!", {U'\U0001F996', U'!'}},
        {"a\xFF" "b", {U'a', U'b'}},
        {"a\xC3", {U'a'}},
        {"\xC3(b", {U'(', U'b'}},
        {"\xC0\xAF" "x", {U'x'}},
        {"\xED\xA0\x80y", {U'y'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<char32_t> points = Utf8Text::Decode(c.text);
        EXPECT_EQ(points, c.points);
        std::string again;
        // Append adds to the end of the string, so the text grows by one code point a round. For
        // "a\xFF" "b" it ends as "ab", which is valid although the input was not.
        for (char32_t cp : points) Utf8Text::Append(cp, again);
        EXPECT_TRUE(Utf8Text::IsValid(again));
        EXPECT_EQ(Utf8Text::Decode(again), c.points);
    }
}

TEST(Utf8TextTest, CapitalsOfLatinAndCyrillicLettersAndEverythingElseKept) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"tie-RAN-oh-SORE-us", "TIE-RAN-OH-SORE-US"},
        {"tü-ran-no-sau-rus ŷ ź ĺ ő ÿ ı ſ ß", "TÜ-RAN-NO-SAU-RUS Ŷ Ź Ĺ Ő Ÿ I S ß"},
        {"sté-go-zor, ÉÀ déjà", "STÉ-GO-ZOR, ÉÀ DÉJÀ"},
        {"ти-ран-на-ЗАВР ёж ѣ", "ТИ-РАН-НА-ЗАВР ЁЖ Ѣ"},
        {"티-라-노 ティラノ 霸王龙 🦖 ÷", "티-라-노 ティラノ 霸王龙 🦖 ÷"},
        {"a\xC3(b\xFF", "A\xC3(B\xFF"},  // broken sequences pass through
    };
    // Lowering the code by 0x20 does not work for each sign: ÷ is U+00F7 and would turn into ×
    // (U+00D7), while ÿ (U+00FF) has its capital at U+0178.
    for (const auto& c : cases) EXPECT_EQ(Utf8Text::ToUpper(c.text), c.upper) << c.text;
}

}  // namespace
