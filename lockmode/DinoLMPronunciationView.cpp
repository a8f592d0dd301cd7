/*
 * Teaches the dinosaur's name syllable by syllable, then whole. Prepare, reached from Start or a
 * later InitView, clears the texts, wires the replay button and starts StartPronunciation. That
 * routine shows each syllable large, lights it in the title and waits for its clip; then it shows
 * and speaks the full name, unlocks replay, plays the helper audio and completes the tab. A tap on
 * replay runs the same routine again.
 */
#include "lockmode/DinoLMPronunciationView.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/ExpandableTextUI.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/text/Utf8Text.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

struct Statics {
    bool playedHelperAudioRepeat = false;
};

// Starts with one empty piece, so the result is never empty: "ty-ran" gives two pieces, an empty
// text gives one empty piece, and a double dash leaves an empty piece between its neighbours.
std::vector<std::string> SplitAtDashes(const std::string& a_strText) {
    std::vector<std::string> pieces(1);
    for (char c : a_strText) {
        if (c == '-') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// Joins the pieces without their dashes and wraps the one at a_iLit in the colour tag. An index
// past the end lights nothing, which callers use by passing the size.
std::string Joined(const std::vector<std::string>& a_lstPieces, size_t a_iLit) {
    std::string text;
    for (size_t i = 0; i < a_lstPieces.size(); ++i) {
        text += i == a_iLit ? DinoLMPronunciationView::HIGHLIGHT_COLOR_TAG + a_lstPieces[i] + "</color>" : a_lstPieces[i];
    }
    return text;
}

// The syllable's recording: the downloaded one first, then either built-in spelling.
std::shared_ptr<engine::AudioClip> SyllableClip(const std::string& a_strKey, size_t a_iNumber) {
    const std::string number = std::to_string(a_iNumber);
    // For key "abc" and number 2 this tries "abc_pronunciation_2", then "abc_pronunciation2" with
    // the last argument true, then the first name again with true.
    if (auto clip = LanguageManager::GetVOAudioClip(a_strKey + "_pronunciation_" + number, "", false)) return clip;
    if (auto clip = LanguageManager::GetVOAudioClip(a_strKey + "_pronunciation" + number, "", true)) return clip;
    return LanguageManager::GetVOAudioClip(a_strKey + "_pronunciation_" + number, "", true);
}

}  // namespace

void DinoLMPronunciationView::Describe(engine::TypeBuilder<DinoLMPronunciationView>& type) {
    type.Field("titleBG", &DinoLMPronunciationView::titleBG)
        .Field("titleText", &DinoLMPronunciationView::titleText)
        .Field("expandableTextUI", &DinoLMPronunciationView::expandableTextUI)
        .Field("finalBG", &DinoLMPronunciationView::finalBG)
        .Field("finalText", &DinoLMPronunciationView::finalText)
        .Field("replayButton", &DinoLMPronunciationView::replayButton);
}

bool& DinoLMPronunciationView::PlayedHelperAudioRepeat() {
    static engine::StaticState<Statics> state;
    return state->playedHelperAudioRepeat;
}

void DinoLMPronunciationView::Start() { Prepare(); }

void DinoLMPronunciationView::InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) {
    dinoData = std::move(dinoDataRef);
    lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
    // Before Start has run, only the data is stored and Start prepares the tab; afterwards new
    // data has to restart it here.
    if (isInit) Prepare();
}

