#pragma once

#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// What every interaction object of a scene has: the node that carries its handler, the
// actions its result leads to and the weight it adds to its kind's sum.
class InteractbleData {
public:
    virtual ~InteractbleData() = default;

    std::string InteractableObjName;
    // -1: a drag, click, multi-target drag or cut object reports no success. Otherwise the
    // reaction played when its interaction ends; 0: none, the player waits for more results.
    int NextActionId = 0;
    // What follows when this result completes its kind: at once without a reaction, else
    // after it.
    int SuccessNextActionId = 0;
    // 0 or less marks a wrong object.
    float CorrectWeightage = 0;
    // False: switching the action's objects on and off leaves this one's handler alone.
    bool AllowInteraction = true;
    // Played from "StorySFXClips" when the object's interaction ends.
    std::string SFXOnEnd;

    // "InteractableObjName = {0}, CorrectWeightage = {1}, NextActionId = {2}, SuccessNextActionId = {3}"
    std::string ToString() const;

    static constexpr auto Fields() {
        using R = InteractbleData;
        return std::tuple{Field("InteractableObjName", &R::InteractableObjName), Field("NextActionId", &R::NextActionId),
                          Field("SuccessNextActionId", &R::SuccessNextActionId),
                          Field("CorrectWeightage", &R::CorrectWeightage),
                          Field("AllowInteraction", &R::AllowInteraction), Field("SFXOnEnd", &R::SFXOnEnd)};
    }

protected:
    InteractbleData() = default;
    InteractbleData(const InteractbleData&) = default;
    InteractbleData& operator=(const InteractbleData&) = default;
};

}  // namespace Zentor::Dino
