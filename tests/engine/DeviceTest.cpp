/*
 * Exercises the engine's device services (links, gallery, camera, permissions, screen, packages,
 * disk space) and the textures they pass around, without real hardware. The tests call the same
 * static front ends as the app, while the headless devices behind them are set up and inspected
 * directly. What the services do shows in their results, in engine log lines and in a transcript,
 * the latter two gathered by sinks of the fixture. Camera starts advance only when the test ticks
 * them, so latency is counted in frames and not in time. Static state is reset around each test,
 * and files go to a temporary folder of its own.
 */
#include "engine/assets/Texture2D.h"
#include "engine/core/StaticResets.h"
#include "engine/device/CameraDevices.h"
#include "engine/device/CameraPreview.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Gallery.h"
#include "engine/device/HeadlessCamera.h"
#include "engine/device/HeadlessDeviceInfo.h"
#include "engine/device/HeadlessLinks.h"
#include "engine/device/HeadlessPackages.h"
#include "engine/device/HeadlessPermissions.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Links.h"
#include "engine/device/Packages.h"
#include "engine/device/Permissions.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep parallel runs out of each other's folder;
        // emptying it first removes what an aborted run with the same id left behind.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                (std::string("dinoglobe-device-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        StaticResets::ResetAll();
        Paths::SetPersistentDataPath(m_dir);
        // Both sinks capture this fixture, so TearDown has to remove them before the fixture is
        // destroyed.
        m_logSink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Engine) m_engineLog.push_back(text);
        });
        m_transcriptSink = Transcript::AddSink([this](const std::string& line) { m_transcript.push_back(line); });
    }

    void TearDown() override {
        Debug::RemoveSink(m_logSink);
        Transcript::RemoveSink(m_transcriptSink);
        StaticResets::ResetAll();
        fs::remove_all(m_dir);
    }

    // Gives each position its own colour for small sizes, so a shifted or flipped picture is
    // noticed. The cast wraps above 255: x = 6 gives red 240, but x = 7 gives 280 - 256 = 24.
    static Texture2D Picture(int width, int height) {
        Texture2D picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.SetPixel(x, y, {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 200, 255});
            }
        }
        return picture;
    }

    fs::path m_dir;
    std::vector<std::string> m_engineLog;
    std::vector<std::string> m_transcript;
    int m_logSink = 0;
    int m_transcriptSink = 0;
};

TEST_F(DeviceTest, LinksOpenOnlyMailTelAndHttpsInAnyCase) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme must match in full, colon included, from the first character on: a leading space,
    // a longer scheme or a bare "https" is refused.
    const Case cases[] = {
        {"mailto:support@example.org", true},
        {"MailTo:Support@Example.org?subject=Hi", true},
        {"tel:+15550100", true},
        {"TEL:+915550100", true},
        {"https://store.example.org/app?id=1", true},
        {"HTTPS://STORE.EXAMPLE.ORG", true},
        {"http://store.example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},
        {" https://leading.space", false},
        {"httpsx://lookalike", false},
        {"https", false},
        {"$(reboot)", false},
        {"", false},
    };
    std::vector<std::string> expectedOpened;
    std::vector<std::string> expectedTranscript;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The count before the call lets each case be judged by its own log lines: a refused link
        // adds exactly one, an accepted one none.
        const size_t logged = m_engineLog.size();
        EXPECT_EQ(Links::OpenURL(c.url), c.accepted);
        EXPECT_EQ(m_engineLog.size(), logged + (c.accepted ? 0 : 1)) << "a refusal leaves an engine log line";
        if (c.accepted) {
            // Accepted links are expected exactly as passed in, with their upper and lower case
            // kept, although the scheme is matched in any case.
            expectedOpened.emplace_back(c.url);
            expectedTranscript.push_back(std::string("link ") + c.url);
        }
    }
    EXPECT_EQ(HeadlessLinks::Device().Opened(), expectedOpened);
    EXPECT_EQ(m_transcript, expectedTranscript);
}

