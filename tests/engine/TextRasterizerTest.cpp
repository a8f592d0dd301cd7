#include "engine/assets/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;
namespace fs = std::filesystem;

const Texture2D::Pixel kPaper{255, 255, 255, 255};
const Color32 kInk{0, 0, 0, 255};

struct InkBox {
    int count = 0;
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
};

InkBox FindInk(const Texture2D& picture) {
    InkBox box;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.GetPixel(x, y) == kPaper) continue;
            box.minX = box.count == 0 ? x : std::min(box.minX, x);
            box.minY = box.count == 0 ? y : std::min(box.minY, y);
            box.maxX = std::max(box.maxX, x);
            box.maxY = std::max(box.maxY, y);
            ++box.count;
        }
    }
    return box;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_sink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) m_errors.push_back(text);
        });
        ASSERT_TRUE(m_text.LoadFont("DejaVuSans.ttf")) << "fonts-dejavu-core is needed";
    }
    void TearDown() override { Debug::RemoveSink(m_sink); }

    Texture2D Drawn(const std::string& text, float size = 48) const {
        Texture2D picture(300, 100, kPaper);
        m_text.Draw(picture, text, 20, 30, size, kInk);
        return picture;
    }

    TextRasterizer m_text;
    std::vector<std::string> m_errors;
    int m_sink = 0;
};

TEST_F(TextRasterizerTest, InkLiesOnTheBaselineWithinTheMeasuredWidth) {
    Texture2D picture(300, 100, kPaper);
    const float width = m_text.Draw(picture, "Hxg", 20.5f, 30, 48, kInk);
    EXPECT_FLOAT_EQ(width, m_text.MeasureWidth("Hxg", 48));
    const InkBox ink = FindInk(picture);
    ASSERT_GT(ink.count, 200);
    // From the left edge of the H to the right of the g; H and x stand on the baseline,
    // the g's tail hangs below it, nothing rises above the 48 px line.
    EXPECT_GE(ink.minX, 20);
    EXPECT_LE(ink.minX, 28);
    EXPECT_LE(ink.maxX, 20.5f + width);
    EXPECT_GE(ink.maxX, 20.5f + width - 8);
    EXPECT_GE(ink.minY, 30 - 12);
    EXPECT_LT(ink.minY, 30 - 4);
    EXPECT_LE(ink.maxY, 30 + 48);
    EXPECT_GE(ink.maxY, 30 + 30);
    EXPECT_EQ(picture.GetPixel(25, 45), (Texture2D::Pixel{0, 0, 0, 255}));  // inside the H's stem
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(TextRasterizerTest, WidthGrowsWithTheTextAndItsSize) {
    EXPECT_EQ(m_text.MeasureWidth("", 48), 0);
    EXPECT_LT(0, m_text.MeasureWidth("D", 48));
    EXPECT_LT(m_text.MeasureWidth("D", 48), m_text.MeasureWidth("Di", 48));
    EXPECT_LT(m_text.MeasureWidth("Di", 48), m_text.MeasureWidth("Dino", 48));
    EXPECT_NEAR(m_text.MeasureWidth("Dino", 96), 2 * m_text.MeasureWidth("Dino", 48), 0.01);
    EXPECT_EQ(m_text.MeasureWidth("Dino", 0), 0);
    EXPECT_EQ(FindInk(Drawn("Dino", 0)).count, 0);
}

// A glyph the font lacks draws as its empty box; every letter here must be a real glyph,
// decoded from UTF-8 as one letter and drawn as that letter.
TEST_F(TextRasterizerTest, LatinAndCyrillicLettersDrawAsTheirOwnGlyphs) {
    const Texture2D missing = Drawn("\xF4\x8F\xBF\xBD");  // U+10FFFD, a private-use letter
    ASSERT_GT(FindInk(missing).count, 0);
    for (const char* letter : {"é", "Ä", "ß", "ñ", "Ж", "я", "Ё", "ф"}) {
        SCOPED_TRACE(letter);
        const Texture2D picture = Drawn(letter);
        EXPECT_GT(FindInk(picture).count, 50);
        EXPECT_FALSE(picture.Pixels() == missing.Pixels());
    }
    // Cyrillic letters that share the Latin shape draw exactly like it.
    for (const auto& [cyrillic, latin] : {std::pair{"А", "A"}, {"В", "B"}, {"Е", "E"}, {"С", "C"}, {"О", "O"}, {"р", "p"}}) {
        EXPECT_EQ(Drawn(cyrillic).Pixels(), Drawn(latin).Pixels()) << cyrillic;
    }
    // The accent adds ink above the letter it sits on.
    EXPECT_GT(FindInk(Drawn("É")).maxY, FindInk(Drawn("E")).maxY + 5);
    EXPECT_NEAR(m_text.MeasureWidth("É", 48), m_text.MeasureWidth("E", 48), 0.01);
    // Broken sequences are skipped; the letters around them still draw.
    EXPECT_EQ(Drawn("Ab\xC3").Pixels(), Drawn("Ab").Pixels());
    EXPECT_EQ(Drawn("A\x80\xFF" "b").Pixels(), Drawn("Ab").Pixels());
}

TEST_F(TextRasterizerTest, BlendsItsColourOverThePicture) {
    Texture2D picture(300, 100, Texture2D::Pixel{0, 0, 255, 255});
    m_text.Draw(picture, "H", 20, 30, 48, Color32{255, 0, 0, 128});
    const Texture2D::Pixel stem = picture.GetPixel(25, 45);
    EXPECT_NEAR(stem.r, 128, 1);
    EXPECT_EQ(stem.g, 0);
    EXPECT_NEAR(stem.b, 127, 1);
    EXPECT_EQ(stem.a, 255);
    // Partly off the picture: what falls outside is dropped.
    Texture2D corner(10, 10, kPaper);
    EXPECT_GT(m_text.Draw(corner, "W", -5, 2, 48, kInk), 0);
    EXPECT_GT(FindInk(corner).count, 0);
}

TEST_F(TextRasterizerTest, MissingOrUnreadableFontIsReportedAndDrawsNothing) {
    const fs::path notAFont = fs::temp_directory_path() / ("dinoglobe-not-a-font-" + std::to_string(getpid()) + ".ttf");
    std::ofstream(notAFont) << "this is no font";
    struct Case {
        fs::path font;
        std::string error;
    } cases[] = {
        {"/no/such/folder/DejaVuSans.ttf", "TextRasterizer: no font file /no/such/folder/DejaVuSans.ttf"},
        {"NoSuchFont-Bold.ttf", "TextRasterizer: no font file NoSuchFont-Bold.ttf"},
        {notAFont, "TextRasterizer: " + notAFont.string() + " is not a TrueType font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        m_errors.clear();
        TextRasterizer text;
        ASSERT_TRUE(text.LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        EXPECT_FALSE(text.LoadFont(c.font));
        EXPECT_FALSE(text.IsLoaded());
        EXPECT_EQ(m_errors, std::vector<std::string>{c.error});
        Texture2D picture(300, 100, kPaper);
        EXPECT_EQ(text.Draw(picture, "Dino", 20, 30, 48, kInk), 0);
        EXPECT_EQ(text.MeasureWidth("Dino", 48), 0);
        EXPECT_EQ(FindInk(picture).count, 0);
    }
    fs::remove(notAFont);
}

}  // namespace
