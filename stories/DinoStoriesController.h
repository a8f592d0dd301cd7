#pragma once

#include "core/DinoState.h"
#include "core/DinoStoryModeAnalytics.h"
#include "core/DinoStoryModeDeepDiveAnalytics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneOperation.h"
#include "stories/AROverlayType.h"

#include <map>
#include <string>

namespace Zentor::Dino {

// The DinoStories mode state of the base scene: it loads the story scene over the base
// scene, runs the app at 120 frames a second while the mode lasts, hands the find step its
// dinosaur and takes its result back, and keeps the mode's two analytics records, sent when
// the app goes to the background.
class DinoStoriesController : public DinoState {
public:
    static void Describe(engine::TypeBuilder<DinoStoriesController>& type);

    static inline const std::string DINO_STORIES_SCENE_NAME = "DinoStory";
    static inline const std::string DINO_STORIES_AR_SCENE_NAME = "DinoStoryAR";
    static constexpr int STORY_FRAME_RATE = 120;
    static constexpr int APP_FRAME_RATE = 30;

    // Set when its object wakes.
    static inline engine::Ref<DinoStoriesController> Instance;

    // The dinosaur the find step looks for; emptied when it is found.
    std::string DinoToFindInAR;
    // The story scene has started once in this run (the introduction voice-over).
    bool LoadedStoryOnce = false;
    int ActionIDToPlayAfterAR = 0;
    AROverlayType OverlayTypeToShow = AROverlayType::ClockAROverlay;
    // Both collect across visits until a pause sends them.
    DinoStoryModeAnalytics StoryModeAnalytics;
    DinoStoryModeDeepDiveAnalytics StoryModeDeepDiveAnalytics;

    DinoStoriesController();

    void Awake() override;

    void OnEnter() override;
    void OnExit() override;
    void OnStateChanged(DinoGameStates a_ePrevious, DinoGameStates a_eCurrent) override;
    void OnAppPaused(bool a_bPause) override;
    void SendAnalytics() override;

    // Loads the find scene over the story, then makes it the active scene.
    engine::Routine LoadARScene();
    void SwitchToAR();
    void OnMarkerFoundInAR(const std::string& a_strMarkerName);
    void OnBackClickedInARScene();

private:
    engine::Routine LoadScene(std::string a_strSceneName);
    void UnloadScene(const std::string& a_strSceneName);
};

}  // namespace Zentor::Dino
