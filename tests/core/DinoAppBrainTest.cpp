/*
 * Follows the app's brain through launches, relaunches, background changes and duplicates, and
 * checks the analytics events, flushes and preferences that result. Launch sets the device values,
 * creates the component and steps one frame; Relaunch saves the preferences and boots again, after
 * which the test has to call Launch for a new brain. Tracked events start empty after a relaunch
 * while preferences stay, and this is how first and later starts are told apart.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/DinoAppBrain.h"
#include "engine/core/GameObject.h"
#include "engine/device/HeadlessDeviceInfo.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Prefs.h"

#include <cstdint>

using namespace engine;
using Zentor::Dino::DinoAppBrain;
using Zentor::Dino::DinoLanguages;

namespace {

class DinoAppBrainTest : public CoreBehaviourFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, because that one already boots the app with these settings.
        settings.appVersion = "2.1.0";
        CoreBehaviourFixture::SetUp();
    }

    // One launch of the app: the brain wakes and starts in the first frame.
    DinoAppBrain* Launch(const std::string& version) {
        // Both device values must be in place before the frame is stepped, since the brain reads
        // them as it starts. The disk space is fixed so that the event's value can be compared.
        HeadlessDeviceInfo::Device().SetAppVersion(version);
        HeadlessDeviceInfo::Device().SetFreeDiskSpaceOverride(1234);
        DinoAppBrain* brain = GameObject::Create("DinoAppBrain")->AddComponent<DinoAppBrain>();
        StepFrames(1);
        return brain;
    }

    void Relaunch() {
        // Without the save, the next launch could not count on the stored version and first-launch
        // mark.
        Prefs::Save();
        Boot();
    }
};

TEST_F(DinoAppBrainTest, FirstStartAfterInstallation) {
    // A value other than 30, so that the check below proves the brain set the rate.
    Application::SetTargetFrameRate(60);
    Launch("2.1.0");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AppLaunchFirstTime", "AppLaunch"}));
    EXPECT_TRUE(LastEvent("AppLaunchFirstTime")->properties.empty());
    const AnalyticsEvent* launch = LastEvent("AppLaunch");
    EXPECT_EQ(KeysOf(launch->properties), (std::vector<std::string>{"is_maximise", "disk_space_available"}));
    EXPECT_EQ(launch->properties.at("is_maximise"), AnalyticsValue(false));
    EXPECT_EQ(launch->properties.at("disk_space_available"), AnalyticsValue(std::int32_t{1234}));
    // Each position is the number of events tracked when a flush happened: one flush after the
    // first event, another after the second.
    EXPECT_EQ(AnalyticsClient::FlushPositions(), (std::vector<size_t>{1, 2}));

    EXPECT_EQ(Prefs::GetInt("AppLaunchFirstTimeSent"), 1);
    EXPECT_EQ(Prefs::GetString("AppVersion"), "2.1.0");
    EXPECT_EQ(Prefs::GetString("InstallationTimestamp"), "03/14/2026 10:00:00");
}

TEST_F(DinoAppBrainTest, SecondStartOfTheSameVersionSendsOnlyTheLaunch) {
    Launch("2.1.0");
    // Moving the clock makes a rewritten timestamp visible. The installation time must keep the
    // March date of the first launch.
    settings.startTime = DateTime{2026, 4, 1, 8, 30, 0};
    Relaunch();
    Launch("2.1.0");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AppLaunch"}));
    EXPECT_EQ(LastEvent("AppLaunch")->properties.at("is_maximise"), AnalyticsValue(false));
    EXPECT_EQ(Prefs::GetString("InstallationTimestamp"), "03/14/2026 10:00:00");
}

TEST_F(DinoAppBrainTest, ReturnFromTheBackgroundReportsAMaximisedLaunchWithoutVersionCheck) {
    Launch("2.1.0");
    // The version changes while the app is running; the stored 2.1.0 at the end shows that
    // resuming does not compare versions.
    HeadlessDeviceInfo::Device().SetAppVersion("2.2.0");
    Application::Pause();
    EXPECT_EQ(EventNames().size(), 2u);  // going to the background sends nothing here
    Application::Resume();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AppLaunchFirstTime", "AppLaunch", "AppLaunch"}));
    EXPECT_EQ(LastEvent("AppLaunch")->properties.at("is_maximise"), AnalyticsValue(true));
    EXPECT_EQ(Prefs::GetString("AppVersion"), "2.1.0");
}

TEST_F(DinoAppBrainTest, AChangedVersionIsReportedOnceAndStored) {
    Launch("2.1.0");
    // Each launch is compared with the version stored by the one before. The last two differ only
    // in letter case and still count as a change, so the comparison is case-sensitive.
    for (const std::string next : {"2.1.1", "2.1.1-RC", "2.1.1-rc"}) {
        Relaunch();
        Launch(next);
        const AnalyticsEvent* updated = LastEvent("AppVersionUpdated");
        ASSERT_NE(updated, nullptr) << next;
        EXPECT_EQ(KeysOf(updated->properties), (std::vector<std::string>{"previous_version", "current_version"}));
        EXPECT_EQ(updated->properties.at("current_version"), AnalyticsValue(next));
        EXPECT_EQ(Prefs::GetString("AppVersion"), next);
        // The last flush stands at the end of the list, so no event is left waiting.
        EXPECT_EQ(AnalyticsClient::FlushPositions().back(), AnalyticsClient::Tracked().size());
    }
    // After the loop the newest update is the third one, whose previous version is the second
    // entry.
    EXPECT_EQ(LastEvent("AppVersionUpdated")->properties.at("previous_version"), AnalyticsValue(std::string("2.1.1-RC")));
}

TEST_F(DinoAppBrainTest, MissingVoiceOverKeepsTheLanguageNameAndIsNotFlushed) {
    DinoAppBrain* brain = Launch("2.1.0");
    // The launch has already flushed, so the count is taken now and must be the same after the
    // event.
    const size_t flushes = AnalyticsClient::FlushPositions().size();
    brain->VOFileNotFound("lm_mode1_helpervo1", DinoLanguages::German);
    const AnalyticsEvent* missing = LastEvent("MissingVOFile");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(KeysOf(missing->properties), (std::vector<std::string>{"file_name", "language"}));
    EXPECT_EQ(missing->properties.at("file_name"), AnalyticsValue(std::string("lm_mode1_helpervo1")));
    // The language is sent as the enumerator's name, not as its number.
    EXPECT_EQ(missing->properties.at("language"), AnalyticsValue(std::string("German")));
    EXPECT_EQ(AnalyticsClient::FlushPositions().size(), flushes);
}

TEST_F(DinoAppBrainTest, ALaterBrainRemovesItselfButStillSetsTheFrameRate) {
    DinoAppBrain* first = Launch("2.1.0");
    // Moves the rate away from the 30 the first brain set; only the copy can bring it back.
    Application::SetTargetFrameRate(120);
    GameObject* copy = GameObject::Create("DinoAppBrain (copy)");
    // Held through a Ref because the component is destroyed during the step, and a plain pointer
    // could not tell that.
    Ref<DinoAppBrain> second(copy->AddComponent<DinoAppBrain>());
    StepFrames(1);
    EXPECT_FALSE(second.IsAlive());
    // The copy must not replace the first brain as the shared instance, nor clear it on its way
    // out.
    EXPECT_EQ(DinoAppBrain::Instance.Get(), first);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(EventNames().size(), 2u);  // the copy never started, so it reported nothing
}

TEST_F(DinoAppBrainTest, ReleaseOfUnusedAssetsIsRequested) {
    DinoAppBrain* brain = Launch("2.1.0");
    // Compared as a difference, since the counter need not be zero at this point.
    const int before = Resources::UnloadUnusedAssetsCount();
    brain->RequestUnloadUnsedAssets();
    EXPECT_EQ(Resources::UnloadUnusedAssetsCount(), before + 1);
    StepFrames(2);
}

}  // namespace
