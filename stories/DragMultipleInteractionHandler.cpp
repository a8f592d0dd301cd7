/*
 * Lets the player drag an object onto one of several targets, found by name below the skeleton.
 * Init collects the targets and hides them, and EnableInteraction puts the object at its start and
 * opens it to input. The pointer events then move it and test its distance to the targets. A hit
 * goes through CloseToEndPos, which picks the next action id, and a miss may send the object back.
 * Both movements run in the SnapBackObj routine, which also reports success once the object has
 * landed.
 */
#include "stories/DragMultipleInteractionHandler.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/physics/PolygonCollider2D.h"
#include "stories/AffectedObj.h"
#include "stories/DinoStoryManager.h"
#include "stories/DraggableMultipleObjData.h"
#include "stories/SceneActionView.h"

#include <algorithm>
#include <cmath>

namespace Zentor::Dino {

void DragMultipleInteractionHandler::Describe(engine::TypeBuilder<DragMultipleInteractionHandler>& type) {
    type.Field("ScreenOffsetX", &DragMultipleInteractionHandler::ScreenOffsetX)
        .Field("ScreenOffsetY", &DragMultipleInteractionHandler::ScreenOffsetY);
}

// The cast is made on each call and gives null when there is no record or it is of another kind,
// so callers check the result before use.
const DraggableMultipleObjData* DragMultipleInteractionHandler::Data() const {
    return dynamic_cast<const DraggableMultipleObjData*>(Record());
}

void DragMultipleInteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // Read before the next line, which moves the setup away.
    alwaysShowHighlight = a_refSetup.showHighlightAlways;
    StoryInteractionHandler::Init(std::move(a_refSetup));
    const DraggableMultipleObjData* data = Data();
    if (data == nullptr) return;
    interactableObjectName = data->InteractableObjName;
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(OwnOrBoundingBoxCollider(GetTransform(), interactableObjectName));
    startTransform = engine::Ref<engine::Transform>(FindBelow(SkeletonNode(), data->DraggableStartLocName));
    endTransforms.clear();
    hintUINodes.clear();
    hintUINodeInitScales.clear();
    endPositionReached.clear();
    NextActionId = -1;
    // Names that match nothing are skipped. The four lists grow together, so one index serves them
    // all.
    for (const std::string& name : data->DraggableEndLocNames) {
        engine::Transform* target = FindBelow(SkeletonNode(), name);
        if (target == nullptr) continue;
        endTransforms.emplace_back(target);
        endPositionReached.push_back(false);
        hintUINodes.emplace_back(target);
        // The scale is saved before it is set to zero, because ShowHintUI needs it to bring the
        // target back. A zero scale leaves the position alone, so TargetInReach can still measure
        // a hidden target.
        hintUINodeInitScales.push_back(target->LocalScale());
        FollowBone(target, false);
        target->SetLocalScale(engine::Vector3::Zero());
    }
    if (engine::Transform* highlight = FindBelow(GetTransform(), interactableObjectName + "_highlight")) {
        highlightNode = engine::Ref<engine::Transform>(highlight);
        highlightNodeInitScale = highlight->LocalScale();
        FollowBone(highlight, false);
        if (!alwaysShowHighlight) highlight->SetLocalScale(engine::Vector3::Zero());
    }
    if (!data->AffectedObjData.empty()) {
        AffectedObj* companion = GetComponent<AffectedObj>();
        // An existing companion is reused, so a second Init does not attach another.
        if (companion == nullptr) companion = GetGameObject()->AddComponent<AffectedObj>();
        companion->Init(Kind(), data->AffectedObjData, Setup().skeleton.Get());
        affectedObj = engine::Ref<AffectedObj>(companion);
    }
}

// When the record forbids interaction the call does nothing, whichever value is passed. Otherwise
// the collider is switched together with the base state.
void DragMultipleInteractionHandler::SetInteractable(bool a_bInteractable) {
    if (Record() == nullptr || !Record()->AllowInteraction) return;
    StoryInteractionHandler::SetInteractable(a_bInteractable);
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bInteractable);
}

void DragMultipleInteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight,
                                                       SceneActionView* a_refSceneActionView) {
    const DraggableMultipleObjData* data = Data();
    if (data == nullptr || !data->AllowInteraction) return;
    // Must come before the highlight and hint calls below, since both show nothing while the
    // object is not interactable.
    SetInteractable(a_bEnable);
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
    if (!a_bEnable) {
        // SnapBackObj passes no view after a landing, so there FollowAgainInteraction alone
        // decides whether the object follows its bone again.
        if (a_refSceneActionView != nullptr || data->FollowAgainInteraction) FollowBone(GetTransform(), true);
        return;
    }
    FollowBone(GetTransform(), false);
    if (AffectedObj* affected = affectedObj.Get()) affected->EnableAffection(true, false);
    // Replaces the value Init took from the setup, and later OnDragging calls go by it.
    alwaysShowHighlight = a_bShowHighlight;
    if (alwaysShowHighlight) {
        ShowHighlight(true);
        ShowHintUI(true);
    }
    if (engine::Transform* start = startTransform.Get()) GetTransform()->SetPosition(start->Position());
}

bool DragMultipleInteractionHandler::AllEndPositionReached() const {
    // Also true when the list is empty.
    return std::all_of(endPositionReached.begin(), endPositionReached.end(), [](bool a_bReached) { return a_bReached; });
}

void DragMultipleInteractionHandler::ResetToStart(bool a_bAlways) {
    const DraggableMultipleObjData* data = Data();
    engine::Transform* start = startTransform.Get();
    if (data != nullptr && start != nullptr && (a_bAlways || data->ResetPositonAfterInteraction)) {
        GetTransform()->SetPosition(start->Position());
    }
}

// A request to show turns into a hide while the object is not interactable.
void DragMultipleInteractionHandler::ShowHighlight(bool a_bShow) {
    ShowAt(highlightNode.Get(), a_bShow && IsInteractable(), highlightNodeInitScale);
}

void DragMultipleInteractionHandler::ShowHintUI(bool a_bShow) {
    for (size_t i = 0; i < hintUINodes.size(); ++i) {
        ShowAt(hintUINodes[i].Get(), a_bShow && IsInteractable(), hintUINodeInitScales[i]);
    }
}

// During a drag the targets are shown and the object's own highlight is hidden. Afterwards the
// targets are hidden again, unless highlights are set to stay on, in which case the object's
// highlight returns too.
void DragMultipleInteractionHandler::OnDragging(bool a_bIsDragging) {
    SceneActionView* view = GetSceneActionView();
    if (a_bIsDragging) {
        ShowHintUI(true);
        ShowAt(highlightNode.Get(), false, highlightNodeInitScale);
        if (view != nullptr) view->ShowInteractableHighlights(false, interactableObjectName);
        return;
    }
    if (!alwaysShowHighlight) ShowHintUI(false);
    if (alwaysShowHighlight) ShowHighlight(true);
    if (view != nullptr) view->ShowInteractableHighlights(true, "");
}

