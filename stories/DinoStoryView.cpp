/*
 * Runs story mode: it shows the selection screen, loads a chosen story behind a loading screen,
 * plays its scenes action by action, and then offers the next story or returns to the selection.
 * Play sets up a scene, PlayAction starts one action, PlayActionData runs its animation, sound and
 * subtitle, and PlayCurrentSceneAction decides how the following action is reached. An action id
 * the scene lacks ends the scene, and the controller is told which scene comes next. These steps
 * are coroutines that can overlap, so m_iActionSerial tells the newest action from older ones
 * still waiting.
 */
#include "stories/DinoStoryView.h"

#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoGameController.h"
#include "core/DinoStoryModeAnalytics.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/Prefs.h"
#include "engine/text/FloatText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stories/DinoAdventureConstants.h"
#include "stories/DinoStoriesController.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStoryPlayUIView.h"
#include "stories/DinoStorySelectionUIView.h"
#include "stories/DinoStoryStatsData.h"
#include "stories/LoadStoryData.h"
#include "stories/PopupsUIView.h"
#include "stories/SceneActionData.h"
#include "stories/SceneActionView.h"
#include "stories/ScreenTransitionImageEffect.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zentor::Dino {
namespace {

constexpr float kSceneMusicVolume = 0.3f;
// The old picture stays on top this long while the new one is set up under it.
constexpr double kPictureReleaseDelay = 0.14;

// The result starts with one empty part, so it is never an empty list: "" gives one part, and "a
// b" with two spaces gives "a", "" and "b". The subtitle timing divides by this count and relies
// on its being at least 1.
std::vector<std::string> SplitKeepingEmpty(const std::string& a_strText, char a_cSeparator) {
    std::vector<std::string> parts(1);
    for (char c : a_strText) {
        if (c == a_cSeparator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

DinoStoryManager* Manager() { return DinoStoryManager::Instance.Get(); }
AudioManager* Audio() { return AudioManager::Instance.Get(); }

DinoSessionInfoAnalyticsData* SessionRecord() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->SessionInfoAnalytics() : nullptr;
}

void RequestUnloadUnusedAssets() {
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

void SetActive(engine::Component* a_refComponent, bool a_bActive) {
    if (a_refComponent != nullptr) a_refComponent->GetGameObject()->SetActive(a_bActive);
}

}  // namespace

// The registered names are strings of their own. Renaming a member leaves its string unchanged,
// and changing a string, even an oddly spelled one such as "stroyLoadingMask", changes the name
// that data must use.
void DinoStoryView::Describe(engine::TypeBuilder<DinoStoryView>& type) {
    type.Field("pictureHolder", &DinoStoryView::pictureHolder)
        .Field("defaultAnimMixDuration", &DinoStoryView::defaultAnimMixDuration)
        .Field("wordBreakerString", &DinoStoryView::wordBreakerString)
        .Field("storyUIParent", &DinoStoryView::storyUIParent)
        .Field("storySelectionTemplateName", &DinoStoryView::storySelectionTemplateName)
        .Field("storyPlayTemplateName", &DinoStoryView::storyPlayTemplateName)
        .Field("popupsUIView", &DinoStoryView::popupsUIView)
        .Field("screenTransition", &DinoStoryView::screenTransition)
        .Field("storyLoadingCanvas", &DinoStoryView::storyLoadingCanvas)
        .Field("storyLoadingStaticBGImage", &DinoStoryView::storyLoadingStaticBGImage)
        .Field("storyLoadingBGImage", &DinoStoryView::storyLoadingBGImage)
        .Field("stroyLoadingMask", &DinoStoryView::stroyLoadingMask)
        .Field("storyLoadIconImage", &DinoStoryView::storyLoadIconImage)
        .Field("storyLoadText", &DinoStoryView::storyLoadText)
        .Field("storyLoadDuration", &DinoStoryView::storyLoadDuration)
        .Field("dinoMeterSlider", &DinoStoryView::dinoMeterSlider)
        .Method("OnPauseStoryPlay", &DinoStoryView::OnPauseStoryPlay)
        .Method("OnStopStoryPlay", &DinoStoryView::OnStopStoryPlay)
        .Method("OnSkipScenePlay", &DinoStoryView::OnSkipScenePlay)
        .Method("OnReplayScene", &DinoStoryView::OnReplayScene)
        .Method("OnPlayPreviousScene", &DinoStoryView::OnPlayPreviousScene)
        .Method("OnRestartStoryPlay", &DinoStoryView::OnRestartStoryPlay)
        .Method("OnContinueStoryPlay", &DinoStoryView::OnContinueStoryPlay)
        .Method("OnConfirmStopStoryPlay", &DinoStoryView::OnConfirmStopStoryPlay)
        .Method("OnRejectStopStoryPlay", &DinoStoryView::OnRejectStopStoryPlay)
        .Method("OnConfirmSkipScene", &DinoStoryView::OnConfirmSkipScene)
        .Method("OnRejectSkipScene", &DinoStoryView::OnRejectSkipScene)
        .Method("OnStartNewStoryConfirm", &DinoStoryView::OnStartNewStoryConfirm)
        .Method("OnStartNewStoryReject", &DinoStoryView::OnStartNewStoryReject);
}

// Outside a scene this is -1, while CurrActionId below gives 0 when there is no action.
int DinoStoryView::CurrSceneId() const { return currSceneActionData != nullptr ? currSceneActionData->SceneIndex : -1; }

int DinoStoryView::CurrActionId() const { return currActionData != nullptr ? currActionData->ActionId : 0; }

std::string DinoStoryView::CurrAnimation() const {
    const SceneActionView* view = currSceneActionView.Get();
    return view != nullptr ? view->CurrentAnimation() : "";
}

// The pointer leads into the DinoStoriesController, not into this view, so the counts live as long
// as that object does. It is null while no such controller exists.
DinoStoryModeAnalytics* DinoStoryView::StoryRecord() {
    DinoStoriesController* state = DinoStoriesController::Instance.Get();
    return state != nullptr ? &state->StoryModeAnalytics : nullptr;
}

// The last element belongs to the story in play, because StartStoryEntries appends a zero for each
// story begun. Lists of 2 and 0 become 2 and 1. An empty list means that no story was entered, so
// the event is reported in the log and not counted.
void DinoStoryView::AddToCurrentStory(std::vector<int>& a_lstCounts, const char* a_strListName) {
    if (a_lstCounts.empty()) {
        engine::Debug::LogWarning(std::string("WWWWWWWWWW :: [DinoStoryView] : No story entry to count in ") +
                                  a_strListName);
        return;
    }
    a_lstCounts.back() += 1;
}

// The whole record is written after each change, so progress made before an abandoned story is
// kept. Before a story has been chosen there is no key and nothing is saved.
void DinoStoryView::SaveStats() {
    if (currStoryLoadData.has_value()) {
        DinoStoryStatsData::SaveStoryStatData(currStoryLoadData->storyPrefName, currentStoryStats);
    }
}

// ---------------------------------------------------------------------------------------------
// The scene starts.

void DinoStoryView::InitDinoStoryView(DinoStoryController* a_refController) {
    inPlayActionDatas.clear();
    // The panel is reset by hand and not through ShowLoadingPanel, which would run its closing
    // animation on a screen that was never opened.
    SetLoadingPanel(false, false);
    SetActive(dinoMeterSlider.Get(), false);
    if (engine::Transform* iris = stroyLoadingMask.Get()) iris->GetGameObject()->SetActive(false);
    SetActive(storyLoadingBGImage.Get(), false);
    SetActive(storyLoadingStaticBGImage.Get(), true);
    if (ScreenTransitionImageEffect* transition = screenTransition.Get()) transition->maskValue = 0;
    m_refController = engine::Ref<DinoStoryController>(a_refController);
    ShowStorySelectionUI();
    if (PopupsUIView* popups = popupsUIView.Get()) popups->InitPopusUIView(this);

    DinoStoriesController* state = DinoStoriesController::Instance.Get();
    // The introduction is tried once for as long as the DinoStoriesController lives, since
    // LoadedStoryOnce is stored there and outlasts this view.
    if (state == nullptr || !state->LoadedStoryOnce) {
        const int played = engine::Prefs::GetInt(DINO_STORIES_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, 0);
        // The stored counter starts at 0 and this test lets the values 0 to 4 through, so the clip
        // is played on five visits at most. The counter rises only when a clip was found.
        if (played <= 4) {
            if (auto clip = LanguageManager::GetVOAudioClip(DinoAdventureConstants::IntroAudioFileName, "", true)) {
                if (AudioManager* audio = Audio()) audio->PlayVoiceOverAudio(clip, 1, true);
                engine::Prefs::SetInt(DINO_STORIES_INTRO_AUDIO_PLAYED_COUNTER_PREF_KEY, played + 1);
            }
        }
        if (state != nullptr) state->LoadedStoryOnce = true;
    }
    if (engine::Text* text = storyLoadText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
}

// ---------------------------------------------------------------------------------------------
// Player: scenes and actions.

void DinoStoryView::Play(const std::shared_ptr<SceneActionData>& a_refSceneActionData, int a_iActionId) {
    // Starts a scene at the given action. The picture and music stay when the new scene names the
    // same ones, and are replaced when it does not. Everything timed that belongs to the scene
    // before is stopped first, so its late steps cannot act on the new one.
    if (a_refSceneActionData == nullptr) return;
    if (DinoStoryManager* manager = Manager()) manager->ResetMainCameraPos();

    // This also stops a loading animation that is still running, which can leave isLoadingActive
    // set. FadeOutLoading further down clears it, and until then PlayActionData holds the first
    // action back.
    StopAllCoroutines();
    if (AudioManager* audio = Audio()) {
        audio->StopVoiceOverAudio();
        audio->StopBGSFX();
    }
    currSceneActionData = a_refSceneActionData;
    // Both values were chosen during the scene before. A branch left over would override this
    // scene's own successor, and a remembered success action would make its first interaction be
    // skipped.
    sceneBranch.reset();
    successActionId = -1;
    ShowStoryPlayUI();

    // Two scenes in a row with the same picture name share one object, which is then only set up
    // again. A different name releases the old object and leaves the reference empty, and that is
    // the sign for the code below to build a new picture.
    if (engine::GameObject* picture = currPlayingObject.Get();
        picture != nullptr && MainResourceFileName != a_refSceneActionData->PictureFileName) {
        // Order 0 is given to the outgoing picture before the new one exists, so the two are not
        // left to compete for the same layer while both are present.
        SceneActionView::SetPictureSortingOrder(picture, 0);
        // Not a routine of this view: setting the next scene must not keep the old picture.
        engine::Destroy(picture, kPictureReleaseDelay);
        StartCoroutine(ReleasePicture(currPlayingObject));
        currPlayingObject.Reset();
        currSceneActionView.Reset();
    }

    // Music of the same name plays on without a restart. A scene that names no music also lets the
    // present music go on, because StartPlayingBGMusic returns on an empty name.
    if (a_refSceneActionData->BGMusicAudioFileName != CurrentBGMusicAudioFileName) {
        StartPlayingBGMusic(a_refSceneActionData->BGMusicAudioFileName);
    }
    // The background effect was stopped above. If its name were kept, PlayActionSFX would take an
    // equal name for a sound already running and would not start it again.
    BGSFXFileName.clear();

    if (!currPlayingObject.IsAlive()) {
        const std::string& name = a_refSceneActionData->PictureFileName;
        std::shared_ptr<engine::TemplateAsset> asset;
        if (name.empty()) {
            engine::Debug::LogWarning(fmt::format("WWWWWWWWWW :: [DinoStoryView/Play] : Picture name of scene {0} is empty",
                                                  a_refSceneActionData->SceneIndex));
        } else {
            asset = LoadStoryData::LoadPictureObject(name);
            if (asset == nullptr) {
                engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryView/Play] : No scene picture template " +
                                          LoadStoryData::PICTURE_FOLDER + name);
            }
        }
        engine::GameObject* picture = asset != nullptr ? engine::Instantiate(asset, pictureHolder.Get()) : nullptr;
        if (picture == nullptr) {
            // A chain of scenes without pictures that comes back to itself would never end.
            if (std::find(m_lstPicturelessChain.begin(), m_lstPicturelessChain.end(), a_refSceneActionData.get()) !=
                m_lstPicturelessChain.end()) {
                engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryView/Play] : The scenes without pictures loop, "
                                          "the story ends here");
                m_lstPicturelessChain.clear();
                OnStoryOver(false);
                return;
            }
            // A scene without a picture is skipped, and the chain remembers it. If A leads to B
            // and B back to A, the chain holds A and B when A turns up again, and the story is
            // ended as not completed. The first scene that does get a picture clears the chain.
            m_lstPicturelessChain.push_back(a_refSceneActionData.get());
            OnCurrentSceneOver();
            return;
        }
        currPlayingObject = engine::Ref<engine::GameObject>(picture);
        MainResourceFileName = name;
    }
    m_lstPicturelessChain.clear();

