/*
 * Looks up registered types by name or type index, and their fields and methods along the base
 * chain. Each entry has its own allocation, so pointers to it, base links included, survive growth
 * of the list until Clear.
 */
#include "engine/core/TypeRegistry.h"

namespace engine {

// Searches the most derived type first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (auto& f : t->fields) {
            if (f.name == field) return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (auto& m : t->methods) {
            if (m.name == method) return &m;
        }
    }
    return nullptr;
}

// Compares addresses, so both sides must be the registry's own entries; a type is also itself.
bool TypeInfo::Is(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    for (auto& t : m_types) {
        if (t->name == name) return t.get();
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (auto& t : m_types) {
        if (t->type == type) return t.get();
    }
    return nullptr;
}

std::string TypeRegistry::NameOf(const Component& component) const {
    // typeid on the reference gives the dynamic type, so an unregistered subclass yields an empty
    // name even when its base is registered.
    const TypeInfo* info = Find(std::type_index(typeid(component)));
    return info != nullptr ? info->name : std::string();
}

void TypeRegistry::Clear() { m_types.clear(); }

TypeInfo& TypeRegistry::NewType(const std::string& name, std::type_index type) {
    // Registering a name again resets its entry in place: old fields and methods go, but the
    // address other types hold as base stays valid.
    for (auto& t : m_types) {
        if (t->name == name) {
            *t = TypeInfo{};
            t->name = name;
            t->type = type;
            return *t;
        }
    }
    m_types.push_back(std::make_unique<TypeInfo>());
    m_types.back()->name = name;
    m_types.back()->type = type;
    return *m_types.back();
}

}  // namespace engine
