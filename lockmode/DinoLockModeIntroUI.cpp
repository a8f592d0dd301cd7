/*
 * Runs the intro panel of a close-up: a line of text with the dinosaur's title emphasised, an
 * entry animation, a voice-over, and later an exit animation. Init fills the texts and starts the
 * entry routine, which reports to the manager once animation and audio have had their time.
 * RequestPlayRemoveAnimation starts the exit in the same way, with its own report at the end. Both
 * routines share one helper that triggers an animator state and waits out its length.
 */
#include "lockmode/DinoLockModeIntroUI.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/DinoGameController.h"
#include "core/TextLocalizationExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace Zentor::Dino {

void DinoLockModeIntroUI::Describe(engine::TypeBuilder<DinoLockModeIntroUI>& type) {
    type.Field("m_refIntroText", &DinoLockModeIntroUI::m_refIntroText)
        .Field("m_refIntroText2", &DinoLockModeIntroUI::m_refIntroText2)
        .Field("m_refAnimator", &DinoLockModeIntroUI::m_refAnimator);
}

std::string DinoLockModeIntroUI::EmphasiseTitle(const std::string& a_strLine, const std::string& a_strTitle) {
    // An empty title would match at every position without moving the search on, so the loop would
    // never end.
    if (a_strTitle.empty()) return a_strLine;
    const std::string emphasised = TITLE_EMPHASIS_OPEN + a_strTitle + TITLE_EMPHASIS_CLOSE;
    std::string line;
    size_t from = 0;
    for (size_t found = a_strLine.find(a_strTitle); found != std::string::npos;
         found = a_strLine.find(a_strTitle, from)) {
        line += a_strLine.substr(from, found - from) + emphasised;
        // Resumes after the match in the source line, so inserted markup is never searched. With
        // "Rex" in "Rex eats. Go Rex!", from goes 0, 3, 16, and the tail "!" is added last.
        from = found + a_strTitle.size();
    }
    return line + a_strLine.substr(from);
}

void DinoLockModeIntroUI::Init(std::shared_ptr<DinoData> dinoData, IDinoLockModeUI* a_refManager) {
    for (const auto& ref : {m_refIntroText, m_refIntroText2}) {
        if (engine::Text* text = ref.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    }
    m_refManager = InterfaceRef<IDinoLockModeUI>(a_refManager);
    // Null data blanks both texts, yet the entry routine still runs and reports.
    const std::string line =
        dinoData != nullptr ? EmphasiseTitle(dinoData->IntroLine1, dinoData->Title) : std::string();
    for (const auto& ref : {m_refIntroText, m_refIntroText2}) {
        if (engine::Text* text = ref.Get()) text->SetText(line);
    }
    StartCoroutine(DoIntroAnimAndPlayAudio());
}

void DinoLockModeIntroUI::RequestPlayRemoveAnimation() { StartCoroutine(PlayRemoveAnimation()); }

// The trigger is taken by value because the coroutine outlives the caller's temporary string.
engine::Routine DinoLockModeIntroUI::PlayAnimatorState(std::string a_strTrigger) {
    if (engine::Animator* animator = m_refAnimator.Get()) animator->SetTrigger(a_strTrigger);
    // Gives the animator a frame to act on the trigger before the state's length is read.
    co_await engine::EndOfFrame();
    // Fetched again, since the animator may have gone during the wait; without one the wait is 0
    // s.
    const engine::Animator* animator = m_refAnimator.Get();
    co_await engine::WaitForSeconds(animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0);
}

engine::Routine DinoLockModeIntroUI::DoIntroAnimAndPlayAudio() {
    co_await PlayAnimatorState("entry");
    const DinoGameController* controller = DinoGameController::Instance.Get();
    const std::string key = controller != nullptr ? controller->DinoModelSelected : std::string();
    if (auto clip = engine::Resources::Load<engine::AudioClip>(key + "/" + key + "_intro")) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
        // A 3 s clip holds the report back 3.2 s; with no clip it follows the animation directly.
        co_await engine::WaitForSeconds(clip->Length() + 0.2);
    }
    if (IDinoLockModeUI* manager = m_refManager.Get()) manager->OnIntroUIShown();
}

engine::Routine DinoLockModeIntroUI::PlayRemoveAnimation() {
    co_await PlayAnimatorState("exit");
    if (IDinoLockModeUI* manager = m_refManager.Get()) manager->OnIntroUIRemoveAnimationFinished();
}

}  // namespace Zentor::Dino
