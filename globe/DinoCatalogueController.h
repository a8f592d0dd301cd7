#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zentor::Dino {

class DinoCatalogueView;

// Starts the catalogue screen of the scene "DinoCatalogue".
class DinoCatalogueController : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<DinoCatalogueView> dinoCatalogueView;

    void Start() override;
};

}  // namespace Zentor::Dino