    engine::GameObject* picture = currPlayingObject.Get();
    SceneActionView* view = picture->GetComponent<SceneActionView>();
    // A picture template may bring its own SceneActionView with prepared settings; one is added
    // only where it is lacking.
    if (view == nullptr) view = picture->AddComponent<SceneActionView>();
    currSceneActionView = engine::Ref<SceneActionView>(view);
    view->SetupSceneView(a_refSceneActionData, this);

    // The fade is started before the action, because PlayActionData waits for as long as
    // isLoadingActive is set.
    FadeOutLoading();
    PlayAction(a_iActionId);
}

// Unused assets are asked to be unloaded only after the delay in which the old picture is
// destroyed, since until then it still uses them. Stopping this routine skips the request but does
// not save the picture, whose destruction was ordered separately.
engine::Routine DinoStoryView::ReleasePicture(engine::Ref<engine::GameObject> /*a_refPicture*/) {
    co_await engine::WaitForSeconds(static_cast<float>(kPictureReleaseDelay));
    RequestUnloadUnusedAssets();
}

void DinoStoryView::StartPlayingBGMusic(const std::string& a_strBGMusicAudioFileName) {
    if (a_strBGMusicAudioFileName.empty()) return;
    // A clip that cannot be loaded changes nothing: the music that is playing goes on, and the
    // name is not recorded, so a later scene naming the same clip tries again.
    auto clip = LoadStoryData::LoadStorySFXAudioClip(a_strBGMusicAudioFileName);
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("[{0}] : No SFX file found for bgMusicAudioFileName = {1}",
                                              "DinoStoryView/StartPlayingBGMusic", a_strBGMusicAudioFileName));
        return;
    }
    if (AudioManager* audio = Audio()) audio->PlayBGMusic(clip, kSceneMusicVolume);
    CurrentBGMusicAudioFileName = a_strBGMusicAudioFileName;
}

void DinoStoryView::HideSubtitle() {
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) play->SetDialoguePanelStatus(false, "");
}

void DinoStoryView::PlaySceneActions(int a_iActionId) { PlayAction(a_iActionId); }

void DinoStoryView::PlayAction(int a_iActionId) {
    // Each action begins with a bare screen. The skip button, subtitle and interaction button are
    // turned on again by whichever step needs them.
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) {
        play->ShowSkipButton(false);
        play->SetDialoguePanelStatus(false, "");
        play->SetInteractionButtonStatus(false, "");
    }
    if (AudioManager* audio = Audio()) audio->StopVoiceOverAudio();
    // The subtitle of the action before must not write over this one's.
    StopCoroutine(showWordsRoutine);
    showWordsRoutine = {};

    std::shared_ptr<SceneActionData> scene = currSceneActionData;
    const ActionData* action = scene != nullptr ? scene->GetActionDataForActionId(a_iActionId) : nullptr;
    // Running out of actions is the normal end of a scene, not an error: an id that the scene does
    // not contain leads on to the next scene.
    if (action == nullptr) {
        OnCurrentSceneOver();
        return;
    }
    // The action is a plain pointer obtained from the scene. m_refActionScene holds that scene, so
    // the pointer stays valid even after currSceneActionData has moved on.
    currActionData = action;
    m_refActionScene = scene;
    // Each started action takes a new number, and a routine compares its own with the latest after
    // waiting. If action 7 is still speaking when the Next button starts action 8, routine 7 finds
    // 8 in the member and ends.
    const int serial = ++m_iActionSerial;
    // The history gets a copy before the action plays, so its last entry is the current action;
    // the replay and back buttons count on that.
    AddInPlayActionData(InPlayActionData{scene, *action});
    StartCoroutine(PlayActionData(action, serial));
}

