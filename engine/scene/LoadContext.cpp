/*
 * Words problems for the builder and resolves "@" paths, both from the scope as it stands at the
 * moment of the call. File, node, field and root must therefore be set before a codec runs. A
 * failed lookup records its own error and returns null, so a caller only has to pass the failure
 * on.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

void LoadContext::Error(std::string_view message) {
    std::string text = m_scope.file.empty() ? std::string("(no file)") : m_scope.file;
    if (!m_scope.nodePath.empty()) {
        text += ": node ";
        text += m_scope.nodePath;
    }
    text += ": ";
    if (!m_scope.field.empty()) {
        text += "field '" + m_scope.field + "' of " + m_scope.type + ": ";
    }
    text += message;
    m_errors.push_back(std::move(text));
}

GameObject* LoadContext::ResolveObject(std::string_view reference) {
    if (reference.empty() || reference.front() != '@') {
        Error("expected a reference \"@Path\", got '" + std::string(reference) + "'");
        return nullptr;
    }
    std::string_view path = reference.substr(1);
    Transform* found = nullptr;
    // "@/A" and "@A/" skip the search and end as unresolved; a doubled slash inside the path is
    // left to Find.
    bool wellFormed = path.empty() || (path.front() != '/' && path.back() != '/');
    if (m_scope.root != nullptr && !m_scope.root->IsDestroyed()) {
        if (path.empty()) return m_scope.root;
        if (wellFormed) found = m_scope.root->GetTransform()->Find(path);
    } else if (m_scope.scene != nullptr) {
        // For "@Menu/Title", first is "Menu" and Find gets "Title". The first root of that name
        // decides; a later namesake is not tried.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (wellFormed && !path.empty()) {
            for (GameObject* root : m_scope.scene->GetRootGameObjects()) {
                if (root->Name() != first) continue;
                found = slash == std::string_view::npos ? root->GetTransform()
                                                         : root->GetTransform()->Find(path.substr(slash + 1));
                break;
            }
        }
    } else {
        Error("reference '" + std::string(reference) + "' outside a tree");
        return nullptr;
    }
    if (found == nullptr) {
        Error("unresolved reference '" + std::string(reference) + "'");
        return nullptr;
    }
    return found->GetGameObject();
}

}  // namespace engine
