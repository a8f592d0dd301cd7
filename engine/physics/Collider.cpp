/*
 * Keeps one shared list of the enabled 3D colliders, which the enable and disable hooks maintain
 * and ActiveColliders hands to queries.
 */
#include "engine/physics/Collider.h"

#include "engine/core/EnabledList.h"
#include "engine/core/StaticState.h"
#include "engine/scene/FieldSetter.h"

namespace engine {
namespace {

// Created on first use, so it does not depend on the order in which other statics are initialised.
EnabledList<Collider>& Registry() {
    static StaticState<EnabledList<Collider>> list;
    return *list;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", Setter(&Collider::SetIsTrigger));
}

void Collider::OnEnable() { Registry().Add(this); }

void Collider::OnDisable() { Registry().Remove(this); }

std::vector<Collider*> Collider::ActiveColliders() { return Registry().Live(); }

}  // namespace engine
