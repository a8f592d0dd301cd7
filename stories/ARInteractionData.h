#pragma once

#include "core/RecordFields.h"
#include "stories/AROverlayType.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// The find-the-dinosaur step of a story scene.
struct ARInteractionData {
    // The dinosaur to find; the markers of its record complete the step.
    std::string ModelKey;
    // Not read: the dinosaur's record gives the markers.
    std::vector<std::string> Markers;
    AROverlayType OverlayType = AROverlayType::ClockAROverlay;
    // Played when the dinosaur is found.
    int CorrectActionId = 0;
    // Not read.
    int InCorrectActionId = 0;

    // "AR - ModelKey = <key>"
    std::string ToString() const;

    static constexpr auto Fields() {
        using R = ARInteractionData;
        return std::tuple{Field("ModelKey", &R::ModelKey), Field("Markers", &R::Markers),
                          Field("OverlayType", &R::OverlayType), Field("CorrectActionId", &R::CorrectActionId),
                          Field("InCorrectActionId", &R::InCorrectActionId)};
    }
};

}  // namespace Zentor::Dino
