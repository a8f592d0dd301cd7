#include "engine/input/BaseRaycaster.h"

#include "engine/core/EnabledList.h"

namespace engine {
namespace {

EnabledList<BaseRaycaster>& List() {
    static EnabledList<BaseRaycaster> list;
    return list;
}

}  // namespace

void BaseRaycaster::OnEnable() { List().Add(this); }

void BaseRaycaster::OnDisable() { List().Remove(this); }

const std::vector<BaseRaycaster*>& BaseRaycaster::Enabled() {
    static std::vector<BaseRaycaster*> live;
    live = List().Live();
    return live;
}

void BaseRaycaster::ResetForTests() { List().Clear(); }

}  // namespace engine
