/*
 * Shared base for the globe scanning tests. A test boots the app, builds the scan scene and, where
 * modes matter, a controller with stub states; each builder fills the raw pointers that the
 * helpers then use. Target creation and the found and lost helpers ask for something and then step
 * one frame, because the result shows up in a later step and not in the call. BootApp comes before
 * the builders, and BuildScanScene before anything that touches the registry, creator or targets.
 */
#pragma once

#include "core/AudioManager.h"
#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "core/DinoState.h"
#include "core/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/tracking/HeadlessTracking.h"
#include "engine/tracking/ImageTracker.h"
#include "engine/tracking/TrackingKit.h"
#include "globe/ARManager.h"
#include "globe/DinoImageTargetController.h"
#include "globe/DinoTargetCreator.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// A mode state that only records that it is current.
class ScanStubState : public Zentor::Dino::DinoState {
public:
    explicit ScanStubState(Zentor::Dino::DinoGameStates a_eState) { GameState = a_eState; }
    void OnStateChanged(Zentor::Dino::DinoGameStates, Zentor::Dino::DinoGameStates) override {}
};

// A booted app with a scan scene built in code: a main camera looking along +Z from the
// origin, the kit's tracker, the target creator and the registry.
class GlobeScanFixture : public testing_support::AppFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and settings are changed before Boot. A derived fixture or
        // test that needs other screen or content settings does the same and calls BootApp itself
        // afterwards, which is why SetUp does not boot.
        AppFixture::SetUp();
        settings.analyticsReadyFrame = 0;
    }

    void BootApp() {
        Boot();
    }

    // The references between tracker, creator and registry, and the load flag, are set before
    // EndBuild, while the scene is still under construction. Models stay off by default so that
    // tests about tracking need no dinosaur records.
    void BuildScanScene(bool a_bLoadModels = false) {
        using namespace engine;
        World::BeginBuild();
        GameObject* cameraObject = GameObject::Create("ARCamera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        tracker = GameObject::Create("ImageTracker")->AddComponent<ImageTracker>();
        creator = GameObject::Create("DinoTargetCreator")->AddComponent<Zentor::Dino::DinoTargetCreator>();
        creator->m_refImageTracker = Ref<ImageTracker>(tracker);
        registry = GameObject::Create("ARManager")->AddComponent<Zentor::ARManager>();
        registry->m_refDinoTargetCreator = Ref<AbsTargetCreator>(creator);
        registry->m_bLoadARModelsWhenTracked = a_bLoadModels;
        World::EndBuild();
    }

    // Sound and a game controller whose states do nothing but be current.
    void BuildController(std::vector<Zentor::Dino::DinoGameStates> a_lstStates) {
        using namespace engine;
        World::BeginBuild();
        GameObject* audioRoot = GameObject::Create("AudioManager");
        voiceOver = GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* music = GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<AudioSource>();
        auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
        audio->m_bgAudioSource = Ref<AudioSource>(music);
        audio->m_voiceOverAudioSource = Ref<AudioSource>(voiceOver);
        GameObject* root = GameObject::Create("DinoGameController");
        controller = root->AddComponent<Zentor::Dino::DinoGameController>();
        controller->showARWarningAlways = false;
        for (Zentor::Dino::DinoGameStates state : a_lstStates) {
            auto* stub = GameObject::Create(ToString(state), root->GetTransform())->AddComponent<ScanStubState>(state);
            controller->m_lstStates.emplace_back(stub);
        }
        World::EndBuild();
        StepFrames(1);
    }

    void SetStoredGlobe(int a_iValue) { engine::Prefs::SetInt(Zentor::Dino::DinoMiscConstants::WhichMarkerToUsePrefKey, a_iValue); }

    // The explore targets, made at the end of the frame they are requested in.
    std::vector<Zentor::Dino::DinoImageTargetController*> CreateExploreTargets() {
        // The request only queues the work, so without the step the list would still be empty
        // here.
        registry->RequestCreateExploreMarkers();
        StepFrames(1);
        return Live(creator->m_lstExploreMarkers);
    }

    static std::vector<Zentor::Dino::DinoImageTargetController*> Live(
        const std::vector<engine::Ref<Zentor::Dino::DinoImageTargetController>>& a_lstRefs) {
        std::vector<Zentor::Dino::DinoImageTargetController*> live;
        // Skips references whose target is gone, so callers get no null pointers. The result can
        // be shorter than the input but keeps its order.
        for (const auto& ref : a_lstRefs) {
            if (auto* target = ref.Get()) live.push_back(target);
        }
        return live;
    }

    // Matches the full name, variant suffix included: "dinowater_2_New" and "dinowater_2" are two
    // targets. An unknown name fails the test without stopping it, and the null returned then
    // reaches the caller.
    Zentor::Dino::DinoImageTargetController* Target(const std::string& a_strName) {
        for (auto* target : Live(creator->m_lstExploreMarkers)) {
            if (target->TargetName() == a_strName) return target;
        }
        ADD_FAILURE() << "no target " << a_strName;
        return nullptr;
    }

    // Reported in the next frame's platform step.
    void Found(Zentor::Dino::DinoImageTargetController* a_refTarget) {
        // Inject returns false for a target that cannot be reported, such as one without a
        // picture, so this expectation also guards against finding the wrong kind of target.
        EXPECT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Found, a_refTarget));
        StepFrames(1);
    }
    // Same as Found, but with a chosen world position, for tests that measure the distance from
    // the screen centre.
    void FoundAt(Zentor::Dino::DinoImageTargetController* a_refTarget, engine::Vector3 a_vWorld) {
        EXPECT_TRUE(engine::HeadlessTracking::Device().InjectPose(a_refTarget, a_vWorld, engine::Quaternion::Identity()));
        StepFrames(1);
    }
    void Lost(Zentor::Dino::DinoImageTargetController* a_refTarget) {
        EXPECT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Lost, a_refTarget));
        StepFrames(1);
    }

    static bool Holds(const std::vector<engine::Ref<Zentor::ARManager::Target>>& a_lstRefs,
                      const Zentor::ARManager::Target* a_refTarget) {
        // Compares identity, not names, since two targets may share a name. Pass a live target: a
        // null would match a reference that has gone dead.
        return std::any_of(a_lstRefs.begin(), a_lstRefs.end(), [&](const auto& r) { return r.Get() == a_refTarget; });
    }

    size_t CountTranscript(const std::string& a_strLine) const {
        // Whole lines have to match, so volume and loop are part of what is counted.
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }

    // Plain pointers that own nothing. They stay null until the matching builder has run, and a
    // test that destroys one of these objects must not use its pointer again.
    engine::Camera* camera = nullptr;
    engine::ImageTracker* tracker = nullptr;
    Zentor::Dino::DinoTargetCreator* creator = nullptr;
    Zentor::ARManager* registry = nullptr;
    Zentor::Dino::DinoGameController* controller = nullptr;
    engine::AudioSource* voiceOver = nullptr;
};
