/*
 * Runs the language content sync from the screen or from StartSync to its completed event, then
 * checks the download record, the bundle cache and the texts and clips that can be loaded. A sync
 * asks its host for the manifest first and for the German bundle second. Most tests serve both
 * from a loopback server; those that script the timing of a transfer use a FakeWebTransport. The
 * outcomes list holds one pair per completed event: success, then whether the back button ended
 * it. Tests that relaunch set the hosts again before they sync.
 */
#include "tests/services/SyncFixture.h"

#include "core/DinoDataHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/bundles/BundleCache.h"
#include "engine/net/bundles/BundleDigest.h"
#include "engine/net/bundles/BundlePacker.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/ui/Slider.h"
#include "tests/support/ListenerOwner.h"

#include <functional>
#include <map>
#include <memory>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

const std::string kBundlePath = "/Android/german_dino_zentor_01";
// The manifest is a file named Android inside the folder Android, so the doubled name is right.
const std::string kManifestPath = "/Android/Android";
const std::string kGermanIntro = "Ich lebte in der späten Kreidezeit in den Ozeanen auf der ganzen Welt.";
// Tests wait for this line as the sign that an attempt is over, which comes later than the abort
// of a stalled transfer.
const std::string kFailedLoad = "<color=red>Failed to download AssetBundles for new language : German</color>";

class ContentSyncTest : public SyncFixture {
protected:
    // The set-up's sync screen for German, continued: a full download from the live host.
    void SyncGermanOnScreen() {
        // The language is switched before the screen is shown, so the screen comes up with German
        // texts.
        SwitchTo(DinoLanguages::German);
        ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
        ASSERT_TRUE(Press("ContinueButton"));
        // A failure here ends only this helper, so callers check the outcomes themselves
        // afterwards.
        ASSERT_TRUE(WaitForOutcome());
    }

    static std::string MosasaurusIntro() {
        auto dino = DinoDataHandler::GetDinoData("Mosasaurus");
        // The text shows which language's dino data is in use: it changes when a bundle is loaded
        // and stays as it was when a sync fails.
        return dino != nullptr ? dino->IntroLine2 : "<none>";
    }

    std::vector<std::string> Paths(const testsupport::LoopbackServer& a_refServer) const {
        std::vector<std::string> paths;
        // Keeps the order of arrival. Comparing the whole list therefore also catches an extra
        // request or a swapped order.
        for (const auto& request : a_refServer.Requests()) paths.push_back(request.method + " " + request.path);
        return paths;
    }

    std::filesystem::path CachedFile() const {
        // The cache has one folder per bundle and names the file after the digest, which is also
        // the version kept in the record.
        return dataDir / "bundles" / kGermanBundle / (GermanDigest() + ".bundle");
    }
};

TEST_F(ContentSyncTest, TheScreensBuildFromTheirTemplates) {
    for (const char* name : {"dino-sync-ui", "internet-needed-popup"}) {
        SCOPED_TRACE(name);
        auto asset = engine::Resources::Load<engine::TemplateAsset>(name);
        ASSERT_NE(asset, nullptr);
        // The problems come back as a list of strings; comparing it with an empty list prints them
        // when the check fails.
        EXPECT_EQ(engine::TemplateBuilder::CheckTemplate(*asset), std::vector<std::string>{});
    }
}

