/*
 * Drives the sync screen through its start, syncing, failed and success views by showing parts of
 * one template and filling in localized texts. Init wires the buttons and opens the start view;
 * the continue button then calls ZentorDinoSyncHandler, which calls back to show the syncing view
 * and the result. The dinosaur runs on coroutines that share isAnimPlaying, isSyncCompleted and
 * the idle routine's handle, so that a bounce, the idle loop and the end animation do not cut into
 * each other. A successful download leaves through the end animation, which finally reports the
 * sync as done.
 */
#include "services/ZentorDinoSyncUI.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/AssetBundleManager.h"
#include "services/DinoHelpHandler.h"
#include "services/ZentorDinoSyncHandler.h"

#include <fmt/format.h>

#include <functional>

namespace Zentor::Dino {
namespace {

void SetText(const engine::Ref<engine::Text>& a_refText, const std::string& a_strText) {
    if (engine::Text* text = a_refText.Get()) text->SetText(a_strText);
}

// For component references: switches the whole object that carries the component, not the
// component alone. A missing part is skipped.
template <class T>
void SetShown(const engine::Ref<T>& a_refTarget, bool a_bShown) {
    if (T* target = a_refTarget.Get()) target->GetGameObject()->SetActive(a_bShown);
}

void SetShown(const engine::Ref<engine::GameObject>& a_refTarget, bool a_bShown) {
    if (engine::GameObject* target = a_refTarget.Get()) target->SetActive(a_bShown);
}

// Clears the button before adding the handler, so running Init again does not make one press call
// it twice. This also drops listeners added elsewhere.
void Wire(const engine::Ref<engine::Button>& a_refButton, ZentorDinoSyncUI* a_refOwner,
          void (ZentorDinoSyncUI::*a_fnHandler)()) {
    engine::Button* button = a_refButton.Get();
    if (button == nullptr) return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(a_refOwner, a_fnHandler);
}

// a_strFrom must not be empty, or the search would match at every position and never end.
void ReplaceAll(std::string& a_strText, const std::string& a_strFrom, const std::string& a_strTo) {
    // Continues behind the inserted text, so a replacement that contains the search text is not
    // replaced again.
    for (size_t at = a_strText.find(a_strFrom); at != std::string::npos; at = a_strText.find(a_strFrom, at + a_strTo.size())) {
        a_strText.replace(at, a_strFrom.size(), a_strTo);
    }
}

}  // namespace

void ZentorDinoSyncUI::Describe(engine::TypeBuilder<ZentorDinoSyncUI>& type) {
    type.Field("syncStartPopup", &ZentorDinoSyncUI::syncStartPopup)
        .Field("syncingPopup", &ZentorDinoSyncUI::syncingPopup)
        .Field("syncFailIconObj", &ZentorDinoSyncUI::syncFailIconObj)
        .Field("syncTitleText", &ZentorDinoSyncUI::syncTitleText)
        .Field("syncDescriptionText", &ZentorDinoSyncUI::syncDescriptionText)
        .Field("syncingTitleText", &ZentorDinoSyncUI::syncingTitleText)
        .Field("syncingDescriptionText", &ZentorDinoSyncUI::syncingDescriptionText)
        .Field("continueButton", &ZentorDinoSyncUI::continueButton)
        .Field("helpButton", &ZentorDinoSyncUI::helpButton)
        .Field("backButton", &ZentorDinoSyncUI::backButton)
        .Field("footballButton", &ZentorDinoSyncUI::footballButton)
        .Field("progressSlider", &ZentorDinoSyncUI::progressSlider)
        .Field("dinoAnimation", &ZentorDinoSyncUI::dinoAnimation)
        .Method("OnContinueClicked", &ZentorDinoSyncUI::OnContinueClicked)
        .Method("OnBackClicked", &ZentorDinoSyncUI::OnBackClicked)
        .Method("OnHelpClicked", &ZentorDinoSyncUI::OnHelpClicked)
        .Method("OnFootballClicked", &ZentorDinoSyncUI::OnFootballClicked)
        .Method("ShowSyncProgress", &ZentorDinoSyncUI::ShowSyncProgress);
}

// The index is padded to two digits to match the animation names: 3 gives "03_bouncing", and
// likewise "03_idle" and "03_end" below.
std::string ZentorDinoSyncUI::BouncingAnimName(int a_iIndex) { return fmt::format("{:02}_bouncing", a_iIndex); }
std::string ZentorDinoSyncUI::BounceIdleAnimName(int a_iIndex) { return fmt::format("{:02}_idle", a_iIndex); }
std::string ZentorDinoSyncUI::EndAnimName(int a_iIndex) { return fmt::format("{:02}_end", a_iIndex); }

std::string ZentorDinoSyncUI::WithDownloadSize(const std::string& a_strText) {
    // The size of the current language, which the screen's language always is in practice.
    const float size = GameConfig::GetBundlesDownlaodSize(LanguageManager::CurrentLanguage());
    std::string text = a_strText;
    // A size of 35.5 turns the placeholder into "35.5 MB"; a size of zero or less removes it, so
    // no "0 MB" is shown.
    ReplaceAll(text, DOWNLOAD_SIZE_PLACEHOLDER, size > 0 ? fmt::format("{0} MB", size) : std::string());
    return text;
}

void ZentorDinoSyncUI::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

// Resets the state before wiring and ends with the start view, which already needs showBackButton
// and continueButtonText. Template parts may be missing; each is checked before use.
void ZentorDinoSyncUI::Init(DinoLanguages a_eLanguage, bool a_bShowBackButton) {
    dinoLanguageFor = a_eLanguage;
    showBackButton = a_bShowBackButton;
    currentBounceIndex = 0;
    isSyncCompleted = false;
    isAnimPlaying = false;
    // The label is looked up because it is no template field, and it has to change between the
    // continue and retry texts.
    if (engine::Button* button = continueButton.Get()) {
        continueButtonText = engine::Ref<engine::Text>(button->GetComponentInChildren<engine::Text>(true));
    }
    for (const engine::Ref<engine::Text>* text :
         {&syncTitleText, &syncDescriptionText, &syncingTitleText, &syncingDescriptionText, &continueButtonText}) {
        if (engine::Text* target = text->Get()) TextLocalizationExtension::AddDynamicLocalizationText(target);
    }
    Wire(continueButton, this, &ZentorDinoSyncUI::OnContinueClicked);
    Wire(helpButton, this, &ZentorDinoSyncUI::OnHelpClicked);
    Wire(footballButton, this, &ZentorDinoSyncUI::OnFootballClicked);
    // Cleared even when going back is not allowed, so no earlier listener stays on the button.
    if (engine::Button* back = backButton.Get()) back->OnClick().RemoveAllListeners();
    if (showBackButton) Wire(backButton, this, &ZentorDinoSyncUI::OnBackClicked);
    ShowStartView();
}

// Shared by the start and failed views, which differ only in texts and the fail icon. The
// description arrives as finished text because only the start view puts a size into it; the other
// two are keys.
void ZentorDinoSyncUI::SetStartPanel(const std::string& a_strTitleKey, const std::string& a_strDescription,
                                     const std::string& a_strButtonKey, bool a_bShowFailIcon) {
    SetShown(syncStartPopup, true);
    SetShown(syncingPopup, false);
    SetText(syncTitleText, LanguageManager::GetUIContentFromKey(a_strTitleKey));
    SetText(syncDescriptionText, a_strDescription);
    SetText(continueButtonText, LanguageManager::GetUIContentFromKey(a_strButtonKey));
    SetShown(backButton, showBackButton);
    SetShown(helpButton, true);
    SetShown(syncFailIconObj, a_bShowFailIcon);
    SetIdleAnimation(IDLE_WITHOUT_BALL_ANIM);
    // The ball belongs to the syncing view, so taps are off here.
    SetFootballEnabled(false);
}

void ZentorDinoSyncUI::ShowStartView() {
    SetStartPanel(SYNC_TITLE_KEY, WithDownloadSize(LanguageManager::GetUIContentFromKey(SYNC_DESCRIPTION_KEY)), CONTINUE_KEY,
                  false);
}

void ZentorDinoSyncUI::ShowFailedView() {
    SetStartPanel(FAILED_TITLE_KEY, LanguageManager::GetUIContentFromKey(FAILED_DESCRIPTION_KEY), RETRY_KEY, true);
}

// Hides back and help for the length of the download, and sets the slider to 0 so that a retry
// does not begin with the old progress.
void ZentorDinoSyncUI::ShowSyncingView() {
    SetShown(syncStartPopup, false);
    SetShown(syncingPopup, true);
    SetText(syncingTitleText, LanguageManager::GetUIContentFromKey(SYNCING_TITLE_KEY));
    SetText(syncingDescriptionText, WithDownloadSize(LanguageManager::GetUIContentFromKey(SYNCING_DESCRIPTION_KEY)));
    SetShown(backButton, false);
    SetShown(helpButton, false);
    SetIdleAnimation(IDLE_WITH_BALL_ANIM);
    SetFootballEnabled(true);
    ShowSyncProgress(0);
}

void ZentorDinoSyncUI::ShowSyncProgress(float a_fProgress) {
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(a_fProgress);
}

void ZentorDinoSyncUI::SetFootballEnabled(bool a_bEnabled) {
    if (engine::Button* ball = footballButton.Get()) ball->SetInteractable(a_bEnabled);
}

// Cancels a pending change first: when two views are set within one frame, only the later one's
// animation starts.
void ZentorDinoSyncUI::SetIdleAnimation(const std::string& a_strAnim) {
    StopCoroutine(m_hIdleRoutine);
    m_hIdleRoutine = StartCoroutine(SetIdleAnimationNextFrame(a_strAnim));
}

// Takes the name by value, because the coroutine goes on after the caller has returned and a
// reference could dangle by then.
engine::Routine ZentorDinoSyncUI::SetIdleAnimationNextFrame(std::string a_strAnim) {
    co_await engine::NextFrame{};
    engine::skeletal::SkeletonGraphic* dino = dinoAnimation.Get();
    if (dino == nullptr || dino->AnimationState() == nullptr) co_return;
    dino->AnimationState()->SetAnimation(0, a_strAnim, true);
}

// isSyncCompleted is set before anything else, so a bounce still playing does not switch the ball
// on again when it ends.
void ZentorDinoSyncUI::AfterDownloadComplete(bool a_bIsSuccess) {
    isSyncCompleted = true;
    SetFootballEnabled(false);
    if (!a_bIsSuccess) {
        ShowFailedView();
        return;
    }
    SetText(syncingTitleText, LanguageManager::GetUIContentFromKey(SUCCESS_TITLE_KEY));
    SetText(syncingDescriptionText, LanguageManager::GetUIContentFromKey(SUCCESS_DESCRIPTION_KEY));
    StartCoroutine(AfterDownloadSuccess());
}

// Lets a running bounce finish, plays the end animation that fits the last bounce, then ends the
// sync. After two taps that is "02_end".
engine::Routine ZentorDinoSyncUI::AfterDownloadSuccess() {
    while (isAnimPlaying) co_await engine::EndOfFrame{};
    // With no tap the index is still 0, which is not in the bounce range of 1 to 4, so the last
    // one is used: "04_end".
    if (currentBounceIndex == 0) currentBounceIndex = MAX_BOUNCE_INDEX;
    // A pending idle change would otherwise replace the end animation one frame later.
    StopCoroutine(m_hIdleRoutine);
    isAnimPlaying = true;
    // Stays 0 when the skeleton or the animation is missing; the wait is then empty and the sync
    // still ends.
    float length = 0;
    engine::skeletal::SkeletonGraphic* dino = dinoAnimation.Get();
    if (dino != nullptr && dino->AnimationState() != nullptr) {
        if (auto entry = dino->AnimationState()->SetAnimation(0, EndAnimName(currentBounceIndex), false)) {
            length = entry->AnimationEnd();
        }
    }
    co_await engine::WaitForSeconds(length);
    isAnimPlaying = false;
    // Removes this screen, so nothing of it may be used after this call.
    ZentorDinoSyncHandler::OnZentorDinoSyncDone(true, false);
}

void ZentorDinoSyncUI::OnContinueClicked() {
    PlayClick();
    // Cleared for a retry after a failure, so that the ball becomes tappable again after each
    // bounce.
    isSyncCompleted = false;
    // When all bundles are already here, the start is a cached one: it works offline and closes
    // the screen without the success sequence.
    if (AssetBundleManager::Instance()->CheckIfAllAssetsDownloadForLanguage(dinoLanguageFor)) {
        engine::Debug::Log(
            fmt::format("[CheckIfAllAssetsDownloadForLanguage] : all downloaded for language {0}", ToString(dinoLanguageFor)));
        ZentorDinoSyncHandler::StartSync(dinoLanguageFor, true);
        return;
    }
    ZentorDinoSyncHandler::StartSync(dinoLanguageFor, false);
}

// Ends the sync as not successful with back clicked true, which lets listeners tell it from a
// failed load.
void ZentorDinoSyncUI::OnBackClicked() {
    PlayClick();
    ZentorDinoSyncHandler::OnZentorDinoSyncDone(false, true);
}

void ZentorDinoSyncUI::OnHelpClicked() {
    PlayClick();
    DinoHelpHandler::ShowHelpUI(true, false);
}

void ZentorDinoSyncUI::OnFootballClicked() {
    engine::Button* ball = footballButton.Get();
    // Checks the state itself, as the method is also bound by name and may be called without a
    // button press.
    if (ball == nullptr || !ball->Interactable()) return;
    // Off until PlayBounce ends, so two bounces cannot overlap.
    SetFootballEnabled(false);
    // Steps through 1, 2, 3, 4 and back to 1; the starting 0 gives 1 on the first tap.
    currentBounceIndex = currentBounceIndex >= MAX_BOUNCE_INDEX ? 1 : currentBounceIndex + 1;
    StartCoroutine(PlayBounce());
}

engine::Routine ZentorDinoSyncUI::PlayBounce() {
    isAnimPlaying = true;
    // Keeps a waiting idle change from replacing the bounce that starts now.
    StopCoroutine(m_hIdleRoutine);
    float length = 0;
    engine::skeletal::SkeletonGraphic* dino = dinoAnimation.Get();
    if (dino != nullptr && dino->AnimationState() != nullptr) {
        if (auto entry = dino->AnimationState()->SetAnimation(0, BouncingAnimName(currentBounceIndex), false)) {
            length = entry->AnimationEnd();
        }
        // Queued behind the bounce on the same track and looped, so the dinosaur keeps moving
        // until the next tap or the end animation.
        dino->AnimationState()->AddAnimation(0, BounceIdleAnimName(currentBounceIndex), true, 0);
    }
    co_await engine::WaitForSeconds(length);
    isAnimPlaying = false;
    // A download that ended during the bounce has already switched the ball off, and it must stay
    // off.
    if (!isSyncCompleted) SetFootballEnabled(true);
}

}  // namespace Zentor::Dino
