/*
 * Boots a headless app for tests of the content sync, with real packed bundles to hand out and a
 * record of how each sync ended. SetUp ends in Relaunch, which a test can call again to start the
 * app anew. For a download, Serve puts the packed files on a local server, UseHosts points the app
 * at it, SwitchTo sets the language, and WaitForOutcome steps frames until the completion listener
 * has stored a result. The other helpers read or press what is on screen.
 */
#pragma once

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/runtime/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "services/AssetBundleManager.h"
#include "services/ContentBundlePacker.h"
#include "services/InternetNeededPopupHandler.h"
#include "services/RemoteHostConfig.h"
#include "services/ZentorDinoSyncHandler.h"
#include "services/ZentorDinoSyncUI.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ListenerOwner.h"
#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The headless app with the sync screen's types, an event system and a sound service, the
// real German bundle sources packed once, and the sync's outcomes recorded.
class SyncFixture : public testing_support::AppFixture {
protected:
    static constexpr const char* kGermanBundle = "german_dino_zentor_01";

    void SetUp() override {
        AppFixture::SetUp();
        settings.analyticsReadyFrame = 0;
        Relaunch();
    }

    // A launch of the same install: the stored preferences and the cache stay.
    void Relaunch() {
        Boot();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::World::BeginBuild();
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        auto* manager = audio->AddComponent<Zentor::AudioManager>();
        manager->m_voiceOverAudioSource = engine::Ref<engine::AudioSource>(
            engine::GameObject::Create("VoiceOver", audio->GetTransform())->AddComponent<engine::AudioSource>());
        engine::World::EndBuild();
        Zentor::Dino::GameConfig::GameConfigData();
        outcomes.clear();
        // Runs inside the completion event. Asking for the sync screen at that moment shows
        // whether it was already gone when listeners heard the result, an order that could not be
        // told afterwards.
        auto onCompleted = [this](bool a_bSuccess, bool a_bBack) {
            outcomes.emplace_back(a_bSuccess, a_bBack);
            screenGoneBeforeEvent = Zentor::Dino::ZentorDinoSyncHandler::SyncUI() == nullptr;
        };
        Zentor::Dino::ZentorDinoSyncHandler::OnZentorDinoSyncCompleted.Subscribe(testing_support::NewListenerOwner(),
                                                                                 onCompleted);
        StepFrames(1);
    }

    // Quits the app as the platform does, storing what it holds.
    void Quit() { engine::Platform::Shutdown(); }

    // Packed on first use and then shared by the tests of the process, because a function-local
    // static is set up once. If packing fails, the first caller alone reports it and later ones
    // get the same empty content.
    static const Zentor::Dino::ContentBundlePacker::PackedContent& Packed() {
        static const auto packed = [] {
            std::string error;
            auto content = Zentor::Dino::ContentBundlePacker::PackLanguages(
                std::filesystem::path(DINOGLOBE_CONTENT_DIR) / "bundles", &error);
            EXPECT_TRUE(content.has_value()) << error;
            return content.value_or(Zentor::Dino::ContentBundlePacker::PackedContent{});
        }();
        return packed;
    }
    // Empty when the manifest has no such entry, so a comparison with a real digest fails instead
    // of a null pointer being read.
    static std::string GermanDigest() {
        const auto* entry = Packed().manifest.Find(kGermanBundle);
        return entry != nullptr ? entry->digest : std::string();
    }

    // The packed content as a static host serves it under "/Android/".
    static void Serve(testsupport::LoopbackServer& a_refServer) {
        for (const auto& [name, bytes] : Packed().files) {
            a_refServer.Answer("GET", "/Android/" + name, testsupport::LoopbackAnswer(200, bytes, "application/octet-stream"));
        }
    }