// Looping is decided by the name's last four characters, whatever their case: "Walk_Loop" loops
// and "LoopWalk" does not. Characters go through unsigned char because tolower is undefined for
// negative values.
bool DinoStoryView::Loops(const std::string& a_strAnimationName) {
    if (a_strAnimationName.size() < 4) return false;
    std::string tail = a_strAnimationName.substr(a_strAnimationName.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == "loop";
}

bool DinoStoryView::IsSuperseded(int a_iSerial) const { return a_iSerial != m_iActionSerial; }

// Plays one action from start to end. It waits out the loading screen, starts the animation and
// effects, then the voice and subtitle after their delay, and finally waits for the longer of
// animation and voice before moving on. An animation that loops may let the player act earlier.
engine::Routine DinoStoryView::PlayActionData(const ActionData* a_refAction, int a_iSerial) {
    while (isLoadingActive) co_await engine::NextFrame{};
    // Its scene is kept while it is the current action; a later action may replace both.
    const std::shared_ptr<SceneActionData> scene = m_refActionScene;
    // A copy is used from here on, because currActionData and its scene can change at every point
    // where this routine waits.
    const ActionData action = *a_refAction;

    currentSFXFileName.clear();
    // The effects of the action before are cut off here, so they do not run on under the new
    // animation.
    if (AudioManager* audio = Audio()) audio->StopSFXAudio(true, "");
    SceneActionView* view = currSceneActionView.Get();
    if (view != nullptr) view->PlayerInteractStart(false);
    engine::skeletal::SkeletonAnimation* skeleton = view != nullptr ? view->skeleton.Get() : nullptr;
    engine::skeletal::AnimationState* state = skeleton != nullptr ? skeleton->AnimationState() : nullptr;
    if (state != nullptr) {
        // A blend into the present animation is cut to zero length, so the new animation does not
        // start out of a half-finished mix.
        if (engine::skeletal::TrackEntryPtr current = state->GetCurrent(0)) current->SetMixDuration(0);
    }

    std::string subtitle;
    std::shared_ptr<engine::AudioClip> voiceOver;
    if (!action.TextAudioKey.empty()) {
        subtitle = LanguageManager::GetDinoAdventureContentFromKey(action.TextAudioKey);
        voiceOver = LoadStoryData::LoadStoryVOAudioClip(action.TextAudioKey);
        // A missing voice clip is only reported. The subtitle is still shown, and the time to wait
        // then comes from the animation alone.
        if (voiceOver == nullptr) {
            engine::Debug::LogWarning(fmt::format("[{0}] : No audio file found for audioFileName = {1}",
                                                  "DinoStoryView/PlayActionData", action.TextAudioKey));
        }
    }

    // An AR action always waits for its animation and narration.
    const bool isAR = action.SceneAction == SceneAction::AR;
    // One second is the time an action gets when there is no skeleton or no animation that could
    // be started.
    float animationTime = 1;
    bool waitsForAnimation = true;
    if (state != nullptr) {
        state->SetDefaultMix(defaultAnimMixDuration);
        engine::skeletal::TrackEntryPtr start;
        if (!action.StartAnimationName.empty()) {
            start = state->SetAnimation(0, action.StartAnimationName, Loops(action.StartAnimationName));
            if (start == nullptr) {
                engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryView/PlayActionData] : No animation " +
                                          action.StartAnimationName + " in " + state->Data().Name());
            }
        }
        if (start != nullptr) {
            if (!action.IdleAnimationName.empty()) {
                // The idle animation is queued with the start animation's end as its delay, so it
                // takes over when the start animation has played through once.
                state->AddAnimation(0, action.IdleAnimationName, Loops(action.IdleAnimationName), start->AnimationEnd());
            }
        } else {
            engine::Debug::LogWarning(
                "WWWWWWWWWWW :: SHOULD NOT EVER COME HERE :: actionData.StartAnimationName was not found");
            if (!action.IdleAnimationName.empty()) {
                // With no start animation the idle one stands in for it. Blending is turned off
                // just for this call, so the idle pose appears at once, and the default is put
                // back for later animations.
                state->SetDefaultMix(0);
                start = state->SetAnimation(0, action.IdleAnimationName, Loops(action.IdleAnimationName));
                state->SetDefaultMix(defaultAnimMixDuration);
            }
        }
        if (start != nullptr) {
            // A looping start animation has no end to wait for, so the player may act at once,
            // except in an AR or AUTO action. With a looping animation of 3 seconds, a NEXT action
            // shows its button straight away, while an AUTO action waits the 3 seconds of one
            // pass.
            waitsForAnimation = isAR || !(start->Loop() && action.SceneAction != SceneAction::AUTO);
            if (waitsForAnimation) animationTime = start->AnimationEnd();
        }
    }

    StartCoroutine(PlayActionSFX(action));
    co_await engine::NextFrame{};

    if (engine::GameObject* picture = currPlayingObject.Get()) picture->SetActive(true);
    // Started on its own and not awaited, so the voice and subtitle below still play while the
    // player can already act.
    if (!waitsForAnimation) StartCoroutine(PlayCurrentSceneAction());

    if (action.VODelay > 0) {
        co_await engine::WaitForSeconds(action.VODelay);
        // The animation runs on during the voice delay, so that time is taken off. An animation of
        // 5 seconds with a delay of 2 has 3 left; a voice of 4 seconds then makes the wait below
        // 4.
        animationTime -= action.VODelay;
    }
    co_await engine::WaitForSeconds(0.0001f);
    // A later action has taken over (the Next button of an early going-on): its sound and
    // subtitle are its own.
    if (IsSuperseded(a_iSerial)) co_return;

    // Zero without a voice clip, which also keeps the wait below from being negative: an animation
    // time of 1 less a delay of 3 gives -2, and the larger of -2 and 0 is 0.
    float audioTime = 0;
    if (voiceOver != nullptr) {
        if (AudioManager* audio = Audio()) audio->PlayVoiceOverAudio(voiceOver, 1, true);
        audioTime = voiceOver->Length();
    }
    if (!subtitle.empty()) StartSubtitleTextAnimation(subtitle, audioTime);

    co_await engine::WaitForSeconds(std::max(animationTime, audioTime));
    // The check is repeated after the long wait. Otherwise an action already replaced would hide
    // the new subtitle and move the story on a second time.
    if (IsSuperseded(a_iSerial)) co_return;
    HideSubtitle();

    // In the other case this step was started before the voice, and running it again would advance
    // the story twice.
    if (waitsForAnimation) co_await PlayCurrentSceneAction();
}

// The action is passed by value because this routine runs beside PlayActionData and may still be
// waiting when the current action changes. Only its start is tied to the action; nothing awaits
// its end.
engine::Routine DinoStoryView::PlayActionSFX(ActionData a_action) {
    SceneActionView* view = currSceneActionView.Get();
    if (!a_action.BGSFXFileName.empty()) {
        // An effect of the same name goes on without a break from one action to the next. A new
        // name replaces it, and an action without a name stops it.
        if (a_action.BGSFXFileName != BGSFXFileName) {
            BGSFXFileName = a_action.BGSFXFileName;
            if (view != nullptr) view->StartPlayingBGSFX(true, BGSFXFileName);
        }
    } else if (!BGSFXFileName.empty()) {
        if (view != nullptr) view->StartPlayingBGSFX(false, "");
        BGSFXFileName.clear();
    }
    for (const ActionSFXData& effect : a_action.SFXDatas) {
        // Each delay counts from the effect before it, not from the start of the action: delays of
        // 1 and 2 seconds sound at 1 and 3 seconds. An entry without a file name therefore acts as
        // a plain pause.
        co_await engine::WaitForSeconds(effect.SFXDelay);
        currentSFXFileName = effect.SFXFileName;
        if (effect.SFXFileName.empty()) continue;
        auto clip = LoadStoryData::LoadStorySFXAudioClip(effect.SFXFileName);
        if (clip == nullptr) {
            engine::Debug::LogWarning(fmt::format("[{0}] : No SFX file found for fileName = {1}",
                                                  "DinoStoryView/StartPlayingSFX", effect.SFXFileName));
            continue;
        }
        if (AudioManager* audio = Audio()) audio->PlaySFXAudio(clip, 1, false, true);
    }
}

