/*
 * Sets the lock and reveal flags; IsReady keeps its default, false.
 */
#include "core/DinoCatalogueData.h"

namespace Zentor::Dino {

DinoCatalogueData::DinoCatalogueData(bool a_bIsLocked, bool a_bIsRevealed)
    : IsLocked(a_bIsLocked), IsRevealed(a_bIsRevealed) {}

}  // namespace Zentor::Dino
