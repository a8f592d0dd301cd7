#pragma once

#include "stories/InteractbleData.h"
#include "stories/SceneActionDataRef.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// A tool the child uses to cut pieces in time.
class CutObjData : public InteractbleData {
public:
    // 0 or less: a single tap completes it.
    int NoOfItemsToCut = 0;
    bool HideOnSuccess = false;
    std::string ObjectToLoadOnHide;
    // Per-axis distance at which the tool cuts a piece.
    float MinCutCloseDistance = 0;
    // Seconds allowed.
    float SuccessTime = 0;
    // The scenes that follow on success and on failure.
    SceneActionDataRef SuccessSceneActionData;
    SceneActionDataRef FailSceneActionData;

    static constexpr auto Fields() {
        using R = CutObjData;
        return std::tuple_cat(InteractbleData::Fields(),
                              std::tuple{Field("NoOfItemsToCut", &R::NoOfItemsToCut),
                                         Field("HideOnSuccess", &R::HideOnSuccess),
                                         Field("ObjectToLoadOnHide", &R::ObjectToLoadOnHide),
                                         Field("MinCutCloseDistance", &R::MinCutCloseDistance),
                                         Field("SuccessTime", &R::SuccessTime),
                                         Field("SuccessSceneActionData", &R::SuccessSceneActionData),
                                         Field("FailSceneActionData", &R::FailSceneActionData)});
    }
};

}  // namespace Zentor::Dino