void DinoStoryView::StartSubtitleTextAnimation(const std::string& a_strText, float a_fAudioTime) {
    DinoStoryPlayUIView* play = storyPlayUIView.Get();
    if (play == nullptr) return;
    play->SetDialoguePanelStatus(true, "");
    DinoStoryManager* manager = Manager();
    if (manager == nullptr || !manager->showDialogueByWord) {
        play->SetDialogueText(a_strText);
        return;
    }
    // Only the first character of wordBreakerString separates sentences, with '~' standing in when
    // the string is empty.
    const char breaker = wordBreakerString.empty() ? '~' : wordBreakerString.front();
    std::vector<std::string> sentences = SplitKeepingEmpty(a_strText, breaker);
    const size_t words = SplitKeepingEmpty(a_strText, ' ').size();
    // One second of the voice is held back so that the words are done before it ends. A clip of 7
    // seconds with 12 words gives 6 / 12, or 0.5 seconds a word. Clips of a second or less are
    // used in full, and without a clip the words follow with no wait between them.
    const float spoken = a_fAudioTime > 1 ? a_fAudioTime - 1 : a_fAudioTime;
    const float timePerWord = spoken / static_cast<float>(words);
    engine::Debug::Log(fmt::format("Sentences Length= {0}, timeForS = {1}", sentences.size(),
                                   engine::FloatText::Shortest(timePerWord)));
    StopCoroutine(showWordsRoutine);
    // The handle is kept so that PlayAction can stop the words when the next action begins.
    showWordsRoutine = StartCoroutine(ShowSentences(std::move(sentences), timePerWord));
}

// Takes the sentences by value, since it goes on long after its caller has returned. Each one is
// awaited before the next clears the text, so they replace one another on the panel.
engine::Routine DinoStoryView::ShowSentences(std::vector<std::string> a_lstSentences, float a_fTimePerWord) {
    for (const std::string& sentence : a_lstSentences) {
        if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) play->SetDialogueText("");
        co_await ShowWords(sentence, a_fTimePerWord);
    }
}

engine::Routine DinoStoryView::ShowWords(std::string a_strSentence, float a_fTimePerWord) {
    const std::vector<std::string> words = SplitKeepingEmpty(a_strSentence, ' ');
    std::string before;
    for (const std::string& word : words) {
        if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) {
            // Words already spoken are white and the current one is coloured. In "Dino runs fast"
            // the second step has "Dino " in the white part and "runs" in the coloured one; words
            // still to come are not shown.
            play->SetDialogueText("<color=#FFFFFFFF>" + before + "</color><color=#EA3461FF>" + word + "</color> ");
        }
        before += word + " ";
        co_await engine::WaitForSeconds(a_fTimePerWord);
    }
    // The last write puts up the sentence without colour marks. It stays until the next sentence
    // clears it or the subtitle is hidden.
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) play->SetDialogueText(a_strSentence);
}

// Decides by the action's kind what leads to the next one: nothing more, a button, a pause, an AR
// search or an interaction of the player. It reads currActionData and not a parameter, so it must
// be called while its action is still the current one.
engine::Routine DinoStoryView::PlayCurrentSceneAction() {
    const ActionData* action = currActionData;
    if (action == nullptr) co_return;
    // Read before any waiting and captured by value in the button's callback, so a later change of
    // the current action does not alter where this one leads.
    const int next = action->NextActionId;
    DinoStoryPlayUIView* play = storyPlayUIView.Get();
    switch (action->SceneAction) {
        case SceneAction::AUTO:
            OnCurrentActionOver(false, next);
            break;
        case SceneAction::NEXT:
            if (play != nullptr) {
                play->SetupInteractionButton(true, DinoAdventureConstants::NextText(), this,
                                             [this, next] { OnCurrentActionOver(true, next); });
            }
            break;
        case SceneAction::DELAY:
            co_await engine::WaitForSeconds(action->DelayForNextAction);
            OnCurrentActionOver(false, next);
            break;
        case SceneAction::AR:
            // With showARButton the search waits for a press; otherwise, or when there is no play
            // screen to carry the button, it starts directly.
            if (DinoStoryManager* manager = Manager(); manager != nullptr && manager->showARButton && play != nullptr) {
                play->SetupInteractionButton(true, "AR", this, [this] { OnNextStartAR(); });
            } else {
                OnNextStartAR();
            }
            break;
        default:
            // -1 means that no success action is waiting, so the interaction begins. Any other
            // value was left by OnPlayerInteractionEnd after a correct answer, and that answer's
            // follow-up is what has just played. Say 9 was remembered and action 6, of an
            // interaction kind, was shown as the follow-up: no interaction starts for 6, and
            // action 9 plays.
            if (successActionId == -1) {
                switch (action->SceneAction) {
                    case SceneAction::DRAG: OnNextStartDrag(false); break;
                    case SceneAction::DRAG_MULTIPLE: OnNextStartDrag(true); break;
                    case SceneAction::CLICK: OnNextStartClick(); break;
                    case SceneAction::ROTATE: OnNextStartRotate(); break;
                    case SceneAction::SWIPE: OnNextStartSwipe(); break;
                    case SceneAction::DRAW_PATH: OnNextStartDrawPath(); break;
                    case SceneAction::MOVE: OnNextStartMove(); break;
                    case SceneAction::RUN_AND_JUMP: OnNextRunAndJump(); break;
                    case SceneAction::CUT: OnNextCutInteraction(); break;
                    default: break;
                }
            } else {
                if (action->SceneAction == SceneAction::DRAG) {
                    if (SceneActionView* view = currSceneActionView.Get()) view->ResetInteractionUI();
                }
                const int remembered = successActionId;
                // Cleared before moving on, because the next action may be an interaction that has
                // to start normally.
                successActionId = -1;
                OnCurrentActionOver(false, remembered);
            }
            break;
    }
}

void DinoStoryView::OnCurrentActionOver(bool /*a_bClickOnNextButton*/, int a_iNextActionId) {
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) play->SetInteractionButtonStatus(false, "");
    HideSubtitle();
    PlayAction(a_iNextActionId);
}

// A branch set during the scene wins over the scene's own NextSceneData, even when the branch
// leads to nothing. The controller is told in either case and gets null when no scene follows.
void DinoStoryView::OnCurrentSceneOver() {
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) play->SetInteractionButtonStatus(false, "");
    std::shared_ptr<SceneActionData> next;
    if (sceneBranch.has_value()) {
        next = sceneBranch->Get();
    } else if (currSceneActionData != nullptr) {
        next = currSceneActionData->NextSceneData.Get();
    }
    if (DinoStoryController* controller = m_refController.Get()) controller->OnSceneFinished(next);
}

// ---------------------------------------------------------------------------------------------
// Interactions.

bool DinoStoryView::BeginInteraction() {
    // Returning false tells the OnNextStart methods to enable nothing. After true they may use
    // currActionData without testing it again.
    if (currActionData == nullptr || currSceneActionData == nullptr) return false;
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) {
        play->ShowSkipButton(true);
        play->SetInteractionButtonStatus(false, "");
        play->SetDialoguePanelStatus(false, "");
    }
    if (SceneActionView* view = currSceneActionView.Get()) view->PlayerInteractStart(true);
    // Only main actions count as interactions shown, so helper steps do not raise that number.
    if (DinoStoryModeAnalytics* record = StoryRecord(); record != nullptr && currActionData->IsMainAction) {
        AddToCurrentStory(record->ListOfNumberOfInteractionsShown, "ListOfNumberOfInteractionsShown");
        engine::Debug::Log("Interaction Shown :: Scene ID : " + std::to_string(CurrSceneId()) +
                           " :: Action ID : " + std::to_string(currActionData->ActionId));
    }
    return true;
}

// The -1 stands in the place of a next action id, which is not known while the player is still
// trying. PlayPostActionSequence makes the matching call with false and the real id.
void DinoStoryView::OnNextStartDrag(bool a_bMultiple) {
    if (!BeginInteraction()) return;
    SceneActionView* view = currSceneActionView.Get();
    if (view == nullptr) return;
    if (a_bMultiple) {
        view->EnableDragMultipleObjects(true, currActionData, -1);
    } else {
        view->EnableDragObjects(true, currActionData, -1);
    }
}

