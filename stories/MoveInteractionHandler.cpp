/*
 * Moves a story object, or the background behind it, towards the point under the finger until the
 * object is near its target. The pointer handlers only store that point in newMoveToPos; Update
 * does the moving, one step a frame, and checks bounds and arrival. On arrival Update blocks
 * further input and starts the MoveToPos glide, which ends in OnMoveDone: sound, report, then
 * switching off. Init must come first, since it finds the nodes and colliders, and
 * EnableInteraction resets the chase point before input is taken.
 */
#include "stories/MoveInteractionHandler.h"

#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateAsset.h"
#include "core/AudioManager.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/LoadStoryData.h"
#include "stories/MoveObjData.h"

#include <cmath>
#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

std::string Text(const engine::Vector3& a_v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", a_v.x, a_v.y, a_v.z); }

}  // namespace

// Null when there is no record or it belongs to another kind, so callers test the result before
// reading it.
const MoveObjData* MoveInteractionHandler::Data() const { return dynamic_cast<const MoveObjData*>(Record()); }

engine::Transform* MoveInteractionHandler::MovingNode() const {
    const MoveObjData* data = Data();
    // Without a background node MoveBG has no effect here and the object itself is moved.
    if (data != nullptr && data->MoveBG && bgObj.Get() != nullptr) return bgObj.Get();
    return GetTransform();
}

// The background is chosen only if MoveBG is set and it carries a bone link of its own; in the
// other cases the object's link is the one to switch.
engine::Transform* MoveInteractionHandler::SwitchedNode() const {
    const MoveObjData* data = Data();
    engine::Transform* bg = bgObj.Get();
    if (data != nullptr && data->MoveBG && bg != nullptr &&
        bg->GetGameObject()->GetComponent<engine::skeletal::BoneLink>() != nullptr) {
        return bg;
    }
    return GetTransform();
}

void MoveInteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // Read before the set-up is moved into the base class, which leaves the parameter's contents
    // unspecified.
    endTransform = a_refSetup.endNode;
    StoryInteractionHandler::Init(std::move(a_refSetup));
    const MoveObjData* data = Data();
    if (data == nullptr) return;
    interactableObjectName = data->InteractableObjName;
    // The camera's depth is kept from here on: FollowCamera changes only x and y and puts this z
    // back.
    if (engine::Camera* camera = MainCamera()) mainCamPosZ = camera->GetTransform()->Position().z;
    pointerTransform = engine::Ref<engine::Transform>(FindBelow(GetTransform(), interactableObjectName + "_pointer"));
    FollowBone(pointerTransform.Get(), false);
    if (engine::Transform* bg = FindBelow(SkeletonNode(), data->BGObjName)) {
        bgObj = engine::Ref<engine::Transform>(bg);
        movementBoundary = engine::Ref<engine::PolygonCollider2D>(bg->GetGameObject()->GetComponent<engine::PolygonCollider2D>());
        // A collider already on the background wins; a bounding box follower is made only when
        // there is none.
        if (movementBoundary.Get() == nullptr) {
            movementBoundary = engine::Ref<engine::PolygonCollider2D>(DinoStoryController::SetBoundingBoxFollower(
                Setup().skeleton.Get(), bg, data->BGObjName, DinoStoryController::BOUNDING_BOX_PREFIX));
        }
        bgObjInitStartPos = bg->Position();
        // The bone link is switched off before the start point is read; EnableInteraction switches
        // it on again when the interaction ends.
        FollowBone(SwitchedNode(), false);
        newMoveToPos = SwitchedNode()->Position();
    }
    engine::Debug::Log(fmt::format("[MoveInteractionHandler]: Init : CurrLocation : {0}, EndLoaciton : {1}",
                                   Text(GetTransform()->Position()),
                                   endTransform.Get() != nullptr ? Text(endTransform.Get()->Position()) : std::string("none")));
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(OwnOrBoundingBoxCollider(GetTransform(), interactableObjectName));
    moveParticleTemplate = LoadStoryData::LoadStoryUIElement(data->ParticleEffectName, false);
    if (auto trail = LoadStoryData::LoadStoryUIElement(data->ParticleEffectName + "-trail", false)) {
        // The trail hangs below the object at its origin, so it travels along without being moved
        // by hand. The particle template above is only loaded here and is copied at a press.
        if (engine::GameObject* copy = engine::Instantiate(trail, GetTransform())) {
            copy->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
            moveTrail = engine::Ref<engine::GameObject>(copy);
        }
    }
}

void MoveInteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) {
    const MoveObjData* data = Data();
    // A record that forbids interaction blocks both directions, so switching off does no cleaning
    // up for it either.
    if (data == nullptr || !data->AllowInteraction) return;
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bEnable);
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
    DinoStoryManager* manager = DinoStoryManager::Instance.Get();
    if (a_bEnable) {
        if (data->MoveBG && bgObj.Get() != nullptr) bgObj.Get()->SetPosition(bgObjInitStartPos);
        // Taken after the background is put back, so the chase point equals the place of the node
        // to be moved and nothing moves until a press. A point left from an earlier drag would set
        // it off at once.
        newMoveToPos = MovingNode()->Position();
        if (manager != nullptr) manager->changedMainCamPos = true;
    } else {
        // Ending undoes what playing changed: the bone link goes back on, the camera returns, and
        // pointer, trail and brush go away. The trail is made only in Init, so enabling again does
        // not bring it back.
        FollowBone(SwitchedNode(), true);
        if (manager != nullptr) manager->ResetMainCameraPos();
        ShowAt(pointerTransform.Get(), false, engine::Vector3::One());
        if (engine::GameObject* trail = moveTrail.Get()) engine::Destroy(trail);
        moveTrail = {};
        OnMoveEnd();
    }
    engine::Debug::Log(fmt::format("[Move] : EnableInteraction for : {0} = {1} ", interactableObjectName, a_bEnable));
}

void MoveInteractionHandler::RotateTowards(engine::Transform* a_refToRotate, engine::Vector3 a_vPointTowards) {
    if (a_refToRotate == nullptr) return;
    engine::Vector3 direction = a_vPointTowards - a_refToRotate->Position();
    direction.z = 0;
    // A point straight on the node gives no direction, so the rotation is left alone.
    if (direction.SqrMagnitude() <= 0) return;
    // An offset of (0, 2) gives atan2 = 1.5708 radians, times 57.29578 is 90 degrees: the right
    // axis points up.
    a_refToRotate->SetEulerAngles({0, 0, std::atan2(direction.y, direction.x) * 57.29578f});
}

void MoveInteractionHandler::FollowCamera() {
    engine::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    const engine::Vector3 at = GetTransform()->Position();
    // The offset is measured at each press, so the view does not jump: with the object at (3, 1)
    // and an offset of (2, 0) the camera stands at (5, 1).
    camera->GetTransform()->SetPosition({at.x + camOffSet.x, at.y + camOffSet.y, mainCamPosZ});
}

