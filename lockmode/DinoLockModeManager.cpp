/*
 * Runs the close-up of one selected dinosaur as a small state machine and passes requests from the
 * views on to the environment, the UI manager and the audio manager. Start looks up the record and
 * enters Setup, which builds a land or water environment and has it load the dinosaur.
 * OnSettingUpDinoFinished then prepares the UI and enters MODE_01, from where the next and
 * previous buttons step through the modes. The forwarding methods look their target up at each
 * call and test it for null, so a request with no target ends quietly or gives a default value.
 */
#include "lockmode/DinoLockModeManager.h"

#include "core/AudioManager.h"
#include "core/DinoCatalogueData.h"
#include "core/DinoData.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "lockmode/DinoLockModeController.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "lockmode/DinoLockModeUIManager.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

std::string SelectedKey() {
    const DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->DinoModelSelected : std::string();
}

DinoLockModeAnalyticsData* Analytics() {
    DinoLockModeController* state = DinoLockModeController::Instance();
    return state != nullptr ? &state->LockModeAnalytics : nullptr;
}

}  // namespace

DinoLockModeManager::DinoLockModeManager() {
    DinoReferencesWeights.Set("elephant", 14000);
    DinoReferencesWeights.Set("bear", 1300);
    DinoReferencesWeights.Set("labrador", 45);
    DinoReferencesWeights.Set("schoolbag", 6);
    DinoReferencesWeights.Set("bread", 1);
    DinoReferencesWeights.Set("diningtable", 180);
}

void DinoLockModeManager::Describe(engine::TypeBuilder<DinoLockModeManager>& type) {
    type.Field("m_refUIManager", &DinoLockModeManager::m_refUIManager)
        .Method("OnHomeButtonClicked", &DinoLockModeManager::OnHomeButtonClicked);
}

void DinoLockModeManager::Awake() { State().instance = engine::Ref<DinoLockModeManager>(this); }

// Clears the shared instance only while it still points at this object. If another manager's Awake
// has already run, its registration must survive the end of this one.
void DinoLockModeManager::OnDestroy() {
    if (State().instance.Get() == this) State().instance.Reset();
}

void DinoLockModeManager::Start() {
    const std::string key = SelectedKey();
    const std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(key);
    if (record == nullptr) {
        // Nothing to show; the back button still leads out.
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLockModeManager/Start] : No dinosaur record for : " + key);
        // The UI is initialised here because OnSettingUpDinoFinished, which does it otherwise,
        // belongs to the path that this return leaves out.
        if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->Init(this);
        return;
    }
    RequestChangeInternalState(DinoLMStates::Setup);
    if (DinoLockModeController* state = DinoLockModeController::Instance()) state->OpenModelEntry(*record);
    const std::shared_ptr<DinoCatalogueData> entry = DinoDataHandler::GetDinoCatalogueData(key);
    // Viewing a dinosaur unlocks it. The catalogue is written back only when the flag changes, so
    // opening one that is already unlocked causes no update.
    if (entry != nullptr && entry->IsLocked) {
        entry->IsLocked = false;
        DinoDataHandler::UpdateDinoCatalogueData(key, entry);
    }
}

// Both state fields are set before the switch, so anything called from a case already reads the
// new state through GetCurrentLMState. Asking for the current state again is not filtered out:
// MODE_02 after MODE_02 makes both fields MODE_02 and calls OpenModeView a second time.
void DinoLockModeManager::RequestChangeInternalState(DinoLMStates a_eState) {
    m_ePreviousLMState = m_eCurrentLMState;
    m_eCurrentLMState = a_eState;
    switch (a_eState) {
    case DinoLMStates::Setup: {
        const std::string key = SelectedKey();
        const std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(key);
        // Start has already turned away a key with no record, so Land is only a fallback. The
        // environment has to be loaded first, since Environment() gives null until LoadEnvironment
        // has stored its handler.
        LoadEnvironment(record != nullptr ? record->Category : DinoCategory::Land);
        if (DinoLockModeEnvironmentHandler* environment = Environment()) environment->LoadDinosaur(key);
        break;
    }
    case DinoLMStates::MODE_01:
    case DinoLMStates::MODE_02:
    case DinoLMStates::MODE_03:
        if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->OpenModeView(a_eState);
        break;
    case DinoLMStates::None: break;
    }
}

