/*
 * Runs one interaction object of a story scene as a drag, a click or a turn, chosen by Kind().
 * Init gathers the collider, the helper nodes and the AffectedObj companion, and has to run before
 * EnableInteraction, which switches input and visuals. Pointer events then move or turn the node:
 * a landed drag finishes in SnapBackObj, a full turn in SnapToAngle, a click directly in OnClick,
 * and these report success, while a missed drop reports failure from OnPointerUp. The glides run
 * over several frames and share the interactable state and snapBackRoutine with the pointer
 * events, so the order of steps matters.
 */
#include "stories/InteractionHandler.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "stories/AffectedObj.h"
#include "stories/ClickableObjData.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/DraggableObjData.h"
#include "stories/RotateObjData.h"
#include "stories/SceneActionView.h"

#include <algorithm>
#include <cmath>

namespace Zentor::Dino {
namespace {

// A null record, or one of another type, gives null. The result points into the record, so it must
// not be kept longer than the record lives.
const std::vector<AffectedObjectData>* AffectedListOf(const InteractbleData* a_refRecord) {
    if (const auto* drag = dynamic_cast<const DraggableObjData*>(a_refRecord)) return &drag->AffectedObjData;
    if (const auto* click = dynamic_cast<const ClickableObjData*>(a_refRecord)) return &click->AffectedObjData;
    if (const auto* rotate = dynamic_cast<const RotateObjData*>(a_refRecord)) return &rotate->AffectedObjData;
    return nullptr;
}

// Scales the vector to length 1. Up to a length of 0.00001 it gives zero instead of dividing by
// almost nothing; a dot product with that zero is 0, which makes IsBetweenPoints answer false.
engine::Vector3 Direction(const engine::Vector3& a_v) {
    const float length = std::sqrt(a_v.SqrMagnitude());
    return length <= 0.00001f ? engine::Vector3::Zero() : a_v * (1.0f / length);
}

}  // namespace

void InteractionHandler::Describe(engine::TypeBuilder<InteractionHandler>& type) {
    type.Field("ScreenOffsetX", &InteractionHandler::ScreenOffsetX)
        .Field("ScreenOffsetY", &InteractionHandler::ScreenOffsetY);
}

// These three casts give null when the record is missing or of another type, so callers test the
// result before reading fields.
const DraggableObjData* InteractionHandler::Drag() const { return dynamic_cast<const DraggableObjData*>(Record()); }
const ClickableObjData* InteractionHandler::Click() const { return dynamic_cast<const ClickableObjData*>(Record()); }
const RotateObjData* InteractionHandler::Rotate() const { return dynamic_cast<const RotateObjData*>(Record()); }

float InteractionHandler::AngleZ() const { return GetClampedAngle(GetTransform()->EulerAngles().z); }

// Rotation about x and y is written as 0, so a tilt on those axes does not survive a turn.
void InteractionHandler::SetAngleZ(float a_fAngle) { GetTransform()->SetEulerAngles({0, 0, a_fAngle}); }

// The angle the node has here is the reference for the whole turn: EnableInteraction goes back to
// it and CompletedAngle measures from it.
void InteractionHandler::Awake() { startAngleZ = AngleZ(); }

void InteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // These values are copied out first because the set-up is moved into the base class below and
    // must not be read from a_refSetup afterwards.
    engine::Ref<engine::PolygonCollider2D> passed = a_refSetup.collider;
    engine::Ref<engine::Transform> start = a_refSetup.startNode;
    engine::Ref<engine::Transform> end = a_refSetup.endNode;
    onSuccessStop = a_refSetup.stopOnSuccess;
    StoryInteractionHandler::Init(std::move(a_refSetup));
    interactableObjectName = Record() != nullptr ? Record()->InteractableObjName : "";
    engine::GameObject* node = GetGameObject();

