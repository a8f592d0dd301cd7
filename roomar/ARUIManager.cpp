/*
 * Runs the room-AR screen from the start popup to the screenshot preview. Awake claims the shared
 * instance and wires the buttons; Start clears the screen and opens the start popup, whose yes
 * button starts ScanRoutine, which shows the scan help and starts AR after a delay. ModelLoaded
 * later closes that help and, for the first model after a reset, opens the dinosaur picker.
 * Spawning, scaling and session work go to ARManager, which is looked up at each use and may be
 * absent. A screenshot spans several capture events, matched by m_iScreenshotRequest.
 */
#include "roomar/ARUIManager.h"

#include "core/AudioManager.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/display/ScreenCapture.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/Paths.h"
#include "engine/text/AsciiText.h"
#include "engine/ui/Canvas.h"
#include "roomar/ARDinoSelectionSideView.h"
#include "roomar/ARKitController.h"
#include "roomar/ARLogText.h"
#include "roomar/ARManager.h"
#include "roomar/ARPopupView.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/HelperVoiceOver.h"
#include "roomar/ScreenshotPreviewHandler.h"
#include "roomar/TabModeUIView.h"
#include "services/DebugAccessSettings.h"
#include "services/DinoLoginHandler.h"

#include <filesystem>

namespace ARKitMode {
namespace {

// State that is not tied to one component. OnDestroy clears only the instance, so the voice-over
// flags stay as they are for the next screen manager.
struct Statics {
    engine::Ref<ARUIManager> instance;
    bool playedHelperAudio1 = false;
    bool playedHelperAudio2 = false;
    bool playedHelperTooCloseAudio = false;
};

Statics& State() {
    // Built on the first call, so no initialization order between source files matters.
    static engine::StaticState<Statics> statics;
    return *statics;
}

void SetActive(engine::Component* a_refComponent, bool a_bActive) {
    if (a_refComponent != nullptr) a_refComponent->GetGameObject()->SetActive(a_bActive);
}

// Switches only the Canvas component; the object's own active flag stays as it was. A null object,
// or one without a canvas, is skipped.
void SetCanvasShown(engine::GameObject* a_refCanvas, bool a_bShown) {
    if (auto* canvas = a_refCanvas != nullptr ? a_refCanvas->GetComponent<engine::Canvas>() : nullptr) {
        canvas->SetEnabled(a_bShown);
    }
}

// A button acts on the screen manager for as long as it lives.
void Bind(engine::Button* a_refButton, ARUIManager* a_refManager, void (ARUIManager::*a_method)()) {
    if (a_refButton == nullptr) return;
    engine::Ref<ARUIManager> self(a_refManager);
    // The handler goes through a Ref, so a press after the manager is gone does nothing. Unlike a
    // popup's buttons, these keep their listener after a press, and calling Bind twice for one
    // button would add a second one.
    a_refButton->OnClick().AddListener(a_refManager, [self, a_method] {
        if (ARUIManager* manager = self.Get()) (manager->*a_method)();
    });
}

// Model keys are compared without regard to ASCII case: "Trex" and "trex" are the same model.
bool SameKey(const std::string& a, const std::string& b) { return engine::AsciiEqualsIgnoreCase(a, b); }

}  // namespace

// Registers the fields that the scene fills in. Run-time state, such as the open popups,
// ModelScaleFactor and the captured picture, is left out.
void ARUIManager::Describe(engine::TypeBuilder<ARUIManager>& type) {
    type.Field("uiCanvas", &ARUIManager::uiCanvas)
        .Field("screenshotLogoCanvas", &ARUIManager::screenshotLogoCanvas)
        .Field("titleBG", &ARUIManager::titleBG)
        .Field("titleText", &ARUIManager::titleText)
        .Field("messageText", &ARUIManager::messageText)
        .Field("resetButton", &ARUIManager::resetButton)
        .Field("homeButton", &ARUIManager::homeButton)
        .Field("screenshotButton", &ARUIManager::screenshotButton)
        .Field("helpButton", &ARUIManager::helpButton)
        .Field("arDinoSelectionSideView", &ARUIManager::arDinoSelectionSideView)
        .Field("tabModeUIView", &ARUIManager::tabModeUIView)
        .Field("tabViewsParent", &ARUIManager::tabViewsParent)
        .Field("popupsParent", &ARUIManager::popupsParent)
        .Field("debugUIParent", &ARUIManager::debugUIParent)
        .Field("debugConsole", &ARUIManager::debugConsole)
        .Field("dinoDistanceVal", &ARUIManager::dinoDistanceVal)
        .Field("scaleTestSliderVal", &ARUIManager::scaleTestSliderVal)
        .Field("scaleSlider", &ARUIManager::scaleSlider)
        .Field("moveInCenterBtn", &ARUIManager::moveInCenterBtn)
        .Field("showHLCompareModel", &ARUIManager::showHLCompareModel);
}

ARUIManager* ARUIManager::Instance() { return State().instance.Get(); }
bool& ARUIManager::PlayedHelperAudio1() { return State().playedHelperAudio1; }
bool& ARUIManager::PlayedHelperAudio2() { return State().playedHelperAudio2; }
bool& ARUIManager::PlayedHelperTooCloseAudio() { return State().playedHelperTooCloseAudio; }
void ARUIManager::Awake() {
    // A second manager destroys its own object and returns before it binds a button or touches the
    // debug overlay, so the first one keeps control. An instance that is no longer alive does not
    // block a new one.
    if (State().instance.IsAlive() && State().instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    State().instance = engine::Ref<ARUIManager>(this);
    Bind(resetButton.Get(), this, &ARUIManager::OnResetBtnClick);
    Bind(homeButton.Get(), this, &ARUIManager::OnHomeButtonClick);
    Bind(screenshotButton.Get(), this, &ARUIManager::OnScreenshotBtnClick);
    Bind(helpButton.Get(), this, &ARUIManager::OnHelpButtonClick);
    Bind(moveInCenterBtn.Get(), this, &ARUIManager::RotateDinoToFaceCam);

    if (!Zentor::Dino::DebugAccessSettings::IsDebugAccount(Zentor::Dino::DinoLoginHandler::UserEmail())) {
        if (engine::GameObject* overlay = debugUIParent.Get()) engine::Destroy(overlay);
        if (engine::GameObject* console = debugConsole.Get()) engine::Destroy(console);
        // OnHomeButtonClick and TakeScreenshot both look at this reference; once it is cleared
        // they skip the console.
        debugConsole.Reset();
    }
    if (engine::Slider* slider = scaleSlider.Get()) {
        engine::Ref<ARUIManager> self(this);
        slider->OnValueChanged().AddListener(this, [self](float value) {
            if (ARUIManager* manager = self.Get()) manager->OnSliderValueChange(value);
        });
    }
    // The logo belongs in the picture only: TakeScreenshot shows it and RestoreAfterScreenshot
    // hides it again.
    SetCanvasShown(screenshotLogoCanvas.Get(), false);
}

void ARUIManager::Start() {
    // A duplicate that Awake has marked for destruction may still get its start step; without this
    // check it would open a second start popup.
    if (Instance() != this) return;
    TextLocalizationExtension::AddDynamicLocalizationText(titleText.Get());
    TextLocalizationExtension::AddDynamicLocalizationText(messageText.Get());
    ResetUI();
    LoadARStartPopup();
}

// A capture still under way is unsubscribed first, so its events do not reach a destroyed manager.
// The instance is cleared only by the manager that holds it; a duplicate going away must leave the
// first one registered.
void ARUIManager::OnDestroy() {
    if (m_iScreenshotRequest != 0) EndScreenshotRequest();
    if (State().instance.Get() == this) State().instance.Reset();
}

engine::Transform* ARUIManager::TabViewsParent() const {
    engine::GameObject* parent = tabViewsParent.Get();
    return parent != nullptr ? parent->GetTransform() : nullptr;
}

// Static, so the popup handlers can call it without holding a pointer to the manager.
void ARUIManager::PlayClick() {
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

void ARUIManager::ResetUI() {
    if (ARManager* manager = ARManager::Instance()) manager->StopVOAudio();
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->StopSFXAudio(true, "");
    SetDinoDistance(0);
    SetTitleText("", true);
    SetMessageText("", true);
    // Makes the next ModelLoaded count as the first again, which brings the picker back after a
    // reset.
    isFirstModelLoaded = false;
    SetResetButton(false);
    SetScreenshotButton(false);
    SetHelpButton(false);
    if (TabModeUIView* strip = tabModeUIView.Get()) {
        strip->Reset();
        strip->SetModeTabButton(false);
    }
    if (ARDinoSelectionSideView* picker = arDinoSelectionSideView.Get()) picker->SetupDinoSelector(false);
}

// The background follows the message and not doShow: SetTitleText("", true), as used by ResetUI,
// leaves the text object active but empty and hides the background.
void ARUIManager::SetTitleText(const std::string& message, bool doShow) {
    if (engine::Text* text = titleText.Get()) {
        text->GetGameObject()->SetActive(doShow);
        text->SetText(message);
    }
    if (engine::GameObject* background = titleBG.Get()) background->SetActive(!message.empty());
}

void ARUIManager::SetMessageText(const std::string& message, bool doShow) {
    if (engine::Text* text = messageText.Get()) {
        text->GetGameObject()->SetActive(doShow);
        text->SetText(message);
    }
}

void ARUIManager::SetResetButton(bool doShow) { SetActive(resetButton.Get(), doShow); }

void ARUIManager::SetScreenshotButton(bool doShow) { SetActive(screenshotButton.Get(), doShow); }

void ARUIManager::SetHelpButton(bool doShow) {
    engine::Button* button = helpButton.Get();
    if (button == nullptr) return;
    button->GetGameObject()->SetActive(doShow);
    // A shown help button goes last among its siblings; LoadARHelpPopup moves it back to first
    // place while its popup opens.
    if (doShow) button->GetTransform()->SetAsLastSibling();
}

void ARUIManager::ResetTabButtonsUI() {
    if (TabModeUIView* strip = tabModeUIView.Get()) strip->Reset();
}

void ARUIManager::ShowTabMode(float timeToWait) {
    if (TabModeUIView* strip = tabModeUIView.Get()) strip->OnModeTabOpenBtnClick(timeToWait);
}

void ARUIManager::ClickOnARMode(ARMode mode) {
    if (ARManager* manager = ARManager::Instance()) manager->OpenARMode(mode);
}

void ARUIManager::SelectedNewDino(const std::string& modelName) {
    ARManager* manager = ARManager::Instance();
    if (manager == nullptr || SameKey(modelName, manager->modelKey)) return;
    // The new model takes over the current holder's position and rotation, so it stands where the
    // old one stood. With nothing placed yet it goes to the origin, unrotated.
    if (engine::GameObject* holder = manager->spwanedObject.Get()) {
        manager->SpawnModel(modelName, holder->GetTransform()->Position(), holder->GetTransform()->Rotation());
    } else {
        manager->SpawnModel(modelName, engine::Vector3::Zero(), engine::Quaternion::Identity());
    }
}

// The first-model block depends on isFirstModelLoaded still being false, so the flag is set last.
// When the user later switches dinosaurs, the picker is not opened again; the scan help is closed
// if it is open and the tab strip is reset.
void ARUIManager::ModelLoaded() {
    if (!isFirstModelLoaded) {
        SetTitleText("", true);
        SetHelpButton(false);
        if (ARDinoSelectionSideView* picker = arDinoSelectionSideView.Get()) {
            picker->SetupDinoSelector(true);
            picker->OnDinoSelectBtnClick();
        }
    }
    LoadARScanHelpPopup(false);
    ResetTabButtonsUI();
    isFirstModelLoaded = true;
}

// A 16:9 screen gives about 1.78 and takes the phone name; a 4:3 screen gives about 1.33 and takes
// the tablet name; exactly 1.6 counts as a phone. The result refers to one of the arguments, so
// pass strings that outlive its use, as the class constants do.
const std::string& ARUIManager::PhoneOrTablet(const std::string& phone, const std::string& tablet) {
    return Helper::GetAspectRatio() >= PHONE_ASPECT_RATIO ? phone : tablet;
}

// Returns null when there is no ARManager, no template of that name, or no ARPopupView on the new
// object, so callers must check. Without popupsParent the popup is created with no parent.
ARPopupView* ARUIManager::LoadPopup(const std::string& name) {
    ARManager* manager = ARManager::Instance();
    auto asset = manager != nullptr ? manager->LoadObject(name) : nullptr;
    if (asset == nullptr) return nullptr;
    engine::GameObject* parent = popupsParent.Get();
    engine::GameObject* popup = engine::Instantiate(asset, parent != nullptr ? parent->GetTransform() : nullptr);
    return popup != nullptr ? popup->GetComponent<ARPopupView>() : nullptr;
}

void ARUIManager::LoadARStartPopup() {
    ARManager* manager = ARManager::Instance();
    if (manager != nullptr) manager->PlaySFXAudio(POPUP_SOUND);
    ARPopupView* popup = LoadPopup(PhoneOrTablet(START_POPUP_PHONE, START_POPUP_TABLET));
    activePopupView = engine::Ref<ARPopupView>(popup);
    // The texts are set before Init shows the panel, so the popup does not open with whatever text
    // its template holds.
    if (popup != nullptr) {
        popup->UpdateTitleText(DinoARKitModeConstants::ARKitWarningTitle());
        popup->UpdateMessageText(DinoARKitModeConstants::ARKitWarningDescription());
        popup->UpdateYesBtnText(DinoARKitModeConstants::ARKitDone());
    }
    if (manager != nullptr) manager->PlayVOAudio(DinoARKitModeConstants::ARPopup01VO());
    if (popup == nullptr) return;
    // The press can come long after this method returns, so the handler holds Refs and checks both
    // the manager and the popup again.
    engine::Ref<ARUIManager> self(this);
    engine::Ref<ARPopupView> shown(popup);
    popup->Init(
        [self, shown] {
            ARUIManager* ui = self.Get();
            if (ui == nullptr) return;
            if (ARManager* arManager = ARManager::Instance()) arManager->StopVOAudio();
            PlayClick();
            if (ARPopupView* view = shown.Get()) view->HidePopup();
            // The only place that starts ScanRoutine: AR does not begin until the user has
            // confirmed this popup.
            ui->m_scanRoutine.Start(*ui, ui->ScanRoutine());
        },
        nullptr);
}

engine::Routine ARUIManager::ScanRoutine() {
    SetTitleText(DinoARKitModeConstants::ARSurfaceScan(), true);
    LoadARScanHelpPopup(true);
    PlayARSurfaceScanHelper();
    SetHelpButton(true);
    // Leaves the scan help and title up for two seconds before the session starts. ARManager is
    // looked up after the wait because it may have gone in the meantime.
    co_await engine::WaitForSeconds(SCAN_START_DELAY);
    if (ARManager* manager = ARManager::Instance()) manager->StartAR();
}

void ARUIManager::LoadARScanHelpPopup(bool doShow) {
    if (doShow) {
        ARPopupView* popup = LoadPopup(SCAN_HELP_POPUP);
        arScanHelpPopup = engine::Ref<ARPopupView>(popup);
        // No actions are given, so this popup does not close itself through a button armed here.
        // The reference stored above is what lets the later call with false find and close it.
        if (popup != nullptr) popup->Init(nullptr, nullptr);
        return;
    }
    // With no scan help open this does nothing, so ModelLoaded can call it after every placement.
    if (ARPopupView* popup = arScanHelpPopup.Get()) popup->HidePopup();
    arScanHelpPopup.Reset();
}

void ARUIManager::LoadARHelpPopup() {
    if (ARManager* manager = ARManager::Instance()) manager->PlaySFXAudio(POPUP_SOUND);
    ARPopupView* popup = LoadPopup(PhoneOrTablet(HELP_POPUP_PHONE, HELP_POPUP_TABLET));
    activePopupView = engine::Ref<ARPopupView>(popup);
    if (popup != nullptr) {
        popup->UpdateTitleText(DinoARKitModeConstants::ARKitIntroTitle());
        popup->UpdateMessageText(DinoARKitModeConstants::ARPopup02());
        popup->UpdateYesBtnText(DinoARKitModeConstants::ARKitDone());
    }
    PlayHelperAuido2();
    // Undoes the last place that SetHelpButton gave the help button; the home button may likewise
    // have been put last by LoadTooClosePopup.
    if (engine::Button* button = helpButton.Get()) button->GetTransform()->SetAsFirstSibling();
    if (engine::Button* button = homeButton.Get()) button->GetTransform()->SetAsFirstSibling();
    if (popup == nullptr) return;
    engine::Ref<ARPopupView> shown(popup);
    popup->Init(
        [shown] {
            if (ARManager* manager = ARManager::Instance()) manager->StopVOAudio();
            PlayClick();
            if (ARPopupView* view = shown.Get()) view->HidePopup();
        },
        nullptr);
}

// Opens a popup without button actions; it stays until HideTooClosePopup destroys it. The home
// button goes last among its siblings meanwhile, and the hide call moves it back to first.
void ARUIManager::LoadTooClosePopup() {
    ARManager* manager = ARManager::Instance();
    if (manager != nullptr) manager->PlaySFXAudio(POPUP_SOUND);
    ARPopupView* popup = LoadPopup(TOO_CLOSE_POPUP);
    arTooClosePopup = engine::Ref<ARPopupView>(popup);
    if (popup != nullptr) {
        popup->UpdateTitleText(DinoARKitModeConstants::ARPopupTooCloseTitle());
        popup->UpdateMessageText(DinoARKitModeConstants::ARPopupTooClose());
    }
    PlayHelperTooClose();
    if (popup != nullptr) popup->Init(nullptr, nullptr);
    if (engine::Button* button = homeButton.Get()) button->GetTransform()->SetAsLastSibling();
    // Set even without the popup, so a missing template is not asked for again every frame.
    if (manager != nullptr) manager->toCloseToDino = true;
}

void ARUIManager::HideTooClosePopup() {
    ARManager* manager = ARManager::Instance();
    // Outside the flag check below, so a call stops the voice-over even when no too-close popup is
    // open.
    if (manager != nullptr) manager->StopVOAudio();
    if (manager != nullptr && manager->toCloseToDino) {
        if (ARPopupView* popup = arTooClosePopup.Get()) engine::Destroy(popup->GetGameObject());
        arTooClosePopup.Reset();
        // Cleared along with the reference, so the flag again says that the popup is not up.
        manager->toCloseToDino = false;
    }
    if (engine::Button* button = homeButton.Get()) button->GetTransform()->SetAsFirstSibling();
    if (engine::GameObject* background = titleBG.Get()) background->GetTransform()->SetAsFirstSibling();
}

float ARUIManager::PlayARSurfaceScanHelper() {
    // Each of the three helpers passes its own stored key and its own per-run flag, so hearing one
    // clip does not count against the others.
    return HelperVoiceOver::Play(DinoARKitModeConstants::ARSurfaceScanVO(), SCAN_HELPER_PREF_KEY, HELPER_AUDIO_MAX_COUNT,
                                 PlayedHelperAudio1());
}

float ARUIManager::PlayHelperAuido2() {
    return HelperVoiceOver::Play(DinoARKitModeConstants::ARPopup02VO(), HELP_HELPER_PREF_KEY, HELPER_AUDIO_MAX_COUNT,
                                 PlayedHelperAudio2());
}

float ARUIManager::PlayHelperTooClose() {
    return HelperVoiceOver::Play(DinoARKitModeConstants::ARPopupTooCloseVO(), TOO_CLOSE_HELPER_PREF_KEY,
                                 HELPER_AUDIO_MAX_COUNT, PlayedHelperTooCloseAudio());
}

void ARUIManager::OnResetBtnClick() {
    PlayClick();
    ResetUI();
    // The session is reset before the start popup opens: its voice-over is heard, not cut
    // off by the reset closing the open tab.
    if (ARManager* manager = ARManager::Instance()) manager->ResetARSession();
    LoadARStartPopup();
}

void ARUIManager::OnHomeButtonClick() {
    if (engine::GameObject* console = debugConsole.Get()) engine::Destroy(console);
    PlayClick();
    if (ARManager* manager = ARManager::Instance()) manager->ExitARMode();
}

void ARUIManager::OnHelpButtonClick() {
    PlayClick();
    LoadARHelpPopup();
}

void ARUIManager::OnScreenshotBtnClick() {
    PlayClick();
    TakeScreenshot();
}

// Clears the view before the capture: console, UI canvas and tab content give way, then the logo
// appears. All of this has to happen before the request, or the picture would show the buttons and
// lack the logo.
void ARUIManager::TakeScreenshot() {
    // One picture at a time: a press while one is under way would be saved twice.
    if (m_iScreenshotRequest != 0) return;
    if (engine::GameObject* console = debugConsole.Get()) {
        // Remembered so that a console that was already hidden does not pop up after the picture.
        m_bDebugConsoleWasShown = console->ActiveSelf();
        console->SetActive(false);
    }
    SetCanvasShown(uiCanvas.Get(), false);
    ARManager* manager = ARManager::Instance();
    if (manager != nullptr) manager->OnTakeScreenshot(true);
    SetCanvasShown(screenshotLogoCanvas.Get(), true);

    engine::ScreenCapture::Captured().Subscribe(this, &ARUIManager::OnScreenshotTaken);
    engine::ScreenCapture::Saved().Subscribe(this, &ARUIManager::ScreenshotSaved);
    engine::ScreenCapture::Failed().Subscribe(this, &ARUIManager::OnScreenshotFailed);
    engine::ScreenshotRequest request;
    request.save = true;
    request.album = SCREENSHOT_ALBUM;
    // A model key of "trex" gives "Zentor_trex"; without an ARManager the name is just the prefix.
    request.fileName = SCREENSHOT_PREFIX + (manager != nullptr ? manager->modelKey : std::string());
    request.fileType = "jpeg";
    // Cleared before the request, because OnScreenshotFailed uses it to tell whether the screen
    // has already been restored.
    m_bScreenshotCaptured = false;
    // The handlers ignore events with any other id, and a non-zero value blocks further presses
    // until EndScreenshotRequest.
    m_iScreenshotRequest = engine::ScreenCapture::Request(request);
}

// Reverses TakeScreenshot. It runs once per capture: when the picture is taken, or on a failure
// before that point.
void ARUIManager::RestoreAfterScreenshot() {
    SetCanvasShown(screenshotLogoCanvas.Get(), false);
    SetCanvasShown(uiCanvas.Get(), true);
    if (ARManager* manager = ARManager::Instance()) manager->OnTakeScreenshot(false);
    if (engine::GameObject* console = debugConsole.Get()) console->SetActive(m_bDebugConsoleWasShown);
}

// The screen comes back as soon as the picture exists, without waiting for the file to be saved.
// The request id stays set, so Saved or Failed still match it and a new press is still ignored.
// The texture is kept for the preview.
void ARUIManager::OnScreenshotTaken(int request, std::shared_ptr<engine::Texture2D> picture) {
    if (request != m_iScreenshotRequest) return;
    engine::ScreenCapture::Captured().Unsubscribe(this, &ARUIManager::OnScreenshotTaken);
    m_bScreenshotCaptured = true;
    screenshotPreviewTexture = std::move(picture);
    RestoreAfterScreenshot();
}

void ARUIManager::ScreenshotSaved(int request, const std::string& path) {
    if (request != m_iScreenshotRequest) return;
    // Ends the request before the preview opens, so from here on another screenshot can be taken.
    EndScreenshotRequest();
    // Where the picture is in the app's own folder: the same in every run of one install.
    const std::string shown =
        std::filesystem::path(path).lexically_proximate(engine::Paths::PersistentDataPath()).generic_string();
    // With the app folder "/data/app", the file "/data/app/shots/a.jpeg" is logged as
    // "shots/a.jpeg". If no relative form exists, lexically_proximate gives back the path
    // unchanged.
    engine::Debug::Log("[ScreenshotSaved] : Screenshot saved to: " + shown);
    if (Zentor::Dino::ARKitController* state = Zentor::Dino::ARKitController::Instance()) {
        state->ARKitModeAnalytics.SnapshotClicked += 1;
    }
    if (engine::GameObject* preview = engine::Instantiate(SCREENSHOT_PREVIEW)) {
        if (auto* handler = preview->GetComponent<ScreenshotPreviewHandler>()) {
            // The texture is handed over before ShowUI, so the preview has its picture when it
            // appears. The callback holds a Ref because the preview may be gone by the time it is
            // called.
            handler->SetPreviewTexture(screenshotPreviewTexture);
            engine::Ref<ScreenshotPreviewHandler> shownPreview(handler);
            handler->ShowUI([shownPreview] {
                if (ScreenshotPreviewHandler* h = shownPreview.Get()) h->HideUI();
            });
        }
    }
    screenshotPreviewTexture.reset();
}

void ARUIManager::OnScreenshotFailed(int request, const std::string& reason) {
    if (request != m_iScreenshotRequest) return;
    EndScreenshotRequest();
    engine::Debug::LogWarning("[ScreenshotFailed] : Screenshot not saved : " + reason);
    // If the capture itself failed, the UI is still hidden and must be restored here. If only the
    // save failed, OnScreenshotTaken has restored it already, and a second pass would send
    // OnTakeScreenshot(false) twice.
    if (!m_bScreenshotCaptured) RestoreAfterScreenshot();
    screenshotPreviewTexture.reset();
}

void ARUIManager::EndScreenshotRequest() {
    // After a successful capture this subscription is already gone, so Unsubscribe has to accept a
    // handler that is not subscribed.
    engine::ScreenCapture::Captured().Unsubscribe(this, &ARUIManager::OnScreenshotTaken);
    engine::ScreenCapture::Saved().Unsubscribe(this, &ARUIManager::ScreenshotSaved);
    engine::ScreenCapture::Failed().Unsubscribe(this, &ARUIManager::OnScreenshotFailed);
    m_iScreenshotRequest = 0;
}

// Zero stands for no distance and blanks the line, which is how ResetUI clears it.
void ARUIManager::SetDinoDistance(float distance) {
    if (engine::Text* text = dinoDistanceVal.Get()) {
        text->SetText(distance == 0 ? std::string() : "sqrdDist : " + ARLogText::Of(distance));
    }
}

void ARUIManager::ResetScaleSlider(float value) {
    // Set directly, so the factor is right even in a scene without a slider.
    ModelScaleFactor = value;
    if (engine::Slider* slider = scaleSlider.Get()) slider->SetValue(value);
}

void ARUIManager::OnSliderValueChange(float value) {
    ModelScaleFactor = value;
    engine::Slider* slider = scaleSlider.Get();
    // The label and the model use the value the slider itself holds; the reported value stands in
    // when there is no slider.
    const float shown = slider != nullptr ? slider->Value() : value;
    if (engine::Text* text = scaleTestSliderVal.Get()) text->SetText("Scale : " + ARLogText::Of(shown));
    if (ARManager* manager = ARManager::Instance()) manager->ChangeScale(shown);
}

void ARUIManager::RotateDinoToFaceCam() {
    if (ARManager* manager = ARManager::Instance()) {
        manager->RotateDinoToFaceCam(true, [] { engine::Debug::LogWarning("Rotated dino"); });
    }
}

}  // namespace ARKitMode
