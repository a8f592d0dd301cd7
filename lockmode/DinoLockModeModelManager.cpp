/*
 * Puts one dinosaur's model into the close-up and runs its clips, its locators and the sounds
 * heard by tapping it. Init loads the model by key and finds the named child objects that the
 * other methods hand out. SetupForDinoTapsForSounds puts tap boxes on head and tail, a tap starts
 * the PlayPartSound routine, and the end of that routine returns to idle, counts the sound and
 * reports to the environment handler. One sound routine runs at a time, so a new tap ends the one
 * before.
 */
#include "lockmode/DinoLockModeModelManager.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/text/AsciiText.h"
#include "engine/ui/EventTrigger.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeDimensionsInfoProject.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "lockmode/LoadLockModeData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zentor::Dino {
namespace {

std::string Lower(const std::string& a_strText) {
    std::string lower = a_strText;
    std::transform(lower.begin(), lower.end(), lower.begin(), engine::AsciiLower);
    return lower;
}

std::string VectorText(const engine::Vector3& a_vValue) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", a_vValue.x, a_vValue.y, a_vValue.z);
}

}  // namespace

// A missing model is logged and Init carries on. m_refDinoModel and m_refAnimation then stay
// empty, so GetDinoCollider gives null and PlayClip only logs.
void DinoLockModeModelManager::Init(DinoLockModeEnvironmentHandler* dinoLockModeEnvironmentHandler,
                                    const std::string& a_strDinosaurKey, engine::Camera* a_refLMCamera) {
    m_refManager = engine::Ref<DinoLockModeEnvironmentHandler>(dinoLockModeEnvironmentHandler);
    m_refLMCamera = engine::Ref<engine::Camera>(a_refLMCamera);
    m_strDinoKey = a_strDinosaurKey;

    engine::GameObject* model = nullptr;
    if (auto asset = engine::Resources::Load<engine::ModelAsset>(MODELS_FOLDER + m_strDinoKey)) {
        model = asset->Instantiate(GetTransform());
    } else {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLockModeModelManager/Init] : Model not found : " + MODELS_FOLDER +
                                  m_strDinoKey);
    }
    if (model != nullptr) {
        engine::Transform* modelTransform = model->GetTransform();
        // The model's own local pose is reset so that it sits at this object's origin. The size is
        // set on this object instead, further down, and the locators inside the model scale along
        // with it.
        modelTransform->SetLocalPosition(engine::Vector3::Zero());
        modelTransform->SetLocalRotation(engine::Quaternion::Identity());
        modelTransform->SetLocalScale(engine::Vector3::One());
        m_refDinoModel = engine::Ref<engine::GameObject>(model);
        m_refAnimation = engine::Ref<engine::Animation>(model->GetComponentInChildren<engine::Animation>());
    }

    auto find = [model](const char* a_strName) {
        return engine::Ref<engine::GameObject>(Helper::GetChildObjectFromName(model, a_strName, true));
    };
    refDefaultCameraLocator = find("default-camera-locator");
    refLengthCamLocator = find("length-locator");
    refHeightCamLocator = find("height-locator");
    refWeightCamLocator = find("weight-locator");
    refDietCamLocator = find("diet-locator");
    factLocator01 = find("fact-locator-01");
    factLocator02 = find("fact-locator-02");
    factLocator03 = find("fact-locator-03");
    // The food locators are numbered from 0 in the model but from 01 in the fields, so
    // food-locator-2 fills foodLocator03. The fact locators have the same number on both sides.
    foodLocator01 = find("food-locator-0");
    foodLocator02 = find("food-locator-1");
    foodLocator03 = find("food-locator-2");
    m_refHeadLocator = find("head-locator");
    m_refTailLocator = find("tail-locator");
    engine::Transform* food = model != nullptr ? Helper::FindDeepChild(model->GetTransform(), "food_loc") : nullptr;
    refFoodLocator = engine::Ref<engine::GameObject>(food != nullptr ? food->GetGameObject() : nullptr);

    const std::shared_ptr<DinoData> record = GetDinoData();
    const float scale = record != nullptr ? record->GetLMScale() : 1.0f;
    GetTransform()->SetLocalScale(engine::Vector3::One() * scale);

    // Plays at once, as a newly loaded model has no earlier clip to fade from.
    StartIdle(false);
    if (engine::GameObject* shadows = find("shadows").Get()) shadows->SetActive(false);
}