TEST_F(DeviceTest, GallerySavesNeverOverwriteEarlierPhotos) {
    const Texture2D first = Picture(6, 4);
    const Texture2D second = Picture(3, 5);
    const auto a = Gallery::SaveImage(first, "Zentor Saurland", "Zentor_Abelisaurus.jpeg");
    ASSERT_TRUE(a);
    // Read before the later saves, so the comparison further down would show any rewrite of the
    // first file.
    const auto firstBytes = AtomicFile::Read(*a);
    // The same album and name again: the number goes before the extension, giving "(1)" and then
    // "(2)".
    const auto b = Gallery::SaveImage(second, "Zentor Saurland", "Zentor_Abelisaurus.jpeg");
    const auto c = Gallery::SaveImage(second, "Zentor Saurland", "Zentor_Abelisaurus.jpeg");
    // A name without an extension gets ".jpeg" added.
    const auto d = Gallery::SaveImage(second, "Mintaloom_Memories", "None");
    ASSERT_TRUE(b && c && d);

    const fs::path album = Gallery::Root() / "Zentor Saurland";
    EXPECT_EQ(Gallery::Root(), m_dir / "Gallery");
    EXPECT_EQ(*a, album / "Zentor_Abelisaurus.jpeg");
    EXPECT_EQ(*b, album / "Zentor_Abelisaurus (1).jpeg");
    EXPECT_EQ(*c, album / "Zentor_Abelisaurus (2).jpeg");
    EXPECT_EQ(*d, Gallery::Root() / "Mintaloom_Memories" / "None.jpeg");
    EXPECT_EQ(AtomicFile::Read(*a), firstBytes) << "the first photo is untouched";

    Texture2D loaded;
    // The size tells the photos apart: 3 by 5 is the second picture, so the numbered file holds
    // the new photo and not a copy of the first, which is 6 by 4.
    ASSERT_TRUE(loaded.LoadFromFile(*b));
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Height(), 5);
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"gallery Zentor Saurland/Zentor_Abelisaurus.jpeg",
                                                      "gallery Zentor Saurland/Zentor_Abelisaurus (1).jpeg",
                                                      "gallery Zentor Saurland/Zentor_Abelisaurus (2).jpeg",
                                                      "gallery Mintaloom_Memories/None.jpeg"}));
}

TEST_F(DeviceTest, GalleryRewritesUnsafeNames) {
    struct Case {
        std::string name;
        std::string safe;
    };
    // The expected names follow from dropping separators and control characters, shrinking a run
    // of dots to one and removing leading dots: "a.../b" becomes "a.b" and "../../etc/passwd"
    // becomes "etcpasswd". Other UTF-8 text stays as it is. The fallback is used when nothing is
    // left. The explicit string lengths are needed where a zero byte would otherwise end the
    // literal.
    const Case cases[] = {
        {"Zentor Saurland", "Zentor Saurland"},
        {"Zentor_Abelisaurus.jpeg", "Zentor_Abelisaurus.jpeg"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\..\\win", "win"},
        {".hidden", "hidden"},
        {"...", "Fallback"},
        {"a/./b", "a.b"},
        {"a.../b", "a.b"},
        {"....//....//x", "x"},
        {std::string("ctl\x01\n\x7f", 6) + "x", "ctlx"},
        {std::string("nul\0byte", 8), "nulbyte"},
        {"Ünïcødé 🦖", "Ünïcødé 🦖"},
        {"", "Fallback"},
        {"..", "Fallback"},
        {"/", "Fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gallery::SafeName(c.name, "Fallback"), c.safe);
    }

    // Album and file name are cleaned separately, so neither can climb out of the gallery; the
    // extension is added to the cleaned name.
    const auto path = Gallery::SaveImage(Picture(2, 2), "../../outside", "../../../escape");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Gallery::Root() / "outside" / "escape.jpeg");
    // Nothing usable remains of either name. The test leaves the substitutes open and checks only
    // that the photo lies exactly one album below the root.
    const auto fallback = Gallery::SaveImage(Picture(2, 2), "/", "..");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->parent_path().parent_path(), Gallery::Root());
    EXPECT_EQ(m_transcript.front(), "gallery outside/escape.jpeg");
    // A picture without pixels is refused, so no path comes back.
    EXPECT_FALSE(Gallery::SaveImage(Texture2D(), "Album", "empty"));
}

