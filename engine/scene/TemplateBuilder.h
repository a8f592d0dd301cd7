#pragma once

#include "engine/core/TypeRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class LoadContext;
class Scene;
class TemplateAsset;
class Transform;

// Builds node trees from template and scene JSON inside one World build, so every field
// and reference is set before the first Awake.
//
// A node:   { "name", "active", "layer", "tag",
//             "rect": { "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "rotation", "scale" }
//             | "transform": { "position", "rotation" (Euler degrees), "scale" },
//             "components": [ { "type": "Image", "enabled": false, "<field>": ... } ],
//             "children": [ node, ... ] }
// or a nested template with overrides:
//           { "template": "UI/button", "name", "active", "layer", "tag", "rect" | "transform",
//             "set": [ { "path": "@Label", "type": "Text", "enabled": true, "fields": { ... } } ] }
// A node with "rect" gets a RectTransform. Reference paths ("@A/B") start at the root of the
// file they are written in; a "set" entry's "path" starts at the nested template's root.
// Fields are read once every object of the tree exists.
//
// A template file may instead be a variant, its base plus edits:
//           { "base": "dino-login-ui-phone",
//             "edits": [ { "path": "@Panel/Title", "name", "active", "layer", "tag",
//                          "rect" | "transform": { only the keys that change },
//                          "type": "Text", "index": 0, "enabled", "fields": { ... },
//                          "addChildren": [ node, ... ] } ] }
// Its tree is a copy of the base's document (the base may be a variant too) with the edits
// applied in order: an edit's path names nodes of that document by their "name"s, "rect",
// "transform" and "fields" are merged into the node's, "type" (with "index", the n-th of that
// type, from 0) picks one of the node's components, "addChildren" appends. The copy then
// builds as a file of its own, exactly as a full copy of it would. An edit whose node or
// component is not in the base is an error of the variant's file.
class TemplateBuilder {
public:
    // Builds `asset` under `parent` (null: a root of the active scene) and wakes it; writes
    // "template NAME" before the wake when a name is given. Null, with every error logged,
    // when the content is broken.
    static GameObject* Instantiate(const TemplateAsset& asset, Transform* parent, const std::string& transcriptName);

    // Builds a scene document's roots into `scene` and wakes them; false, with every error
    // logged and nothing left in `scene`, when the content is broken.
    static bool BuildScene(const Json& document, const std::string& file, Scene& scene);

    // Builds without waking anything and destroys the result at once: the errors a template
    // or scene document would report (content checks).
    static std::vector<std::string> CheckTemplate(const TemplateAsset& asset);
    static std::vector<std::string> CheckScene(const Json& document, const std::string& file);

    // Readers of a scene's "settings" keys (SceneManager::SetSettingsReader).
    using SettingsReader = std::function<bool(const Json& value, Scene& scene, LoadContext& context)>;
    static void SetSettingsReader(const std::string& key, SettingsReader reader);
};

}  // namespace engine