// Clips are set to loop, so one runs on until another is started; PlayPartSound therefore goes
// back to idle itself. A missing clip or animation component gives nullopt, which callers can tell
// from a length of 0, and starts nothing.
std::optional<float> DinoLockModeModelManager::PlayClip(const std::string& a_strClip, const char* a_strWhat,
                                                        bool a_bCrossFade) {
    engine::Animation* animation = m_refAnimation.Get();
    engine::AnimationState* state = animation != nullptr ? animation->GetState(a_strClip) : nullptr;
    if (state == nullptr) {
        engine::Debug::LogWarning(fmt::format("WWWWWWWWWW {0} animation not found for : {1}", a_strWhat, m_strDinoKey));
        return std::nullopt;
    }
    state->SetWrapMode(engine::WrapMode::Loop);
    if (a_bCrossFade) {
        animation->CrossFade(a_strClip);
    } else {
        animation->Play(a_strClip);
    }
    return state->Length();
}

// The flag is cleared before the clip is tried, so m_bIsWalking is false even without an idle
// clip. StartWalkAnimation sets it only once the walk clip has been found.
void DinoLockModeModelManager::StartIdle(bool a_bCrossFade) {
    m_bIsWalking = false;
    PlayClip("idle", "Idle", a_bCrossFade);
}

void DinoLockModeModelManager::StartWalkAnimation(bool a_bCrossFade) {
    if (PlayClip("walk", "Walk", a_bCrossFade)) m_bIsWalking = true;
}

float DinoLockModeModelManager::StartEatingAnimation(bool a_bCrossFade) {
    const std::optional<float> length = PlayClip("eating", "Eating", a_bCrossFade);
    if (length) m_bIsWalking = true;
    return length.value_or(0);
}

float DinoLockModeModelManager::StartRoarAnimation(bool a_bCrossFade) {
    return PlayClip("roar", "Roar", a_bCrossFade).value_or(0);
}

// The clip is named "action idle" in the model; Grunt is only the word used in the warning.
float DinoLockModeModelManager::StartGruntAnimation(bool a_bCrossFade) {
    return PlayClip("action idle", "Grunt", a_bCrossFade).value_or(0);
}

engine::BoxCollider* DinoLockModeModelManager::GetDinoCollider() const {
    engine::GameObject* model = m_refDinoModel.Get();
    return model != nullptr ? model->GetComponent<engine::BoxCollider>() : nullptr;
}

// Without a box the bounds are a unit cube at this object's position, so SetupForDinoTapsForSounds
// then gets a smallest side of 1.
engine::Bounds DinoLockModeModelManager::GetDinoColliderBounds() const {
    if (const engine::BoxCollider* box = GetDinoCollider()) return box->GetBounds();
    return engine::Bounds(GetTransform()->Position(), engine::Vector3::One());
}

std::vector<engine::GameObject*> DinoLockModeModelManager::GetDinoFactLocators() const {
    return {factLocator01.Get(), factLocator02.Get(), factLocator03.Get()};
}

// The order is fixed and a locator that was not found stays in as null, so an index keeps its
// meaning and the list has three entries.
std::vector<engine::GameObject*> DinoLockModeModelManager::GetDinoFoodLocators() const {
    return {foodLocator01.Get(), foodLocator02.Get(), foodLocator03.Get()};
}

std::shared_ptr<DinoData> DinoLockModeModelManager::GetDinoData() const { return DinoDataHandler::GetDinoData(m_strDinoKey); }

// The smallest side of the body box becomes the edge of newly made tap cubes: 4 by 2.5 by 9 gives
// 2.5. The body box is then off while the taps are set up, and RemoveDinoTapsForSounds switches it
// on again.
void DinoLockModeModelManager::SetupForDinoTapsForSounds() {
    const engine::Vector3 size = GetDinoColliderBounds().Size();
    m_fMinSizeOfCollider = std::min({size.x, size.y, size.z});
    if (engine::BoxCollider* box = GetDinoCollider()) box->SetEnabled(false);

    // No once-a-run flag: the hint comes at each of the first five set-ups.
    const int played = engine::Prefs::GetInt(DINO_TAP_TO_PLAY_AUDIO_TUTORIAL_PLAYED_COUNT, 0);
    // Stored counts 0 to 4 play the hint; the sixth set-up reads 5 and skips it. The count rises
    // even when the clip is missing.
    if (played <= 4) {
        if (auto clip = LanguageManager::GetVOAudioClip(DinoLockModeConstants::RoarHelperVO01(), "", true)) {
            if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
        }
        engine::Prefs::SetInt(DINO_TAP_TO_PLAY_AUDIO_TUTORIAL_PLAYED_COUNT, played + 1);
    }

    SetupTapBox(m_refHeadLocator.Get(), HEAD_PART, true);
    SetupTapBox(m_refTailLocator.Get(), TAIL_PART, false);
    if (DinoLockModeEnvironmentHandler* environment = m_refManager.Get()) {
        environment->ShowHeadLocatorForTapToPlayAudio(m_refHeadLocator.Get());
        environment->ShowTailLocatorForTapToPlayAudio(m_refTailLocator.Get());
    }
}

