#pragma once

#include "stories/AffectedObjectData.h"
#include "stories/InteractbleData.h"

#include <tuple>
#include <vector>

namespace Zentor::Dino {

// An object the child turns.
class RotateObjData : public InteractbleData {
public:
    // The wanted turning direction.
    bool ClockWise = false;
    // Degrees of turning that complete it.
    float MinRotateDistance = 0;
    std::vector<AffectedObjectData> AffectedObjData;

    static constexpr auto Fields() {
        using R = RotateObjData;
        return std::tuple_cat(InteractbleData::Fields(),
                              std::tuple{Field("ClockWise", &R::ClockWise),
                                         Field("MinRotateDistance", &R::MinRotateDistance),
                                         Field("AffectedObjData", &R::AffectedObjData)});
    }
};

}  // namespace Zentor::Dino
