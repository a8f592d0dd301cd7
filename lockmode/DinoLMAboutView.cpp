/*
 * Speaks and shows the dinosaur's two intro lines. InitView stores the data, Prepare resets the
 * title strip and starts StartAbout, and that coroutine lights word after word on a timer while
 * the voice clips play. It then frees the replay button, plays the replay hint and reports the tab
 * as completed. A replay runs the same coroutine under its own handle, so HideView has two
 * routines to stop.
 */
#include "lockmode/DinoLMAboutView.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"

namespace Zentor::Dino {
namespace {

// Held in engine::StaticState, so the flag is shared by all views of this class instead of
// belonging to one.
struct Statics {
    bool playedHelperAudioRepeat = false;
};

// Every piece between single spaces, the empty ones too.
std::vector<std::string> SplitAtSpaces(const std::string& a_strText) {
    // Starts with one empty word, so even an empty text gives one entry. Two spaces in a row give
    // an empty word between them, and Joined therefore restores the exact text.
    std::vector<std::string> words(1);
    for (char c : a_strText) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

std::string Joined(const std::vector<std::string>& a_lstWords) {
    std::string text;
    for (size_t i = 0; i < a_lstWords.size(); ++i) text += (i > 0 ? " " : "") + a_lstWords[i];
    return text;
}

// Gives the length without playing the clip; a missing clip counts as 0 seconds.
float ClipLength(const std::string& a_strName) {
    auto clip = LanguageManager::GetVOAudioClip(a_strName, "", true);
    return clip != nullptr ? clip->Length() : 0;
}

}  // namespace

void DinoLMAboutView::Describe(engine::TypeBuilder<DinoLMAboutView>& type) {
    type.Field("titleBG", &DinoLMAboutView::titleBG)
        .Field("titleText", &DinoLMAboutView::titleText)
        .Field("replayButton", &DinoLMAboutView::replayButton);
}

bool& DinoLMAboutView::PlayedHelperAudioRepeat() {
    static engine::StaticState<Statics> state;
    return state->playedHelperAudioRepeat;
}

std::string DinoLMAboutView::Highlighted(const std::vector<std::string>& a_lstWords, size_t a_iIndex) {
    // Works on a copy, so the caller's words stay plain. An index past the end returns the
    // sentence with nothing lit.
    std::vector<std::string> words = a_lstWords;
    if (a_iIndex < words.size()) words[a_iIndex] = HIGHLIGHT_COLOR_TAG + words[a_iIndex] + "</color>";
    return Joined(words);
}

void DinoLMAboutView::InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) {
    // Stored before preparing, because Prepare goes no further than an empty strip when there is
    // no data.
    dinoData = std::move(dinoDataRef);
    lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
    PrepareIfStarted();
}

void DinoLMAboutView::Prepare() {
    isInit = true;
    if (engine::Text* text = titleText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    if (engine::Button* button = replayButton.Get()) button->GetGameObject()->SetActive(false);
    ParkTitleBG();
    SetTitleText("");
    SetReplayInteractable(false);
    // StartAbout reads dinoData without a test of its own, so it must not be started without data.
    if (dinoData == nullptr) return;
    if (engine::Button* button = replayButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, [this] { OnRepeatClicked(); });
    }
    RestartLoadData(StartAbout());
}

void DinoLMAboutView::HideView() {
    StopLoadData();
    // A replay still speaking would talk over the next tab.
    if (m_refReplayRoutine) StopCoroutine(m_refReplayRoutine);
    DestroyOrSlideAway();
}

void DinoLMAboutView::SetTitleText(const std::string& msg) {
    if (engine::Text* text = titleText.Get()) text->SetText(msg);
}

void DinoLMAboutView::SetReplayInteractable(bool a_bInteractable) {
    if (engine::Button* button = replayButton.Get()) button->SetInteractable(a_bInteractable);
}

void DinoLMAboutView::OnRepeatClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    SetReplayInteractable(false);
    // The button is freed before the routine has ended, so an earlier replay may still be waiting
    // to play its hint.
    if (m_refReplayRoutine) StopCoroutine(m_refReplayRoutine);
    m_refReplayRoutine = StartCoroutine(StartAbout());
}

float DinoLMAboutView::PlayerHelperAudioRepeat() {
    return HelperAudioGuard::Play(REPEAT_PREF_KEY, PlayedHelperAudioRepeat(), DinoLockModeConstants::Mode01HelperVO01());
}

engine::Routine DinoLMAboutView::StartAbout() {
    const std::string key = SelectedModelKey();
    const std::string firstClip = key + "_intro1";
    const std::string secondClip = key + "_intro2";
    engine::Debug::Log("dinoData.IntroLine1 : " + dinoData->IntroLine1);
    const std::string sentence = dinoData->IntroLine1 + " " + dinoData->IntroLine2;
    const float firstLength = ClipLength(firstClip);
    const float total = firstLength + ClipLength(secondClip);
    m_arrPronunciationBreakDown = SplitAtSpaces(sentence);
    // A local copy, since the member can be refilled by another run while this one waits between
    // words.
    const std::vector<std::string> words = m_arrPronunciationBreakDown;
    float perWord = firstLength;
    // Clips of 3.2 and 1.8 seconds over 10 words give 0.5 seconds a word. With just two words,
    // each gets the first clip's length instead.
    if (total > 0 && words.size() > 2) perWord = total / static_cast<float>(words.size());
    if (perWord <= 0) perWord = FALLBACK_WORD_SECONDS;
    const std::string plain = Joined(words);

    shownUI = false;
    if (engine::Button* button = replayButton.Get()) button->GetGameObject()->SetActive(true);
    SetTitleBG(true, false);
    SetTitleText(plain);
    shownUI = true;
    co_await engine::WaitForSeconds(SENTENCE_DELAY_SECONDS);

    // Reported only after the sentence has stood unlit for the short delay.
    if (LMModeView* view = ModeView()) view->TabViewInitFinished();
    DinoLockModeManager* manager = Driver();
    const float firstPlayed = manager != nullptr ? manager->PlayVOAudio(firstClip) : 0;
    float elapsed = 0;
    bool secondPlayed = false;
    // When the second line ends, counted like `elapsed`.
    float secondEnd = 0;
    for (size_t index = 0; index < words.size(); ++index) {
        SetTitleText(Highlighted(words, index));
        co_await engine::WaitForSeconds(perWord);
        elapsed += perWord;
        // The second line waits for the first word end at or after the first clip's length: at 0.5
        // seconds a word, 3.2 becomes 3.5. If the first clip gave 0, it starts after the first
        // word.
        if (elapsed >= firstPlayed && !secondPlayed) {
            secondPlayed = true;
            // The manager is fetched again because it may have changed during the waits.
            if ((manager = Driver()) != nullptr) secondEnd = elapsed + manager->PlayVOAudio(secondClip);
        }
    }
    SetTitleText(plain);
    SetReplayInteractable(true);
    // The second line starts on a word's end, so it may still be speaking: the replay hint
    // waits for it rather than cut its last words.
    if (secondEnd > elapsed) co_await engine::WaitForSeconds(secondEnd - elapsed);
    co_await engine::WaitForSeconds(PlayerHelperAudioRepeat() + 1.0);
    // Replays reach this too, so CompletedTab is called once for each run that gets to its end.
    if (LMModeView* view = ModeView()) view->CompletedTab(this);
}

}  // namespace Zentor::Dino
