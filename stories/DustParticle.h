#pragma once

#include "engine/core/Component.h"

namespace Zentor::Dino {

// Marks a short-lived effect copy: it removes its object a second after it starts.
class DustParticle : public engine::Component {
public:
    static constexpr double LIFETIME = 1.0;

    void Start() override;
};

}  // namespace Zentor::Dino