void DinoLMPronunciationView::Prepare() {
    isInit = true;
    if (engine::Text* text = titleText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    if (engine::Text* text = finalText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    // Stays locked until StartPronunciation has spoken the full name.
    SetReplayInteractable(false);
    SetFianlUIText(false, "");
    SetSyllable("");
    SetTitleText(false, "");
    if (dinoData == nullptr) return;
    if (LMModeView* view = ModeView()) {
        view->SetTitleText(false, "");
        view->SetInfoText(false, "");
    }
    if (engine::Button* button = replayButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, [this] { OnRepeatClicked(); });
    }
    RestartLoadData(StartPronunciation());
}

void DinoLMPronunciationView::HideView() {
    StopLoadData();
    engine::Destroy(GetGameObject());
}

void DinoLMPronunciationView::SetTitleText(bool doShow, const std::string& msg) {
    if (engine::GameObject* background = titleBG.Get()) background->SetActive(doShow);
    // Hiding also empties the text, so an old title can't reappear when the background comes back.
    if (engine::Text* text = titleText.Get()) text->SetText(doShow ? msg : "");
}

void DinoLMPronunciationView::SetFianlUIText(bool doShow, const std::string& msg) {
    if (engine::GameObject* background = finalBG.Get()) background->SetActive(doShow);
    if (engine::Text* text = finalText.Get()) text->SetText(doShow ? msg : "");
}

void DinoLMPronunciationView::SetSyllable(const std::string& a_strSyllable) {
    if (ExpandableTextUI* large = expandableTextUI.Get()) large->SetText(a_strSyllable);
}

void DinoLMPronunciationView::SetReplayInteractable(bool a_bInteractable) {
    if (engine::Button* button = replayButton.Get()) button->SetInteractable(a_bInteractable);
}

void DinoLMPronunciationView::OnRepeatClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    SetFianlUIText(false, "");
    SetReplayInteractable(false);
    // A replay run unlocks the button before its last wait, so a tap can arrive while it is still
    // pending. Stopping it keeps the old run from going on to complete the tab beside the new one.
    if (m_refReplayRoutine) StopCoroutine(m_refReplayRoutine);
    m_refReplayRoutine = StartCoroutine(StartPronunciation());
}

float DinoLMPronunciationView::PlayerHelperAudioRepeat() {
    return HelperAudioGuard::Play(REPEAT_PREF_KEY, PlayedHelperAudioRepeat(), DinoLockModeConstants::PronunciationHelperVO01());
}

engine::Routine DinoLMPronunciationView::StartPronunciation() {
    // The key and the pieces are copied into locals, so the waits below don't depend on dinoData
    // staying the same.
    const std::string key = dinoData->ModelKey;
    const std::vector<std::string> phonetic = SplitAtDashes(dinoData->Pronunciation);
    m_arrPronunciationBreakDown = SplitAtDashes(dinoData->TitlePronunciation);
    // The loop reads its own copy, because another run of this routine writes the member again.
    const std::vector<std::string> syllables = m_arrPronunciationBreakDown;
    engine::Debug::Log(fmt::format("Pronunciation Text : {0}, {1}", dinoData->Pronunciation, dinoData->TitlePronunciation));
    SetTitleText(true, Joined(syllables, syllables.size()));
    for (size_t i = 0; i < syllables.size(); ++i) {
        engine::Debug::Log(fmt::format("Pronunciation Text : {0}", syllables[i]));
        // The two spellings may split into different numbers of pieces. With three title syllables
        // and two phonetic ones, the second large text stays up during the third.
        if (i < phonetic.size()) SetSyllable(engine::Utf8Text::ToUpper(phonetic[i]));
        SetTitleText(true, Joined(syllables, i));
        DinoLockModeManager* manager = Driver();
        // Recordings are numbered from 1, hence i + 1. Without a manager the length is 0 and only
        // the short pause separates the syllables.
        const float length = manager != nullptr ? manager->PlayVOAudioClip(SyllableClip(key, i + 1)) : 0;
        co_await engine::WaitForSeconds(length + AFTER_CLIP_SECONDS);
    }
    SetSyllable("");
    SetTitleText(false, "");
    SetFianlUIText(true, Joined(syllables, syllables.size()));
    DinoLockModeManager* manager = Driver();
    const float titleLength = manager != nullptr ? manager->PlayVOAudio(key + "_title") : 0;
    co_await engine::WaitForSeconds(titleLength + AFTER_CLIP_SECONDS);
    // Reported only after the full name has been spoken, and again at this point in each replay
    // that gets this far.
    if (LMModeView* view = ModeView()) view->TabViewInitFinished();
    SetReplayInteractable(true);
    // The returned length, plus a second, holds back completion so that the helper audio can
    // finish first.
    co_await engine::WaitForSeconds(PlayerHelperAudioRepeat() + 1.0);
    if (LMModeView* view = ModeView()) view->CompletedTab(this);
}

}  // namespace Zentor::Dino
