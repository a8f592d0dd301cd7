#pragma once

#include "stories/AffectedObjectData.h"
#include "stories/DragDirection.h"
#include "stories/InteractbleData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// An object the child drags onto its target.
class DraggableObjData : public InteractbleData {
public:
    // The node it starts from and returns to, and its target.
    std::string DraggableStartLocName;
    std::string DraggableEndLocName;
    // A hint node shared by several objects, hidden at the end when its name holds the object's.
    std::string DraggableCommonHintUI;
    // A drop away from the target glides back to the start; otherwise it stays where dropped.
    bool SnapBackOnIncorrect = false;
    DragDirection Direction = DragDirection::BOTH;
    // On arrival it also takes the target's rotation.
    bool ApplyEndRotation = false;
    // Put back on its start after a success report.
    bool ResetPositonAfterInteraction = false;
    // After switching itself off on a success, its bone follows the animation again.
    bool FollowAgainInteraction = false;
    bool HideOnSuccess = false;
    bool ShowHighlightOnDrag = false;
    // A template of "StorySceneData/" played where the object hides; empty: none.
    std::string ObjectToLoadOnHide;
    // Per-axis distance under which it counts as at its target.
    float MinDragCloseDistance = 0;
    // It may move only within the slab between the planes through the start and the target.
    bool OnlyBetweenStartAndEnd = false;
    std::vector<AffectedObjectData> AffectedObjData;

    static constexpr auto Fields() {
        using R = DraggableObjData;
        return std::tuple_cat(
            InteractbleData::Fields(),
            std::tuple{Field("DraggableStartLocName", &R::DraggableStartLocName),
                       Field("DraggableEndLocName", &R::DraggableEndLocName),
                       Field("DraggableCommonHintUI", &R::DraggableCommonHintUI),
                       Field("SnapBackOnIncorrect", &R::SnapBackOnIncorrect), Field("Direction", &R::Direction),
                       Field("ApplyEndRotation", &R::ApplyEndRotation),
                       Field("ResetPositonAfterInteraction", &R::ResetPositonAfterInteraction),
                       Field("FollowAgainInteraction", &R::FollowAgainInteraction),
                       Field("HideOnSuccess", &R::HideOnSuccess), Field("ShowHighlightOnDrag", &R::ShowHighlightOnDrag),
                       Field("ObjectToLoadOnHide", &R::ObjectToLoadOnHide),
                       Field("MinDragCloseDistance", &R::MinDragCloseDistance),
                       Field("OnlyBetweenStartAndEnd", &R::OnlyBetweenStartAndEnd),
                       Field("AffectedObjData", &R::AffectedObjData)});
    }
};

}  // namespace Zentor::Dino