    auto* own = node->GetComponent<engine::PolygonCollider2D>();
    // With neither a passed collider nor one on the node, a follower is requested from the
    // skeleton's bounding box. The child lookup then supplies a source for the copy below in case
    // no collider came back directly.
    if (passed.Get() == nullptr && own == nullptr) {
        own = DinoStoryController::SetBoundingBoxFollower(Setup().skeleton.Get(), GetTransform(), interactableObjectName,
                                                          DinoStoryController::BOUNDING_BOX_PREFIX);
        if (own != nullptr) own->SetEnabled(false);
        passed = engine::Ref<engine::PolygonCollider2D>(node->GetComponentInChildren<engine::PolygonCollider2D>());
    }
    // The outline is copied onto this node as a trigger, and the source is switched off so that
    // only the copy remains active. The copy starts disabled; SetInteractable turns it on.
    if (engine::PolygonCollider2D* given = passed.Get(); given != nullptr && own == nullptr) {
        own = node->AddComponent<engine::PolygonCollider2D>();
        own->SetIsTrigger(true);
        own->SetEnabled(false);
        own->SetPath(0, given->GetPath(0));
        given->SetEnabled(false);
    }
    if (passed.Get() == nullptr) engine::Debug::LogWarning("[Init] : No PolygonCollider2D found");
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(own);

    // Remembers a helper node and its scale, and optionally hides it. The scale must be read
    // before it is set to zero, because the saved value is what ShowAt is given later. A missing
    // node leaves a null reference and the old scale.
    auto setUp = [](engine::Transform* a_refNode, engine::Ref<engine::Transform>& a_refInto, engine::Vector3& a_refScale,
                    bool a_bOverrideAndHide) {
        a_refInto = engine::Ref<engine::Transform>(a_refNode);
        if (a_refNode == nullptr) return;
        a_refScale = a_refNode->LocalScale();
        if (!a_bOverrideAndHide) return;
        FollowBone(a_refNode, false);
        a_refNode->SetLocalScale(engine::Vector3::Zero());
    };
    const std::string& name = interactableObjectName;
    if (const DraggableObjData* drag = Drag(); drag != nullptr && Kind() == InteractionType::DRAG) {
        startTransform = start;
        endTransform = end;
        showHighlightOnDrag = drag->ShowHighlightOnDrag;
        setUp(FindBelow(GetTransform(), name + "_highlight"), highlightNode, highlightNodeInitScale, true);
        setUp(FindBelow(start.Get(), name + "_text_yellow"), yellowTextNode, yellowTextNodeInitScale, false);
        setUp(FindBelow(start.Get(), name + "_text_white"), whiteTextNode, whiteTextNodeInitScale, true);
        if (end.Get() != nullptr) setUp(end.Get(), hintUINode, hintUINodeInitScale, true);
        setUp(FindBelow(SkeletonNode(), drag->DraggableCommonHintUI), hintCommonUINode, hintCommonUINodeInitSclale, false);
        FollowBone(hintCommonUINode.Get(), false);
        // The shared hint belongs to this object when its name contains the object's: a hint
        // "cup_plate_hint" matches the object "cup". An empty hint name does not count.
        hideCommonHintUIAtEnd = !drag->DraggableCommonHintUI.empty() && drag->DraggableCommonHintUI.find(name) != std::string::npos;
    } else if (const ClickableObjData* click = Click(); click != nullptr && Kind() == InteractionType::CLICK) {
        setUp(FindBelow(GetTransform(), name + "_text_yellow"), yellowTextNode, yellowTextNodeInitScale, true);
        setUp(FindBelow(GetTransform(), name + "_text_white"), whiteTextNode, whiteTextNodeInitScale, true);
        if (click->ShowHighlightOnClick) {
            setUp(FindBelow(GetTransform(), name + "_highlight"), highlightNode, highlightNodeInitScale, true);
        }
    }
    if (const auto* affected = AffectedListOf(Record()); affected != nullptr && !affected->empty()) {
        // An existing companion is reused, so a second Init does not add another one to the node.
        AffectedObj* companion = GetComponent<AffectedObj>();
        if (companion == nullptr) companion = GetGameObject()->AddComponent<AffectedObj>();
        companion->Init(Kind(), *affected, Setup().skeleton.Get());
        affectedObj = engine::Ref<AffectedObj>(companion);
    }
}

// Keeps the collider in step with the interactable state. Calls to the base version elsewhere in
// this file change the state but leave the collider as it is.
void InteractionHandler::SetInteractable(bool a_bInteractable) {
    if (Record() == nullptr || !Record()->AllowInteraction) return;
    StoryInteractionHandler::SetInteractable(a_bInteractable);
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bInteractable);
}

