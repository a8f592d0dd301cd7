/*
 * Builds the dinosaur under its holder and drives it with clips and per-frame routines. Init loads
 * the model, finds its locators, sets the scale, starts the idle clip and installs the tap
 * triggers, in that order, because the later steps use what the earlier ones found. Walks, turns
 * and tap sounds each have their own routine slot, so a new request replaces only the one of its
 * kind. All three fade back to idle when they finish. Movement and scaling act on the holder, and
 * the model follows as its child.
 */
#include "roomar/DinoModelView.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/text/AsciiText.h"
#include "engine/ui/EventTrigger.h"
#include "lockmode/LoadLockModeData.h"
#include "roomar/ARLogText.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/ARWalk.h"
#include "roomar/RoomARTiming.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ARKitMode {
namespace {

using engine::Vector3;
using engine::Quaternion;

// Both durations are in seconds.
constexpr float GROW_DURATION = 0.5f;
constexpr float MAX_TURN_DURATION = 0.5f;
// A settle phase is only worth walking when this much is left.
constexpr float SETTLE_DISTANCE = 0.6f;

// Sound files are looked up by the lower-case key, while the model path uses the key as given.
std::string Lower(const std::string& a_strText) {
    std::string lower = a_strText;
    for (char& c : lower) c = engine::AsciiLower(c);
    return lower;
}

}  // namespace

void DinoModelView::Init(const std::string& a_strDinosaurKey, engine::Camera* a_refLMCamera) {
    m_strDinoKey = a_strDinosaurKey;
    m_refLMCamera = engine::Ref<engine::Camera>(a_refLMCamera);

    auto modelAsset = engine::Resources::Load<engine::ModelAsset>(MODELS_FOLDER + a_strDinosaurKey);
    // Without a model asset the references stay empty, and the code below still sets the scale and
    // runs on; the clip starters then log a warning and give 0.
    engine::GameObject* model = modelAsset != nullptr ? modelAsset->Instantiate(GetTransform()) : nullptr;
    if (model != nullptr) {
        m_refDinoModel = engine::Ref<engine::GameObject>(model);
        engine::Transform* modelTransform = model->GetTransform();
        modelTransform->SetLocalRotation(Quaternion::Identity());
        modelTransform->SetLocalScale(Vector3::One());
        // The offset is in the holder's space, so it grows with the holder: at scale 2 it lowers
        // the model by 0.4.
        modelTransform->SetLocalPosition(Vector3(0, -0.2f, 0));
        m_refAnimation = engine::Ref<engine::Animation>(model->GetComponentInChildren<engine::Animation>());

        auto locator = [model](const char* a_strName) {
            return engine::Ref<engine::GameObject>(Helper::GetChildObjectFromName(model, a_strName, true));
        };
        m_refHeadLocator = locator("head-locator");
        m_refTailLocator = locator("tail-locator");
        if (engine::Transform* mouth = Helper::FindDeepChild(modelTransform, "food_loc")) {
            foodLocatorDef = engine::Ref<engine::GameObject>(mouth->GetGameObject());
        }
    }

    ARManager* manager = ARManager::Instance();
    // Kept for the walk, which reads its speed from this record. Without a manager or record the
    // scale is 1 and the walk uses the default speed.
    dinoData = manager != nullptr ? manager->currDinoData : nullptr;
    const float scale = dinoData != nullptr ? dinoData->DinoARKitScaleFactor : 1.0f;

    if (engine::GameObject* shadows = Helper::GetChildObjectFromName(model, "shadows", true)) {
        shadows->SetActive(true);
        // The renderer is searched for with inactive children included.
        auto* renderer = shadows->GetComponentInChildren<engine::MeshRenderer>(true);
        if (engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr) {
            material->SetColor("_Color", engine::Color(0, 0, 0, 0.25f));
        }
    }

    GetTransform()->SetLocalScale(Vector3::One() * scale);
    if (ARUIManager* ui = ARUIManager::Instance()) ui->ResetScaleSlider(scale);

    // No cross-fade, since no clip has been started on the new model yet.
    StartIdle(false);
    // Needs the model and the locators, so it comes after the lookup above.
    SetupForDinoTapsForSounds();

    // Read back after the slider reset, so the growth ends at the scale the holder has now. A full
    // scale of 2 grows from 1 to 2 in half a second.
    const Vector3 full = GetTransform()->LocalScale();
    StartCoroutine(ScaleUpDino(full * 0.5f, full, GROW_DURATION, nullptr));
}

