/*
 * Schedules the removal of the whole object, not just this component.
 */
#include "stories/DustParticle.h"

#include "engine/core/World.h"

namespace Zentor::Dino {

void DustParticle::Start() { engine::Destroy(GetGameObject(), LIFETIME); }

}  // namespace Zentor::Dino