TEST_F(ContentSyncTest, FullSyncDownloadsOnceAndTheNextLaunchLoadsFromTheCache) {
    testsupport::LoopbackServer server;
    Serve(server);
    UseHosts({server.Url("")});

    // Korean was downloaded before; loading German removes it.
    const std::string koreanBytes = engine::BundlePacker::Pack({{"DinoModelHash.json", "{}"}}).value_or("");
    const std::string koreanDigest = engine::BundleDigest::Compute(koreanBytes);
    // Korean has to be both in the cache and in the record, since the sync is expected to clear
    // both.
    ASSERT_TRUE(engine::BundleCache().Store("korean_dino_zentor_01", koreanDigest, koreanBytes));
    // A reference into the config, so the checks after the sync read what the sync did to this
    // very record.
    AssetBundleData& korean = GameConfig::GameConfigData()->GetAssetBundleDataForLang(DinoLanguages::Korean)->front();
    korean.IsDownloaded = true;
    korean.VersionDownloaded = korean.VersionAvailable = koreanDigest;

    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    EXPECT_TRUE(HasTranscript("template dino-sync-ui"));
    EXPECT_EQ(TextOf("SyncStartPopup/Title"), "Dinosaurier-Inhalte herunterladen");
    EXPECT_EQ(TextOf("SyncStartPopup/Description"),
              "Hol dir die Geschichten und Stimmen der Dinosaurier in deiner Sprache. Downloadgröße: 35 MB");
    EXPECT_EQ(TextOf("ContinueButton/Label"), "Weiter");
    // The second argument of ShowZentorSyncUI was false, which leaves the screen without a way
    // back.
    EXPECT_FALSE(IsShown("BackButton"));
    EXPECT_TRUE(server.Requests().empty()) << "the start view waits for the child";

    ASSERT_TRUE(Press("ContinueButton"));
    EXPECT_EQ(TextOf("SyncingPopup/Title"), "Wird heruntergeladen …");
    EXPECT_FALSE(IsShown("SyncStartPopup"));
    EXPECT_FALSE(IsShown("HelpButton"));
    ASSERT_TRUE(WaitForOutcome());

    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(screenGoneBeforeEvent);
    // The manifest goes first because it lists the digest and size that the bundle is checked
    // against.
    EXPECT_EQ(Paths(server), (std::vector<std::string>{"GET " + kManifestPath, "GET " + kBundlePath}));
    EXPECT_TRUE(HasTranscript("web done " + kBundlePath + " 200"));
    for (const char* line : {"Successfully download Manifest - from url : --hidden--",
                             "Successfully download AssetBundle - from url : --hidden--",
                             "<color=green>Successfully download AssetBundles for new language : German</color>",
                             "[OnZentorDinoSyncDone] : lang - German"}) {
        EXPECT_TRUE(HasLog(LogLevel::Info, line)) << line;
    }
    const AssetBundleData* record = GermanRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsDownloaded && record->StartedAttemptToDownload && !record->IsFailed);
    EXPECT_EQ(record->VersionDownloaded, GermanDigest());
    // Versions are content digests, so the downloaded and the available version are equal once the
    // sync is done.
    EXPECT_EQ(record->VersionAvailable, GermanDigest());
    EXPECT_TRUE(std::filesystem::is_regular_file(CachedFile()));
    EXPECT_TRUE(GameConfig::GameConfigData()->IsFirstTimeSetupDone);
    EXPECT_EQ(MosasaurusIntro(), kGermanIntro);
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(AssetBundleManager::Instance()->LoadAsset("aud_main_home"));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 7.2f);
    // Compares the pointers: a second load returns the object that is already loaded, not a copy.
    EXPECT_EQ(AssetBundleManager::Instance()->LoadAsset("aud_main_home"), clip) << "one name, one asset";
    EXPECT_TRUE(HasLog(LogLevel::Info, "Removed Korean cached version of korean_dino_zentor_01 , isCaching removed: True"));
    EXPECT_TRUE(engine::BundleCache().CachedVersions("korean_dino_zentor_01").empty());
    EXPECT_FALSE(korean.IsDownloaded);
    // The joined text is empty only if all three versions are empty.
    EXPECT_EQ(korean.VersionDownloaded + korean.VersionAvailable + korean.VersionToDownload, "");
    // Asks for a downloaded language other than the one given. Korean is gone, so German is found;
    // with German excluded nothing is left, and English is the answer for that.
    EXPECT_EQ(AssetBundleManager::Instance()->HasOtherLanguageDataDownloaded(DinoLanguages::Korean), DinoLanguages::German);
    EXPECT_EQ(AssetBundleManager::Instance()->HasOtherLanguageDataDownloaded(DinoLanguages::German), DinoLanguages::English);

    // Next launch: the set-up finds German complete and loads it silently, from the cache.
    Quit();
    StepFrames(1);
    // Without this the log checks below could be met by lines from the first launch.
    ClearCaptured();
    Relaunch();
    UseHosts({server.Url("")});
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::German);
    ASSERT_TRUE(AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(DinoLanguages::German));
    // The second argument makes the sync silent, so no screen is built.
    ZentorDinoSyncHandler::StartSync(DinoLanguages::German, true);
    EXPECT_EQ(ZentorDinoSyncHandler::SyncUI(), nullptr);
    ASSERT_TRUE(WaitForOutcome());

    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // The server lives through both launches and keeps its list. The second launch adds one
    // manifest request and no bundle request, because the digest it finds is already in the cache.
    EXPECT_EQ(Paths(server), (std::vector<std::string>{"GET " + kManifestPath, "GET " + kBundlePath, "GET " + kManifestPath}));
    EXPECT_TRUE(HasLog(LogLevel::Info, "Found cached version of german_dino_zentor_01 version: " + GermanDigest()));
    EXPECT_EQ(MosasaurusIntro(), kGermanIntro);
    EXPECT_NE(AssetBundleManager::Instance()->LoadAsset("aud_wtd_intro"), nullptr);
}

