/*
 * Builds the close-up's mode views, overlay panels and tap markers from templates under one
 * canvas, and shows or hides the next and previous buttons around them. Init stores the manager
 * and the dinosaur record and has to run before OpenModeView, which needs that record to
 * initialise a view. The panels and views receive this object and report back through its
 * callbacks, which bring buttons back or destroy a finished panel. Button presses travel the other
 * way, on to the manager. The intro and time-period panels leave in two steps: a request starts
 * the animation, and a later callback destroys the panel.
 */
#include "lockmode/DinoLockModeUIManager.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/Helper.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "lockmode/DinoLMTimePeriodUI.h"
#include "lockmode/DinoLockModeIntroUI.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/DinoPronunciationUI.h"
#include "lockmode/DinoTapToPlayAudioUIHandler.h"
#include "lockmode/Mode01View.h"
#include "lockmode/Mode02View.h"
#include "lockmode/Mode03View.h"

#include <fmt/format.h>

namespace Zentor::Dino {

// The strings are the names these members are looked up by, so changing one breaks whatever refers
// to it. State filled in at run time, such as dinoData and the open panels, is left out.
void DinoLockModeUIManager::Describe(engine::TypeBuilder<DinoLockModeUIManager>& type) {
    type.Field("m_refCanvas", &DinoLockModeUIManager::m_refCanvas)
        .Field("m_refUICamera", &DinoLockModeUIManager::m_refUICamera)
        .Field("m_refNextBtn", &DinoLockModeUIManager::m_refNextBtn)
        .Field("m_refPreviousBtn", &DinoLockModeUIManager::m_refPreviousBtn)
        .Field("m_refNextButtonAnimator", &DinoLockModeUIManager::m_refNextButtonAnimator)
        .Field("m_ArKitButton", &DinoLockModeUIManager::m_ArKitButton)
        .Field("m_refBackBtn", &DinoLockModeUIManager::m_refBackBtn)
        .Method("OnNextButtonPressed", &DinoLockModeUIManager::OnNextButtonPressed)
        .Method("OnPreviousButtonClicked", &DinoLockModeUIManager::OnPreviousButtonClicked)
        .Method("OnHomeButtonClicked", &DinoLockModeUIManager::OnHomeButtonClicked)
        .Method("ShowIntroUI", &DinoLockModeUIManager::ShowIntroUI)
        .Method("RequestHideIntroUI", &DinoLockModeUIManager::RequestHideIntroUI)
        .Method("ShowPronunciationUI", &DinoLockModeUIManager::ShowPronunciationUI)
        .Method("RemovePronunciationUI", &DinoLockModeUIManager::RemovePronunciationUI)
        .Method("ShowTimePeriodUI", &DinoLockModeUIManager::ShowTimePeriodUI)
        .Method("RequestRemoveTimePeriodUI", &DinoLockModeUIManager::RequestRemoveTimePeriodUI);
}

// Looks the record up afresh on each call, so a panel gets the dinosaur selected at that moment.
// Without a game controller the lookup is made with an empty key, and callers that read the record
// check it for null.
std::shared_ptr<DinoData> DinoLockModeUIManager::SelectedRecord() const {
    const DinoGameController* controller = DinoGameController::Instance.Get();
    return DinoDataHandler::GetDinoData(controller != nullptr ? controller->DinoModelSelected : std::string());
}

// Starts with both navigation buttons hidden; later callbacks show them. The record comes from
// SelectedRecord because dinoData is still empty until Init.
void DinoLockModeUIManager::Awake() {
    SetupNextButton(false);
    SetupPreviousButton(false);
    const std::shared_ptr<DinoData> record = SelectedRecord();
    // A missing record leaves the AR button as the scene has it; only a known water dinosaur hides
    // it.
    if (engine::GameObject* arButton = m_ArKitButton.Get(); arButton != nullptr && record != nullptr &&
                                                            record->Category == DinoCategory::Water) {
        arButton->SetActive(false);
    }
    if (engine::RectTransform* back = m_refBackBtn.Get()) {
        // A ratio of 1.78 counts as a phone and gets a 260-unit button offset by 60, while 1.33
        // gets a 160-unit one offset by 40.
        const bool isPhone = Helper::GetAspectRatio() >= 1.6f;
        back->SetAnchoredPosition(isPhone ? engine::Vector2{60, -60} : engine::Vector2{40, -40});
        back->SetSizeDelta(isPhone ? engine::Vector2{260, 260} : engine::Vector2{160, 160});
    }
}

void DinoLockModeUIManager::OnDestroy() {
    StopAllCoroutines();
    // The clean-up runs only while the object is active in the hierarchy. The intro panel's end
    // callback is called directly, so that panel is destroyed at once, without its removal
    // animation.
    if (GetGameObject()->ActiveInHierarchy()) {
        RequestRemoveTimePeriodUI();
        RemovePronunciationUI();
        OnIntroUIRemoveAnimationFinished();
    }
}

void DinoLockModeUIManager::SetupNextButton(bool doShow) { SetupButton(m_refNextBtn.Get(), doShow); }

void DinoLockModeUIManager::SetupPreviousButton(bool doShow) { SetupButton(m_refPreviousBtn.Get(), doShow); }

// Switches the button at once and fades its alpha separately. A null button is ignored, and one
// without a CanvasGroup is still switched, as the fade then ends at its first check.
void DinoLockModeUIManager::SetupButton(engine::GameObject* a_refButton, bool doShow) {
    if (a_refButton == nullptr) return;
    a_refButton->SetActive(doShow);
    // The fade is the driver's: it runs on even when the button is hidden.
    StartCoroutine(ChangeNextButtonButtonAlpha(engine::Ref<engine::CanvasGroup>(a_refButton->GetComponent<engine::CanvasGroup>()),
                                               doShow));
}

engine::Routine DinoLockModeUIManager::ChangeNextButtonButtonAlpha(engine::Ref<engine::CanvasGroup> group, bool doShow) {
    const float start = doShow ? 0.0f : 1.0f;
    const float end = doShow ? 1.0f : 0.0f;
    float t = 0;
    engine::CanvasGroup* canvasGroup = group.Get();
    // No flash to the start when it already shows the end.
    if (canvasGroup == nullptr || canvasGroup->Alpha() == end) co_return;
    canvasGroup->SetAlpha(start);
    while (t <= 1) {
        t += engine::Time::DeltaTime() / BUTTON_FADE_SECONDS;
        // Looked up again after each wait, since the button can be destroyed between two frames.
        canvasGroup = group.Get();
        if (canvasGroup == nullptr) co_return;
        canvasGroup->SetAlpha(start + engine::Mathf::Clamp01(t) * (end - start));
        co_await engine::EndOfFrame();
    }
}

// The pronunciation panel calls this after the whole name has been spoken, just before it shows
// its replay button.
void DinoLockModeUIManager::OnPronunciationFinished() {
    SetupNextButton(true);
    SetupPreviousButton(true);
}

void DinoLockModeUIManager::OnPronunciationRestarted() {
    SetupNextButton(false);
    SetupPreviousButton(false);
}

void DinoLockModeUIManager::OnTimePeriodUIShown() {
    SetupNextButton(true);
    SetupPreviousButton(true);
}

// Second half of the removal that RequestRemoveTimePeriodUI starts. The reference is cleared
// before the manager is told, so whatever the manager does in response finds no panel open.
void DinoLockModeUIManager::OnTimePeriodUIRemoved() {
    if (IDinoLMTimePeriodUI* panel = m_refTimePeriodUI.Get()) engine::Destroy(panel->PanelObject());
    m_refTimePeriodUI.Reset();
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnTimePeriodUIRemoved();
}

// Brings back the next button only; the previous one stays as it was.
void DinoLockModeUIManager::OnIntroUIShown() { SetupNextButton(true); }

void DinoLockModeUIManager::OnLengthHeightUIShown() {
    SetupNextButton(true);
    SetupPreviousButton(true);
}

// Clearing the reference is what lets ShowIntroUI create a new panel later. Safe to call with no
// panel open, as OnDestroy may do.
void DinoLockModeUIManager::OnIntroUIRemoveAnimationFinished() {
    if (IDinoLockModeIntroUI* panel = m_refIntroUI.Get()) engine::Destroy(panel->PanelObject());
    m_refIntroUI.Reset();
}

void DinoLockModeUIManager::OnModeLoadFinished() { SetupNextAndPreviousButtons(); }

// Chooses the buttons by the open view's modeState: mode 1 gets only next, mode 3 only previous,
// mode 2 both. With no view open nothing changes.
void DinoLockModeUIManager::SetupNextAndPreviousButtons() {
    const LMModeView* view = currentOpenModeView.Get();
    if (view == nullptr) return;
    // Shows only; hiding is the mode change's.
    switch (view->modeState) {
    case DinoLMStates::MODE_01: SetupNextButton(true); break;
    case DinoLMStates::MODE_02:
        SetupPreviousButton(true);
        SetupNextButton(true);
        break;
    case DinoLMStates::MODE_03: SetupPreviousButton(true); break;
    default: break;
    }
}

// Fires a trigger on the animator found on the next button itself. Passing false does nothing; it
// does not stop a shake already under way.
void DinoLockModeUIManager::AnimateNextButton(bool doAnimate) {
    if (!doAnimate) return;
    engine::GameObject* next = m_refNextBtn.Get();
    if (auto* animator = next != nullptr ? next->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger("shake");
}

// Fixes the record that OpenModeView hands to each view. A dinosaur selected afterwards reaches
// the mode views only through another Init.
void DinoLockModeUIManager::Init(IDinoLockModeManager* a_refManager) {
    m_refManager = InterfaceRef<IDinoLockModeManager>(a_refManager);
    dinoData = SelectedRecord();
}

// Loads through the DinoLockModeManager singleton, not through m_refManager, so it works before
// Init. A missing manager, template or canvas gives null without a message; reporting it is up to
// the caller.
engine::GameObject* DinoLockModeUIManager::InstantiateUnderCanvas(const std::string& a_strTemplateName) {
    DinoLockModeManager* manager = DinoLockModeManager::Instance();
    auto asset = manager != nullptr ? manager->LoadObject(a_strTemplateName) : nullptr;
    engine::GameObject* canvas = m_refCanvas.Get();
    if (asset == nullptr || canvas == nullptr) return nullptr;
    return engine::Instantiate(asset, canvas->GetTransform());
}

engine::GameObject* DinoLockModeUIManager::LoadModeObject(const std::string& objName) {
    engine::GameObject* instance = InstantiateUnderCanvas(objName);
    if (instance == nullptr) {
        engine::Debug::LogWarning(
            fmt::format("[DinoLockModeUIManager/LoadModeOjbect] : Object not found in resources - {0}", objName));
    }
    return instance;
}

// Closes the old view first, so even a state without a view of its own leaves the screen with no
// mode open and both buttons hidden. The buttons come back through OnModeLoadFinished.
void DinoLockModeUIManager::OpenModeView(DinoLMStates lmState) {
    RemoveLastModeUI();
    const char* names[] = {"Mode01View", "Mode02View", "Mode03View"};
    if (lmState == DinoLMStates::MODE_01 || lmState == DinoLMStates::MODE_02 || lmState == DinoLMStates::MODE_03) {
        // The index relies on MODE_01 to MODE_03 having the values 1 to 3: MODE_02 gives index 1,
        // "Mode02View". A template that cannot be loaded leaves currentOpenModeView empty.
        if (engine::GameObject* instance = LoadModeObject(names[static_cast<int>(lmState) - 1])) {
            LMModeView* view = nullptr;
            // The view component is added here in code, so the template need not carry it.
            if (lmState == DinoLMStates::MODE_01) view = instance->AddComponent<Mode01View>();
            if (lmState == DinoLMStates::MODE_02) view = instance->AddComponent<Mode02View>();
            if (lmState == DinoLMStates::MODE_03) view = instance->AddComponent<Mode03View>();
            currentOpenModeView = engine::Ref<LMModeView>(view);
            // Drawn behind the buttons.
            instance->GetTransform()->SetAsFirstSibling();
        }
    }
    LMModeView* view = currentOpenModeView.Get();
    // Without a record from Init the view stays on the canvas uninitialised and without its mode
    // state.
    if (view != nullptr && dinoData != nullptr) {
        view->InitModeView(dinoData, this, m_refUICamera.Get());
        // SetupNextAndPreviousButtons switches on this value, so it decides which buttons the view
        // gets.
        view->modeState = lmState;
    }
}

// Leaves the disposal of the view's object to HideModeView and only drops the reference here.
// Hiding both buttons matters because SetupNextAndPreviousButtons only ever shows them.
void DinoLockModeUIManager::RemoveLastModeUI() {
    if (LMModeView* view = currentOpenModeView.Get()) view->HideModeView();
    currentOpenModeView.Reset();
    SetupNextButton(false);
    SetupPreviousButton(false);
}

// The flag is ignored; both values bring back the buttons of the current mode.
void DinoLockModeUIManager::OnTapToPlayRoarAndGruntDone(bool /*a_bPlayNextAudio*/) { SetupNextAndPreviousButtons(); }

engine::Ref<DinoTapToPlayAudioUIHandler> DinoLockModeUIManager::ShowTapLocator(
    engine::Ref<DinoTapToPlayAudioUIHandler>& a_refMarker, engine::GameObject* a_refLocator, engine::Camera* a_ref3DCamera) {
    // The old marker goes before the new one is loaded, so a failed load leaves no marker instead
    // of one at an outdated place.
    if (DinoTapToPlayAudioUIHandler* old = a_refMarker.Get()) engine::Destroy(old->GetGameObject());
    a_refMarker.Reset();
    engine::GameObject* instance = InstantiateUnderCanvas(TAP_TO_PLAY_AUDIO_TEMPLATE_NAME);
    auto* marker = instance != nullptr ? instance->GetComponent<DinoTapToPlayAudioUIHandler>() : nullptr;
    if (marker == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLockModeUIManager/ShowTapLocator] : No marker in : " +
                                  TAP_TO_PLAY_AUDIO_TEMPLATE_NAME);
        // Destroyed so that an instance without the marker component does not stay on the canvas
        // with nothing referring to it.
        if (instance != nullptr) engine::Destroy(instance);
        return {};
    }
    // Passes on both cameras: the one that shows the dinosaur and the one that draws the canvas.
    marker->Init(a_refLocator, a_ref3DCamera, m_refUICamera.Get());
    return engine::Ref<DinoTapToPlayAudioUIHandler>(marker);
}