// Clockwise lowers the angle: a start of 10 with a distance of 90 gives -80, which SnapToAngle
// turns into 280. Without a rotate record the start angle is returned.
float InteractionHandler::CompletedAngle() const {
    const RotateObjData* rotate = Rotate();
    if (rotate == nullptr) return startAngleZ;
    return rotate->ClockWise ? startAngleZ - rotate->MinRotateDistance : startAngleZ + rotate->MinRotateDistance;
}

// Switches the object on or off according to its kind. SetInteractable has to come first, since
// ShowHighlight and ShowHintUI show their nodes only while the object is interactable.
void InteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) {
    if (Record() == nullptr || !Record()->AllowInteraction) return;
    SetInteractable(a_bEnable);
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
    AffectedObj* affected = affectedObj.Get();
    switch (Kind()) {
        case InteractionType::DRAG:
            if (a_bEnable) {
                FollowNode(false);
                if (affected != nullptr) affected->EnableAffection(true, false);
                ShowAt(yellowTextNode.Get(), true, yellowTextNodeInitScale);
                alwaysShowHighlight = a_bShowHighlight;
                if (alwaysShowHighlight) {
                    ShowHighlight(true);
                    ShowHintUI(true);
                }
                // Runs after the highlight was possibly shown above, so an object that highlights
                // on drag starts without it even when a_bShowHighlight is true.
                if (showHighlightOnDrag) ShowAt(highlightNode.Get(), false, highlightNodeInitScale);
                ShowHintCommonUI(true);
                if (engine::Transform* start = startTransform.Get()) GetTransform()->SetPosition(start->Position());
            } else {
                const DraggableObjData* drag = Drag();
                // The success paths in this file pass a null view. After such a call the node
                // follows its bone again only if the record asks for it, so a landed object can
                // stay on its target; a caller that passes a view always releases it to the bone.
                if (a_refSceneActionView != nullptr || (drag != nullptr && drag->FollowAgainInteraction)) FollowNode(true);
                ShowHintCommonUI(false);
            }
            break;
        case InteractionType::CLICK:
            if (a_bEnable) {
                ShowAt(yellowTextNode.Get(), true, yellowTextNodeInitScale);
                if (affected != nullptr) affected->EnableAffection(true, false);
                FollowNode(false);
            } else {
                if (affected != nullptr) affected->EnableAffection(false, true);
                FollowNode(true);
            }
            break;
        case InteractionType::ROTATE:
            if (a_bEnable) {
                rotateAngle = 0;
                FollowNode(false);
                SetAngleZ(startAngleZ);
                if (affected != nullptr) affected->EnableAffection(true, false);
            } else {
                // Switching off moves the node to its completed angle even if the child never
                // turned it. The false flag keeps this from reporting a success.
                StartCoroutine(SnapToAngle(CompletedAngle(), 0.01f, false));
            }
            break;
        default:
            break;
    }
}

void InteractionHandler::ShowHighlight(bool a_bShow) {
    ShowAt(highlightNode.Get(), a_bShow && IsInteractable(), highlightNodeInitScale);
}

void InteractionHandler::ShowHintUI(bool a_bShow) { ShowAt(hintUINode.Get(), a_bShow && IsInteractable(), hintUINodeInitScale); }

void InteractionHandler::ShowHintCommonUI(bool a_bShow) {
    ShowAt(hintCommonUINode.Get(), a_bShow, hintCommonUINodeInitSclale);
}

// Switches the visuals between held and released. a_bSnapBack tells a missed drop, which brings
// the yellow text back, from a landing, which leaves it hidden.
void InteractionHandler::OnDragging(bool a_bIsDragging, bool a_bSnapBack) {
    SceneActionView* view = GetSceneActionView();
    if (a_bIsDragging) {
        ShowHintUI(true);
        // A shared hint that belongs to this object stays visible during the drag and is hidden on
        // landing instead.
        if (!hideCommonHintUIAtEnd) ShowHintCommonUI(false);
        if (showHighlightOnDrag) ShowHighlight(true);
        FollowBone(yellowTextNode.Get(), false);
        ShowAt(yellowTextNode.Get(), false, yellowTextNodeInitScale);
        if (view != nullptr) view->ShowInteractableHighlights(false, interactableObjectName);
        return;
    }
    if (!alwaysShowHighlight) ShowHintUI(false);
    if (a_bSnapBack) ShowAt(yellowTextNode.Get(), true, yellowTextNodeInitScale);
    if (!showHighlightOnDrag && view != nullptr) view->ShowInteractableHighlights(true, "");
}