int DragMultipleInteractionHandler::TargetInReach() const {
    const DraggableMultipleObjData* data = Data();
    if (data == nullptr) return -1;
    const engine::Vector3 at = GetTransform()->Position();
    for (size_t i = 0; i < endTransforms.size(); ++i) {
        const engine::Transform* target = endTransforms[i].Get();
        if (target == nullptr) continue;
        const engine::Vector3 there = target->Position();
        // Each axis is tested separately, so the reach is a square and depth is ignored. With a
        // distance of 0.5, an offset of (0.4, 0.4) counts as a hit but (0.5, 0) does not. The
        // first match in list order wins, even if a later target is nearer.
        if (std::abs(at.x - there.x) < data->MinDragCloseDistance && std::abs(at.y - there.y) < data->MinDragCloseDistance) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DragMultipleInteractionHandler::StartGlide(engine::Vector3 a_vEnd, bool a_bIsSuccess, int a_iEndIndex) {
    // Two glides at once would both write the position each frame.
    if (snapBackRoutine) StopCoroutine(snapBackRoutine);
    snapBackRoutine = StartCoroutine(SnapBackObj(GetTransform()->Position(), a_vEnd, a_bIsSuccess, a_iEndIndex));
}

void DragMultipleInteractionHandler::CloseToEndPos(int a_iEndIndex) {
    const DraggableMultipleObjData* data = Data();
    if (data == nullptr || a_iEndIndex < 0 || a_iEndIndex >= static_cast<int>(endTransforms.size())) return;
    // Further drag and release events now return early, so the hit is handled once.
    StoryInteractionHandler::SetInteractable(false);
    const size_t i = static_cast<size_t>(a_iEndIndex);
    // A target without a matching id gets -1: with two targets and one id, index 1 has none.
    NextActionId = i < data->DraggableEndActionIds.size() ? data->DraggableEndActionIds[i] : -1;
    endPositionReached[i] = true;
    StartGlide(endTransforms[i].Get()->Position(), true, a_iEndIndex);
}

void DragMultipleInteractionHandler::OnPointerDown(engine::PointerEventData& a_refEventData) {
    if (IsStoryPaused()) return;
    if (snapBackRoutine) {
        StopCoroutine(snapBackRoutine);
        snapBackRoutine = {};
    }
    if (!IsInteractable()) return;
    screenPoint = ScreenPointOf(GetTransform());
    startInteractionPos = PointerToWorld(a_refEventData.position, screenPoint.z, false);
    // Keeps the grabbed point under the pointer. Without screen offsets, an object at x 5 grabbed
    // at 4.8 has an offset of 0.2, and moving the pointer to 6 puts it at 6.2.
    offset = GetTransform()->Position() - startInteractionPos;
    OnDragging(true);
}

void DragMultipleInteractionHandler::OnDrag(engine::PointerEventData& a_refEventData) {
    if (IsStoryPaused() || !IsInteractable()) return;
    GetTransform()->SetPosition(PointerToWorld(a_refEventData.position, screenPoint.z, true, ScreenOffsetX, ScreenOffsetY) +
                                offset);
    // Tested on every drag event, so the object lands without being released.
    if (const int target = TargetInReach(); target >= 0) CloseToEndPos(target);
}

void DragMultipleInteractionHandler::OnPointerUp(engine::PointerEventData& /*a_refEventData*/) {
    const DraggableMultipleObjData* data = Data();
    if (IsStoryPaused() || !IsInteractable() || data == nullptr) return;
    if (const int target = TargetInReach(); target >= 0) {
        CloseToEndPos(target);
        return;
    }
    if (data->SnapBackOnIncorrect) {
        if (engine::Transform* start = startTransform.Get()) StartGlide(start->Position(), false, -1);
    } else {
        OnDragging(false);
    }
    // Reported at once, without waiting for the glide back to finish.
    ReportFailure();
}

engine::Routine DragMultipleInteractionHandler::SnapBackObj(engine::Vector3 a_vStartPos, engine::Vector3 a_vEndPos,
                                                            bool a_bIsSuccess, int /*a_iEndIndex*/) {
    // Holds the record across the frames this routine waits, so data stays valid.
    const std::shared_ptr<const InteractbleData> keep = Setup().record;
    const auto* data = dynamic_cast<const DraggableMultipleObjData*>(keep.get());
    if (data == nullptr) co_return;
    float duration = LANDING_DURATION;
    if (a_bIsSuccess) {
        // CloseToEndPos cleared only the base state; this turns off the collider as well.
        SetInteractable(false);
    } else {
        OnDragging(false);
        const DinoStoryManager* manager = DinoStoryManager::Instance.Get();
        duration = manager != nullptr ? manager->dragObjSnapBackDuration : 0.5f;
    }
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() / duration;
        // With a duration of 0.5 and frames of 0.1 seconds, t grows by 0.2 a frame. A step from
        // 0.9 to 1.1 is capped at 1, so the object never overshoots.
        GetTransform()->SetPosition(a_vStartPos + (a_vEndPos - a_vStartPos) * std::min(t, 1.0f));
        co_await engine::EndOfFrame();
    }
    // Cleared before the success steps, so nothing they call tries to stop this routine while it
    // is running.
    snapBackRoutine = {};
    if (!a_bIsSuccess) co_return;
    if (AffectedObj* affected = affectedObj.Get()) affected->EnableAffection(false, true);
    PlayStorySFX("DragMultipleInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    GetTransform()->SetPosition(a_vEndPos);
    if (data->HideOnSuccess) GetTransform()->SetLocalScale(engine::Vector3::Zero());
    EnableInteraction(false, alwaysShowHighlight, nullptr);
    const std::string objectToLoad = data->ObjectToLoadOnHide;
    ReportSuccess();
    OnDragging(false);
    if (!objectToLoad.empty()) StartCoroutine(LoadObject(objectToLoad, GetTransform()->Position()));
}

}  // namespace Zentor::Dino