TEST_F(DeviceTest, CameraStartCompletesAfterItsLatencyWithThePicture) {
    const fs::path file = m_dir / "room.png";
    // PNG is lossless, which allows the exact pixel comparison after the camera has read the file
    // back.
    ASSERT_TRUE(AtomicFile::Write(file, Picture(5, 3).EncodeToPNG()));
    HeadlessCamera::Device().SetPictureFile(file);
    HeadlessCamera::Device().SetStartLatencyFrames(3);
    HeadlessCamera::Device().SetVideoRotationAngle(90);
    HeadlessCamera::Device().SetVideoVerticallyMirrored(true);

    CameraPreview preview;
    EXPECT_EQ(preview.Device().name, CameraDevices::Devices().front().name);
    // The request is only remembered: the running preview reports the picture's 5 by 3, and
    // RequestedWidth still gives 1080.
    preview.SetRequestedResolution(1080, 2400);
    auto start = preview.Start();
    EXPECT_EQ(preview.Start(), start) << "a second start while pending is the same operation";
    bool completed = false;
    start->OnCompleted([&] { completed = true; });
    // With a latency of 3, ticks one and two must leave the start pending and the preview without
    // a texture; the third tick, after the loop, completes it.
    for (int frame = 1; frame < 3; ++frame) {
        CameraDevices::Tick();
        EXPECT_FALSE(start->IsDone()) << "frame " << frame;
        EXPECT_FALSE(preview.IsRunning());
        EXPECT_EQ(preview.Texture(), nullptr);
    }
    CameraDevices::Tick();
    ASSERT_TRUE(completed);
    EXPECT_TRUE(start->Succeeded());
    EXPECT_TRUE(preview.IsRunning());
    ASSERT_NE(start->Picture(), nullptr);
    EXPECT_EQ(start->Picture(), preview.Texture());
    EXPECT_EQ(preview.Width(), 5);
    EXPECT_EQ(preview.Height(), 3);
    EXPECT_EQ(preview.RequestedWidth(), 1080);
    EXPECT_EQ(preview.VideoRotationAngle(), 90);
    EXPECT_TRUE(preview.VideoVerticallyMirrored());
    // Rotation and mirroring are reported as values and not applied to the pixels: (4, 2) still
    // has red 160 and green 80, although the angle is 90.
    EXPECT_EQ(preview.Texture()->GetPixel(4, 2), Picture(5, 3).GetPixel(4, 2));

    preview.Stop();
    EXPECT_FALSE(preview.IsRunning());
    EXPECT_EQ(preview.Texture(), nullptr);

    // No tick follows here, so the start has to be complete when Start returns.
    HeadlessCamera::Device().SetStartLatencyFrames(0);
    EXPECT_TRUE(preview.Start()->Succeeded()) << "latency 0 starts at once";
}

TEST_F(DeviceTest, CameraStartFailures) {
    // Applies to all three blocks below: a start needs two ticks, and a failing start also waits
    // them out before it reports.
    HeadlessCamera::Device().SetStartLatencyFrames(2);
    {
        HeadlessCamera::Device().SetStartFailure("camera busy");
        CameraPreview preview;
        auto start = preview.Start();
        CameraDevices::Tick();
        EXPECT_FALSE(start->IsDone());
        CameraDevices::Tick();
        ASSERT_TRUE(start->IsDone());
        EXPECT_FALSE(start->Succeeded());
        EXPECT_EQ(start->Error(), "camera busy");
        EXPECT_FALSE(preview.IsRunning());
        // Clears the forced failure, so that the next block fails for its own reason, the
        // unreadable picture.
        HeadlessCamera::Device().SetStartFailure(std::nullopt);
    }
    {
        HeadlessCamera::Device().SetPictureFile(m_dir / "missing.png");
        CameraPreview preview;
        auto start = preview.Start();
        CameraDevices::Tick();
        CameraDevices::Tick();
        ASSERT_TRUE(start->IsDone());
        EXPECT_EQ(start->Error(), "cannot read camera picture " + (m_dir / "missing.png").string());
        EXPECT_FALSE(preview.IsRunning());
        // An empty path takes the camera back to its built-in test pattern, which the next block
        // recognises by its width of 640.
        HeadlessCamera::Device().SetPictureFile({});
    }
    {
        // Stopped or destroyed while starting: the awaiting code resumes with a failure and
        // the camera never runs behind its back.
        CameraPreview preview;
        auto stopped = preview.Start();
        preview.Stop();
        ASSERT_TRUE(stopped->IsDone());
        EXPECT_EQ(stopped->Error(), "camera stopped");
        // If the stopped start were still counting, it could complete after fewer ticks than the
        // new one needs. One tick must leave the restart pending, the second must finish it.
        auto restarted = preview.Start();
        CameraDevices::Tick();
        EXPECT_FALSE(restarted->IsDone()) << "the stale start must not shorten the new one";
        CameraDevices::Tick();
        EXPECT_TRUE(restarted->Succeeded());
        EXPECT_EQ(preview.Width(), 640) << "the test pattern without a picture file";

        CameraPreview* gone = new CameraPreview();
        auto orphan = gone->Start();
        // Destroying the preview finishes its pending start as failed, and the operation stays
        // usable through the test's own handle. The two ticks afterwards cover the frames in which
        // the start would have completed, when the preview no longer exists.
        delete gone;
        EXPECT_TRUE(orphan->IsDone() && !orphan->Succeeded());
        CameraDevices::Tick();
        CameraDevices::Tick();
    }
}