void InteractionHandler::ResetInteractionUI() {
    ShowHintUI(false);
    ShowHighlight(false);
    ShowAt(yellowTextNode.Get(), true, yellowTextNodeInitScale);
}

// Concerns drags only. a_bAlways overrides the record's ResetPositonAfterInteraction; without a
// start node the object stays where it is.
void InteractionHandler::ResetToStart(bool a_bAlways) {
    const DraggableObjData* drag = Drag();
    if (Kind() != InteractionType::DRAG || drag == nullptr) return;
    if (engine::Transform* start = startTransform.Get(); start != nullptr && (a_bAlways || drag->ResetPositonAfterInteraction)) {
        GetTransform()->SetPosition(start->Position());
    }
}

void InteractionHandler::SetToEndPosition() {
    const DraggableObjData* drag = Drag();
    engine::Transform* end = endTransform.Get();
    if (Kind() != InteractionType::DRAG || drag == nullptr || end == nullptr) return;
    GetTransform()->SetPosition(end->Position());
    if (drag->ApplyEndRotation) GetTransform()->SetRotation(end->Rotation());
}

void InteractionHandler::FollowNode(bool a_bFollow) { FollowBone(GetTransform(), a_bFollow); }

// Each axis is tested alone and the limit itself does not count. With a distance of 1 and a target
// at (5, 5), the point (5.9, 5.9) is close and (6, 5) is not; with a distance of 0 nothing is
// close.
bool InteractionHandler::CloseToTarget() const {
    const DraggableObjData* drag = Drag();
    const engine::Transform* end = endTransform.Get();
    if (drag == nullptr || end == nullptr) return false;
    const engine::Vector3 at = GetTransform()->Position();
    const engine::Vector3 target = end->Position();
    return std::abs(at.x - target.x) < drag->MinDragCloseDistance && std::abs(at.y - target.y) < drag->MinDragCloseDistance;
}

// Stops the glide in progress first, as two routines would both write the position in each frame.
void InteractionHandler::StartGlide(engine::Vector3 a_vStart, engine::Vector3 a_vEnd, bool a_bIsSuccess) {
    if (snapBackRoutine) StopCoroutine(snapBackRoutine);
    snapBackRoutine = StartCoroutine(SnapBackObj(a_vStart, a_vEnd, a_bIsSuccess));
}

void InteractionHandler::OnPointerDown(engine::PointerEventData& a_refEventData) {
    if (IsStoryPaused()) return;
    if (Kind() == InteractionType::CLICK) {
        if (IsInteractable()) OnClick();
        return;
    }
    // An object gliding back after a miss is still interactable and can be caught on the way. Its
    // glide must stop here, or it would pull against the pointer.
    if (Kind() == InteractionType::DRAG && snapBackRoutine) {
        StopCoroutine(snapBackRoutine);
        snapBackRoutine = {};
    }
    if (!IsInteractable()) return;
    screenPoint = ScreenPointOf(GetTransform());
    startInteractionPos = PointerToWorld(a_refEventData.position, screenPoint.z, false);
    // Keeps the grabbed spot under the pointer; without it the object's origin would jump there on
    // the first drag event.
    offset = GetTransform()->Position() - startInteractionPos;
    if (Kind() == InteractionType::ROTATE) {
        startRot = GetTransform()->LocalRotation();
        isInteracting = true;
        rotateObjPos = screenPoint;
        const engine::Vector3 right = GetTransform()->Right();
        // The difference between the node's angle and the pointer's angle around it. With the node
        // at 30 and the pointer at 50 it is -20, so moving the pointer to 60 turns the node to 40
        // without a jump at the start.
        angleOffset = (std::atan2(right.y, right.x) - std::atan2(a_refEventData.position.y - rotateObjPos.y,
                                                                 a_refEventData.position.x - rotateObjPos.x)) *
                      RAD_TO_DEG;
        return;
    }
    OnDragging(true, false);
}