TEST_F(ContentSyncTest, AFailedHostMovesTheRetryToTheNextHost) {
    testsupport::LoopbackServer dead;
    // The address is read while the server runs. Stopping it then leaves an address where the
    // connection fails.
    const std::string deadRoot = dead.Url("");
    dead.Stop();
    testsupport::LoopbackServer live;
    Serve(live);
    UseHosts({deadRoot, live.Url("")});

    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    ASSERT_TRUE(Press("ContinueButton"));
    ASSERT_TRUE(StepUntil([] { return IsShown("FailIcon"); }, 300));

    EXPECT_TRUE(HasLog(LogLevel::Warning, "Failed to download Manifest - from url : --hidden--, error : connection failed"));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "<color=red>Can't download manifest. Error : connection failed</color>"));
    EXPECT_EQ(TextOf("SyncStartPopup/Title"), "Download fehlgeschlagen");
    EXPECT_EQ(TextOf("ContinueButton/Label"), "Erneut versuchen");
    EXPECT_FALSE(IsShown("BackButton")) << "the set-up's screen has no way back";
    EXPECT_TRUE(outcomes.empty()) << "a failure waits on the screen";
    // The switch to the next host happens with the failure, before the retry is pressed, so the
    // retry goes straight to the live host.
    EXPECT_EQ(AssetBundleManager::Instance()->BundleBaseURL, live.Url("/Android"));

    ASSERT_TRUE(Press("ContinueButton"));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // The manifest and the bundle, both from the retry; the first attempt didn't reach this host.
    EXPECT_EQ(live.RequestCount(), 2u);
}

TEST_F(ContentSyncTest, HostsAreTakenInTurnAndWrapAround) {
    UseHosts({"https://a.example", "https://b.example", "https://c.example"});
    AssetBundleManager* manager = AssetBundleManager::Instance();
    // Begins with the host chosen by UseHosts. Three updates over three hosts then give a, b, c
    // and a again.
    std::vector<std::string> chosen{manager->BundleBaseURL};
    for (int i = 0; i < 3; ++i) {
        manager->UpdateBaseBundleURL();
        chosen.push_back(manager->BundleBaseURL);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"https://a.example/Android", "https://b.example/Android",
                                                "https://c.example/Android", "https://a.example/Android"}));
}