void DinoStoryView::OnNextStartClick() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnableClickObjects(true, currActionData, -1);
}

void DinoStoryView::OnNextStartRotate() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnableRotateObjects(true, currActionData);
}

void DinoStoryView::OnNextStartSwipe() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnableSwipeObjects(true, currActionData);
}

void DinoStoryView::OnNextStartDrawPath() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnablePathObjects(true, currActionData);
}

void DinoStoryView::OnNextStartMove() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnableMoveObjects(true, currActionData);
}

void DinoStoryView::OnNextRunAndJump() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnableRunAndJumpObjects(true, currActionData);
}

void DinoStoryView::OnNextCutInteraction() {
    if (!BeginInteraction()) return;
    if (SceneActionView* view = currSceneActionView.Get()) view->EnableCutObjects(true, currActionData);
    // This counter is kept besides the general count of interactions shown that BeginInteraction
    // makes, and likewise for main actions only.
    if (DinoStoriesController* state = DinoStoriesController::Instance.Get(); state != nullptr && currActionData->IsMainAction) {
        state->StoryModeDeepDiveAnalytics.StoryCutInteractionStartedCounter++;
    }
}

// Sorts the outcome by the object's weight first. Zero or less is a wrong choice whatever
// a_bSuccess says, a positive weight with success solves the interaction, and a positive weight
// without success is a step on the way.
void DinoStoryView::OnPlayerInteractionEnd(const InteractbleData& a_refInteractableObjData,
                                           InteractionType /*a_eInteractionType*/, bool a_bSuccess,
                                           int a_iNextActionId) {
    const float weight = a_refInteractableObjData.CorrectWeightage;
    const int successNext = a_refInteractableObjData.SuccessNextActionId;
    if (weight <= 0) {
        if (DinoStoryModeAnalytics* record = StoryRecord()) {
            AddToCurrentStory(record->ListOfNumberOfWrongInteractions, "ListOfNumberOfWrongInteractions");
        }
        // A wrong choice still moves on to the action given for it, and the interaction is turned
        // off on the way.
        PlayPostActionSequence(false, a_iNextActionId);
        return;
    }
    if (a_bSuccess) {
        currentStoryStats.NoOfTimesInteractionCompleted++;
        SaveStats();
        if (DinoStoryModeAnalytics* record = StoryRecord()) {
            AddToCurrentStory(record->ListOfNumberOfInteractionsSolved, "ListOfNumberOfInteractionsSolved");
            engine::Debug::Log("Interaction Solved :: Scene ID : " + std::to_string(CurrSceneId()) +
                               " :: Action ID : " + std::to_string(CurrActionId()));
        }
        if (DinoSessionInfoAnalyticsData* session = SessionRecord()) session->UpdateLifeTimeStoriesInteractionsSolved();
        // With a success action of 9, a next id of 0 plays 9 directly. A next id of 6 plays 6
        // first and remembers 9, which PlayCurrentSceneAction picks up when it reaches an
        // interaction kind.
        if (a_iNextActionId == 0) {
            PlayPostActionSequence(false, successNext);
        } else {
            successActionId = successNext;
            PlayPostActionSequence(false, a_iNextActionId);
        }
        return;
    }
    // Here 0 means that the interaction goes on: nothing is turned off and the player can carry on
    // with the remaining objects.
    if (a_iNextActionId == 0) return;
    PlayPostActionSequence(false, a_iNextActionId);
}

// Turns off what the current action's kind had enabled and then plays the given action. The cases
// must mirror those of PlayCurrentSceneAction, or an interaction would stay active under the next
// action.
void DinoStoryView::PlayPostActionSequence(bool /*a_bIsInteractionEnd*/, int a_iNextActionId) {
    const ActionData* action = currActionData;
    if (action == nullptr) return;
    SceneActionView* view = currSceneActionView.Get();
    switch (action->SceneAction) {
        case SceneAction::AUTO:
        case SceneAction::NEXT:
        case SceneAction::DELAY:
            // These kinds move on by themselves. Returning here keeps a call that arrives late
            // from an interaction from advancing the story a second time.
            return;
        case SceneAction::AR:
            break;
        case SceneAction::DRAG:
            if (view != nullptr) view->EnableDragObjects(false, action, a_iNextActionId);
            break;
        case SceneAction::CLICK:
            if (view != nullptr) view->EnableClickObjects(false, action, a_iNextActionId);
            break;
        case SceneAction::DRAG_MULTIPLE:
            if (view != nullptr) view->EnableDragMultipleObjects(false, action, a_iNextActionId);
            break;
        case SceneAction::ROTATE:
            if (view != nullptr) view->EnableRotateObjects(false, action);
            break;
        case SceneAction::SWIPE:
            if (view != nullptr) view->EnableSwipeObjects(false, action);
            break;
        case SceneAction::DRAW_PATH:
            if (view != nullptr) view->EnablePathObjects(false, action);
            break;
        case SceneAction::MOVE:
            if (view != nullptr) view->EnableMoveObjects(false, action);
            break;
        case SceneAction::RUN_AND_JUMP:
            if (view != nullptr) view->EnableRunAndJumpObjects(false, action);
            break;
        case SceneAction::CUT:
            if (view != nullptr) view->EnableCutObjects(false, action);
            break;
    }
    OnCurrentActionOver(false, a_iNextActionId);
}

void DinoStoryView::OnNextStartAR() {
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) {
        play->SetInteractionButtonStatus(false, "");
        play->SetDialoguePanelStatus(false, "");
    }
    const SceneActionData* scene = currSceneActionData.get();
    const ActionData* action = currActionData;
    if (scene == nullptr || action == nullptr) return;
    DinoStoryManager* manager = Manager();
    DinoStoriesController* state = DinoStoriesController::Instance.Get();
    // Without an AR part in the scene, with AR switched off, or with no state object to carry the
    // request, the story goes on to the action's ordinary successor as if there had been no
    // search.
    if (!scene->hasARinteraction || (manager != nullptr && manager->skipARInteraction) || state == nullptr) {
        PlayPostActionSequence(false, action->NextActionId);
        return;
    }
    // What to find and which action to resume with are stored in the DinoStoriesController, where
    // the AR side can read them without this view.
    state->DinoToFindInAR = scene->ARObjData.ModelKey;
    state->ActionIDToPlayAfterAR = scene->ARObjData.CorrectActionId;
    state->OverlayTypeToShow = scene->ARObjData.OverlayType;
    AddToCurrentStory(state->StoryModeAnalytics.ListOfNumberofARInteractionsShown, "ListOfNumberofARInteractionsShown");
    // The routine is started on the state object and not on this view, so StopAllCoroutines here
    // does not end it.
    state->StartCoroutine(state->LoadARScene());
}

void DinoStoryView::OnARSuccess(int a_iActionIDToPlayAfterAR) {
    if (DinoStoryModeAnalytics* record = StoryRecord()) {
        AddToCurrentStory(record->ListOfNumberofARInteractionsSolved, "ListOfNumberofARInteractionsSolved");
    }
    PlayPostActionSequence(false, a_iActionIDToPlayAfterAR);
}

void DinoStoryView::PauseGameState(bool a_bDoPause, bool a_bResumeAudio) {
    // The picture handles its own background effect, so it is told separately from the manager,
    // which stops game time and the shared audio.
    if (SceneActionView* view = currSceneActionView.Get()) view->PauseBGSFX(a_bDoPause, a_bResumeAudio);
    if (DinoStoryManager* manager = Manager()) manager->PauseGameState(a_bDoPause, a_bResumeAudio);
}

// ---------------------------------------------------------------------------------------------
// History.

void DinoStoryView::AddInPlayActionData(InPlayActionData a_data) { inPlayActionDatas.push_back(std::move(a_data)); }

std::optional<InPlayActionData> DinoStoryView::GetLastInPlayActionData() {
    if (inPlayActionDatas.empty()) return std::nullopt;
    // The entry is moved out before it is removed. Its scene pointer keeps that scene loaded while
    // it is replayed, even when another scene has become current.
    InPlayActionData last = std::move(inPlayActionDatas.back());
    inPlayActionDatas.pop_back();
    return last;
}

