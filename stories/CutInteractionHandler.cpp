/*
 * Runs the cutting interaction from set-up to its reported result. Init binds the meter, collider,
 * highlight and pieces from the record, and EnableInteraction starts the countdown and lets the
 * pointer events through. Each drag moves the tool and cuts a piece within reach, after which
 * OnCut compares the number cut with the required one. The countdown runs beside this and ends in
 * InteractionTimeOver. Both endings clear the interactable flag, and the pointer and time-out
 * methods test it before acting.
 */
#include "stories/CutInteractionHandler.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Slider.h"
#include "stories/CutItemHandler.h"
#include "stories/CutObjData.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Zentor::Dino {

void CutInteractionHandler::Describe(engine::TypeBuilder<CutInteractionHandler>& type) {
    type.Field("ScreenOffsetX", &CutInteractionHandler::ScreenOffsetX)
        .Field("ScreenOffsetY", &CutInteractionHandler::ScreenOffsetY);
}

const CutObjData* CutInteractionHandler::Data() const { return dynamic_cast<const CutObjData*>(Record()); }

void CutInteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // Copied out first because the setup is moved into the base class on the next line.
    engine::Ref<engine::Slider> meter = a_refSetup.dinoMeter;
    StoryInteractionHandler::Init(std::move(a_refSetup));
    const CutObjData* data = Data();
    if (data == nullptr) return;
    interactableObjectName = data->InteractableObjName;
    cuttingTime = 0;
    // Without pieces dinoMeterSlider isn't bound here, and tap mode starts no timer. With them,
    // the slider's maximum is the allowed time, so its value can be the elapsed seconds directly.
    if (data->NoOfItemsToCut > 0) {
        dinoMeterSlider = meter;
        if (engine::Slider* slider = meter.Get()) {
            slider->SetMaxValue(data->SuccessTime);
            slider->SetValue(0);
        }
    }
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(OwnOrBoundingBoxCollider(GetTransform(), interactableObjectName));
    if (engine::Transform* highlight = FindBelow(GetTransform(), interactableObjectName + "_highlight")) {
        highlightNode = engine::Ref<engine::Transform>(highlight);
        highlightNodeInitScale = highlight->LocalScale();
        FollowBone(highlight, false);
        highlight->SetLocalScale(engine::Vector3::Zero());
    }
    cutItemHandlers.clear();
    // Piece names count from 1 with two digits: cut_item_01, cut_item_02. A missing one is
    // skipped, so the list can be shorter than NoOfItemsToCut.
    for (int i = 1; i <= data->NoOfItemsToCut; ++i) {
        engine::Transform* piece = FindBelow(SkeletonNode(), fmt::format("cut_item_{0:02}", i));
        if (piece == nullptr) continue;
        CutItemHandler* item = piece->GetGameObject()->GetComponent<CutItemHandler>();
        if (item == nullptr) item = piece->GetGameObject()->AddComponent<CutItemHandler>();
        // The target is fixed now from the piece's current position: with the default
        // displacement, a piece at y 5 will fly to y 35.
        item->Init(piece->Position() + displacementOffset, i);
        cutItemHandlers.emplace_back(item);
    }
}

void CutInteractionHandler::SetInteractable(bool a_bInteractable) {
    // A record that doesn't allow interaction blocks switching off as well as on.
    if (Record() == nullptr || !Record()->AllowInteraction) return;
    StoryInteractionHandler::SetInteractable(a_bInteractable);
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bInteractable);
}

void CutInteractionHandler::ShowMeter(bool a_bShow) {
    if (engine::Slider* slider = dinoMeterSlider.Get()) slider->GetGameObject()->SetActive(a_bShow);
}

void CutInteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) {
    const CutObjData* data = Data();
    if (data == nullptr || !data->AllowInteraction) return;
    // Must come before ShowHighlight below, which shows the node only while the tool is
    // interactable.
    SetInteractable(a_bEnable);
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
    for (const auto& item : cutItemHandlers) {
        if (CutItemHandler* piece = item.Get()) piece->EnableInteraction(a_bEnable);
    }
    // A timer still running from an earlier switch-on would add to cuttingTime alongside the new
    // one and make the time run twice as fast.
    if (timerRoutine) {
        StopCoroutine(timerRoutine);
        timerRoutine = {};
    }
    if (!a_bEnable) {
        // Only a caller that passes a view puts the tool back on its bone. The handler's own
        // endings pass null, which skips this step.
        if (a_refSceneActionView != nullptr) FollowBone(GetTransform(), true);
        return;
    }
    FollowBone(GetTransform(), false);
    ShowHighlight(true);
    if (data->NoOfItemsToCut > 0) {
        timerRoutine = StartCoroutine(StartTimer());
        ShowMeter(true);
    }
}

void CutInteractionHandler::ShowHighlight(bool a_bShow) {
    ShowAt(highlightNode.Get(), a_bShow && IsInteractable(), highlightNodeInitScale);
}

void CutInteractionHandler::OnDragging(bool a_bIsDragging) { ShowAt(highlightNode.Get(), !a_bIsDragging, highlightNodeInitScale); }