void MoveInteractionHandler::Update() {
    const MoveObjData* data = Data();
    if (data == nullptr || IsStoryPaused() || !IsInteractable()) return;
    engine::Transform* moving = MovingNode();
    engine::Transform* target = endTransform.Get();
    // The tolerance is a squared length, so 0.1 means about 0.32 units. Inside it no step is taken
    // and the arrival test below is not reached; only the pointer keeps facing the target.
    if ((moving->Position() - newMoveToPos).SqrMagnitude() <= CHASE_TOLERANCE_SQR) {
        if (target != nullptr) RotateTowards(pointerTransform.Get(), target->Position());
        return;
    }
    // The step is a length per second times the frame time: at speed 5 and 0.02 s it is at most
    // 0.1 units, and it does not overshoot the point.
    const engine::Vector3 candidate =
        engine::Vector3::MoveTowards(moving->Position(), newMoveToPos, data->MoveSpeed * engine::Time::DeltaTime());
    if (data->MoveBG && bgObj.Get() != nullptr) {
        moving->SetPosition(candidate);
    } else {
        const engine::PolygonCollider2D* boundary = movementBoundary.Get();
        // The test uses the upright rectangle around the collider, not its outline. A step that
        // leaves it is dropped whole, so the object stops instead of sliding along the edge. With
        // no boundary, each step counts as outside.
        const engine::Bounds box = boundary != nullptr ? boundary->GetBounds() : engine::Bounds();
        const bool inside = boundary != nullptr && candidate.x >= box.Min().x && candidate.x <= box.Max().x &&
                            candidate.y >= box.Min().y && candidate.y <= box.Max().y;
        if (!inside) {
            engine::Debug::LogWarning(fmt::format("Point outside movement bounds : {0}", Text(newMoveToPos)));
            // This branch runs every frame while the point pulls outwards; the handle stays set
            // until the routine ends, which keeps a running alert from being started over.
            if (!data->AnimToPlayOnOut.empty() && !alertRoutine) alertRoutine = StartCoroutine(AlertOutOfZone());
            if (!data->SFXOnOut.empty() && !sfxRoutine) sfxRoutine = StartCoroutine(StartPlayingSFX(data->SFXOnOut));
            return;
        }
        moving->SetPosition(candidate);
        FollowCamera();
    }
    if (target == nullptr) return;
    const engine::Vector3 at = GetTransform()->Position();
    const engine::Vector3 there = target->Position();
    // Each axis is tested alone, so the zone is a square: with 0.5, offsets of 0.4 and 0.4 arrive,
    // while 0.6 and 0 do not. The object's own node is measured even when the background is what
    // moves.
    if (std::abs(at.x - there.x) < data->MinMoveCloseDistance && std::abs(at.y - there.y) < data->MinMoveCloseDistance) {
        engine::Debug::Log("Reached Close Enough to target");
        if (moveToRoutine) StopCoroutine(moveToRoutine);
        // Input and Update stop here, so the glide is neither started again next frame nor
        // disturbed by a new drag.
        StoryInteractionHandler::SetInteractable(false);
        moveToRoutine = StartCoroutine(MoveToPos(at, there, true));
    }
    RotateTowards(pointerTransform.Get(), there);
}

void MoveInteractionHandler::OnPointerDown(engine::PointerEventData& a_refEventData) {
    engine::PolygonCollider2D* collider = polyCollider2d.Get();
    if (IsStoryPaused() || !IsInteractable() || collider == nullptr) return;
    if (moveToRoutine) {
        StopCoroutine(moveToRoutine);
        moveToRoutine = {};
    }
    if (engine::Camera* camera = MainCamera()) camOffSet = camera->GetTransform()->Position() - GetTransform()->Position();
    // The object's screen depth is kept for the whole drag; OnDrag needs it to turn pointer
    // positions into world points at that depth.
    screenPoint = ScreenPointOf(GetTransform());
    OnMoveStart(PointerToWorld(a_refEventData.position, screenPoint.z, false));
    // Off while the finger is down; OnPointerUp switches it on again.
    collider->SetEnabled(false);
}

void MoveInteractionHandler::OnDrag(engine::PointerEventData& a_refEventData) {
    if (IsStoryPaused() || !IsInteractable()) return;
    UpdateMovePosition(PointerToWorld(a_refEventData.position, screenPoint.z, false));
}

void MoveInteractionHandler::OnPointerUp(engine::PointerEventData& /*a_refEventData*/) {
    engine::PolygonCollider2D* collider = polyCollider2d.Get();
    if (IsStoryPaused() || !IsInteractable() || collider == nullptr) return;
    collider->SetEnabled(true);
    OnMoveEnd();
}

void MoveInteractionHandler::OnMoveStart(engine::Vector3 a_vPoint) {
    const MoveObjData* data = Data();
    if (data != nullptr && moveBrush.Get() == nullptr && moveParticleTemplate != nullptr) {
        if (engine::GameObject* brush = engine::Instantiate(moveParticleTemplate, GetTransform())) {
            // The brush starts hidden and UpdateMovePosition shows it at the first drag, so a
            // plain tap draws nothing. The particle search passes true to include inactive
            // objects, as the brush is one at this moment.
            brush->SetActive(false);
            brush->GetTransform()->SetPosition({a_vPoint.x, a_vPoint.y, 0});
            for (auto* particles : brush->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                particles->SetStartColor(data->PathColor);
                particles->SetColorOverLifetime(data->PathColor);
            }
            moveBrush = engine::Ref<engine::GameObject>(brush);
        }
    }
    // Set whether or not a brush was made, so a tap alone already sends the object off.
    newMoveToPos = a_vPoint;
}