    // Unversioned host entries, each standing for the folder that holds "Android/".
    static void UseHosts(const std::vector<std::string>& a_lstRoots) {
        // A slash is added to each root, so pass roots without one. The hosts keep the order of
        // the list.
        std::vector<Zentor::Dino::RemoteHostConfig> hosts;
        for (const std::string& root : a_lstRoots) {
            Zentor::Dino::RemoteHostConfig host;
            host.Name = "test";
            host.URL = root + "/";
            hosts.push_back(host);
        }
        Zentor::Dino::AssetBundleManager::SetContentHosts(std::move(hosts));
    }

    // What the settings' language change does before it syncs.
    static void SwitchTo(Zentor::Dino::DinoLanguages a_eLanguage) {
        // The config changes first, then the language manager, then the texts. No sync starts
        // here; the test has to start it.
        Zentor::Dino::GameConfig::UdpateCurrentLanguage(a_eLanguage);
        Zentor::Dino::LanguageManager::SetCurrentLanguage(a_eLanguage);
        Zentor::Dino::LanguageManager::UpdateUIContent(a_eLanguage);
    }

    // The first German record, or null when there is none. The pointer leads into the list the
    // config handed out, so fetch it again after a relaunch instead of keeping it.
    static Zentor::Dino::AssetBundleData* GermanRecord() {
        auto* records =
            Zentor::Dino::GameConfig::GameConfigData()->GetAssetBundleDataForLang(Zentor::Dino::DinoLanguages::German);
        return records != nullptr && !records->empty() ? &records->front() : nullptr;
    }

    // Null for no match and also for several, so TextOf and Press treat a name that is shown twice
    // as not found, while IsShown is true for it.
    static engine::GameObject* FindOne(const std::string& a_strName) {
        auto matches = engine::UiQuery::FindVisible(a_strName);
        return matches.size() == 1 ? matches[0] : nullptr;
    }
    static bool IsShown(const std::string& a_strName) { return !engine::UiQuery::FindVisible(a_strName).empty(); }
    static std::string TextOf(const std::string& a_strName) {
        engine::GameObject* found = FindOne(a_strName);
        auto* text = found != nullptr ? found->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    static bool Press(const std::string& a_strName) {
        engine::GameObject* found = FindOne(a_strName);
        auto* button = found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr || !button->Press()) {
            ADD_FAILURE() << "'" << a_strName << "' cannot be pressed";
            return false;
        }
        return true;
    }
    // The animation on the sync dinosaur's track 0.
    static std::string DinoAnimation() {
        auto* screen = Zentor::Dino::ZentorDinoSyncHandler::SyncUI();
        auto* dino = screen != nullptr ? screen->dinoAnimation.Get() : nullptr;
        if (dino == nullptr || dino->AnimationState() == nullptr) return "<none>";
        auto entry = dino->AnimationState()->GetCurrent(0);
        return entry != nullptr ? entry->AnimationName() : "<empty>";
    }

    size_t CountLogs(engine::LogLevel a_eLevel, const std::string& a_strText) const {
        return static_cast<size_t>(std::count_if(logLines.begin(), logLines.end(), [&](const auto& line) {
            return line.level == a_eLevel && line.text == a_strText;
        }));
    }
    size_t CountTranscriptPrefix(const std::string& a_strPrefix) const {
        return static_cast<size_t>(std::count_if(transcript.begin(), transcript.end(),
                                                 [&](const std::string& line) { return line.rfind(a_strPrefix, 0) == 0; }));
    }

    // An outcome from an earlier sync already meets the condition, so clear the list before
    // waiting for a second one. False means the frames ran out.
    bool WaitForOutcome(int a_iMaxFrames = 3000) {
        return StepUntil([this] { return !outcomes.empty(); }, a_iMaxFrames);
    }

    // One pair per completion, in order: success first, then whether Back ended the sync. Relaunch
    // empties the list.
    std::vector<std::pair<bool, bool>> outcomes;
    // Overwritten at each completion, so it speaks for the latest one.
    bool screenGoneBeforeEvent = false;
};
