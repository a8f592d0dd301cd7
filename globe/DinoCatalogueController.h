#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

class DinoCatalogueView;

// Starts the catalogue screen of the scene "DinoCatalogue".
class DinoCatalogueController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueController>& type);

    // Set in the scene.
    engine::Ref<DinoCatalogueView> dinoCatalogueView;

    void Start() override;
};

}  // namespace Zentor::Dino