void DinoStoryView::PlayInPlayActionData(const std::optional<InPlayActionData>& a_data) {
    if (!a_data.has_value() || a_data->SceneActionData == nullptr) return;
    engine::Debug::Log("Replaying : " + a_data->ToString());
    Play(a_data->SceneActionData, a_data->ActionData.ActionId);
}

// The last history entry is the current action. It is taken out because playing adds it again:
// from A1, A2, A3 a replay takes A3, leaves A1 and A2, and ends with the same three.
void DinoStoryView::OnReplayScene() { PlayInPlayActionData(GetLastInPlayActionData()); }

void DinoStoryView::OnPlayPreviousScene() {
    // The current action is thrown away first, so the second call yields the one before it: A1,
    // A2, A3 becomes A1, and A2 is played and added again. With a single entry there is nothing
    // left to play.
    GetLastInPlayActionData();
    PlayInPlayActionData(GetLastInPlayActionData());
}

// ---------------------------------------------------------------------------------------------
// Choosing, loading and ending a story.

void DinoStoryView::StartStoryEntries() {
    DinoStoryModeAnalytics* record = StoryRecord();
    if (record == nullptr || !currStoryLoadData.has_value()) return;
    record->ListOfCurrentStoryIDs.push_back(currStoryLoadData->StoryID);
    // Each list gets its zero together with the story id, so the last element of every list
    // belongs to the same story. A list added to the record needs its zero here as well, or
    // AddToCurrentStory would count for an earlier story.
    for (std::vector<int>* counts :
         {&record->ListOfNumberOfInteractionsShown, &record->ListOfNumberOfWrongInteractions,
          &record->ListOfNumberOfInteractionsSolved, &record->ListOfNumberOfInteractionsSkipped,
          &record->ListOfNumberofARInteractionsShown, &record->ListOfNumberofARInteractionsSolved}) {
        counts->push_back(0);
    }
}

void DinoStoryView::OnStorySelected(const StoryLoadData& a_refEntry) {
    currStoryLoadData = a_refEntry;
    // The stored record is loaded before it is changed, so that opening the story adds to the old
    // counts instead of overwriting them.
    currentStoryStats = DinoStoryStatsData::GetStoryStatData(a_refEntry.storyPrefName);
    currentStoryStats.NoOfTimesOpened++;
    SaveStats();
    if (DinoStoryModeAnalytics* record = StoryRecord()) record->ListOfStoryIDsStarted.push_back(a_refEntry.StoryID);
    StartStoryEntries();
    if (DinoSessionInfoAnalyticsData* session = SessionRecord()) session->UpdateLifeTimeStoriesStarted();
    // A new stopwatch discards time from a story that was left without being completed.
    m_refStoryStopWatch = engine::Stopwatch();
    m_refStoryStopWatch.Start();
    m_bStoryChosen = true;
    StartCoroutine(StartLoadingStory(a_refEntry));
}

// Runs the loading screen of a chosen story: cover the screen, let the icon grow, speak the title,
// then hand over the first scene. The entry is a copy, so the list it came from may change during
// the waits.
engine::Routine DinoStoryView::StartLoadingStory(StoryLoadData a_entry) {
    if (engine::Text* text = storyLoadText.Get()) text->SetText("");
    co_await ShowLoadingPanel(true, a_entry);

    if (engine::Image* icon = storyLoadIconImage.Get()) {
        // The icon is shrunk to nothing before its sprite is set and shown, so it does not flash
        // up at full size before it grows.
        icon->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        const bool named = !a_entry.loadStoryIconName.empty();
        if (named) icon->SetSprite(LoadStoryData::LoadStoryLoadIconTexture(a_entry.loadStoryIconName));
        // An icon without a name or a sprite is switched off, but the second of growing still
        // passes, so the timing of what follows stays the same.
        icon->SetEnabled(named && icon->GetSprite() != nullptr);
        co_await ChangeScale(engine::Ref<engine::Transform>(icon->GetTransform()), engine::Vector3::Zero(),
                             engine::Vector3::One(), 1);
    }

    if (engine::Text* text = storyLoadText.Get()) {
        text->SetText("");
        text->GetGameObject()->SetActive(true);
    }
    // Two seconds without a clip; with one, its length and a second more, so a clip of 5 seconds
    // holds the screen for 6.
    float wait = 2;
    if (!a_entry.TextAudioKey.empty()) {
        if (auto clip = LoadStoryData::LoadStoryLoadAudioClip(a_entry.TextAudioKey)) {
            if (AudioManager* audio = Audio()) audio->PlayVoiceOverAudio(clip, 1, true);
            wait = clip->Length() + 1;
        } else {
            engine::Debug::LogWarning(fmt::format("[{0}] : No audio file found for fileName = {1}",
                                                  "DinoStoryView/StartLoadingStory", a_entry.TextAudioKey));
        }
    }
    co_await engine::WaitForSeconds(wait);

    std::shared_ptr<SceneActionData> first = a_entry.firstSceneActionData.Get();
    // The hand-over comes last, since Play, which begins a scene, stops every routine of this
    // view.
    if (DinoStoryController* controller = m_refController.Get()) controller->LoadStoryData(first);
}

void DinoStoryView::ShowStorySelectionUI() {
    if (DinoStoryManager* manager = Manager()) {
        manager->ResetMainCameraPos();
        // With 0 as the current story, GetNextStoryLoadData would search from the first entry of
        // the list.
        manager->currentStoryId = 0;
    }
    SetActive(dinoMeterSlider.Get(), false);
    // A screen that is still alive is kept as it is, along with its music; only the picture and
    // the play screen are then cleared away.
    if (!storySelectionUIView.IsAlive()) {
        engine::GameObject* screen = nullptr;
        if (auto asset = LoadStoryData::LoadStoryUIElement(storySelectionTemplateName, true)) {
            screen = engine::Instantiate(asset, storyUIParent.Get());
        }
        if (DinoStorySelectionUIView* selection =
                screen != nullptr ? screen->GetComponent<DinoStorySelectionUIView>() : nullptr) {
            storySelectionUIView = engine::Ref<DinoStorySelectionUIView>(selection);
            selection->InitStorySelectionUIView(this);
        } else {
            engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryView/ShowStorySelectionUI] : No selection screen " +
                                      storySelectionTemplateName);
        }
        if (auto music = LanguageManager::GetResourceAudioClip(DinoAdventureConstants::DinoStorySelectionBGMusic, "")) {
            if (AudioManager* audio = Audio()) audio->PlayBGMusic(music, kSceneMusicVolume);
        }
        // The selection music has replaced the scene's. If the old name were kept, a scene asking
        // for that same music would take it for already playing and stay without it.
        CurrentBGMusicAudioFileName.clear();
        MainResourceFileName.clear();
    }
    DestroyPicture();
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) {
        play->HideStoryPlayUI();
        storyPlayUIView.Reset();
        RequestUnloadUnusedAssets();
    }
}

void DinoStoryView::DestroyPicture() {
    if (engine::Transform* holder = pictureHolder.Get()) {
        // Walks a copy of the child list, so that a child leaving its parent cannot upset the
        // loop. Every child of the holder goes, which includes an old picture still waiting for
        // its delayed release.
        for (engine::Transform* child : std::vector<engine::Transform*>(holder->Children())) {
            engine::Destroy(child->GetGameObject());
        }
    }
    currPlayingObject.Reset();
    currSceneActionView.Reset();
}

void DinoStoryView::ShowStoryPlayUI() {
    if (DinoStoryManager* manager = Manager()) manager->ResetMainCameraPos();
    // The screen is built once and serves all scenes of a story, since Play comes through here for
    // each of them.
    if (!storyPlayUIView.IsAlive()) {
        engine::GameObject* screen = nullptr;
        if (auto asset = LoadStoryData::LoadStoryUIElement(storyPlayTemplateName, true)) {
            screen = engine::Instantiate(asset, storyUIParent.Get());
        }
        if (DinoStoryPlayUIView* play = screen != nullptr ? screen->GetComponent<DinoStoryPlayUIView>() : nullptr) {
            storyPlayUIView = engine::Ref<DinoStoryPlayUIView>(play);
            play->InitDinoStoryPlayUI(this);
        } else {
            engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryView/ShowStoryPlayUI] : No play screen " +
                                      storyPlayTemplateName);
        }
    }
    // The selection screen goes only after the play screen has been created, so there is no moment
    // with neither of them.
    if (DinoStorySelectionUIView* selection = storySelectionUIView.Get()) {
        selection->HideStorySelectionUI();
        storySelectionUIView.Reset();
        RequestUnloadUnusedAssets();
    }
}