void DinoLockModeUIManager::ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator,
                                                             engine::Camera* a_ref3DCamera) {
    // The field is passed in to be cleared and then takes the result, so it ends up empty when no
    // marker could be made.
    m_refHeadLocatorUIHandler = ShowTapLocator(m_refHeadLocatorUIHandler, a_refHeadLocator, a_ref3DCamera);
}

void DinoLockModeUIManager::ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator,
                                                             engine::Camera* a_ref3DCamera) {
    m_refTailLocatorUIHandler = ShowTapLocator(m_refTailLocatorUIHandler, a_refTailLocator, a_ref3DCamera);
}

// Animates the tapped part's marker and hides the other: "Head" animates the head marker and hides
// the tail's. The strings equal HEAD_PART and TAIL_PART of DinoLockModeModelManager and must stay
// so, since other text is ignored.
void DinoLockModeUIManager::OnClickedToHearRoarOrGruntSound(const std::string& a_strTappedPart) {
    DinoTapToPlayAudioUIHandler* tapped = nullptr;
    DinoTapToPlayAudioUIHandler* other = nullptr;
    if (a_strTappedPart == "Head") {
        tapped = m_refHeadLocatorUIHandler.Get();
        other = m_refTailLocatorUIHandler.Get();
    } else if (a_strTappedPart == "Tail") {
        tapped = m_refTailLocatorUIHandler.Get();
        other = m_refHeadLocatorUIHandler.Get();
    } else {
        return;
    }
    if (tapped != nullptr) tapped->RequestShowTapAnimation();
    // Deactivated, not destroyed, and still referenced, so OnTapSoundFinished can bring it back.
    if (other != nullptr) other->GetGameObject()->SetActive(false);
}

