#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// The state of one template or scene build: where the builder is (file, node, field) so
// every problem names its place, the root that "@" paths start from, and the errors so far.
//
// Messages read "content/resources/UI/x.template.json: node Root/Panel/Button: <text>", or,
// while a field is being read, "...: node Root/Panel/Button: field 'color' of Image: <text>".
class LoadContext {
public:
    // Where the builder is. A nested template gets its own scope (its file, its root).
    struct Scope {
        std::string file;
        std::string nodePath;
        GameObject* root = nullptr;
        Scene* scene = nullptr;  // a scene file: "@Root/Child" starts at one of its roots
        std::string type;   // the component type whose field is being read, if any
        std::string field;  // that field
    };

    LoadContext() = default;
    explicit LoadContext(std::string file) { m_scope.file = std::move(file); }

    const std::string& File() const { return m_scope.file; }
    const std::string& NodePath() const { return m_scope.nodePath; }
    // The object "@" names: the root of the file being read; null outside a tree build.
    GameObject* Root() const { return m_scope.root; }

    // Records a problem at the current place; a build with any error returns null.
    void Error(std::string_view message);
    bool HasErrors() const { return !m_errors.empty(); }
    const std::vector<std::string>& Errors() const { return m_errors; }

    // "@" is the root, "@A/B" a descendant of it by names; in a scene file, whose roots
    // are many, the first name is one of the scene's roots. Reports an unresolved or
    // malformed reference and returns null.
    GameObject* ResolveObject(std::string_view reference);

    // Builder side.
    const Scope& CurrentScope() const { return m_scope; }
    Scope& MutableScope() { return m_scope; }
    // Restores the scope on leaving a nested file, node or field.
    class ScopeGuard {
    public:
        explicit ScopeGuard(LoadContext& context) : m_context(context), m_saved(context.m_scope) {}
        ~ScopeGuard() { m_context.m_scope = std::move(m_saved); }
        ScopeGuard(const ScopeGuard&) = delete;
        ScopeGuard& operator=(const ScopeGuard&) = delete;

    private:
        LoadContext& m_context;
        Scope m_saved;
    };

private:
    Scope m_scope;
    std::vector<std::string> m_errors;
};

}  // namespace engine
