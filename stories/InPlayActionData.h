#pragma once

#include "stories/ActionData.h"

#include <memory>
#include <string>

namespace Zentor::Dino {

class SceneActionData;

// One entry of the player's history of started actions.
struct InPlayActionData {
    std::shared_ptr<Zentor::Dino::SceneActionData> SceneActionData;
    Zentor::Dino::ActionData ActionData;

    // "SceneId = <SceneIndex> , ActionId = <ActionId> "
    std::string ToString() const;
};

}  // namespace Zentor::Dino
