#pragma once

namespace engine {
class TypeRegistry;
}

// The account, content and settings components a template or scene can name.
void RegisterServicesTypes(engine::TypeRegistry& a_refRegistry);