// Moves a transform's scale in a straight line from start to end. At 60 frames a second, a
// duration of 0.01 gives a first step of about 1.67, which is clamped to 1, so such short calls
// jump to the end but still take one frame. A duration of zero or less does the same. If the
// transform disappears the time still runs out, so whoever awaits this goes on.
engine::Routine DinoStoryView::ChangeScale(engine::Ref<engine::Transform> a_refTransform, engine::Vector3 a_vStart,
                                           engine::Vector3 a_vEnd, float a_fDuration) {
    float t = 0;
    while (t < 1) {
        t += a_fDuration > 0 ? engine::Time::DeltaTime() / a_fDuration : 1.0f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (engine::Transform* transform = a_refTransform.Get()) {
            transform->SetLocalScale(a_vStart + (a_vEnd - a_vStart) * k);
        }
        co_await engine::NextFrame{};
    }
}

// Blocking without showing gives a clear panel that already catches taps, and both together an
// opaque one. With neither the object is deactivated, and that is what LoadingScreenUp looks at.
// The panel must be active during the whole change, so it is activated as soon as it blocks.
void DinoStoryView::SetLoadingPanel(bool a_bBlockRaycast, bool a_bShow) {
    engine::CanvasGroup* group = storyLoadingCanvas.Get();
    if (group == nullptr) return;
    group->SetBlocksRaycasts(a_bBlockRaycast);
    group->SetAlpha(a_bShow ? 1.0f : 0.0f);
    if (a_bBlockRaycast) {
        group->GetGameObject()->SetActive(true);
    } else if (!a_bShow) {
        group->GetGameObject()->SetActive(false);
    }
}

// Opening shrinks the iris to nothing, colours the background behind it and makes the panel
// opaque; closing goes through the same stages backwards. Several routines may ask for it, so it
// starts from whatever scale the iris has at the time.
engine::Routine DinoStoryView::ShowLoadingPanel(bool a_bShow, std::optional<StoryLoadData> a_entry) {
    engine::Image* staticBG = storyLoadingStaticBGImage.Get();
    engine::Image* irisBG = storyLoadingBGImage.Get();
    engine::Ref<engine::Transform> iris = stroyLoadingMask;
    auto irisScale = [&iris] {
        engine::Transform* transform = iris.Get();
        return transform != nullptr ? transform->LocalScale() : engine::Vector3::One();
    };
    if (a_bShow) {
        if (staticBG != nullptr) staticBG->SetRaycastTarget(true);
        // Already up, as when a countdown leads from one story to the next: the iris is set back
        // to full size at once so that the shrinking below can run again.
        if (isLoadingActive) {
            co_await ChangeScale(iris, irisScale(), engine::Vector3::One(), 0.01f);
        } else {
            if (engine::Transform* mask = iris.Get()) mask->GetGameObject()->SetActive(true);
            SetActive(storyLoadingBGImage.Get(), true);
        }
        SetLoadingPanel(true, false);
        engine::Color colour = irisBG != nullptr ? irisBG->GetColor() : engine::Color::Black();
        // The story's own colour is used when there is an entry; otherwise the iris keeps the
        // colour it has.
        if (a_entry.has_value()) colour = a_entry->loadFadeInColor;
        if (irisBG != nullptr) irisBG->SetColor(colour);
        // Set before the first long wait, so an action started in the meantime stays in its
        // waiting loop.
        isLoadingActive = true;
        co_await ChangeScale(iris, irisScale(), engine::Vector3::Zero(), storyLoadDuration);
        // The image is fetched again because it may have been destroyed while this routine was
        // waiting.
        if (engine::Image* background = storyLoadingStaticBGImage.Get()) background->SetColor(colour);
        co_await ChangeScale(iris, engine::Vector3::Zero(), engine::Vector3::One(), 0.01f);
        SetLoadingPanel(true, true);
        co_return;
    }
    co_await ChangeScale(iris, irisScale(), engine::Vector3::Zero(), 0.01f);
    if (engine::Image* background = storyLoadingStaticBGImage.Get()) background->SetColor(engine::Color(0, 0, 0, 0));
    SetLoadingPanel(true, false);
    // Cleared before the iris opens and not after it, so the first action begins while the picture
    // is being uncovered.
    isLoadingActive = false;
    co_await ChangeScale(iris, engine::Vector3::Zero(), engine::Vector3::One(), storyLoadDuration);
    // Taps are let through and the panel deactivated only when the iris is fully open.
    SetLoadingPanel(false, false);
    if (engine::Transform* mask = iris.Get()) mask->GetGameObject()->SetActive(false);
    SetActive(storyLoadingBGImage.Get(), false);
    if (engine::Image* background = storyLoadingStaticBGImage.Get()) background->SetRaycastTarget(false);
}

bool DinoStoryView::LoadingScreenUp() const {
    const engine::CanvasGroup* group = storyLoadingCanvas.Get();
    return group != nullptr && group->GetGameObject()->ActiveSelf();
}

void DinoStoryView::FadeOutLoading() {
    // The loading screen still up: also when a scene set-up cut its opening short.
    if (LoadingScreenUp()) StartCoroutine(FadeOutLoadingRoutine());
}

// The text goes at once and the icon takes a second to shrink before the panel opens. The first
// action is held back during that time.
engine::Routine DinoStoryView::FadeOutLoadingRoutine() {
    SetActive(storyLoadText.Get(), false);
    if (engine::Image* icon = storyLoadIconImage.Get()) {
        co_await ChangeScale(engine::Ref<engine::Transform>(icon->GetTransform()), icon->GetTransform()->LocalScale(),
                             engine::Vector3::Zero(), 1);
    }
    co_await ShowLoadingPanel(false, std::nullopt);
}

void DinoStoryView::OnStoryOver(bool a_bIsCompleted) {
    BGSFXFileName.clear();
    currentSFXFileName.clear();
    if (AudioManager* audio = Audio()) {
        audio->StopVoiceOverAudio();
        audio->StopBGSFX();
    }
    // Must come before LoadNextStory is started at the end, which would otherwise be stopped as
    // well. The two handles are emptied because their routines no longer run.
    StopAllCoroutines();
    showWordsRoutine = {};
    nextStoryTimeRoutine = {};
    inPlayActionDatas.clear();
    if (a_bIsCompleted) {
        currentStoryStats.NoOfTimesCompleted++;
        SaveStats();
        if (DinoStoryModeAnalytics* record = StoryRecord()) {
            if (currStoryLoadData.has_value()) record->ListOfStoryIDsCompleted.push_back(currStoryLoadData->StoryID);
            // The watch is stopped before it is read, so the time is fixed: 90 seconds are
            // recorded as 1.5 minutes. It is reset only afterwards.
            m_refStoryStopWatch.Stop();
            record->TimeTakenPerStory.push_back(static_cast<float>(m_refStoryStopWatch.TotalMinutes()));
        }
        m_refStoryStopWatch.Stop();
        m_refStoryStopWatch.Reset();
        if (DinoSessionInfoAnalyticsData* session = SessionRecord()) session->UpdateLifeTimeStoriesCompleted();
        // This is the mark the selection buttons look for, which works as long as the last scene
        // carries the same StoryName as the first.
        if (currSceneActionData != nullptr) engine::Prefs::SetInt(currSceneActionData->StoryName, 1);
    }
    // From here on, a return from the background no longer restarts the watch or opens new story
    // entries.
    m_bStoryChosen = false;
    DinoStoryManager* manager = Manager();
    const bool hasNext = manager != nullptr && manager->GetNextStoryLoadData(manager->currentStoryId) != nullptr;
    StartCoroutine(LoadNextStory(a_bIsCompleted, hasNext));
}