int CutInteractionHandler::NoOfItemsCut() const {
    return static_cast<int>(std::count_if(cutItemHandlers.begin(), cutItemHandlers.end(), [](const auto& a_refItem) {
        const CutItemHandler* item = a_refItem.Get();
        return item != nullptr && item->isCut;
    }));
}

void CutInteractionHandler::OnPointerDown(engine::PointerEventData& a_refEventData) {
    const CutObjData* data = Data();
    if (IsStoryPaused() || !IsInteractable() || data == nullptr) return;
    if (data->NoOfItemsToCut <= 0) {
        // In tap mode the press itself completes the interaction; there is no wait for the
        // release.
        OnTap();
        return;
    }
    screenPoint = ScreenPointOf(GetTransform());
    startInteractionPos = PointerToWorld(a_refEventData.position, screenPoint.z, false);
    // Keeps the grip point: with the tool at x 5 and the pointer at x 3 the offset is 2, which
    // OnDrag adds to each new pointer position.
    offset = GetTransform()->Position() - startInteractionPos;
    OnDragging(true);
}

void CutInteractionHandler::OnDrag(engine::PointerEventData& a_refEventData) {
    const CutObjData* data = Data();
    if (IsStoryPaused() || !IsInteractable() || data == nullptr) return;
    GetTransform()->SetPosition(PointerToWorld(a_refEventData.position, screenPoint.z, true, ScreenOffsetX, ScreenOffsetY) +
                                offset);
    const engine::Vector3 tool = GetTransform()->Position();
    for (const auto& item : cutItemHandlers) {
        CutItemHandler* piece = item.Get();
        if (piece == nullptr) continue;
        const engine::Vector3 at = piece->GetTransform()->Position();
        // A square test, not a circle: with a limit of 1, a piece 0.9 away on both axes is cut
        // although it is about 1.27 away in a straight line. Exactly 1 is too far.
        if (std::abs(at.x - tool.x) < data->MinCutCloseDistance && std::abs(at.y - tool.y) < data->MinCutCloseDistance) {
            CloseToEndPos(*piece);
            // One drag event handles at most one piece. The cut may also have ended the
            // interaction, so nothing more is done with the tool here.
            return;
        }
    }
}

void CutInteractionHandler::OnPointerUp(engine::PointerEventData& /*a_refEventData*/) {
    if (IsStoryPaused() || !IsInteractable()) return;
    OnDragging(false);
}

void CutInteractionHandler::CloseToEndPos(CutItemHandler& a_refItem) {
    a_refItem.CutThisPart(CUT_FLIGHT_DURATION);
    OnCut();
}

void CutInteractionHandler::OnCut() {
    const CutObjData* data = Data();
    // Compared as floats: with a required 2.5, two cut pieces are too few and the third succeeds.
    if (data == nullptr || static_cast<float>(NoOfItemsCut()) < data->CorrectWeightage) return;
    StoryInteractionHandler::SetInteractable(false);
    engine::Debug::LogWarning(fmt::format("All items cut. Items cut {0}, required  : {1}", NoOfItemsCut(), data->CorrectWeightage));
    ShowMeter(false);
    PlayStorySFX("CutInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    // Also stops the countdown, so a success can't be followed by a time-out. The result is
    // reported last, once the handler is switched off.
    EnableInteraction(false, false, nullptr);
    ReportSuccess();
}

engine::Routine CutInteractionHandler::StartTimer() {
    // Holds the record alive across the frames this routine waits, even if the setup is given
    // another one meanwhile.
    const std::shared_ptr<const InteractbleData> keep = Setup().record;
    const auto* data = dynamic_cast<const CutObjData*>(keep.get());
    if (data == nullptr) co_return;
    while (cuttingTime < data->SuccessTime) {
        cuttingTime += engine::Time::DeltaTime();
        SetDinoMeterValue(cuttingTime);
        co_await engine::EndOfFrame();
    }
    // Cleared before the time-out is handled, because that path calls EnableInteraction, which
    // would otherwise try to stop this routine from inside itself.
    timerRoutine = {};
    ShowMeter(false);
    InteractionTimeOver();
}

void CutInteractionHandler::InteractionTimeOver() {
    const CutObjData* data = Data();
    // When the interaction has already been switched off, the time running out reports no failure.
    if (data == nullptr || !IsInteractable()) return;
    StoryInteractionHandler::SetInteractable(false);
    PlayStorySFX("CutInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    EnableInteraction(false, false, nullptr);
    ReportFailure();
}

void CutInteractionHandler::SetDinoMeterValue(float a_fValue) {
    if (engine::Slider* slider = dinoMeterSlider.Get()) slider->SetValue(a_fValue);
}

void CutInteractionHandler::OnTap() {
    const CutObjData* data = Data();
    if (data == nullptr) return;
    PlayStorySFX("CutInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    // Both settings are copied before success is reported, so the steps after the report don't
    // depend on the record still being there.
    const bool hide = data->HideOnSuccess;
    const std::string objectToLoad = data->ObjectToLoadOnHide;
    ReportSuccess();
    if (hide) GetTransform()->SetLocalScale(engine::Vector3::Zero());
    if (!objectToLoad.empty()) StartCoroutine(LoadObject(objectToLoad, GetTransform()->Position()));
    EnableInteraction(false, false, nullptr);
}

}  // namespace Zentor::Dino
