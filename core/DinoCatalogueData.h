#pragma once

#include "core/RecordFields.h"

#include <tuple>

namespace Zentor::Dino {

// One dinosaur's place in the catalogue.
class DinoCatalogueData {
public:
    DinoCatalogueData() = default;
    DinoCatalogueData(bool a_bIsLocked, bool a_bIsRevealed);

    // Not yet opened in a close-up nor found by the catalogue's find step. A stored entry
    // without it reads as locked.
    bool IsLocked = true;
    // The catalogue grid has played its reveal.
    bool IsRevealed = false;
    // The catalogue grid has built its tile.
    bool IsReady = false;

    static constexpr auto Fields() {
        return std::tuple{Field("IsLocked", &DinoCatalogueData::IsLocked),
                          Field("IsRevealed", &DinoCatalogueData::IsRevealed),
                          Field("IsReady", &DinoCatalogueData::IsReady)};
    }
};

}  // namespace Zentor::Dino
