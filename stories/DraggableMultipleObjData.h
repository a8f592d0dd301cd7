/*
 * Describes a drag with several possible targets as a plain data record and lists its members for
 * code that works on fields by name. A member missing from the list in `Fields()` stays invisible
 * to such code.
 */
#pragma once

#include "stories/AffectedObjectData.h"
#include "stories/InteractbleData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// An object the child drags onto one of several targets, each with its own reaction.
class DraggableMultipleObjData : public InteractbleData {
public:
    std::string DraggableStartLocName;
    // The position in this list ties a target to its reaction: with names {"a", "b"} and action
    // ids {5, 7}, target "b" leads to action 7. Inserting or removing a name therefore needs the
    // same change in the ids.
    std::vector<std::string> DraggableEndLocNames;
    // The reaction action of each target, in the same order.
    std::vector<int> DraggableEndActionIds;
    bool SnapBackOnIncorrect = false;
    // Not read.
    bool ApplyEndRotation = false;
    bool ResetPositonAfterInteraction = false;
    bool FollowAgainInteraction = false;
    bool HideOnSuccess = false;
    std::string ObjectToLoadOnHide;
    float MinDragCloseDistance = 0;
    std::vector<AffectedObjectData> AffectedObjData;

    static constexpr auto Fields() {
        using R = DraggableMultipleObjData;
        // The six inherited entries come first and the eleven own ones after them, 17 in all.
        return std::tuple_cat(
            InteractbleData::Fields(),
            std::tuple{Field("DraggableStartLocName", &R::DraggableStartLocName),
                       Field("DraggableEndLocNames", &R::DraggableEndLocNames),
                       Field("DraggableEndActionIds", &R::DraggableEndActionIds),
                       Field("SnapBackOnIncorrect", &R::SnapBackOnIncorrect),
                       Field("ApplyEndRotation", &R::ApplyEndRotation),
                       Field("ResetPositonAfterInteraction", &R::ResetPositonAfterInteraction),
                       Field("FollowAgainInteraction", &R::FollowAgainInteraction),
                       Field("HideOnSuccess", &R::HideOnSuccess), Field("ObjectToLoadOnHide", &R::ObjectToLoadOnHide),
                       Field("MinDragCloseDistance", &R::MinDragCloseDistance),
                       Field("AffectedObjData", &R::AffectedObjData)});
    }
};

}  // namespace Zentor::Dino