// The wrap mode is set on the state before it starts. The length returned is that of one pass,
// also for a looping clip, so callers can wait on it.
float DinoModelView::StartClip(const std::string& a_strClip, bool a_bCrossFade, bool a_bLoop,
                               const std::string& a_strMissing) {
    engine::Animation* animation = m_refAnimation.Get();
    engine::AnimationState* state = animation != nullptr ? animation->GetState(a_strClip) : nullptr;
    if (state == nullptr) {
        engine::Debug::LogWarning(a_strMissing + m_strDinoKey);
        return 0;
    }
    state->SetWrapMode(a_bLoop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    if (a_bCrossFade) {
        animation->CrossFade(a_strClip);
    } else {
        animation->Play(a_strClip);
    }
    return state->Length();
}

void DinoModelView::StartIdle(bool a_bCrossFade) {
    StartClip("idle", a_bCrossFade, true, "[StartIdle] : Idle animation not found for : ");
}

void DinoModelView::StartWalkAnimation(bool a_bCrossFade) {
    StartClip("walk", a_bCrossFade, true, "[StartWalkAnimation] : Walk animation not found for : ");
}

// Plays once and does not return to idle by itself; the caller can use the length to time what
// follows.
float DinoModelView::StartEatingAnimation(bool a_bCrossFade) {
    return StartClip("eating", a_bCrossFade, false, "WWWWWWWWWW Eating animation not found for : ");
}

// Loops so that the model keeps moving when the sound outlasts the clip: with a 2 second clip and
// a 3 second sound it runs on for the last second, until PlaySound fades to idle.
float DinoModelView::StartRoarAnimation(bool a_bCrossFade) {
    return StartClip("roar", a_bCrossFade, true, "[StartRoarAnimation] : Roar animation not found for : ");
}

float DinoModelView::StartGruntAnimation(bool a_bCrossFade) {
    return StartClip("action idle", a_bCrossFade, true, "[StartGruntAnimation] : Grunt animation not found for : ");
}

void DinoModelView::MoveToPosition(bool doMove, Vector3 newPos, bool /*alignToCam*/, Callback OnComplete) {
    // Has to be read before the stop, which clears the slot.
    const bool wasWalking = moveDinoRoutine.IsRunning();
    moveDinoRoutine.Stop();
    if (!doMove) {
        if (wasWalking) StartIdle(true);
        return;
    }
    // No idle in between: a walk replaced by another fades straight into the new walk clip.
    moveDinoRoutine.Start(*this, MoveTowardsNew(newPos, std::move(OnComplete)));
}

// Works like MoveToPosition on its own slot; it leaves a running walk alone.
void DinoModelView::RotateDino(bool doRotate, Quaternion newRot, Callback OnComplete) {
    const bool wasTurning = rotateDinoRoutine.IsRunning();
    rotateDinoRoutine.Stop();
    if (!doRotate) {
        if (wasTurning) StartIdle(true);
        return;
    }
    rotateDinoRoutine.Start(*this, RotateTowards(newRot, std::move(OnComplete)));
}

engine::BoxCollider* DinoModelView::GetDinoCollider() const {
    engine::GameObject* model = m_refDinoModel.Get();
    return model != nullptr ? model->GetComponent<engine::BoxCollider>() : nullptr;
}

// Extents are half sizes, hence the 2. Without a box the length is 0, which makes both the stop
// value and the starting turn factor of the walk 0, so the approach then ends only when the point
// is within one step.
float DinoModelView::BodyLength() const {
    engine::BoxCollider* box = GetDinoCollider();
    if (box == nullptr) return 0;
    return 2 * box->GetBounds().extents.z * GetTransform()->LocalScale().z;
}

// Walks in two phases: a curved approach that stops short by an amount tied to the body length,
// then, if enough distance is left, a settle phase that blends the rotation onto the point while
// still stepping forward.
engine::Routine DinoModelView::MoveTowardsNew(Vector3 newPos, Callback OnComplete) {
    engine::Transform* holder = GetTransform();
    const Vector3 startPos = holder->Position();
    float speed = ARWalk::Usable(dinoData != nullptr ? dinoData->LMWalkSpeed : ARWalk::DEFAULT_SPEED);
    // Checked again after scaling, so a product of zero or less also falls back to the default. A
    // speed of 1.5 at a model scale of 2 gives 3.
    if (ARUIManager* ui = ARUIManager::Instance()) speed = ARWalk::Usable(speed * ui->ModelScaleFactor);
    // Levels the target with the holder, so the distance and the turn are measured in the
    // horizontal plane.
    newPos.y = holder->Position().y;
    StartWalkAnimation(true);

    float angle = ARWalk::TurnAngle(*holder, newPos);
    float dist = Vector3::Distance(newPos, holder->Position());
    // Half a turn counts as one second. Turning 90 degrees and covering 4 units at speed 2 gives
    // 0.5 + 2 = 2.5 seconds.
    float duration = angle / 180 + dist / speed;
    const float bodyLength = BodyLength();
    // A long body close to its point starts with a stronger turn: 90 degrees with a body of 2 over
    // 4 units gives 0.5 * 0.5 = 0.25. The check avoids dividing by zero when the holder already
    // stands on the point.
    const float turnFactor = dist > 0 ? (angle / 180) * (bodyLength / dist) : 0;
    // The stop value is compared with a squared distance, so a body length of 2 gives 0.5 and ends
    // the approach about 0.71 units away.
    co_await ARWalk::Approach(engine::Ref<engine::Transform>(holder), newPos, speed, 0.25f * bodyLength, turnFactor,
                              duration);

    // Settle from where the approach left off.
    const Quaternion currentRot = holder->Rotation();
    // The turn is found in world space, so it multiplies the current rotation from the left.
    const Quaternion toRotation = Quaternion::FromToRotation(holder->Forward(), newPos - holder->Position()) * currentRot;
    angle = Quaternion::Angle(currentRot, toRotation);
    dist = Vector3::Distance(newPos, holder->Position());
    duration = angle / 180 + dist / speed;
    engine::Debug::Log(fmt::format("[MoveTowards]: 2 - angle : {0}, distance : {1}, speed : {2}, duration :{3}",
                                   ARLogText::Of(angle), ARLogText::Of(dist), ARLogText::Of(speed),
                                   ARLogText::Of(duration)));
    // At or under this distance the dinosaur stays where the approach ended.
    if (dist > SETTLE_DISTANCE) {
        float timer = 0;
        while (timer < 1) {
            const float dt = engine::Time::DeltaTime();
            timer += RoomARTiming::Fraction(dt, duration);
            // Blends from the fixed starting rotation by the total fraction, not from the last
            // frame's rotation, so the turn runs evenly.
            holder->SetRotation(Quaternion::Lerp(currentRot, toRotation, timer));
            holder->SetPosition(holder->Position() + holder->Forward() * (speed * dt));
            co_await engine::EndOfFrame();
        }
    }

    StartIdle(true);
    engine::Debug::Log(fmt::format("[MoveTowards]: 3 - moved : currPos : {0}, endPos : {1}, newPos : {2}",
                                   ARLogText::Of(startPos), ARLogText::Of(holder->Position()), ARLogText::Of(newPos)));
    // Called after the idle has started, so a clip the callback starts is not overridden by it.
    if (OnComplete) OnComplete();
}

engine::Routine DinoModelView::RotateTowards(Quaternion finalRotation, Callback OnComplete) {
    engine::Transform* holder = GetTransform();
    const Quaternion currentRot = holder->Rotation();
    const float angle = Quaternion::Angle(currentRot, finalRotation);
    // Turns at 180 degrees a second up to the cap: 45 degrees takes 0.25 seconds, while 90 or more
    // takes 0.5. An angle of 0 gives no duration, and the loop finishes after one frame.
    const float duration = std::min(MAX_TURN_DURATION, angle / 180);
    float timer = 0;
    // The walk clip also serves for turning on the spot.
    StartWalkAnimation(true);
    while (timer < 1) {
        timer += RoomARTiming::Fraction(engine::Time::DeltaTime(), duration);
        holder->SetRotation(Quaternion::Lerp(currentRot, finalRotation, timer));
        co_await engine::EndOfFrame();
    }
    StartIdle(true);
    engine::Debug::Log(fmt::format("[RotateTowards]: rotated : currentRot : {0}, finalRotation : {1}",
                                   ARLogText::Of(currentRot), ARLogText::Of(finalRotation)));
    if (OnComplete) OnComplete();
}

// The fraction is added up before it is applied, so the first frame already shows some growth. An
// empty OnEnd is allowed.
engine::Routine DinoModelView::ScaleUpDino(Vector3 startSize, Vector3 endSize, float duration, Callback OnEnd) {
    float fraction = 0;
    while (fraction < 1) {
        fraction += RoomARTiming::Fraction(engine::Time::DeltaTime(), duration);
        GetTransform()->SetLocalScale(Vector3::Lerp(startSize, endSize, fraction));
        co_await engine::EndOfFrame();
    }
    if (OnEnd) OnEnd();
}

void DinoModelView::SetupForDinoTapsForSounds() {
    // The body's box would take the taps meant for the head and tail inside it, so it yields
    // while they listen; the tabs only measure it.
    engine::BoxCollider* body = GetDinoCollider();
    if (body != nullptr) {
        const Vector3 size = body->Size();
        // The smallest side keeps the tap boxes within the body's scale: a size of 2 by 3 by 6
        // gives 2. Absolute values allow for negative sizes.
        m_fMinSizeOfCollider = std::min({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)});
        body->SetEnabled(false);
    }
    InstallTapTrigger(m_refHeadLocator.Get(), true);
    InstallTapTrigger(m_refTailLocator.Get(), false);
}

