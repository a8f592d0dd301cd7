/*
 * Checks the screenshot command by decoding the pictures it writes and sampling a few pixels. The
 * driver gets a camera picture of one flat colour, so the photo can be recognised in the preview
 * wherever it is sampled and however it is scaled. Decode returns a Png without pixels when the
 * bytes are not a PNG, and At reads without checks, so a test has to assert on `pixels` before it
 * samples.
 */
#include "tests/app/DriverFixture.h"

#include "engine/assets/Texture2D.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

struct Png {
    int width = 0;
    int height = 0;
    // The buffer comes from stb_image and has to be released by its own function, hence the
    // deleter.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    // Rows count from the top with four bytes a pixel: in a picture 1080 wide, At(4, 1000) is
    // pixel 1080004, at byte 4320016.
    engine::Texture2D::Pixel At(int x, int yFromTop) const {
        const size_t at = static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x);
        const unsigned char* p = pixels.get() + at * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

Png Decode(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Png png;
    int channels = 0;
    // The signature is checked first because stb_image also reads other formats, and a JPEG under
    // a .png name would pass otherwise.
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return png;
    // The final 4 asks for four channels whatever the picture holds, which At relies on.
    png.pixels.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                           &png.width, &png.height, &channels, 4));
    return png;
}

// Allows a difference of 8 in each colour, so 40 matches 32 to 48, and ignores alpha.
bool Near(engine::Texture2D::Pixel a, engine::Texture2D::Pixel b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

using ScreenshotCommandTest = DriverFixture;

// From the home screen into a photo's preview: each screenshot is the screen as composed,
// portrait once the photo scene runs, with the camera's picture under the product's frame.
TEST_F(ScreenshotCommandTest, WritesTheScreenAsAPngPicture) {
    const engine::Texture2D::Pixel camera{40, 160, 90, 255};
    const std::string picture = Write("camera.png", engine::Texture2D(30, 40, camera).EncodeToPNG());
    const std::string home = (dir / "home.png").string();
    const std::string preview = (dir / "preview.png").string();
    // One path is given bare and the other in double quotes, so both ways of writing a file name
    // are covered.
    const std::string script = Write("s.script", kToHome + "screenshot " + home +
                                                     "\ntap CaptureMemoriesButton\nwait 1\ntap GetStartedButton\n"
                                                     "wait 1\ntap ScreenshotButton\nwait 1\nscreenshot \"" +
                                                     preview + "\"\n");
    Result r = Run({"run", script, "--camera-picture", picture});
    ASSERT_EQ(r.status, 0) << r.err;

    Png homeShot = Decode(home);
    ASSERT_NE(homeShot.pixels, nullptr);
    EXPECT_EQ(homeShot.width, 2400);
    EXPECT_EQ(homeShot.height, 1080);
    Png previewShot = Decode(preview);
    ASSERT_NE(previewShot.pixels, nullptr);
    // Width and height have changed places since the home screen, which shows that the picture
    // follows the portrait turn.
    EXPECT_EQ(previewShot.width, 1080);
    EXPECT_EQ(previewShot.height, 2400);
    // Column 540 is the middle of the 1080 wide picture, and column 4 below lies in the frame at
    // its left edge.
    EXPECT_TRUE(Near(previewShot.At(540, 1000), camera)) << "the photo";
    EXPECT_TRUE(Near(previewShot.At(4, 1000), engine::Texture2D::Pixel{0xE4, 0x57, 0x2E, 255})) << "the product's frame";
    EXPECT_FALSE(Near(previewShot.At(540, 1840), camera)) << "the save button is on the screen";
}

TEST_F(ScreenshotCommandTest, AFileThatCannotBeWrittenFailsTheCommand) {
    // The folder is never created, and the command must report that instead of making it.
    const std::string missing = (dir / "no-such-folder" / "shot.png").string();
    // Play is used so that the second error and the help line are still reached after the first
    // failure.
    Result r = Run({"play"}, "screenshot " + missing + "\nscreenshot\nhelp screenshot\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.err),
              (std::vector<std::string>{
                  "dinoglobe: error: stdin:1: screenshot: cannot write " + missing + ": No such file or directory",
                  "dinoglobe: error: stdin:2: screenshot: takes FILE (write the screen as the child sees it to FILE, a "
                  "PNG picture)"}));
    EXPECT_NE(r.out.find("help screenshot FILE: write the screen as the child sees it to FILE, a PNG picture"),
              std::string::npos);
}

}  // namespace