void InteractionHandler::OnDrag(engine::PointerEventData& a_refEventData) {
    if (IsStoryPaused() || !IsInteractable()) return;
    if (Kind() == InteractionType::ROTATE) {
        Turn(a_refEventData.position);
        return;
    }
    const DraggableObjData* drag = Drag();
    if (Kind() != InteractionType::DRAG || drag == nullptr) return;
    engine::Vector3 p = PointerToWorld(a_refEventData.position, screenPoint.z, true, ScreenOffsetX, ScreenOffsetY) + offset;
    const engine::Vector3 current = GetTransform()->Position();
    // The axis lock is applied before the slab test below, so that test sees the point the object
    // would really move to.
    if (drag->Direction == DragDirection::VERTICAL) p.x = current.x;
    if (drag->Direction == DragDirection::HORIZONTAL) p.y = current.y;
    if (drag->OnlyBetweenStartAndEnd && startTransform.Get() != nullptr && endTransform.Get() != nullptr &&
        !IsBetweenPoints(startTransform.Get()->Position(), endTransform.Get()->Position(), p)) {
        p = current;
    }
    GetTransform()->SetPosition(p);
    // Landing needs no release: coming near enough during the drag is sufficient. The state is
    // cleared before the glide starts, so later drag events and the release return early and can
    // neither start a second glide nor report a failure.
    if (CloseToTarget()) {
        StoryInteractionHandler::SetInteractable(false);
        StartGlide(GetTransform()->Position(), endTransform.Get()->Position(), true);
    }
}

void InteractionHandler::OnPointerUp(engine::PointerEventData& /*a_refEventData*/) {
    if (IsStoryPaused() || !IsInteractable()) return;
    if (Kind() == InteractionType::ROTATE) {
        isInteracting = false;
        return;
    }
    const DraggableObjData* drag = Drag();
    if (Kind() != InteractionType::DRAG || drag == nullptr) return;
    if (CloseToTarget()) {
        StoryInteractionHandler::SetInteractable(false);
        StartGlide(GetTransform()->Position(), endTransform.Get()->Position(), true);
        return;
    }
    // A miss is reported whether or not the object glides back, and the report does not wait for
    // the glide to end.
    if (drag->SnapBackOnIncorrect && startTransform.Get() != nullptr) {
        StartGlide(GetTransform()->Position(), startTransform.Get()->Position(), false);
    }
    ReportFailure();
}

