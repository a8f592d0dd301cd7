/*
 * Follows a photo to the places it ends up in: the JPEG in the album, the counts in the prefs and
 * the analytics event. A filter button swaps the overlay, each save takes a fresh screenshot and
 * raises the counts under the current filter, and a pause or an exit sends those counts as a
 * single event. Events are compared as complete JSON text, so the order and form of the properties
 * matter as well as their values. The saved file is decoded and probed at chosen points, where the
 * camera's plain colour tells photo from overlay.
 */
#include "tests/capture/CaptureFixture.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Application.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace Zentor::Dino;
using namespace Mintaloom::CaptureMemories;

namespace {

using CapturePhotoTest = CaptureFixture;

// Reads the file as raw bytes, in binary mode so that nothing is translated. A file that cannot be
// opened gives an empty string, which the caller's size check turns into a failure.
std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Turns only the properties into text, not the event's name, so callers select the event by name
// first.
std::string EventJson(const engine::AnalyticsEvent& a_event) {
    return engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(a_event.properties));
}

// One filter button and the traces it should leave. The name serves for the overlay template, the
// log line, the file and the prefs key alike, so a renamed filter changes all of them.
struct FilterCase {
    std::string button;
    MintaloomMemoriesFilter filter;
    std::string name;
    // Its place among the four filters' session properties.
    int property;
};

class CaptureFilterTest : public CaptureFixture, public ::testing::WithParamInterface<FilterCase> {};

// Each filter button lays its overlay over the photo, and every save with it is counted under
// it and kept as a file of its own.
TEST_P(CaptureFilterTest, EachFilterShowsItsOverlayAndCountsItsSaves) {
    const FilterCase& c = GetParam();
    StartAtHome();
    EnterCapture();
    TakePhoto();
    // The preview has already loaded ZentorDinos by itself. Without this, the ZentorDinos case
    // would find that earlier template line and pass without its button doing anything.
    ClearCaptured();
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(UI()->m_eCurrentFilter, c.filter);
    EXPECT_TRUE(HasTranscript("template " + c.name + "-0-Phone"));
    engine::GameObject* overlay = UI()->loadedFilterObj.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetTransform()->Parent(), UI()->loadedFilterParent.Get()->GetTransform());
    EXPECT_EQ(UI()->loadedFilterParent.Get()->GetTransform()->ChildCount(), 1u) << "the preselected overlay is gone";

    SavePhoto();
    // Steps just past the popup's 3 seconds. It has to be gone before the second save, because
    // SavePhoto returns as soon as a popup is visible and would otherwise be satisfied by the old
    // one.
    StepSeconds(3.1);
    EXPECT_FALSE(Shown("SavedPopup")) << "the saved popup shows for 3 s";
    SavePhoto();
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Imagee saved : " + c.name));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "[OnScreenshotTaken] : screenshot taken before save"));
    EXPECT_TRUE(HasTranscript("gallery Mintaloom_Memories/" + c.name + ".jpeg"));
    // The second save finds the name taken and gets a numbered one, so the first file is not
    // overwritten.
    EXPECT_TRUE(HasTranscript("gallery Mintaloom_Memories/" + c.name + " (1).jpeg"));
    // One photo saved twice: captured stays at 1 while the total saved and this filter's own count
    // reach 2.
    EXPECT_EQ(engine::Prefs::GetInt("MintaloomMemories_ImagesCaptured"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("MintaloomMemories_ImagesSaved"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("MintaloomMemories_" + c.name + "Saved"), 2);

    ASSERT_TRUE(Press("ExitButton"));
    auto events = Tracked("MintaloomImageCaptured");
    ASSERT_EQ(events.size(), 1u);
    // The four slots follow the order of the event's properties: earth, dinos, kramby, wexli. For
    // Kramby the property is 2, so the third slot becomes 2 and the others stay 0.
    std::string filters[4] = {"0", "0", "0", "0"};
    filters[c.property] = "2";
    const std::string counts = "\"mcm_session_zentor_earth_filter_used\":" + filters[0] +
                               ",\"mcm_session_zentor_dinos_filter_used\":" + filters[1] +
                               ",\"mcm_session_zentor_kramby_filter_used\":" + filters[2] +
                               ",\"mcm_session_zentor_wexli_filter_used\":" + filters[3];
    // No counts were stored before this visit, so the lifetime figures equal the session's and the
    // same four slots serve for both.
    const std::string lifetime = "\"mcm_lifetime_zentor_earth_filter_used\":" + filters[0] +
                                 ",\"mcm_lifetime_zentor_dinos_filter_used\":" + filters[1] +
                                 ",\"mcm_lifetime_zentor_kramby_filter_used\":" + filters[2] +
                                 ",\"mcm_lifetime_zentor_wexli_filter_used\":" + filters[3];
    EXPECT_EQ(EventJson(events[0]), "{\"mcm_session_images_captured\":1,\"mcm_session_images_saved\":2," + counts +
                                        ",\"mcm_lifetime_images_captured\":1,\"mcm_lifetime_images_saved\":2," +
                                        lifetime + "}");
    EXPECT_EQ(engine::AnalyticsClient::QueuedCount(), 0u) << "flushed at once";
}

// The last argument names each run after its filter, so a failure reads as Kramby or Wexli rather
// than as a number. Such names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, CaptureFilterTest,
    ::testing::Values(FilterCase{"KrambyFilterButton", MintaloomMemoriesFilter::Kramby, "Kramby", 2},
                      FilterCase{"WexliFilterButton", MintaloomMemoriesFilter::Wexli, "Wexli", 3},
                      FilterCase{"ZentorDinosFilterButton", MintaloomMemoriesFilter::ZentorDinos, "ZentorDinos", 1},
                      FilterCase{"ZentorEarthFilterButton", MintaloomMemoriesFilter::ZentorEarth, "ZentorEarth", 0}),
    [](const auto& info) { return info.param.name; });

