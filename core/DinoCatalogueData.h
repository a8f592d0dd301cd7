#pragma once

#include "core/CoreJson.h"

namespace Zentor::Dino {

// One dinosaur's place in the catalogue.
class DinoCatalogueData {
public:
    DinoCatalogueData() = default;
    DinoCatalogueData(bool a_bIsLocked, bool a_bIsRevealed);

    // Not yet opened in a close-up nor found by the catalogue's find step.
    bool IsLocked = true;
    // The catalogue grid has played its reveal.
    bool IsRevealed = false;
    // The catalogue grid has built its tile.
    bool IsReady = false;

    Json ToJson() const;
    // A missing member keeps its default, so a missing "IsLocked" reads as locked.
    static DinoCatalogueData FromJson(const Json& a_jObject);
};

}  // namespace Zentor::Dino