// Activates both markers, so it need not know which one was hidden. Markers already removed are
// skipped.
void DinoLockModeUIManager::OnTapSoundFinished() {
    for (const auto& marker : {m_refHeadLocatorUIHandler, m_refTailLocatorUIHandler}) {
        if (DinoTapToPlayAudioUIHandler* handler = marker.Get()) handler->GetGameObject()->SetActive(true);
    }
}

void DinoLockModeUIManager::RemoveHeadUILocator() {
    if (DinoTapToPlayAudioUIHandler* marker = m_refHeadLocatorUIHandler.Get()) engine::Destroy(marker->GetGameObject());
    m_refHeadLocatorUIHandler.Reset();
}

void DinoLockModeUIManager::RemoveTailUILocator() {
    if (DinoTapToPlayAudioUIHandler* marker = m_refTailLocatorUIHandler.Get()) engine::Destroy(marker->GetGameObject());
    m_refTailLocatorUIHandler.Reset();
}

void DinoLockModeUIManager::RemoveTapLocatorsForDinoSounds() {
    RemoveHeadUILocator();
    RemoveTailUILocator();
}

void DinoLockModeUIManager::OnNextButtonPressed() {
    // Hidden before the manager is told, because the manager's response may show the button again
    // and a later hide would undo that.
    SetupNextButton(false);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnNextButtonPressed();
}