// Within a JPEG's loss.
void ExpectColour(const unsigned char* a_pixels, int a_iWidth, int a_x, int a_yFromTop, engine::Texture2D::Pixel a_expected,
                  const char* a_what) {
    // Pixels lie row by row from the top, three bytes each. At width 270 the point (135, 330) is
    // pixel 330 * 270 + 135 = 89235, which starts at byte 267705.
    const size_t at = static_cast<size_t>(a_yFromTop) * static_cast<size_t>(a_iWidth) + static_cast<size_t>(a_x);
    const unsigned char* p = a_pixels + at * 3;
    // Applied to each channel by itself: with an expected blue of 220, values from 190 to 250
    // pass.
    const int tolerance = 30;
    EXPECT_TRUE(std::abs(p[0] - a_expected.r) <= tolerance && std::abs(p[1] - a_expected.g) <= tolerance &&
                std::abs(p[2] - a_expected.b) <= tolerance)
        << a_what << " at (" << a_x << ", " << a_yFromTop << ") is " << int{p[0]} << "," << int{p[1]} << "," << int{p[2]};
}

// What the screen shows is what is saved: the camera's photo under the frame and sticker of
// the filter, without the buttons that were on screen before the save.
TEST_F(CapturePhotoTest, TheSavedPhotoIsAJpegOfThePhotoUnderItsOverlayWithoutTheButtons) {
    StartAtHome();
    EnterCapture();
    TakePhoto();
    ASSERT_TRUE(Press("KrambyFilterButton"));
    SavePhoto();

    const std::string bytes = ReadFile(Album() / "Kramby.jpeg");
    ASSERT_GE(bytes.size(), 3u);
    // These three bytes open a JPEG, so the content is checked as well as the file's extension.
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 asks for three channels whatever the file holds, which is the layout
    // ExpectColour steps through; channels receives the file's own number. The buffer belongs to
    // the test until stbi_image_free below.
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                  static_cast<int>(bytes.size()), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    // The size is that of the portrait screen, since the saved photo is a screenshot and not the
    // camera's 40 by 60 picture.
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 600);
    const engine::Texture2D::Pixel krambyPurple{0x6A, 0x4C, 0x93, 255};
    // Worked out for the sticker below: 1080 canvas units across 270 pixels make a unit a quarter
    // pixel. The sticker is then 95 pixels wide, with its centre at x = (1080 - 230) / 4 = 212.5
    // and y = 560 / 4 = 140, so the point (212, 118) lies 22 pixels above the centre.
    const engine::Texture2D::Pixel starYellow{0xFF, 0xD1, 0x66, 255};
    ExpectColour(pixels, width, 135, 330, kCameraColour, "the photo");
    // Columns 1 and 268 are one pixel inside the outermost columns, 0 and 269.
    ExpectColour(pixels, width, 1, 330, krambyPurple, "the frame's left edge");
    ExpectColour(pixels, width, 268, 428, krambyPurple, "the frame's right edge");
    // The sticker of pose 0 sits upper right: 380 of 1080 canvas units wide, its centre 230
    // units in and 560 down.
    ExpectColour(pixels, width, 212, 118, starYellow, "the sticker");
    // Where the exit button and the save button were.
    ExpectColour(pixels, width, 27, 40, kCameraColour, "the exit button's place");
    ExpectColour(pixels, width, 135, 460, kCameraColour, "the save button's place");
    stbi_image_free(pixels);
    EXPECT_TRUE(Shown("SaveButton")) << "the buttons are back once saved";
}

TEST_F(CapturePhotoTest, TheEventGoesOutOnPauseAndOnExitOnlyWithSomethingPending) {
    StartAtHome();
    EnterCapture();
    TakePhoto();
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Imagee captured"));

    // A photo that was taken but not saved is enough to be pending: the event goes out with
    // captured at 1 and everything about saving at 0.
    engine::Application::Pause();
    auto events = Tracked("MintaloomImageCaptured");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(EventJson(events[0]),
              "{\"mcm_session_images_captured\":1,\"mcm_session_images_saved\":0,"
              "\"mcm_session_zentor_earth_filter_used\":0,\"mcm_session_zentor_dinos_filter_used\":0,"
              "\"mcm_session_zentor_kramby_filter_used\":0,\"mcm_session_zentor_wexli_filter_used\":0,"
              "\"mcm_lifetime_images_captured\":1,\"mcm_lifetime_images_saved\":0,"
              "\"mcm_lifetime_zentor_earth_filter_used\":0,\"mcm_lifetime_zentor_dinos_filter_used\":0,"
              "\"mcm_lifetime_zentor_kramby_filter_used\":0,\"mcm_lifetime_zentor_wexli_filter_used\":0}");
    engine::Application::Resume();

    // The counts were sent: the exit sends nothing more, nor does a visit without a photo.
    ASSERT_TRUE(Press("ExitButton"));
    // Gives the scene time to unload and the home screen's button time to return, as EnterCapture
    // presses it next.
    StepFrames(2);
    EnterCapture();
    ASSERT_TRUE(Press("ExitButton"));
    // Still the one event from the pause, after two exits: sending clears what was pending but
    // leaves the stored lifetime count alone.
    EXPECT_EQ(Tracked("MintaloomImageCaptured").size(), 1u);
    EXPECT_EQ(engine::Prefs::GetInt("MintaloomMemories_ImagesCaptured"), 1);
}

}  // namespace