TEST_F(DeviceTest, CameraPermissionModes) {
    const std::string camera = "camera";
    EXPECT_EQ(HeadlessPermissions::Device().Mode(), PermissionMode::Granted);
    // In this mode the permission is missing until it is requested, and the request itself grants
    // it.
    HeadlessPermissions::Device().SetMode(PermissionMode::Ask);
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(camera));
    Permissions::RequestUserPermission(camera);
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(camera));

    // A request is still recorded in this mode but grants nothing, not even what the earlier
    // request had obtained.
    HeadlessPermissions::Device().SetMode(PermissionMode::Denied);
    Permissions::RequestUserPermission(camera);
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(camera));
    HeadlessPermissions::Device().SetMode(PermissionMode::Granted);
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(camera));

    // One request was made under Ask and one under Denied; checking a permission is not counted as
    // a request.
    EXPECT_EQ(HeadlessPermissions::Device().Requests().size(), 2u);
    EXPECT_EQ(m_transcript, (std::vector<std::string>(2, "permission request " + camera)));
    PermissionMode mode{};
    EXPECT_TRUE(HeadlessPermissions::ParseMode("denied", mode));
    EXPECT_EQ(mode, PermissionMode::Denied);
    // Mode names are matched in lower case only, unlike link schemes.
    EXPECT_FALSE(HeadlessPermissions::ParseMode("Granted", mode));
}

// A double of a test's own answers the app's calls in place of the headless device, whose
// controls no longer reach the app, until the next reset.
TEST_F(DeviceTest, ADoubleAnswersTheAppsCallsUntilTheNextReset) {
    // Writes into a list owned by the test, because Replace takes ownership of the double. The
    // list can thus still be read after the reset.
    class AlwaysRefused : public Permissions::Service {
    public:
        explicit AlwaysRefused(std::vector<std::string>& asked) : m_asked(asked) {}
        bool HasUserAuthorizedPermission(std::string_view) override { return false; }
        void RequestUserPermission(std::string_view name) override { m_asked.emplace_back(name); }

    private:
        std::vector<std::string>& m_asked;
    };
    std::vector<std::string> asked;
    HeadlessPermissions::Replace(std::make_unique<AlwaysRefused>(asked));
    // Reaches the headless device, which no longer answers the app: the permission stays refused,
    // and the request appears neither in that device's list nor in the transcript.
    HeadlessPermissions::Device().SetMode(PermissionMode::Granted);
    Permissions::RequestUserPermission("camera");
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission("camera"));
    EXPECT_EQ(asked, std::vector<std::string>{"camera"});
    EXPECT_TRUE(HeadlessPermissions::Device().Requests().empty());
    EXPECT_TRUE(m_transcript.empty());

    StaticResets::ResetAll();
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission("camera")) << "the headless device is back, granting";
    // The count is still one: the check after the reset did not add to the double's list.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(DeviceTest, OrientationChangeSwapsScreenSizeAtOnce) {
    EXPECT_EQ(Screen::Width(), 2400);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    struct Step {
        ScreenOrientation orientation;
        int width;
        int height;
    };
    // The order matters for AutoRotation, which keeps the size of the step before it: after an
    // upside-down portrait it stays 1080 by 2400.
    const Step steps[] = {
        {ScreenOrientation::LandscapeRight, 2400, 1080},     {ScreenOrientation::Portrait, 1080, 2400},
        {ScreenOrientation::PortraitUpsideDown, 1080, 2400}, {ScreenOrientation::AutoRotation, 1080, 2400},
        {ScreenOrientation::LandscapeLeft, 2400, 1080},
    };
    for (const Step& step : steps) {
        Screen::SetOrientation(step.orientation);
        EXPECT_EQ(Screen::Orientation(), step.orientation);
        EXPECT_EQ(Screen::Width(), step.width);
        EXPECT_EQ(Screen::Height(), step.height);
    }
    HeadlessScreen::Device().SetResolution(2048, 1536);
    // A width of zero is refused: the size set just before stays, and the refusal accounts for the
    // single engine log line.
    HeadlessScreen::Device().SetResolution(0, 100);
    EXPECT_EQ(Screen::Width(), 2048);
    EXPECT_EQ(Screen::Height(), 1536);
    EXPECT_EQ(m_engineLog.size(), 1u);
}