void DinoLockModeUIManager::OnPreviousButtonClicked() {
    SetupNextButton(false);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnPreviousButtonClicked();
}

void DinoLockModeUIManager::OnHomeButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnHomeButtonClicked();
}

void DinoLockModeUIManager::ShowIntroUI() {
    // One intro panel at a time: a second call while one is open changes nothing.
    if (m_refIntroUI.Get() != nullptr) return;
    engine::GameObject* instance = InstantiateUnderCanvas(INTRO_UI_TEMPLATE_NAME);
    auto* panel = instance != nullptr ? instance->GetComponent<DinoLockModeIntroUI>() : nullptr;
    if (panel == nullptr) return;
    // Stored before Init, so a callback made from within Init already finds the panel.
    m_refIntroUI = InterfaceRef<IDinoLockModeIntroUI>(panel);
    panel->Init(SelectedRecord(), this);
}

// Only starts the departure; the panel lives on until OnIntroUIRemoveAnimationFinished destroys
// it. The buttons are hidden even when no panel is open.
void DinoLockModeUIManager::RequestHideIntroUI() {
    SetupNextButton(false);
    SetupPreviousButton(false);
    if (IDinoLockModeIntroUI* panel = m_refIntroUI.Get()) panel->RequestPlayRemoveAnimation();
}

