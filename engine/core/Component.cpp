/*
 * Forwards a component's calls to its object, the world and the routine scheduler. Name and
 * transform come from the object, so they need the component to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::GetTransform() const { return m_gameObject->GetTransform(); }
const std::string& Component::Name() const { return m_gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled || IsDestroyed()) return;
    m_enabled = enabled;
    World::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    // The destroyed check is needed because a destroyed object's ActiveInHierarchy keeps its last
    // value, which may be true.
    return !IsDestroyed() && m_enabled && m_gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAllOf(*this); }

}  // namespace engine
