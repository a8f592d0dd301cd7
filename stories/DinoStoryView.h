#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "stories/InPlayActionData.h"
#include "stories/InteractionType.h"
#include "stories/PopupType.h"
#include "stories/SceneActionDataRef.h"
#include "stories/StoryLoadData.h"
#include "stories/StoryStats.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

class ScreenTransitionImageEffect;

namespace Zentor::Dino {

class DinoStoryController;
class DinoStoryModeAnalytics;
class DinoStoryPlayUIView;
class DinoStorySelectionUIView;
class InteractbleData;
class PopupsUIView;
class SceneActionData;
class SceneActionView;
struct ActionData;

// The story player and the flow around it in the story scene: it shows each scene's
// picture and plays its actions one after another (skeleton animation, narration with
// word-by-word subtitles, effects), decides what comes after each action, and chains the
// scenes; around that it owns the selection and play screens, the iris-shaped loading screen,
// the story popups, the countdown to the next story and the story's statistics and records.
class DinoStoryView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStoryView>& type);

    static inline const std::string DINO_STORIES_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY =
        "DinoStoriesIntroAudioPlayedCounter";

    // Set in the scene.
    engine::Ref<engine::Transform> pictureHolder;
    float defaultAnimMixDuration = 0;
    // Splits a subtitle into sentences.
    std::string wordBreakerString = "~";
    engine::Ref<engine::Transform> storyUIParent;
    std::string storySelectionTemplateName;
    std::string storyPlayTemplateName;
    engine::Ref<PopupsUIView> popupsUIView;
    engine::Ref<ScreenTransitionImageEffect> screenTransition;
    engine::Ref<engine::CanvasGroup> storyLoadingCanvas;
    engine::Ref<engine::Image> storyLoadingStaticBGImage;
    engine::Ref<engine::Image> storyLoadingBGImage;
    // The iris: scale 1 is open, 0 closed.
    engine::Ref<engine::Transform> stroyLoadingMask;
    engine::Ref<engine::Image> storyLoadIconImage;
    engine::Ref<engine::Text> storyLoadText;
    float storyLoadDuration = 1;
    // The cut interaction's time meter.
    engine::Ref<engine::Slider> dinoMeterSlider;

    // Player state.
    engine::Ref<engine::GameObject> currPlayingObject;
    std::string MainResourceFileName;
    engine::Ref<SceneActionView> currSceneActionView;
    std::shared_ptr<SceneActionData> currSceneActionData;
    // A cut's result picks the scene after this one for this play only; the scene record is shared.
    std::optional<SceneActionDataRef> sceneBranch;
    // Into the actions of m_refActionScene, which it keeps.
    const ActionData* currActionData = nullptr;
    std::string CurrentBGMusicAudioFileName;
    std::string BGSFXFileName;
    std::string currentSFXFileName;
    // The remembered success action; -1 for none.
    int successActionId = -1;
    // The running subtitle, sentence by sentence.
    engine::RoutineHandle showWordsRoutine;
    std::vector<InPlayActionData> inPlayActionDatas;
    // The loading screen covers the story; actions wait for it to clear.
    bool isLoadingActive = false;
    engine::Ref<DinoStoryPlayUIView> storyPlayUIView;
    engine::Ref<DinoStorySelectionUIView> storySelectionUIView;

    // Session state.
    engine::RoutineHandle nextStoryTimeRoutine;
    std::optional<StoryLoadData> currStoryLoadData;
    StoryStats currentStoryStats;
    engine::Stopwatch m_refStoryStopWatch;

    int CurrSceneId() const;
    int CurrActionId() const;
    std::string CurrAnimation() const;
    const std::string& CurrSFXName() const { return currentSFXFileName; }

    void OnApplicationPause(bool a_bPaused) override;

    // The scene starts.
    void InitDinoStoryView(DinoStoryController* a_refController);

    // Player.
    void Play(const std::shared_ptr<SceneActionData>& a_refSceneActionData, int a_iActionId);
    void PlayAction(int a_iActionId);
    void PlaySceneActions(int a_iActionId);
    void OnCurrentActionOver(bool a_bClickOnNextButton, int a_iNextActionId);
    void OnCurrentSceneOver();
    void OnPlayerInteractionEnd(const InteractbleData& a_refInteractableObjData, InteractionType a_eInteractionType,
                                bool a_bSuccess, int a_iNextActionId);
    void PlayPostActionSequence(bool a_bIsInteractionEnd, int a_iNextActionId);
    void OnNextStartAR();
    void OnARSuccess(int a_iActionIDToPlayAfterAR);
    void PauseGameState(bool a_bDoPause, bool a_bResumeAudio);
    void AddInPlayActionData(InPlayActionData a_data);
    std::optional<InPlayActionData> GetLastInPlayActionData();
    void PlayInPlayActionData(const std::optional<InPlayActionData>& a_data);
    void StartSubtitleTextAnimation(const std::string& a_strText, float a_fAudioTime);

    // Interactions, one per kind.
    void OnNextStartDrag(bool a_bMultiple);
    void OnNextStartClick();
    void OnNextStartRotate();
    void OnNextStartSwipe();
    void OnNextStartDrawPath();
    void OnNextStartMove();
    void OnNextRunAndJump();
    void OnNextCutInteraction();

    // Session.
    void OnStorySelected(const StoryLoadData& a_refEntry);
    void ShowStorySelectionUI();
    void ShowStoryPlayUI();
    engine::Routine ShowLoadingPanel(bool a_bShow, std::optional<StoryLoadData> a_entry);
    engine::Routine StartLoadingStory(StoryLoadData a_entry);
    void FadeOutLoading();
    bool LoadingScreenUp() const;
    engine::Routine ChangeScale(engine::Ref<engine::Transform> a_refTransform, engine::Vector3 a_vStart,
                                engine::Vector3 a_vEnd, float a_fDuration);
    void SetLoadingPanel(bool a_bBlockRaycast, bool a_bShow);
    void OnStoryOver(bool a_bIsCompleted);
    engine::Routine LoadNextStory(bool a_bIsCompleted, bool a_bHasNextStory);
    void OnNewStoryStart();
    engine::Routine StartNextStroyTimer();
    void OnStartNewStoryConfirm();
    engine::Routine ShowNextStory(StoryLoadData a_entry);
    void OnStartNewStoryReject();

    // Play-screen buttons.
    void OnPauseStoryPlay();
    void OnStopStoryPlay();
    void OnSkipScenePlay();
    void OnReplayScene();
    void OnPlayPreviousScene();
    // Popup answers.
    void OnRestartStoryPlay();
    void OnContinueStoryPlay();
    void OnConfirmStopStoryPlay();
    void OnRejectStopStoryPlay();
    void OnConfirmSkipScene();
    engine::Routine OnSkipScene(int a_iNextActionId);
    void OnRejectSkipScene();

