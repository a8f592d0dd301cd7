/*
 * Speaks a dinosaur's name piece by piece while colouring the piece being spoken, then speaks the
 * full name and reports to the manager. Init stores the record and starts the routine; a replay
 * stops that routine and starts a new one, which splits the text again.
 */
#include "lockmode/DinoPronunciationUI.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/TextLocalizationExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/text/Utf8Text.h"

namespace Zentor::Dino {
namespace {

// Every piece, the empty ones too.
std::vector<std::string> SplitAtDashes(const std::string& a_strText) {
    // Starts with one empty piece, so empty text gives one piece, not none. "a--b" gives "a", ""
    // and "b", which keeps positions in step with the clip numbers.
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

}  // namespace

void DinoPronunciationUI::Describe(engine::TypeBuilder<DinoPronunciationUI>& type) {
    type.Field("m_refPronunciationText", &DinoPronunciationUI::m_refPronunciationText)
        .Field("m_refReplayButton", &DinoPronunciationUI::m_refReplayButton)
        .Method("OnRepeatClicked", &DinoPronunciationUI::OnRepeatClicked);
}

void DinoPronunciationUI::Init(IDinoLockModeUI* a_refManager, std::shared_ptr<DinoData> a_refDinoData) {
    if (engine::Text* text = m_refPronunciationText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    m_refManager = InterfaceRef<IDinoLockModeUI>(a_refManager);
    m_refDinoData = std::move(a_refDinoData);
    // The manager and the record have to be set before this, as the routine reads both.
    m_refPronunciationRoutine = StartCoroutine(StartPronunciation());
    HideReplayButton();
}

void DinoPronunciationUI::OnRepeatClicked() {
    HideReplayButton();
    // Stops a run still in progress, so that two do not speak and recolour the text at once.
    if (m_refPronunciationRoutine) StopCoroutine(m_refPronunciationRoutine);
    m_refPronunciationRoutine = StartCoroutine(StartPronunciation());
}

void DinoPronunciationUI::ShowReplayButton() {
    if (engine::GameObject* button = m_refReplayButton.Get()) button->SetActive(true);
}

void DinoPronunciationUI::HideReplayButton() {
    if (engine::GameObject* button = m_refReplayButton.Get()) button->SetActive(false);
}

// An index that matches no piece, such as -1, colours nothing. For "tri" and "top" with 1, the
// result is TRI, a dash and a coloured TOP.
std::string DinoPronunciationUI::Syllables(int highlighted) const {
    std::string text;
    for (size_t i = 0; i < m_arrPronunciationBreakDown.size(); ++i) {
        if (i > 0) text += "-";
        const std::string syllable = engine::Utf8Text::ToUpper(m_arrPronunciationBreakDown[i]);
        text += static_cast<int>(i) == highlighted ? HIGHLIGHT_COLOR_TAG + syllable + "</color>" : syllable;
    }
    return text;
}

void DinoPronunciationUI::ShowText(const std::string& a_strText) {
    if (engine::Text* text = m_refPronunciationText.Get()) text->SetText(a_strText);
}

engine::Routine DinoPronunciationUI::StartPronunciation() {
    // Without a record the key and the text are empty, and the routine still runs to its end.
    const std::string key = m_refDinoData != nullptr ? m_refDinoData->ModelKey : std::string();
    m_arrPronunciationBreakDown = SplitAtDashes(m_refDinoData != nullptr ? m_refDinoData->Pronunciation : std::string());
    ShowText(Syllables(-1));
    auto speak = [](const std::string& a_strClip) -> std::shared_ptr<engine::AudioClip> {
        auto clip = engine::Resources::Load<engine::AudioClip>(a_strClip);
        if (clip != nullptr) {
            // The clip is returned even when there is no audio manager, so the highlighting keeps
            // its pace without sound.
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
        }
        return clip;
    };
    for (size_t i = 0; i < m_arrPronunciationBreakDown.size(); ++i) {
        // Coloured before its clip starts. Clip numbers begin at 1, so index 0 of key "rex" loads
        // "rex/rex_pronunciation_1".
        ShowText(Syllables(static_cast<int>(i)));
        // A syllable without its clip costs no time.
        if (auto clip = speak(key + "/" + key + "_pronunciation_" + std::to_string(i + 1))) {
            // Half a second of pause follows each clip: one of 0.4 s holds its syllable for 0.9 s.
            co_await engine::WaitForSeconds(clip->Length() + 0.5);
        }
    }
    ShowText(Syllables(-1));
    if (auto clip = speak(key + "/" + key + "_title")) co_await engine::WaitForSeconds(clip->Length() + 0.5);
    // Looked up only now, since the manager may have gone during the waits.
    if (IDinoLockModeUI* manager = m_refManager.Get()) manager->OnPronunciationFinished();
    ShowReplayButton();
}

}  // namespace Zentor::Dino
