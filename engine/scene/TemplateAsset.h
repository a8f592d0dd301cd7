#pragma once

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// An object template (".template.json"): one node tree, or a variant of another template
// (its base plus edits, see TemplateBuilder), built fresh by every Instantiate.
class TemplateAsset : public Asset {
public:
    // `file` names the source in build messages.
    TemplateAsset(Json root, std::string file) : m_root(std::move(root)), m_file(std::move(file)) {}

    const Json& Root() const { return m_root; }
    const std::string& File() const { return m_file; }

    // Parses `text`; malformed JSON is logged with `file` and gives null.
    static std::shared_ptr<TemplateAsset> FromText(const std::string& text, const std::string& file,
                                                   const std::string& name);

    static std::vector<std::string> ResourceExtensions() { return {".template.json"}; }
    static std::shared_ptr<TemplateAsset> FromResource(const std::string& path, const std::string& bytes,
                                                       std::string& error);

private:
    Json m_root;
    std::string m_file;
};

// Builds the template's tree under `parent`, or at the top level (a root of the active scene)
// when `parent` is null. Every field and reference is set before the first Awake; Awake and
// OnEnable then run in pre-order. Writes "template NAME" (NAME = the path it was loaded by).
// On any content error the errors are logged with file and node and null is returned;
// nothing of the tree stays in the scene.
GameObject* Instantiate(const std::shared_ptr<TemplateAsset>& asset, Transform* parent = nullptr);
// The same for the template at a resource path; a missing template is an error.
GameObject* Instantiate(const std::string& resourcePath, Transform* parent = nullptr);

}  // namespace engine