// Moves the object in a straight line to a_vEndPos and then finishes the landing, or merely
// returns it to the start after a miss. Both points are fixed when the glide begins.
engine::Routine InteractionHandler::SnapBackObj(engine::Vector3 a_vStartPos, engine::Vector3 a_vEndPos, bool a_bIsSuccess) {
    // A new set-up during the glide must not take the record from under it.
    const std::shared_ptr<const InteractbleData> keep = Setup().record;
    const auto* drag = dynamic_cast<const DraggableObjData*>(keep.get());
    if (drag == nullptr) co_return;
    if (a_bIsSuccess) {
        SetInteractable(false);
        float t = 0;
        while (t < 1) {
            t += engine::Time::DeltaTime() / LANDING_DURATION;
            GetTransform()->SetPosition(a_vStartPos + (a_vEndPos - a_vStartPos) * std::min(t, 1.0f));
            co_await engine::EndOfFrame();
        }
        // Cleared as soon as the movement is over, so a later press or StartGlide does not try to
        // stop a finished glide.
        snapBackRoutine = {};
        if (AffectedObj* affected = affectedObj.Get()) affected->EnableAffection(false, true);
        PlayStorySFX("InteractionHandler/StartPlayingSFX", drag->SFXOnEnd);
        // Places the object on the target's present position, which may differ from the glide's
        // fixed end point if the target moved meanwhile, and applies the end rotation if wanted.
        SetToEndPosition();
        if (drag->HideOnSuccess) GetTransform()->SetLocalScale(engine::Vector3::Zero());
        if (onSuccessStop) EnableInteraction(false, alwaysShowHighlight, nullptr);
        // Must follow EnableInteraction, which hides the shared hint when switching off. The hint
        // ends up visible unless it belongs to this object.
        ShowHintCommonUI(true);
        if (hideCommonHintUIAtEnd) ShowHintCommonUI(false);
        // The report may switch this handler off or set it up again: keep what follows it.
        const std::string objectToLoad = drag->ObjectToLoadOnHide;
        // Taken before the report, because handling the report may move the object, while the
        // loaded effect belongs where it landed.
        const engine::Vector3 at = GetTransform()->Position();
        ReportSuccess();
        OnDragging(false, false);
        if (!objectToLoad.empty()) StartCoroutine(LoadObject(objectToLoad, at));
        co_return;
    }
    ShowHintCommonUI(true);
    OnDragging(false, true);
    const DinoStoryManager* manager = DinoStoryManager::Instance.Get();
    // Without a manager the way back takes 0.5 seconds: a frame of 0.125 seconds then adds 0.25 to
    // t, and the object arrives after four frames. Capping t at 1 keeps a long last frame from
    // overshooting.
    const float duration = manager != nullptr ? manager->dragObjSnapBackDuration : 0.5f;
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() / duration;
        engine::Vector3 p = a_vStartPos + (a_vEndPos - a_vStartPos) * std::min(t, 1.0f);
        const engine::Vector3 current = GetTransform()->Position();
        // The way back respects the same axis lock as the drag, so the locked coordinate keeps its
        // current value.
        if (drag->Direction == DragDirection::VERTICAL) p.x = current.x;
        if (drag->Direction == DragDirection::HORIZONTAL) p.y = current.y;
        GetTransform()->SetPosition(p);
        co_await engine::EndOfFrame();
    }
    snapBackRoutine = {};
    if (showHighlightOnDrag) ShowAt(highlightNode.Get(), false, highlightNodeInitScale);
}

// True when C lies strictly between the planes through A and B that stand at right angles to the
// line AB. For A (0, 0) and B (10, 0), the point (4, 3) passes however far it is from the line,
// while (12, 0) fails. If A and B coincide, the answer is false.
bool InteractionHandler::IsBetweenPoints(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C) {
    return engine::Vector3::Dot(Direction(B - A), Direction(C - B)) < 0 &&
           engine::Vector3::Dot(Direction(A - B), Direction(C - A)) < 0;
}

void InteractionHandler::OnClick() {
    const ClickableObjData* click = Click();
    if (click == nullptr) return;
    PlayStorySFX("InteractionHandler/StartPlayingSFX", click->SFXOnEnd);
    if (click->ShowHighlightOnClick) ShowAt(highlightNode.Get(), true, highlightNodeInitScale);
    // Both values are copied before ReportSuccess, since the report may set this handler up again
    // and replace the record that click points to.
    const bool hide = click->HideOnClick;
    const std::string objectToLoad = click->ObjectToLoadOnHide;
    ReportSuccess();
    if (AffectedObj* affected = affectedObj.Get()) affected->EnableAffection(false, true);
    if (onSuccessStop) EnableInteraction(false, alwaysShowHighlight, nullptr);
    if (hide) {
        // Has to come after EnableInteraction, whose click branch turns bone following on again.
        FollowNode(false);
        GetTransform()->SetLocalScale(engine::Vector3::Zero());
        if (!objectToLoad.empty()) StartCoroutine(LoadObject(objectToLoad, GetTransform()->Position()));
    }
}

// Brings an angle into the range from 0 up to, but not including, 360: 370 becomes 10, -30 becomes
// 330 and 360 becomes 0.
float InteractionHandler::GetClampedAngle(float a_fAngleZ) {
    float angle = a_fAngleZ - 360.0f * std::ceil(a_fAngleZ / 360.0f);
    if (angle < 0) angle += 360.0f;
    return angle;
}