TEST_F(ContentSyncTest, ADownloadThatIsNotTheListedBundleIsRejectedAndNothingIsStored) {
    std::map<std::string, std::string> tamperedFiles{{"DinoModelHash.json", "{}"}, {"DinoAdventuresContent.json", "{}"}};
    const std::string real = Packed().files.at(kGermanBundle);
    struct Case {
        const char* what;
        std::string body;
        const char* error;
    };
    // Half a bundle stays under the listed size and is caught by its digest. The 16 extra bytes
    // are reported as too large rather than as a mismatch, so the size limit acts before the
    // digest is compared.
    const std::vector<Case> cases = {
        {"another valid bundle", engine::BundlePacker::Pack(tamperedFiles).value_or(""), "digest mismatch"},
        {"the first half only", real.substr(0, real.size() / 2), "digest mismatch"},
        {"more bytes than listed", real + std::string(16, 'x'), "response too large"},
    };

    testsupport::LoopbackServer server;
    Serve(server);
    // With a single host the turn wraps back to it, so each retry below meets the answer set for
    // its case.
    UseHosts({server.Url("")});
    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    // Read after the switch to German and before any bundle has loaded. It has to stay the same
    // through all three rejected downloads.
    const std::string englishIntro = MosasaurusIntro();

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        server.Answer("GET", kBundlePath, testsupport::LoopbackAnswer(200, cases[i].body, "application/octet-stream"));
        ASSERT_TRUE(Press("ContinueButton"));
        // The log keeps growing over the cases, so the count tells the attempts apart: the first
        // case waits for one line, the third for three.
        ASSERT_TRUE(StepUntil([&] { return CountLogs(LogLevel::Warning, kFailedLoad) == i + 1; }));

        EXPECT_TRUE(HasLog(LogLevel::Warning, std::string("Failed to download AssetBundle - from url : --hidden--, error : ") +
                                                  cases[i].error));
        const AssetBundleData* record = GermanRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->IsFailed && !record->IsDownloaded);
        EXPECT_TRUE(engine::BundleCache().CachedVersions(kGermanBundle).empty());
        EXPECT_EQ(AssetBundleManager::Instance()->LoadAsset("aud_main_home"), nullptr);
        EXPECT_EQ(MosasaurusIntro(), englishIntro);
        EXPECT_TRUE(IsShown("FailIcon"));
    }
    // On the screen a failure only offers a retry; the completed event isn't sent for it.
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(ContentSyncTest, OfflineLaunchLoadsFromTheCacheAndFailsWithoutIt) {
    testsupport::LoopbackServer server;
    Serve(server);
    UseHosts({server.Url("")});
    SyncGermanOnScreen();
    // Fatal, because the offline part below needs the bundle in the cache.
    ASSERT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));

    Quit();
    StepFrames(1);
    // Set between quitting and relaunching, so the new run starts without a network.
    settings.offline = true;
    ClearCaptured();
    Relaunch();
    UseHosts({server.Url("")});
    // The count from the online part. The last check compares with it, which covers both offline
    // syncs.
    const size_t served = server.RequestCount();

    ZentorDinoSyncHandler::StartSync(DinoLanguages::German, true);
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // The prefix matches finished and failed requests alike, so even a failed try would be
    // counted.
    EXPECT_EQ(CountTranscriptPrefix("web "), 0u) << "nothing is asked of the network";
    EXPECT_NE(AssetBundleManager::Instance()->LoadAsset("aud_main_home"), nullptr);
    EXPECT_EQ(MosasaurusIntro(), kGermanIntro);

    // The cache is gone while the record still says downloaded.
    std::filesystem::remove_all(dataDir / "bundles");
    // Cleared by hand, because this second sync happens in the same run and its event would
    // otherwise be added to the first one.
    outcomes.clear();
    ZentorDinoSyncHandler::StartSync(DinoLanguages::German, true);
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Failed to download AssetBundle - from url : --hidden--, error : no network"));
    EXPECT_TRUE(HasLog(LogLevel::Warning, kFailedLoad));
    // The failed load also corrects the record: it said downloaded before, and now the language
    // counts as incomplete.
    EXPECT_FALSE(AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(DinoLanguages::German))
        << "the set-up shows the screen next";
    EXPECT_EQ(AssetBundleManager::Instance()->LoadAsset("aud_main_home"), nullptr);
    EXPECT_EQ(server.RequestCount(), served);
}

TEST_F(ContentSyncTest, AfterACrashLostTheBundleTheNextLaunchFetchesItAgainOrReportsItMissing) {
    testsupport::LoopbackServer server;
    Serve(server);
    UseHosts({server.Url("")});
    SyncGermanOnScreen();
    ASSERT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));

    // Online has to come first. Its sync restores the bundle, so the offline round starts from a
    // complete record. The other way round, the offline failure would leave the record incomplete
    // and the check after the next relaunch would stop the test.
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        Quit();
        StepFrames(1);
        // What a crash leaves when the folder entries were never synced: the record says
        // downloaded, the cache folder has no entry for the bundle.
        std::filesystem::remove_all(dataDir / "bundles" / kGermanBundle);
        // Only the folder of this bundle is gone; the cache folder itself is still there.
        ASSERT_TRUE(std::filesystem::is_directory(dataDir / "bundles"));
        settings.offline = offline;
        ClearCaptured();
        Relaunch();
        UseHosts({server.Url("")});
        // The answer comes from the record, not from the disk, so it is still true although the
        // file is missing.
        ASSERT_TRUE(AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(DinoLanguages::German));

        ZentorDinoSyncHandler::StartSync(DinoLanguages::German, true);
        ASSERT_TRUE(WaitForOutcome());

        // Online the bundle is fetched again and the outcome is {true, false}; offline it is
        // {false, false}. The checks below flip with the same flag.
        EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{!offline, false}}));
        EXPECT_EQ(HasTranscript("web done " + kBundlePath + " 200"), !offline);
        EXPECT_EQ(std::filesystem::is_regular_file(CachedFile()), !offline);
        EXPECT_EQ(AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(DinoLanguages::German), !offline)
            << "a bundle reported missing sends the set-up to the download screen";
        EXPECT_EQ(AssetBundleManager::Instance()->LoadAsset("aud_main_home") != nullptr, !offline);
    }
}