private:
    engine::Routine PlayActionData(const ActionData* a_refAction, int a_iSerial);
    engine::Routine PlayActionSFX(ActionData a_action);
    engine::Routine PlayCurrentSceneAction();
    engine::Routine ShowSentences(std::vector<std::string> a_lstSentences, float a_fTimePerWord);
    engine::Routine ShowWords(std::string a_strSentence, float a_fTimePerWord);
    engine::Routine ReleasePicture(engine::Ref<engine::GameObject> a_refPicture);
    engine::Routine FadeOutLoadingRoutine();

    // What every interaction start shares; false when nothing is playing.
    bool BeginInteraction();
    // The stories state's record, when the state exists.
    static DinoStoryModeAnalytics* StoryRecord();
    // Adds to the current story's (last) entry of a per-story count list.
    static void AddToCurrentStory(std::vector<int>& a_lstCounts, const char* a_strListName);
    // The story's first scene and a fresh story entry in the per-story lists.
    void StartStoryEntries();
    void SaveStats();
    bool IsSuperseded(int a_iSerial) const;
    void StartPlayingBGMusic(const std::string& a_strBGMusicAudioFileName);
    void HideSubtitle();
    static bool Loops(const std::string& a_strAnimationName);
    void DestroyPicture();

    engine::Ref<DinoStoryController> m_refController;
    // Keeps the scene whose action currActionData points into.
    std::shared_ptr<SceneActionData> m_refActionScene;
    // Counts started actions, so an action's routine knows when a later one took over.
    int m_iActionSerial = 0;
    // A story has been chosen and not yet ended.
    bool m_bStoryChosen = false;
    // Scenes just ended for want of a picture, to stop a chain of them that loops.
    std::vector<const SceneActionData*> m_lstPicturelessChain;
};

}  // namespace Zentor::Dino