// Compares the node's direction with the one from the previous call: 1 for clockwise, -1 for
// counterclockwise. It gives 0 when nothing changed or when the sign flipped, as the atan2 value
// jumps at half a turn. Each call overwrites lastDir, so Turn calls it once per move.
int InteractionHandler::Check() {
    const engine::Vector3 right = GetTransform()->Right();
    const float angle = std::atan2(right.y, right.x);
    const float signNow = angle >= 0 ? 1.0f : -1.0f;
    const float signLast = lastDir >= 0 ? 1.0f : -1.0f;
    int result = 0;
    if (signNow == signLast && angle < lastDir) result = 1;
    if (signNow == signLast && angle > lastDir) result = -1;
    lastDir = angle;
    return result;
}

// Passes the turn on as a fraction of the needed distance: 45 of 90 degrees gives 0.5. A distance
// of 0 or less is skipped, which also avoids a division by zero.
void InteractionHandler::MoveAffectedObjects() {
    const RotateObjData* rotate = Rotate();
    AffectedObj* affected = affectedObj.Get();
    if (rotate == nullptr || affected == nullptr || rotate->MinRotateDistance <= 0) return;
    affected->UpdateAffectedPos(std::clamp(rotateAngle / rotate->MinRotateDistance, 0.0f, 1.0f));
}

// Tries the angle the pointer asks for, then keeps it only if it goes the record's way in a small
// enough step. The node is turned before the check because Check reads its actual direction.
void InteractionHandler::Turn(const engine::Vector2& a_vPointer) {
    const RotateObjData* rotate = Rotate();
    if (rotate == nullptr) return;
    const float p = std::atan2(a_vPointer.y - rotateObjPos.y, a_vPointer.x - rotateObjPos.x) * RAD_TO_DEG;
    const float prev = AngleZ();
    SetAngleZ(p + angleOffset);
    const int r = Check();
    const float a = AngleZ();
    const float d = std::abs(a - GetClampedAngle(prev));
    // Takes the shorter way around the circle: from 350 to 7 the plain difference is 343, but the
    // step is 17.
    const float step = std::min(d, 360.0f - d);
    // Accepts a step below 60 degrees in the wanted direction, or one across 0 with both angles
    // within 30 degrees of it. Crossing 0 first gives r = 0 and is undone, but lastDir keeps the
    // new side. So from 350, a move to 5 is rejected, and a following move to 7 counts with all 17
    // degrees.
    const bool counts =
        (r == 1 && rotate->ClockWise && ((prev > a && prev - a < 60) || (a > 330 && a <= 360 && prev > 0 && prev < 30))) ||
        (r == -1 && !rotate->ClockWise && ((a > prev && a - prev < 60) || (a > 0 && a < 30 && std::abs(360 - prev) < 30)));
    if (!counts) {
        SetAngleZ(prev);
        return;
    }
    // The sum is kept when the pointer is released, so several grabs add up: 40 degrees and then
    // 50 complete a distance of 90.
    rotateAngle += step;
    MoveAffectedObjects();
    if (rotateAngle >= rotate->MinRotateDistance && isInteracting) {
        SetInteractable(false);
        PlayStorySFX("InteractionHandler/StartPlayingSFX", rotate->SFXOnEnd);
        StartCoroutine(SnapToAngle(CompletedAngle(), 0.2f, true));
        isInteracting = false;
    }
}

// Turns the node evenly to the final angle, then lets it follow its bone again. rotateAngle goes
// back to 0 here, so the next turn is counted from the beginning.
engine::Routine InteractionHandler::SnapToAngle(float a_fFinalAngleZ, float a_fDuration, bool a_bInvokeSuccess) {
    const float f = GetClampedAngle(a_fFinalAngleZ);
    const float s = AngleZ();
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() / a_fDuration;
        SetAngleZ(s + (f - s) * std::min(t, 1.0f));
        co_await engine::EndOfFrame();
    }
    if (AffectedObj* affected = affectedObj.Get()) affected->EnableAffection(false, true);
    rotateAngle = 0;
    SetAngleZ(f);
    FollowNode(true);
    if (!a_bInvokeSuccess) co_return;
    ReportSuccess();
    // For a turn this starts SnapToAngle once more, with the success flag off, so the chain ends
    // there without a second report.
    if (onSuccessStop) EnableInteraction(false, alwaysShowHighlight, nullptr);
}

}  // namespace Zentor::Dino