void MoveInteractionHandler::UpdateMovePosition(engine::Vector3 a_vPoint) {
    if (engine::GameObject* brush = moveBrush.Get()) {
        brush->SetActive(true);
        brush->GetTransform()->SetPosition(a_vPoint);
    }
    newMoveToPos = a_vPoint;
}

// Removes only the brush. The chase point stays, so after the finger lifts the object still
// travels to the last point.
void MoveInteractionHandler::OnMoveEnd() {
    if (engine::GameObject* brush = moveBrush.Get()) engine::Destroy(brush);
    moveBrush = {};
}

engine::Routine MoveInteractionHandler::MoveToPos(engine::Vector3 a_vStartPos, engine::Vector3 a_vEndPos, bool a_bIsSuccess) {
    OnMoveEnd();
    ShowAt(pointerTransform.Get(), false, engine::Vector3::One());
    float progress = 0;
    while (progress < 1) {
        progress += engine::Time::DeltaTime() / GLIDE_DURATION;
        // The last frame can carry progress past 1, so it is clamped. With a duration of 2 s and
        // frames of 0.02 s each adds 0.01, about 100 frames in all.
        GetTransform()->SetPosition(a_vStartPos + (a_vEndPos - a_vStartPos) * std::min(std::max(progress, 0.0f), 1.0f));
        FollowCamera();
        co_await engine::EndOfFrame();
    }
    // Cleared before OnMoveDone runs, so the handle no longer names a routine that is finishing.
    moveToRoutine = {};
    GetTransform()->SetPosition(a_vEndPos);
    if (engine::GameObject* trail = moveTrail.Get()) engine::Destroy(trail);
    moveTrail = {};
    if (a_bIsSuccess) OnMoveDone();
}

void MoveInteractionHandler::OnMoveDone() {
    const MoveObjData* data = Data();
    if (data == nullptr) return;
    engine::Debug::Log("[MoveInteractionHandler]: OnMoveDone");
    PlayStorySFX("MoveInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    // The report goes out before the interaction is switched off, so its receiver runs while
    // camera and bone link are still in their playing state.
    ReportSuccess();
    EnableInteraction(false, false, nullptr);
}

engine::Routine MoveInteractionHandler::AlertOutOfZone() {
    const std::string animation = Data() != nullptr ? Data()->AnimToPlayOnOut : std::string();
    engine::skeletal::SkeletonAnimation* picture = Setup().skeleton.Get();
    // Stays 0 when there is no picture or no track entry, so the wait is then zero seconds long.
    float end = 0;
    if (picture != nullptr && picture->AnimationState() != nullptr) {
        if (auto entry = picture->AnimationState()->SetAnimation(1, animation, false)) end = entry->AnimationEnd();
    }
    co_await engine::WaitForSeconds(end);
    // Fetched again because the picture can be gone after the wait. Track 1 is then emptied, which
    // leaves the animation on track 0 as it was.
    if (picture = Setup().skeleton.Get(); picture != nullptr && picture->AnimationState() != nullptr) {
        picture->AnimationState()->SetEmptyAnimation(1, 0);
        picture->AnimationState()->ClearTrack(1);
    }
    alertRoutine = {};
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine MoveInteractionHandler::StartPlayingSFX(std::string a_strName) {
    auto clip = LoadStoryData::LoadStorySFXAudioClip(a_strName);
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("[{0}] : No SFX file found for fileName = {1}",
                                              "MoveInteractionHandler/StartPlayingSFX", a_strName));
        sfxRoutine = {};
        co_return;
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(clip, 1, false, true);
    co_await engine::WaitForSeconds(clip->Length());
    sfxRoutine = {};
}

}  // namespace Zentor::Dino