// Render settings are global and not part of the template, so they are set here before the
// template is loaded and stay set even if it is missing. Air shares the land look; other
// categories get the water one.
void DinoLockModeManager::LoadEnvironment(DinoCategory a_eCategory) {
    const bool isLand = a_eCategory == DinoCategory::Land || a_eCategory == DinoCategory::Air;
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    if (isLand) {
        // Linear fog leaves objects clear up to the start distance and covers them fully at the
        // end distance. Here an object at 268.3, midway between 88.9 and 447.7, is half fogged.
        engine::RenderSettings::SetFogStartDistance(88.9f);
        engine::RenderSettings::SetFogEndDistance(447.7f);
        engine::RenderSettings::SetFogColor(Helper::GetColorFromHex("#DAE2C8"));
        engine::RenderSettings::SetSkybox(engine::Resources::Load<engine::Material>(LAND_SKYBOX_MATERIAL_NAME));
        engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Skybox);
        engine::RenderSettings::SetAmbientIntensity(1);
    } else {
        engine::RenderSettings::SetFogStartDistance(25.8f);
        engine::RenderSettings::SetFogEndDistance(236.5f);
        engine::RenderSettings::SetFogColor(Helper::GetColorFromHex("#27758C"));
        engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
        // Channels are fractions of 255, so 5, 45 and 67 become about 0.02, 0.18 and 0.26. Flat
        // mode uses this one colour for ambient light instead of taking it from the skybox.
        engine::RenderSettings::SetAmbientLight(engine::Color(5 / 255.0f, 45 / 255.0f, 67 / 255.0f, 1));
    }

    const std::string& templateName = isLand ? LAND_ENVIRONMENT_TEMPLATE_NAME : WATER_ENVIRONMENT_TEMPLATE_NAME;
    auto asset = engine::Resources::Load<engine::TemplateAsset>(templateName);
    // At the top of the active scene, the close-up's own, so it goes with it.
    engine::GameObject* environment = asset != nullptr ? engine::Instantiate(asset, nullptr) : nullptr;
    // A missing template leaves m_refEnvironmentHandler as it was, empty on a first load.
    // Environment() then gives null, Setup skips loading the dinosaur, and the service methods
    // that need the environment fall back to null, 0 or lists of nulls.
    if (environment == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLockModeManager/LoadEnvironment] : Template not found : " +
                                  templateName);
        return;
    }
    m_refLMEnvironment = engine::Ref<engine::GameObject>(environment);
    auto* handler = environment->AddComponent<DinoLockModeEnvironmentHandler>();
    m_refEnvironmentHandler = engine::Ref<DinoLockModeEnvironmentHandler>(handler);
    handler->Init(this, a_eCategory);
}

DinoLockModeEnvironmentHandler* DinoLockModeManager::Environment() const { return m_refEnvironmentHandler.Get(); }

// From MODE_01 one press leads to MODE_02 and a second to MODE_03; a third only logs a warning. In
// None and Setup a press does nothing, so the button has no effect until OnSettingUpDinoFinished
// has entered MODE_01.
void DinoLockModeManager::OnNextButtonPressed() {
    DinoLockModeUIManager* ui = m_refUIManager.Get();
    if (m_eCurrentLMState == DinoLMStates::MODE_01 || m_eCurrentLMState == DinoLMStates::MODE_02) {
        // The old view is removed while m_eCurrentLMState still names the mode being left; the
        // state change that follows opens the next view. The state moves on even when there is no
        // UI manager.
        if (ui != nullptr) ui->RemoveLastModeUI();
        RequestChangeInternalState(m_eCurrentLMState == DinoLMStates::MODE_01 ? DinoLMStates::MODE_02 : DinoLMStates::MODE_03);
    } else if (m_eCurrentLMState == DinoLMStates::MODE_03) {
        engine::Debug::LogWarning("[LoadNextMode] : No next mode to load");
    }
}

void DinoLockModeManager::OnPreviousButtonClicked() {
    DinoLockModeUIManager* ui = m_refUIManager.Get();
    if (m_eCurrentLMState == DinoLMStates::MODE_01) {
        engine::Debug::LogWarning("[LoadPreviousMode] : No previous mode to go to");
    } else if (m_eCurrentLMState == DinoLMStates::MODE_02 || m_eCurrentLMState == DinoLMStates::MODE_03) {
        if (ui != nullptr) ui->RemoveLastModeUI();
        RequestChangeInternalState(m_eCurrentLMState == DinoLMStates::MODE_02 ? DinoLMStates::MODE_01 : DinoLMStates::MODE_02);
    }
}