TEST_F(DeviceTest, PackageQueryFoundMissingOrFailed) {
    HeadlessPackages::Device().Install("com.example.ar", "1.31");
    // A failed query is kept apart from a package that is not installed, so a caller can tell "not
    // there" from "could not find out" and gets the error text.
    HeadlessPackages::Device().FailQueries("com.example.broken", "service unavailable");
    const auto found = Packages::GetPackageInfo("com.example.ar");
    EXPECT_TRUE(found.Found());
    EXPECT_EQ(found.info.versionName, "1.31");
    EXPECT_EQ(Packages::GetPackageInfo("com.example.none").status, PackageQueryResult::Status::NotFound);
    const auto failed = Packages::GetPackageInfo("com.example.broken");
    EXPECT_TRUE(failed.Failed());
    EXPECT_EQ(failed.error, "service unavailable");
    HeadlessPackages::Device().Uninstall("com.example.ar");
    EXPECT_FALSE(Packages::GetPackageInfo("com.example.ar").Found());
}

TEST_F(DeviceTest, FreeDiskSpaceIsMeasuredEvenBeforeTheDataFolderExists) {
    const std::int32_t existing = DeviceInfo::FreeDiskSpaceMB();
    EXPECT_GT(existing, 0);
    Paths::SetPersistentDataPath(m_dir / "not" / "yet");
    // The folder does not exist, yet the space around it is measured. The tolerance of 64 MB
    // allows for other programs writing to the disk between the two readings.
    EXPECT_NEAR(DeviceInfo::FreeDiskSpaceMB(), existing, 64);
    // From here on the set value replaces the measurement, so an exact comparison is possible.
    HeadlessDeviceInfo::Device().SetFreeDiskSpaceOverride(12);
    EXPECT_EQ(DeviceInfo::FreeDiskSpaceMB(), 12);
    EXPECT_FALSE(DeviceInfo::IsEditor());
    EXPECT_FALSE(DeviceInfo::IsDevelopmentBuild());
}

TEST_F(DeviceTest, TextureKeepsBottomLeftOriginThroughFiles) {
    Texture2D picture(3, 2, {0, 0, 0, 255});
    picture.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    picture.SetPixel(2, 1, {0, 0, 255, 128});  // top-right
    const std::string png = picture.EncodeToPNG();

    // In the file the top row comes first.
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the layout, so a byte is found at (row * 3 + column) * 4 +
    // channel. The blue of the top-right pixel is byte 10, the red of the bottom-left one byte 12.
    // Decoding outside Texture2D matters: two matching flips in its own save and load would go
    // unnoticed.
    unsigned char* raw = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                               static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw[(0 * 3 + 2) * 4 + 2], 255) << "top-right is in the first row";
    EXPECT_EQ(raw[(1 * 3 + 0) * 4 + 0], 255) << "bottom-left is in the last row";
    stbi_image_free(raw);

    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.Pixels(), picture.Pixels());
    EXPECT_EQ(loaded.GetPixel(5, 5), Texture2D::Pixel{}) << "outside reads transparent black";

    Texture2D jpeg;
    ASSERT_TRUE(jpeg.LoadImage(Picture(8, 8).EncodeToJPG(95)));
    EXPECT_EQ(jpeg.Width(), 8);
    // JPEG is lossy, so the red value may differ by up to 24. The expected value is itself 24,
    // since 7 * 40 wraps in a byte.
    EXPECT_NEAR(jpeg.GetPixel(7, 0).r, Picture(8, 8).GetPixel(7, 0).r, 24);

    // Uses the texture that already holds a picture, to show that it is replaced only once
    // decoding has succeeded.
    EXPECT_FALSE(loaded.LoadImage("not a picture"));
    EXPECT_EQ(loaded.Pixels(), picture.Pixels()) << "a failed load keeps the old picture";
}

TEST_F(DeviceTest, TextureResizeResamples) {
    Texture2D picture(2, 1);
    picture.SetPixel(0, 0, {0, 0, 0, 255});
    picture.SetPixel(1, 0, {200, 100, 0, 255});
    ASSERT_TRUE(picture.Resize(4, 2));
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.GetPixel(0, 1), (Texture2D::Pixel{0, 0, 0, 255}));
    EXPECT_EQ(picture.GetPixel(3, 0), (Texture2D::Pixel{200, 100, 0, 255}));
    // Matches linear blending between pixel centres: column 1 of 4 falls at (1 + 0.5) * 2 / 4 -
    // 0.5 = 0.25 in the old picture, and a quarter of 200 and 100 is 50 and 25. The outer columns
    // fall beyond the old centres and keep the edge colours.
    EXPECT_EQ(picture.GetPixel(1, 0), (Texture2D::Pixel{50, 25, 0, 255}));
    // A size of zero is refused and leaves the picture as it was.
    EXPECT_FALSE(picture.Resize(0, 3));
    EXPECT_EQ(picture.Width(), 4);
}

}  // namespace
}  // namespace engine