TEST_F(ContentSyncTest, OfflineFirstRunWaitsBehindTheInternetPopupUntilANetworkIsFound) {
    testsupport::LoopbackServer server;
    Serve(server);
    settings.offline = true;
    // The set-up has already launched with the earlier settings, so a new launch is needed to
    // begin offline.
    Relaunch();
    UseHosts({server.Url("")});
    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    ASSERT_TRUE(Press("ContinueButton"));

    EXPECT_TRUE(HasTranscript("template internet-needed-popup"));
    EXPECT_TRUE(IsShown("RetryButton"));
    EXPECT_FALSE(IsShown("Panel/CloseButton")) << "the set-up's popup has no close button";
    StepSeconds(4);
    ASSERT_TRUE(Press("RetryButton"));
    StepFrames(1);
    EXPECT_NE(InternetNeededPopupHandler::internetNeededPopupUI(), nullptr) << "still offline";
    // While the popup is up, neither the waiting nor the retry sends a request.
    EXPECT_EQ(server.RequestCount(), 0u);

    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nothing is pressed here. The popup notices the network by itself within 3.1 s, closes and
    // lets the waiting sync go on.
    StepSeconds(3.1);
    EXPECT_EQ(InternetNeededPopupHandler::internetNeededPopupUI(), nullptr);
    EXPECT_TRUE(IsShown("SyncingPopup"));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(MosasaurusIntro(), kGermanIntro);
}

TEST_F(ContentSyncTest, BackAfterAFailureEndsTheSyncAndTheCallerGoesBackToTheLastLanguage) {
    testsupport::LoopbackServer dead;
    const std::string deadRoot = dead.Url("");
    dead.Stop();
    // The one host is dead, so the sync has to fail and the turn has no live host to move to.
    UseHosts({deadRoot});
    const std::string englishIntro = MosasaurusIntro();
    ASSERT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);

    // The settings' language change: switch first, sync with a back button, go back on back.
    SwitchTo(DinoLanguages::German);
    engine::GameObject* listener = testing_support::NewListenerOwner();
    ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(listener, [](bool a_bSuccess, bool a_bBack) {
        // Acts on back alone; a success or a plain failure leaves the language as it is.
        // LastLanguage is still English at this point, because the switch to German stored it.
        if (!a_bSuccess && a_bBack) SwitchTo(GameConfig::GameConfigData()->LastLanguage);
    });
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, true);
    EXPECT_TRUE(IsShown("BackButton"));
    ASSERT_TRUE(Press("ContinueButton"));
    // The button is hidden while the download runs and returns with the failure.
    EXPECT_FALSE(IsShown("BackButton"));
    ASSERT_TRUE(StepUntil([] { return IsShown("FailIcon"); }, 300));
    ASSERT_TRUE(IsShown("BackButton"));

    ASSERT_TRUE(Press("BackButton"));
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_TRUE(screenGoneBeforeEvent);
    EXPECT_EQ(ZentorDinoSyncHandler::SyncUI(), nullptr);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);
    // Going back is a language switch too, so it stores German as the last language.
    EXPECT_EQ(GameConfig::GameConfigData()->LastLanguage, DinoLanguages::German);
    EXPECT_EQ(LanguageManager::GetUIContentFromKey("sync_title"), "Download dinosaur content");
    EXPECT_EQ(MosasaurusIntro(), englishIntro);
    EXPECT_EQ(AssetBundleManager::Instance()->LoadAsset("aud_main_home"), nullptr);
    // Longer than the pause of up to 10.2 s that a stalled download may take before it reports, so
    // a late event from this sync would show up here.
    StepSeconds(12);
    EXPECT_EQ(outcomes.size(), 1u) << "nothing is left running after back";
}