void DinoLockModeModelManager::SetupTapBox(engine::GameObject* a_refLocator, const std::string& a_strPart,
                                           bool a_bLogSize) {
    if (a_refLocator == nullptr) {
        engine::Debug::LogWarning(fmt::format(
            "WWWWWWWWWW :: [DinoLockModeModelManager/SetupForDinoTapsForSounds] : No {0} locator for : {1}", a_strPart,
            m_strDinoKey));
        return;
    }
    auto* box = a_refLocator->GetComponent<engine::BoxCollider>();
    // A box already on the locator keeps its size and is only enabled; the measured size is used
    // just for a box made here.
    if (box == nullptr) {
        box = a_refLocator->AddComponent<engine::BoxCollider>();
        if (a_bLogSize) engine::Debug::Log("GetDinoCollider ().bounds.size : " + VectorText(GetDinoColliderBounds().Size()));
        box->SetSize(engine::Vector3::One() * m_fMinSizeOfCollider);
    }
    box->SetEnabled(true);

    auto* trigger = a_refLocator->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = a_refLocator->AddComponent<engine::EventTrigger>();
    // Old entries go first. Otherwise a second set-up on the same locator would leave two
    // listeners and one tap would be handled twice.
    trigger->ClearEntries();
    const bool isHead = a_strPart == HEAD_PART;
    trigger->AddListener(engine::EventTriggerType::PointerClick, this, [this, isHead](engine::BaseEventData& a_refData) {
        if (isHead) {
            OnPointerDownOnDinosaurHead(a_refData);
        } else {
            OnPointerDownOnDinosaurTail(a_refData);
        }
    });
}

void DinoLockModeModelManager::SetTapBoxEnabled(engine::GameObject* a_refLocator, bool a_bEnabled) {
    if (a_refLocator == nullptr) return;
    if (auto* box = a_refLocator->GetComponent<engine::BoxCollider>()) box->SetEnabled(a_bEnabled);
}

// The tapped part's box goes off before the sound starts, so the same part cannot be tapped again
// until PlayPartSound ends or a tap on the other part cuts it short.
void DinoLockModeModelManager::OnPointerDownOnDinosaurHead(engine::BaseEventData& /*data*/) {
    SetTapBoxEnabled(m_refHeadLocator.Get(), false);
    engine::Debug::Log("Tapped on head");
    OnPartTapped(HEAD_PART);
}

void DinoLockModeModelManager::OnPointerDownOnDinosaurTail(engine::BaseEventData& /*data*/) {
    SetTapBoxEnabled(m_refTailLocator.Get(), false);
    engine::Debug::Log("Tapped on tail");
    OnPartTapped(TAIL_PART);
}

// Stopping must come before m_strSoundRoutinePart is overwritten, because StopSoundRoutine uses
// the old value to choose which box to enable. With a roar running, a tail tap switches the tail
// box off, ends the roar routine, enables the head box and then starts the grunt.
void DinoLockModeModelManager::OnPartTapped(const std::string& a_strPart) {
    StopSoundRoutine();
    m_strSoundRoutinePart = a_strPart;
    m_refAudioAnimationRoutine = StartCoroutine(PlayPartSound(a_strPart));
    if (DinoLockModeEnvironmentHandler* environment = m_refManager.Get()) {
        environment->OnClickedToHearRoarOrGruntSound(a_strPart);
    }
}

void DinoLockModeModelManager::StopSoundRoutine() {
    if (!m_refAudioAnimationRoutine) return;
    StopCoroutine(m_refAudioAnimationRoutine);
    m_refAudioAnimationRoutine = {};
    // The cut-short sound is not counted, but its part can be tapped again.
    SetTapBoxEnabled(m_strSoundRoutinePart == HEAD_PART ? m_refHeadLocator.Get() : m_refTailLocator.Get(), true);
}