void DinoLockModeUIManager::ShowPronunciationUI() {
    engine::GameObject* instance = InstantiateUnderCanvas(PRONUNCIATION_UI_TEMPLATE_NAME);
    auto* panel = instance != nullptr ? instance->GetComponent<DinoPronunciationUI>() : nullptr;
    if (panel == nullptr) return;
    m_refPronunciationUI = InterfaceRef<IDinoPronunciationUI>(panel);
    panel->Init(this, SelectedRecord());
}

// Destroys the panel at once; unlike the intro and time-period panels, it has no removal animation
// to wait for.
void DinoLockModeUIManager::RemovePronunciationUI() {
    if (IDinoPronunciationUI* panel = m_refPronunciationUI.Get()) engine::Destroy(panel->PanelObject());
    m_refPronunciationUI.Reset();
}

// Hides only the previous button; OnTimePeriodUIShown later shows both.
void DinoLockModeUIManager::ShowTimePeriodUI() {
    SetupPreviousButton(false);
    engine::GameObject* instance = InstantiateUnderCanvas(TIME_PERIOD_UI_TEMPLATE_NAME);
    auto* panel = instance != nullptr ? instance->GetComponent<DinoLMTimePeriodUI>() : nullptr;
    if (panel == nullptr) return;
    m_refTimePeriodUI = InterfaceRef<IDinoLMTimePeriodUI>(panel);
    panel->Init(this, SelectedRecord());
}

// Asks the panel to leave and keeps the reference, as OnTimePeriodUIRemoved still needs it to
// destroy the panel. With no panel open only the buttons change, and the manager gets no call from
// here.
void DinoLockModeUIManager::RequestRemoveTimePeriodUI() {
    if (IDinoLMTimePeriodUI* panel = m_refTimePeriodUI.Get()) panel->RequestLerpOut();
    SetupNextButton(false);
    SetupPreviousButton(false);
}

}  // namespace Zentor::Dino