TEST_F(ContentSyncTest, EnglishSyncsWithoutAScreen) {
    testsupport::LoopbackServer server;
    Serve(server);
    UseHosts({server.Url("")});
    // Although the screen is asked for, with a back button, English goes straight to the sync.
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::English, true);
    EXPECT_EQ(ZentorDinoSyncHandler::SyncUI(), nullptr);
    ASSERT_TRUE(WaitForOutcome(30));
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // English has no bundle to fetch, so the sync ends after the manifest.
    EXPECT_EQ(Paths(server), (std::vector<std::string>{"GET " + kManifestPath}));
    EXPECT_FALSE(HasTranscript("template dino-sync-ui"));
}

TEST_F(ContentSyncTest, TheBallBouncesInTurnAndTheEndWaitsForTheBounce) {
    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    ZentorDinoSyncUI* screen = ZentorDinoSyncHandler::SyncUI();
    ASSERT_NE(screen, nullptr);
    StepFrames(2);
    EXPECT_EQ(DinoAnimation(), "dino_idle_without_ball");
    // The view is switched by hand and the continue button isn't pressed, so no download runs. The
    // call to AfterDownloadComplete further down plays the part of its end.
    screen->ShowSyncingView();
    StepFrames(2);
    EXPECT_EQ(DinoAnimation(), "dino_idle_with_ball");

    // The button can't be pressed during a bounce, so its return marks the end of one. The lambda
    // holds a plain pointer and is used only while this screen is up.
    auto ballReady = [screen] { return screen->footballButton.Get()->Interactable(); };
    std::vector<std::string> bounces;
    // Five presses over four animations show the wrap: the fifth plays the first one again.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Press("FootballButton"));
        bounces.push_back(DinoAnimation());
        EXPECT_FALSE(ballReady());
        ASSERT_TRUE(StepUntil(ballReady, 200));
    }
    EXPECT_EQ(bounces, (std::vector<std::string>{"01_bouncing", "02_bouncing", "03_bouncing", "04_bouncing", "01_bouncing"}));
    StepFrames(1);
    EXPECT_EQ(DinoAnimation(), "01_idle");

    // The sixth press plays the second bounce, so the end that belongs to it is 02_end.
    ASSERT_TRUE(Press("FootballButton"));
    screen->AfterDownloadComplete(true);
    EXPECT_EQ(TextOf("SyncingPopup/Title"), "Alles fertig!");
    StepFrames(3);
    EXPECT_EQ(DinoAnimation(), "02_bouncing") << "the success waits for the bounce";
    ASSERT_TRUE(StepUntil([] { return DinoAnimation() == "02_end"; }, 200));
    // The end animation has started but the event hasn't been sent; it follows later.
    EXPECT_TRUE(outcomes.empty());
    ASSERT_TRUE(WaitForOutcome(200));
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));

    // Without a bounce the end is the fourth one.
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    // The first screen has closed by now, so the new one is fetched from the handler and the old
    // pointer isn't used again.
    ZentorDinoSyncHandler::SyncUI()->ShowSyncingView();
    ZentorDinoSyncHandler::SyncUI()->AfterDownloadComplete(true);
    ASSERT_TRUE(StepUntil([] { return DinoAnimation() == "04_end"; }, 10));
}

TEST_F(ContentSyncTest, ABundleWithoutProgressFor15SecondsIsAbortedAndReportedAfterThePause) {
    auto transport = std::make_unique<engine::FakeWebTransport>();
    engine::FakeWebTransport* fake = transport.get();
    engine::WebRequest::SetTransport(std::move(transport));
    fake->Respond(engine::WebMethod::Get, kManifestPath, 200, Packed().files.at("Android"));
    // The manifest arrives as usual and the bundle request never makes progress, so the time limit
    // is the one thing that can end it.
    fake->Stall(engine::WebMethod::Get, kBundlePath);
    // The fake transport answers by method and path, so nothing connects to this address.
    UseHosts({"http://127.0.0.1:9"});

    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    ASSERT_TRUE(Press("ContinueButton"));
    ASSERT_TRUE(StepUntil([this] { return HasLog(LogLevel::Warning, "Request timed out"); }, 900));
    // Compared with 15 s directly, because the clock begins near zero for the test. The upper
    // bound leaves one second for the steps before the stall.
    const double abortedAt = engine::Time::TimeAsDouble();
    EXPECT_GT(abortedAt, 15.0);
    EXPECT_LT(abortedAt, 16.0);
    // The abort and the failed load are two events: the sync waits between them, and the pause
    // measured below lies between 5 and 10.2 s.
    EXPECT_FALSE(HasLog(LogLevel::Warning, kFailedLoad));

    ASSERT_TRUE(StepUntil([this] { return HasLog(LogLevel::Warning, kFailedLoad); }, 600));
    const double pause = engine::Time::TimeAsDouble() - abortedAt;
    EXPECT_GE(pause, 5.0);
    EXPECT_LE(pause, 10.2);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Failed to download AssetBundle - from url : --hidden--, error : aborted"));
    EXPECT_TRUE(GermanRecord()->IsFailed);
    EXPECT_TRUE(IsShown("FailIcon"));
}