// The UI must be initialised before the state change, because entering MODE_01 at once asks the
// same UI manager to open a view.
void DinoLockModeManager::OnSettingUpDinoFinished() {
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->Init(this);
    RequestChangeInternalState(DinoLMStates::MODE_01);
}

void DinoLockModeManager::OnHomeButtonClicked() {
    if (DinoLockModeController* state = DinoLockModeController::Instance()) state->OnHomeButtonClicked();
}

void DinoLockModeManager::OnLengthHeightUIShown() {
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->OnLengthHeightUIShown();
}

// The UI gets a single flag in place of the two counts, true only for exactly one roar and one
// grunt. Counts of 1 and 1 give true; after a repeat, such as 2 and 1, it is false.
void DinoLockModeManager::OnTapToPlayRoarAndGruntDone(int a_iRoarSoundCounter, int a_iGruntSoundCounter) {
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) {
        ui->OnTapToPlayRoarAndGruntDone(a_iRoarSoundCounter == 1 && a_iGruntSoundCounter == 1);
    }
}

void DinoLockModeManager::OnTapSoundFinished() {
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->OnTapSoundFinished();
}

void DinoLockModeManager::ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator,
                                                           engine::Camera* m_refLMCamera) {
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->ShowHeadLocatorForTapToPlayAudio(a_refHeadLocator, m_refLMCamera);
}

void DinoLockModeManager::ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator,
                                                           engine::Camera* m_refLMCamera) {
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->ShowTailLocatorForTapToPlayAudio(a_refTailLocator, m_refLMCamera);
}

// Adds one to the newest entry, so {3, 0} becomes {3, 1}. The empty check is needed because back()
// on an empty vector is undefined behaviour. a_strWhat only names the calling method in the
// warning.
void DinoLockModeManager::CountOnLastEntry(std::vector<int>& a_lstCounts, const char* a_strWhat) {
    if (a_lstCounts.empty()) {
        engine::Debug::LogWarning(
            fmt::format("WWWWWWWWWW :: [DinoLockModeManager/{0}] : No model entry to count on", a_strWhat));
        return;
    }
    ++a_lstCounts.back();
}

// The tap is counted as it comes in, without waiting for the sound to end, so a sound cut short
// later still counts here. The comparison is case-sensitive, and text other than Head or Tail
// still clicks and reaches the UI but adds to neither list.
void DinoLockModeManager::OnClickedToHearRoarOrGruntSound(const std::string& a_strItemTapped) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->OnClickedToHearRoarOrGruntSound(a_strItemTapped);
    DinoLockModeAnalyticsData* record = Analytics();
    if (record == nullptr) return;
    if (a_strItemTapped == "Head") CountOnLastEntry(record->ListOfRoarAudioHeardPerModel, "OnClickedToHearRoarOrGruntSound");
    if (a_strItemTapped == "Tail") CountOnLastEntry(record->ListOfGruntAudioHeardPerModel, "OnClickedToHearRoarOrGruntSound");
}

void DinoLockModeManager::OnDinoWalkStarted() {
    if (DinoLockModeAnalyticsData* record = Analytics()) CountOnLastEntry(record->ListOfWalkTapsPerModel, "OnDinoWalkStarted");
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

engine::Camera* DinoLockModeManager::RefCamera() const {
    DinoLockModeEnvironmentHandler* environment = Environment();
    return environment != nullptr ? environment->RefCamera() : nullptr;
}

std::shared_ptr<engine::TemplateAsset> DinoLockModeManager::LoadObject(const std::string& objName) const {
    return engine::Resources::Load<engine::TemplateAsset>(objName);
}

std::shared_ptr<engine::Sprite> DinoLockModeManager::LoadSprite(const std::string& spriteName) const {
    return engine::Resources::Load<engine::Sprite>(spriteName);
}

// Resolves a file name to a clip and leaves the playing to PlayVOAudioClip. An empty name or a
// missing clip gives 0, so a caller that waits for the returned length goes on at once.
float DinoLockModeManager::PlayVOAudio(const std::string& fileName) {
    if (fileName.empty()) {
        engine::Debug::LogWarning(fmt::format("VO audio file name is empty : {0}", fileName));
        return 0;
    }
    auto clip = LanguageManager::GetVOAudioClip(fileName, "", true);
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("VO Audio file not found in resources for filename : {0}", fileName));
        return 0;
    }
    return PlayVOAudioClip(clip);
}

float DinoLockModeManager::PlayVOAudioClip(const std::shared_ptr<engine::AudioClip>& clipToPlay) {
    if (clipToPlay == nullptr) {
        engine::Debug::LogWarning("VO Audio clip is null and can't be played");
        return 0;
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clipToPlay, 1, true);
    return clipToPlay->Length();
}

