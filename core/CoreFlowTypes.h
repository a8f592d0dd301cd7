#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

// The start-up, set-up, state machine and home screen components, with the account and
// marker-table components they rely on, for templates and scenes.
void RegisterCoreFlowTypes(engine::TypeRegistry& a_refRegistry);
