#pragma once

#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "core/DinoState.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "globe/DinoTextToHash.h"
#include "services/DinoLoginHandler.h"
#include "stories/DinoStoriesController.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStoryPlayUIView.h"
#include "stories/DinoStoryView.h"
#include "stories/SceneActionData.h"
#include "stories/SceneActionView.h"
#include "stories/StoryInteractionHandler.h"
#include "stories/DinoStorySelectionUIView.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MemoryFiles.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Story content the built-in stories do not have: a picture with known animation lengths and
// nodes for interaction objects, clips of known lengths and their story texts.
class StoryTestResources : public testing_support::MemoryFiles {
public:
    StoryTestResources() : MemoryFiles("story test resources") {}

    void Clip(const std::string& a_strPath, float a_fLength) {
        const std::string name = a_strPath.substr(a_strPath.rfind('/') + 1);
        files[a_strPath + ".clip.json"] =
            "{\"name\": \"" + name + "\", \"length\": " + std::to_string(a_fLength) + "}";
    }
};

// Records what the scene view asks of a handler, and reports when a test says so. Moves its
// object to its start or target node as the drag kinds do.
class TestInteractionHandler : public Zentor::Dino::StoryInteractionHandler {
public:
    struct Switch {
        bool enable;
        bool showHighlight;
        bool byView;
    };
    int initCount = 0;
    std::vector<Switch> switches;
    std::vector<bool> highlights;
    bool allReached = true;
    int reachedNextActionId = -1;

    void Init(Zentor::Dino::InteractionHandlerSetup a_refSetup) override {
        ++initCount;
        StoryInteractionHandler::Init(std::move(a_refSetup));
    }
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, Zentor::Dino::SceneActionView* a_refView) override {
        switches.push_back({a_bEnable, a_bShowHighlight, a_refView != nullptr});
        StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refView);
    }
    void ResetToStart(bool a_bAlways) override {
        const auto* drag = dynamic_cast<const Zentor::Dino::DraggableObjData*>(Record());
        const bool reset = a_bAlways || (drag != nullptr && drag->ResetPositonAfterInteraction);
        if (engine::Transform* start = Setup().startNode.Get(); reset && start != nullptr) {
            GetTransform()->SetPosition(start->Position());
        }
    }
    void SetToEndPosition() override {
        if (engine::Transform* end = Setup().endNode.Get()) GetTransform()->SetPosition(end->Position());
    }
    void ShowHighlight(bool a_bShow) override { highlights.push_back(a_bShow && IsInteractable()); }
    bool AllEndPositionReached() const override { return allReached; }
    int ReachedNextActionId() const override { return reachedNextActionId; }

    const Zentor::Dino::InteractionHandlerSetup& Given() const { return Setup(); }
};

// A booted app with the English tables, a base scene built in code (sound, the event system,
// the game controller with the stories state beside a stub home state) and the story scene
// entered through the stories state. Scenes made in code are kept by the fixture.
class StoryFixture : public testing_support::AppFixture {
protected:
    class StubState : public Zentor::Dino::DinoState {
    public:
        StubState() { GameState = Zentor::Dino::DinoGameStates::Homescreen; }
        void OnStateChanged(Zentor::Dino::DinoGameStates, Zentor::Dino::DinoGameStates) override {}
    };

    static inline const std::string TEST_PICTURE = "test-picture";
    static inline const std::string OTHER_PICTURE = "test-picture-other";

    void SetUp() override;
    void TearDown() override;

    // A run of the app: the tables loaded, the test resources added.
    void BootApp();
    void BuildBase();
    // The stories mode entered and its scene started.
    void EnterStories();
    void StartApp() {
        BootApp();
        BuildBase();
        EnterStories();
    }

    // Records made in code.
    static Zentor::Dino::ActionData Action(int a_iId, Zentor::Dino::SceneAction a_eKind, int a_iNext,
                                           const std::string& a_strStart = "", const std::string& a_strIdle = "",
                                           const std::string& a_strVoiceOver = "");
    std::shared_ptr<Zentor::Dino::SceneActionData> Scene(int a_iSceneIndex, std::vector<Zentor::Dino::ActionData> a_lstActions,
                                                         const std::string& a_strPicture = TEST_PICTURE);
    // Starts a story at the scene, without the loading screen.
    void PlayStory(const std::shared_ptr<Zentor::Dino::SceneActionData>& a_refFirstScene);

    Zentor::Dino::DinoStoryView* View() const;
    Zentor::Dino::DinoStoryManager* Manager() const { return Zentor::Dino::DinoStoryManager::Instance.Get(); }
    Zentor::Dino::DinoStoryPlayUIView* PlayScreen() const;
    Zentor::Dino::SceneActionView* SceneView() const;
    engine::GameObject* Picture() const;
    engine::skeletal::SkeletonAnimation* PictureSkeleton() const;
    TestInteractionHandler* HandlerOn(const std::string& a_strNode) const;
    // The subtitle text shown, or "<hidden>".
    std::string Subtitle() const;
    bool NextButtonShown() const;
    // Steps until the view plays the action; fails the test instead of hanging.
    bool StepUntilAction(int a_iActionId, int a_iMaxFrames = 6000);
    bool PressButton(const std::string& a_strName);
    static double Now() { return engine::Time::TimeAsDouble(); }

    std::shared_ptr<StoryTestResources> resources;
    std::vector<std::shared_ptr<Zentor::Dino::SceneActionData>> scenes;
    Zentor::Dino::DinoGameController* controller = nullptr;
    Zentor::Dino::DinoStoriesController* storiesState = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* voiceOver = nullptr;
    engine::AudioSource* backgroundEffect = nullptr;
};