void DinoLockModeManager::StopVOAudio() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
}

// Finds its clip through GetResourceAudioClip, not the voice-over lookup, and plays it as an
// effect, so it is StopSFXAudio and not StopVOAudio that ends it.
float DinoLockModeManager::PlaySFXAudio(const std::string& fileName) {
    if (fileName.empty()) {
        engine::Debug::LogWarning(fmt::format("SFX audio file name is empty : {0}", fileName));
        return 0;
    }
    auto clip = LanguageManager::GetResourceAudioClip(fileName, "");
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("SFX Audio file not found in resources for filename : {0}", fileName));
        return 0;
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(clip, 1, false, false);
    return clip->Length();
}

void DinoLockModeManager::StopSFXAudio(bool all, const std::string& fileName) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->StopSFXAudio(all, fileName);
}

// The callback is moved on to the environment handler. With no handler there is no camera move and
// the callback is not run.
void DinoLockModeManager::MoveCameraToLocator(const std::string& locatorName, std::function<void()> afterMoveToAction) {
    if (DinoLockModeEnvironmentHandler* environment = Environment()) {
        environment->MoveCameraToLocator(locatorName, std::move(afterMoveToAction));
    }
}

void DinoLockModeManager::AllowCamInteraction(bool doAllow) {
    if (DinoLockModeEnvironmentHandler* environment = Environment()) environment->AllowCamInteraction(doAllow);
}

engine::BoxCollider* DinoLockModeManager::GetDinoCollider() const {
    DinoLockModeEnvironmentHandler* environment = Environment();
    return environment != nullptr ? environment->GetDinoCollider() : nullptr;
}

// The two directions use different objects: showing asks the environment for the locator, while
// hiding goes to the UI manager alone, works without an environment and returns null.
engine::GameObject* DinoLockModeManager::SetupDinoHeadLocatorForDiet(bool doShow) {
    if (doShow) {
        DinoLockModeEnvironmentHandler* environment = Environment();
        return environment != nullptr ? environment->ShowDinoHeadLocatorForDiet() : nullptr;
    }
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->RemoveHeadUILocator();
    return nullptr;
}

float DinoLockModeManager::StartEatingAnim(bool doEat) {
    DinoLockModeEnvironmentHandler* environment = Environment();
    return environment != nullptr ? environment->StartEatingAnim(doEat) : 0;
}

// Without an environment the list still has three entries, all null, so a caller may index 0 to 2
// but must test each entry.
std::vector<engine::GameObject*> DinoLockModeManager::GetDinoFoodLocators() const {
    DinoLockModeEnvironmentHandler* environment = Environment();
    return environment != nullptr ? environment->GetDinoFoodLocators() : std::vector<engine::GameObject*>(3, nullptr);
}

std::vector<engine::GameObject*> DinoLockModeManager::GetDinoFactLocators() const {
    DinoLockModeEnvironmentHandler* environment = Environment();
    return environment != nullptr ? environment->GetDinoFactLocators() : std::vector<engine::GameObject*>(3, nullptr);
}

engine::GameObject* DinoLockModeManager::GetDinoHeadOrTailLocator(bool isHead) const {
    DinoLockModeEnvironmentHandler* environment = Environment();
    return environment != nullptr ? environment->GetDinoHeadOrTailLocator(isHead) : nullptr;
}

// Adding goes to the environment alone; removing also clears the tap locators from the UI, after
// the environment has been told to drop its taps. With no environment neither part runs.
void DinoLockModeManager::SetupForDinoAudio(bool doAdd) {
    DinoLockModeEnvironmentHandler* environment = Environment();
    if (environment == nullptr) return;
    if (doAdd) {
        environment->SetupForDinoTapsForSounds();
        return;
    }
    environment->RemoveDinoTapsForSounds();
    if (DinoLockModeUIManager* ui = m_refUIManager.Get()) ui->RemoveTapLocatorsForDinoSounds();
}

// Touches the environment alone; unlike SetupForDinoAudio, removal has no UI part.
void DinoLockModeManager::SetupForFreeLook(bool doAdd) {
    DinoLockModeEnvironmentHandler* environment = Environment();
    if (environment == nullptr) return;
    if (doAdd) {
        environment->SetupForFreeLook();
    } else {
        environment->RemoveFreeLookTriggers();
    }
}

}  // namespace Zentor::Dino
