/*
 * Drives the app's set-up scene through language, login, grade and bundle sync, and checks when it
 * hands over to the home screen. Listeners note each flow's completion with the step current at
 * that moment, while the transcript and log show screens, scene loads and preference writes. The
 * tests cover a first launch, a returning user, missing bundles, a failed sync, repeated steps and
 * clearing all data. RecordSteps has to run before the scene loads wherever the order of steps
 * matters.
 */
#include "tests/core/CoreFlowFixture.h"

#include "core/AppSetupStates.h"
#include "core/DinoAppSetupManager.h"
#include "core/GameConfigData.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "tests/support/ListenerOwner.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace Zentor::Dino;

namespace {

class DinoAppSetupManagerTest : public CoreFlowFixture {
protected:
    void SetUp() override {
        CoreFlowFixture::SetUp();
        Boot();
    }

    // Each flow's completion as it happens, with the set-up step current at that moment (the
    // listeners are subscribed before the set-up's own, so they see it first).
    void RecordSteps() {
        // Looks the manager up at the time of the event, not at subscription, because it does not
        // exist until the scene is loaded. "none" stands for no manager at all.
        auto step = [] {
            DinoAppSetupManager* setup = DinoAppSetupManager::Instance.Get();
            return setup != nullptr ? ToString(setup->m_eCurrentAppSetupState) : std::string("none");
        };
        GameObject* listener = testing_support::NewListenerOwner();
        LanguageSelectionHandler::OnLanguageSelectionCompleted.Subscribe(
            listener, [this, step](bool, bool) { steps.push_back("language completed in " + step()); });
        DinoLoginHandler::OnLoginFinished.Subscribe(listener, [this, step](bool a_bDidLogin) {
            steps.push_back("login finished " + std::to_string(a_bDidLogin) + " in " + step());
        });
        DinoGradeSelectionHandler::OnGradeSelectionCompleted.Subscribe(
            listener, [this, step] { steps.push_back("grade completed in " + step()); });
        // The two flags are written side by side, success first and back second: "10" is a success
        // without going back and "00" a failure.
        auto onSync = [this, step](bool a_bSuccess, bool a_bBack) {
            steps.push_back("sync completed " + std::to_string(a_bSuccess) + std::to_string(a_bBack) + " in " + step());
        };
        ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(listener, onSync);
    }

    // A language whose bundle records say whether they were downloaded.
    static void UseLanguage(DinoLanguages a_eLanguage, bool a_bDownloaded) {
        // The language is set in the configuration and in the language manager, so that the two
        // agree.
        GameConfigData* config = GameConfig::GameConfigData();
        config->CurrentLanguage = a_eLanguage;
        LanguageManager::SetCurrentLanguage(a_eLanguage);
        // There may be no bundle list for a language; then only the language is changed.
        if (auto* bundles = config->GetAssetBundleDataForLang(a_eLanguage)) {
            for (auto& bundle : *bundles) bundle.IsDownloaded = a_bDownloaded;
        }
    }

    size_t ConfigWrites() const {
        // Counts the transcript lines that begin with a write to the configuration's key. The
        // trailing space in the prefix keeps a longer key with the same beginning from being
        // counted.
        return static_cast<size_t>(std::count_if(transcript.begin(), transcript.end(), [](const std::string& line) {
            return line.rfind("prefs set " + GameConfigData::PrefKey + " ", 0) == 0;
        }));
    }

