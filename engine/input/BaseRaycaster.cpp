#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& List() {
    static std::vector<BaseRaycaster*> list;
    return list;
}

}  // namespace

void BaseRaycaster::OnEnable() {
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(List(), this); }

const std::vector<BaseRaycaster*>& BaseRaycaster::Enabled() { return List(); }

void BaseRaycaster::ResetForTests() { List().clear(); }

}  // namespace engine