void DinoModelView::InstallTapTrigger(engine::GameObject* a_refLocator, bool a_bHead) {
    if (a_refLocator == nullptr) return;
    // A box already on the locator keeps its own size.
    if (a_refLocator->GetComponent<engine::BoxCollider>() == nullptr) {
        auto* box = a_refLocator->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3::One() * m_fMinSizeOfCollider);
    }
    auto* trigger = a_refLocator->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = a_refLocator->AddComponent<engine::EventTrigger>();
    // Clearing first keeps a single listener when the triggers are set up again.
    trigger->ClearEntries();
    // The listener holds a reference it checks on each tap, so a tap after the view is gone does
    // nothing.
    engine::Ref<DinoModelView> self(this);
    trigger->AddListener(engine::EventTriggerType::PointerClick, this, [self, a_bHead](engine::BaseEventData& a_refData) {
        DinoModelView* view = self.Get();
        if (view == nullptr) return;
        if (a_bHead) {
            view->OnPointerDownOnDinosaurHead(a_refData);
        } else {
            view->OnPointerDownOnDinosaurTail(a_refData);
        }
    });
}

void DinoModelView::OnPointerDownOnDinosaurHead(engine::BaseEventData& /*a_refData*/) {
    engine::Debug::Log("Tapped on head");
    // Starting through the slot stops the earlier sequence, whose closing idle would otherwise cut
    // into this one.
    m_refRoutineAudioAnimation.Start(*this, PlayRoarSound());
}