// The part is taken by value so that its text lives in the routine across the wait. The sound is
// looked for by key first: a key TRex gives dino-sounds/trex_roar for the head. The name in the
// record is used only if that finds nothing.
engine::Routine DinoLockModeModelManager::PlayPartSound(std::string a_strPart) {
    const bool isHead = a_strPart == HEAD_PART;
    auto clip = engine::Resources::Load<engine::AudioClip>("dino-sounds/" + Lower(m_strDinoKey) + (isHead ? "_roar" : "_idle"));
    const float animationLength = isHead ? StartRoarAnimation(true) : StartGruntAnimation(true);
    if (clip == nullptr) {
        if (const std::shared_ptr<DinoData> record = GetDinoData()) {
            clip = isHead ? LoadLockModeData::LoadDinoRoaringSFXClip(record->RoarSFXName)
                          : LoadLockModeData::LoadDinoGruntingSFXClip(record->GruntSFXName);
        }
    }
    float clipLength = 0;
    if (clip != nullptr) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(clip, 1, false, true);
        clipLength = clip->Length();
    }
    // Waits for the longer of the two: a 2 second animation with a 3.5 second clip waits 3.5, the
    // animation looping meanwhile. With neither, the wait is 0 seconds.
    co_await engine::WaitForSeconds(std::max(animationLength, clipLength));

    StartIdle(true);
    // The handle is cleared before the callbacks and before the box is enabled, so a tap or stop
    // from then on does not try to stop this finishing routine. The counters are raised only after
    // the wait, so a sound cut short never reaches them.
    m_refAudioAnimationRoutine = {};
    (isHead ? m_iRoarSoundCounter : m_iGruntSoundCounter) += 1;
    DinoLockModeEnvironmentHandler* environment = m_refManager.Get();
    if (environment != nullptr) environment->OnTapSoundFinished();
    SetTapBoxEnabled(isHead ? m_refHeadLocator.Get() : m_refTailLocator.Get(), true);
    if (environment != nullptr && IsRoarAndGruntPlayedOnce()) {
        environment->OnTapToPlayRoarAndGruntDone(m_iRoarSoundCounter, m_iGruntSoundCounter);
    }
}

// Listeners and entries are cleared before the trigger is destroyed, so by then it holds no
// callback into this object. The box on the locator stays, and SetupTapBox finds it again.
void DinoLockModeModelManager::RemoveTapTrigger(engine::GameObject* a_refLocator) {
    if (a_refLocator == nullptr) return;
    auto* trigger = a_refLocator->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) return;
    for (engine::EventTriggerEntry& entry : trigger->Triggers()) entry.callback.RemoveAllListeners();
    trigger->ClearEntries();
    engine::Destroy(trigger);
}

// Stops the routine directly instead of through StopSoundRoutine, which would enable a tap box
// again. The counters keep their values.
void DinoLockModeModelManager::RemoveDinoTapsForSounds() {
    if (m_refAudioAnimationRoutine) StopCoroutine(m_refAudioAnimationRoutine);
    m_refAudioAnimationRoutine = {};
    if (engine::BoxCollider* box = GetDinoCollider()) box->SetEnabled(true);
    RemoveTapTrigger(m_refHeadLocator.Get());
    RemoveTapTrigger(m_refTailLocator.Get());
}

// The component is added once and reused after that. Init hands it the camera and collider before
// AddDots is called; the collider is null when the model has no box.
void DinoLockModeModelManager::AddHL3DElements() {
    auto* dots = GetComponent<DinoLockModeDimensionsInfoProject>();
    if (dots == nullptr) dots = GetGameObject()->AddComponent<DinoLockModeDimensionsInfoProject>();
    dinoLockModeDimensionsInfoProject = engine::Ref<DinoLockModeDimensionsInfoProject>(dots);
    dots->Init(this, m_refLMCamera.Get(), GetDinoCollider());
    dots->AddDots(m_strDinoKey);
}

void DinoLockModeModelManager::RemoveHL3DElements() {
    if (DinoLockModeDimensionsInfoProject* dots = dinoLockModeDimensionsInfoProject.Get()) dots->Remove();
}

void DinoLockModeModelManager::OnLengthHeightUIShown() {
    if (DinoLockModeEnvironmentHandler* environment = m_refManager.Get()) environment->OnLengthHeightUIShown();
}

}  // namespace Zentor::Dino