// A story broken off goes straight to the selection. A completed one covers the screen first and
// then either offers the next story over it or uncovers the selection.
engine::Routine DinoStoryView::LoadNextStory(bool a_bIsCompleted, bool a_bHasNextStory) {
    if (!a_bIsCompleted) {
        ShowStorySelectionUI();
        // A story can end while its loading screen is still up; it must not stay there blocking taps.
        if (LoadingScreenUp()) co_await ShowLoadingPanel(false, std::nullopt);
    } else {
        co_await ShowLoadingPanel(true, std::nullopt);
        if (a_bHasNextStory) {
            // The loading panel is left up on purpose: it is the backdrop of the countdown, and
            // the next story or a refusal takes it down.
            OnNewStoryStart();
        } else {
            ShowStorySelectionUI();
            co_await ShowLoadingPanel(false, std::nullopt);
        }
    }
    // The clearing up waits until here so that a completed story's last picture stays in place
    // until the panel hides it.
    DestroyPicture();
    RequestUnloadUnusedAssets();
    currSceneActionData.reset();
    // The pointer is emptied before m_refActionScene lets go of the scene it leads into.
    currActionData = nullptr;
    m_refActionScene.reset();
}

void DinoStoryView::OnNewStoryStart() {
    if (PopupsUIView* popups = popupsUIView.Get()) {
        popups->ShowStartNextStoryUI(true);
        // Shows 10 at once, since the countdown writes its first number only after the
        // announcement.
        popups->UpdateNewStoryTimer(
            LanguageManager::GetUIContentFromKey(fmt::format("{0}{1}", DinoAdventureConstants::DinoStoryNext, 10)));
    }
    nextStoryTimeRoutine = StartCoroutine(StartNextStroyTimer());
}

engine::Routine DinoStoryView::StartNextStroyTimer() {
    // The popup's own voice-over player speaks the announcement; the count starts after it.
    if (auto announcement = LanguageManager::GetVOAudioClip(DinoAdventureConstants::DinoStoryNext, "", true)) {
        co_await engine::WaitForSeconds(announcement->Length());
    }
    // Counts 10 to 1, a second for each number. The same key, the prefix and the number, serves
    // both the spoken clip and the text, and a missing clip does not shorten the count.
    for (int n = 10; n > 0; --n) {
        const std::string key = DinoAdventureConstants::DinoStoryNext + std::to_string(n);
        if (auto clip = LanguageManager::GetVOAudioClip(key, "", true)) {
            if (AudioManager* audio = Audio()) audio->PlayVoiceOverAudio(clip, 1, true);
        }
        if (PopupsUIView* popups = popupsUIView.Get()) popups->UpdateNewStoryTimer(LanguageManager::GetUIContentFromKey(key));
        co_await engine::WaitForSeconds(1);
    }
    OnStartNewStoryConfirm();
}

void DinoStoryView::OnStartNewStoryConfirm() {
    // Reached by a button press or by the countdown running out. Stopping the timer after a press
    // keeps it from starting the story a second time.
    StopCoroutine(nextStoryTimeRoutine);
    nextStoryTimeRoutine = {};
    DinoStoryManager* manager = Manager();
    const StoryLoadData* next = manager != nullptr ? manager->GetNextStoryLoadData(manager->currentStoryId) : nullptr;
    if (next == nullptr) return;
    // The pointer leads into the manager's list, so the entry is handed to the routine as a copy.
    StartCoroutine(ShowNextStory(*next));
}

engine::Routine DinoStoryView::ShowNextStory(StoryLoadData a_entry) {
    OnStorySelected(a_entry);
    // The popup stays for storyLoadDuration, the time the iris takes to shrink, so it goes away
    // when the new loading screen has closed.
    co_await engine::WaitForSeconds(storyLoadDuration);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowStartNextStoryUI(false);
}

void DinoStoryView::OnStartNewStoryReject() {
    StopCoroutine(nextStoryTimeRoutine);
    nextStoryTimeRoutine = {};
    // The selection is built while the loading panel still covers it and is then uncovered.
    ShowStorySelectionUI();
    StartCoroutine(ShowLoadingPanel(false, std::nullopt));
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowStartNextStoryUI(false);
}

// ---------------------------------------------------------------------------------------------
// Play-screen buttons and popups.

void DinoStoryView::OnPauseStoryPlay() {
    PauseGameState(true, false);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPauseStoryUI(true);
}

void DinoStoryView::OnStopStoryPlay() {
    PauseGameState(true, false);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowExitStoryUI(true);
}

void DinoStoryView::OnSkipScenePlay() {
    PauseGameState(true, false);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowSkipStoryUI(true);
}

void DinoStoryView::OnRestartStoryPlay() {
    DinoStoryManager* manager = Manager();
    const StoryLoadData* entry = manager != nullptr ? manager->GetStoryLoadData(manager->currentStoryId) : nullptr;
    std::shared_ptr<SceneActionData> first = entry != nullptr ? entry->firstSceneActionData.Get() : nullptr;
    // Checked before anything is resumed, so when the scene is missing the game stays paused with
    // its popup open.
    if (first == nullptr) {
        engine::Debug::LogWarning("First scene data of story not found");
        return;
    }
    // Game time has to run again for the new scene's routines, but the paused sounds are not
    // brought back because Play stops the voice and background effect anyway.
    PauseGameState(false, false);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPopup(false, PopupType::NONE);
    // With the name empty, Play takes the present picture for a different one and builds it
    // afresh. Without this, a first scene sharing that picture would start with objects as the
    // player left them.
    MainResourceFileName.clear();
    Play(first, first->StartActionId);
}

void DinoStoryView::OnContinueStoryPlay() {
    // The story takes up where it stopped, so the sounds that were paused are resumed as well; the
    // two refusals below do the same.
    PauseGameState(false, true);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPopup(false, PopupType::NONE);
}

void DinoStoryView::OnConfirmStopStoryPlay() {
    // Time runs again before OnStoryOver starts its routines, whose animations advance by the
    // frame time.
    PauseGameState(false, false);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPopup(false, PopupType::NONE);
    OnStoryOver(false);
}

void DinoStoryView::OnRejectStopStoryPlay() {
    PauseGameState(false, true);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPopup(false, PopupType::NONE);
}

void DinoStoryView::OnConfirmSkipScene() {
    if (DinoStoryPlayUIView* play = storyPlayUIView.Get()) play->ShowSkipButton(false);
    PauseGameState(false, false);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPopup(false, PopupType::NONE);
    currentStoryStats.NoOfTimesInteractionSkipped++;
    SaveStats();
    if (DinoStoryModeAnalytics* record = StoryRecord()) {
        AddToCurrentStory(record->ListOfNumberOfInteractionsSkipped, "ListOfNumberOfInteractionsSkipped");
    }
    SceneActionView* view = currSceneActionView.Get();
    // The scene view chooses the action to go on with, as it knows how far the interaction has
    // come. Without a view the action's own SkipNextActionId is used, and 0 when there is no
    // action either.
    const int next = view != nullptr ? view->GetNextActionIdOnSkip(currActionData)
                                     : (currActionData != nullptr ? currActionData->SkipNextActionId : 0);
    engine::Debug::LogWarning(fmt::format("[{0}] : Confirm skip scene play. Skipping to nextActionId : {1}",
                                          "PopupsUIView/OnConfirmSkipSceneBtnClick", next));
    SetActive(dinoMeterSlider.Get(), false);
    StartCoroutine(OnSkipScene(next));
}

engine::Routine DinoStoryView::OnSkipScene(int a_iNextActionId) {
    // The change waits for the end of the frame, so the interaction is turned off after the press
    // that confirmed the skip has been handled.
    co_await engine::EndOfFrame{};
    PlayPostActionSequence(false, a_iNextActionId);
}

void DinoStoryView::OnRejectSkipScene() {
    PauseGameState(false, true);
    if (PopupsUIView* popups = popupsUIView.Get()) popups->ShowPopup(false, PopupType::NONE);
}

// Stopping the watch keeps the time reached, and starting it again adds to that: 4 minutes before
// a break and 3 after it make 7. On return nothing happens unless the game is still in the stories
// state with a story chosen, so the selection screen gathers no playing time.
void DinoStoryView::OnApplicationPause(bool a_bPaused) {
    if (a_bPaused) {
        m_refStoryStopWatch.Stop();
        return;
    }
    DinoGameController* controller = DinoGameController::Instance.Get();
    if (controller == nullptr || controller->CurrentGameState() != DinoGameStates::DinoStories || !m_bStoryChosen) {
        return;
    }
    // Time away does not count; the record was sent and emptied on the way out.
    m_refStoryStopWatch.Start();
    StartStoryEntries();
}

}  // namespace Zentor::Dino