void DinoModelView::OnPointerDownOnDinosaurTail(engine::BaseEventData& /*a_refData*/) {
    engine::Debug::Log("Tapped on tail");
    m_refRoutineAudioAnimation.Start(*this, PlayGruntSound());
}

// An ordinary function, not a coroutine: the clip starts as soon as this is called, and only the
// sound and the wait belong to the routine.
engine::Routine DinoModelView::PlayRoarSound() { return PlaySound("_roar", StartRoarAnimation(true), true); }

engine::Routine DinoModelView::PlayGruntSound() { return PlaySound("_idle", StartGruntAnimation(true), false); }

// The suffix is taken by value because the routine outlives the call that made it.
engine::Routine DinoModelView::PlaySound(std::string a_strSuffix, float a_fClipLength, bool a_bRoar) {
    // A key of "Rex" with "_roar" gives "dino-sounds/rex_roar". If that does not load, the clip
    // named in the dinosaur's record is tried.
    auto clip = engine::Resources::Load<engine::AudioClip>(DINO_SOUNDS_FOLDER + Lower(m_strDinoKey) + a_strSuffix);
    if (clip == nullptr) {
        if (auto record = Zentor::Dino::DinoDataHandler::GetDinoData(m_strDinoKey)) {
            clip = a_bRoar ? Zentor::Dino::LoadLockModeData::LoadDinoRoaringSFXClip(record->RoarSFXName)
                           : Zentor::Dino::LoadLockModeData::LoadDinoGruntingSFXClip(record->GruntSFXName);
        }
    }
    float soundLength = 0;
    if (clip != nullptr) {
        if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->PlaySFXAudio(clip, 1, false, true);
        soundLength = clip->Length();
    }
    // Waits for the longer of the two, so neither is cut short; with both missing the wait is 0.
    co_await engine::WaitForSeconds(std::max(a_fClipLength, soundLength));
    StartIdle(true);
}

}  // namespace ARKitMode
