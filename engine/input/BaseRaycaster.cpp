/*
 * Keeps a shared list of raycasters, joined on enable and left on disable.
 */
#include "engine/input/BaseRaycaster.h"

#include "engine/core/EnabledList.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

EnabledList<BaseRaycaster>& List() {
    static StaticState<EnabledList<BaseRaycaster>> list;
    return *list;
}

}  // namespace

void BaseRaycaster::OnEnable() { List().Add(this); }

void BaseRaycaster::OnDisable() { List().Remove(this); }

const std::vector<BaseRaycaster*>& BaseRaycaster::Enabled() {
    // Each call refills this one vector, so references returned earlier change with it.
    static std::vector<BaseRaycaster*> live;
    live = List().Live();
    return live;
}

}  // namespace engine
