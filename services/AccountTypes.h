#pragma once

namespace engine {
class TypeRegistry;
}

// The login, language, grade, settings and help components a template or scene can name.
void RegisterAccountTypes(engine::TypeRegistry& a_refRegistry);