TEST_F(ContentSyncTest, ASilentBundleHostIsAbortedAfter15SecondsOfFramesAndFramesKeepRunning) {
    // Frames pace themselves while the host is silent; a short bound keeps 15 s of them quick.
    settings.frameWaitBoundSeconds = 0.004;
    // The frame setting is changed before this launch, so the new run uses it.
    Relaunch();
    testsupport::LoopbackServer server;
    Serve(server);
    const std::string bundle = Packed().files.at(kGermanBundle);
    testsupport::LoopbackAnswer halfThenSilent(200, bundle, "application/octet-stream");
    // The connection stays open after the first half, so the stall shows neither as an error nor
    // as an end of the data.
    halfThenSilent.silentAfterBytes = bundle.size() / 2;
    server.Answer("GET", kBundlePath, halfThenSilent);
    UseHosts({server.Url("")});

    SwitchTo(DinoLanguages::German);
    ZentorDinoSyncHandler::ShowZentorSyncUI(DinoLanguages::German, false);
    ASSERT_TRUE(Press("ContinueButton"));
    const double pressedAt = engine::Time::TimeAsDouble();
    float progress = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            auto* screen = ZentorDinoSyncHandler::SyncUI();
            auto* slider = screen != nullptr ? screen->progressSlider.Get() : nullptr;
            // Keeps the highest value seen, so it is still known if the slider falls back or the
            // screen goes away. The null checks cover steps without a screen.
            if (slider != nullptr) progress = std::max(progress, slider->Value());
            return HasLog(LogLevel::Warning, "Request timed out");
        },
        900));
    const double stalledFor = engine::Time::TimeAsDouble() - pressedAt;
    EXPECT_GT(stalledFor, 15.0);
    // Measured from the press, so it also includes the manifest and the first half of the bundle;
    // hence the 1.5 s of room above the limit.
    EXPECT_LT(stalledFor, 16.5);
    // Half the bytes were sent; 0.4 leaves some room below 0.5.
    EXPECT_GT(progress, 0.4f) << "the first half arrived before the host fell silent";

    ASSERT_TRUE(StepUntil([this] { return HasLog(LogLevel::Warning, kFailedLoad); }, 600));
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Failed to download AssetBundle - from url : --hidden--, error : aborted"));
    EXPECT_TRUE(HasTranscript("web failed " + kBundlePath + " aborted"));
    EXPECT_TRUE(GermanRecord()->IsFailed);
    // The half that did arrive must not end up in the cache.
    EXPECT_TRUE(engine::BundleCache().CachedVersions(kGermanBundle).empty());
    EXPECT_TRUE(IsShown("FailIcon"));
}

TEST_F(ContentSyncTest, ABundleThatKeepsArrivingIsNeverCutOff) {
    auto transport = std::make_unique<engine::FakeWebTransport>();
    engine::FakeWebTransport* fake = transport.get();
    engine::WebRequest::SetTransport(std::move(transport));
    fake->Respond(engine::WebMethod::Get, kManifestPath, 200, Packed().files.at("Android"));
    // Progress every frame for 75 s: well past any limit on the whole transfer.
    const int frames = 75 * 30;
    fake->Respond(engine::WebMethod::Get, kBundlePath, 200, Packed().files.at(kGermanBundle), frames);
    UseHosts({"http://127.0.0.1:9"});

    SyncGermanOnScreen();

    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // Shows that the transfer really took its full length and didn't finish at once.
    EXPECT_GT(engine::Time::TimeAsDouble(), 75.0);
    // The 15 s limit counts from the last progress, not from the start, so a transfer five times
    // as long passes.
    EXPECT_FALSE(HasLog(LogLevel::Warning, "Request timed out"));
    EXPECT_TRUE(HasTranscript("web done " + kBundlePath + " 200"));
    EXPECT_EQ(MosasaurusIntro(), kGermanIntro);
}

}  // namespace
