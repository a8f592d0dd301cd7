#pragma once

namespace engine {
class TypeRegistry;
}

// The services' component types that templates and scenes can name: the web API, the
// parental gate, rating and feedback, developer options, game selection, content sync, login,
// language and grade selection, settings and help. Each type declares its fields and bindable
// methods beside itself (Describe).
void RegisterServicesTypes(engine::TypeRegistry& a_refRegistry);
