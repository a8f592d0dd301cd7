#pragma once

#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// Another node an interaction moves along with its object.
struct AffectedObjectData {
    std::string AffectedObjName;
    // The node whose position is its start.
    std::string AffectedObjStart;
    // The node whose position it takes at the end.
    std::string AffectedObjEnd;
    // Hidden until the end, then shown at its own size.
    bool ShowAtEnd = false;
    bool HideAtEnd = false;

    static constexpr auto Fields() {
        using R = AffectedObjectData;
        return std::tuple{Field("AffectedObjName", &R::AffectedObjName), Field("AffectedObjStart", &R::AffectedObjStart),
                          Field("AffectedObjEnd", &R::AffectedObjEnd), Field("ShowAtEnd", &R::ShowAtEnd),
                          Field("HideAtEnd", &R::HideAtEnd)};
    }
};

}  // namespace Zentor::Dino