    std::vector<std::string> steps;
};

TEST_F(DinoAppSetupManagerTest, AFirstLaunchWalksTheFourStepsInOrderAndLoadsTheBaseScene) {
    RecordSteps();
    LoadSceneNow("DinoAppSetup");
    PassSetUpScreens();
    // Four entries mean the silent sync has ended too, so everything below is checked after the
    // last step.
    ASSERT_TRUE(StepUntil([this] { return steps.size() == 4u; }, 300));
    // The skipped login is reported as 0 and does not hold up the flow.
    EXPECT_EQ(steps, (std::vector<std::string>{"language completed in LanguageSelection", "login finished 0 in Login",
                                               "grade completed in GradeSelectionTemporary",
                                               "sync completed 10 in SyncBundles"}));
    EXPECT_TRUE(HasLog(LogLevel::Info, "[CheckIfAllAssetsDownloadForLanguage] : all downloaded for language English"));
    // The first language step was not a returning user's: nothing about the language is logged.
    EXPECT_FALSE(HasLog(LogLevel::Info, "CurrentLangauge : English"));
    EXPECT_TRUE(GameConfig::GameConfigData()->IsFirstTimeSetupDone);
    EXPECT_TRUE(GameConfig::GameConfigData()->IsFirstTimeBundlesSyncDone);
    EXPECT_EQ(ConfigWrites(), 2u);
    // The home scene is requested when the sync completes but loaded in the scene step of the next
    // frame.
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("scene load DinoHomescreen single"));
    // A single load replaces what was there, so the set-up scene must be gone.
    EXPECT_FALSE(SceneManager::IsLoaded("DinoAppSetup"));
}

TEST_F(DinoAppSetupManagerTest, AReturningUserPassesWithoutWritingTheConfiguration) {
    LoadSceneNow("DinoAppSetup");
    PassSetUpScreens();
    ASSERT_TRUE(StepUntil([] { return SceneManager::IsLoaded("DinoHomescreen"); }, 300));
    // Stores the configuration before the reboot, so that the second run finds the set-up already
    // done.
    GameConfig::GameConfigData()->SaveGameConfigData();

    Boot();
    // Placed after Boot, which puts the static services back to a fresh state and would drop the
    // user.
    DinoLoginHandler::SetUserForTests("parent@example.com", false);
    RecordSteps();
    // Cleared here so that the write count further down covers the second run only.
    ClearCaptured();
    LoadSceneNow("DinoAppSetup");
    // No screen is pressed this time; the four steps have to complete by themselves.
    ASSERT_TRUE(StepUntil([this] { return steps.size() == 4u; }, 300));
    EXPECT_EQ(steps, (std::vector<std::string>{"language completed in LanguageSelection", "login finished 1 in Login",
                                               "grade completed in GradeSelectionTemporary",
                                               "sync completed 10 in SyncBundles"}));
    EXPECT_TRUE(HasLog(LogLevel::Info, "CurrentLangauge : English"));
    EXPECT_EQ(ConfigWrites(), 0u);
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("scene load DinoHomescreen single"));
}

TEST_F(DinoAppSetupManagerTest, AMissingBundleOpensTheSyncScreenAndOnlyItsSuccessLeavesTheSetUp) {
    // With the bundles marked as not downloaded, the set-up has to open the sync screen instead of
    // finishing silently.
    UseLanguage(DinoLanguages::Korean, false);
    RecordSteps();
    LoadSceneNow("DinoAppSetup");
    PassSetUpScreens();
    // Language, login and grade have completed; the sync has not reported, as it waits for its
    // screen.
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_TRUE(HasTranscript("template dino-sync-ui"));
    EXPECT_FALSE(HasLog(LogLevel::Info, "[CheckIfAllAssetsDownloadForLanguage] : all downloaded for language Korean"));
    // A few idle frames show that the set-up does not move on without a report.
    StepFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("DinoAppSetup"));
    EXPECT_EQ(DinoAppSetupManager::Instance.Get()->m_eCurrentAppSetupState, AppSetupStates::SyncBundles);

    // The screen reports once its download has ended.
    ZentorDinoSyncHandler::OnZentorDinoSyncDone(true, false);
    // The flag is set within the report itself, before another frame runs; the scene change needs
    // the frame below.
    EXPECT_TRUE(GameConfig::GameConfigData()->IsFirstTimeBundlesSyncDone);
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("scene load DinoHomescreen single"));
}

TEST_F(DinoAppSetupManagerTest, AFailedSilentSyncOpensTheSyncScreenAndTheSetUpStays) {
    // The records claim that the bundles are there, so the sync is tried without a screen first
    // and then fails.
    UseLanguage(DinoLanguages::Korean, true);
    RecordSteps();
    LoadSceneNow("DinoAppSetup");
    PassSetUpScreens();
    EXPECT_TRUE(HasLog(LogLevel::Info, "[CheckIfAllAssetsDownloadForLanguage] : all downloaded for language Korean"));
    // Allows up to 600 steps, twice the limit used for the other waits, because the failure takes
    // longer to arrive.
    ASSERT_TRUE(StepUntil([this] { return steps.size() == 4u; }, 30 * 20));
    EXPECT_EQ(steps.back(), "sync completed 00 in SyncBundles");
    // The failed silent attempt falls back to the same screen that missing bundles open directly.
    EXPECT_TRUE(HasTranscript("template dino-sync-ui"));
    EXPECT_FALSE(GameConfig::GameConfigData()->IsFirstTimeBundlesSyncDone);

    // A failure reported while the screen is open changes nothing more.
    ClearCaptured();
    ZentorDinoSyncHandler::OnZentorDinoSyncDone(false, false);
    // The transcript was emptied just before, so a second sync screen built by this report would
    // show up here.
    EXPECT_FALSE(HasTranscript("template dino-sync-ui"));
    StepFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("DinoAppSetup"));
    EXPECT_FALSE(HasTranscript("scene load DinoHomescreen single"));
}

TEST_F(DinoAppSetupManagerTest, TheSameStepWarnsAndStepsWithoutAScreenAreOnlyStored) {
    // Missing bundles keep the set-up waiting in SyncBundles, which gives the test a known current
    // step to repeat.
    UseLanguage(DinoLanguages::Korean, false);
    LoadSceneNow("DinoAppSetup");
    PassSetUpScreens();
    DinoAppSetupManager* setup = DinoAppSetupManager::Instance.Get();
    ASSERT_NE(setup, nullptr);
    ClearCaptured();
    setup->ChangeAppSetupState(AppSetupStates::SyncBundles);
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "WWWWWWWWWW :: DinoAppSetupManager :: ChangeAppSetupState :: Cannot go to the same state  : "
                              "SyncBundles"});
    // The warning is the only line logged, so a repeated step does not start its work again.
    EXPECT_TRUE(logLines.size() == 1u);

    RecordSteps();
    // Neither step may set off a completion; the manager just takes over the value, and the list
    // stays empty.
    for (AppSetupStates step : {AppSetupStates::LocationSelection, AppSetupStates::Profiles}) {
        setup->ChangeAppSetupState(step);
        EXPECT_EQ(setup->m_eCurrentAppSetupState, step);
    }
    EXPECT_TRUE(steps.empty());
}

TEST_F(DinoAppSetupManagerTest, ClearingAllDataRemovesTheUserFileTheConfigurationAndEveryPreference) {
    const std::filesystem::path userFile = Paths::PersistentDataPath() / "zentordinouser.zentor";
    // Written by hand, since the test needs the file to exist but not a real login.
    std::ofstream(userFile) << "user";
    GameConfig::GameConfigData()->SaveGameConfigData();
    // A preference outside the configuration, so that the empty key list proves that everything
    // was removed and not just the configuration's key.
    Prefs::SetInt("DinoOldOrNewGlobe", 2);
    DinoAppSetupManager::ClearAllData();
    EXPECT_FALSE(std::filesystem::exists(userFile));
    EXPECT_TRUE(Prefs::Keys().empty());
    // Nothing to delete is fine too.
    DinoAppSetupManager::ClearAllData();
    EXPECT_FALSE(std::filesystem::exists(userFile));
}

}  // namespace
