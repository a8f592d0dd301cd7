#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Material;
class Transform;

// A 3D model: a hierarchy of named nodes (the locators are nodes too) with local transforms,
// renderer bounds, colliders, and the model's animation clips. Instantiate builds it as
// objects.
//
// Resource form, "<path>.model.json":
//   { "name": "Kramby",
//     "root": { "name": "Kramby", "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "layer": 0,
//               "renderer": { "kind": "mesh" | "skinned", "bounds": { "center": [..], "size": [..] },
//                             "material": "Materials/Kramby", "mesh": "Kramby_body" },
//               "colliders": [ { "type": "box", "center": [..], "size": [..], "trigger": false },
//                              { "type": "sphere", "center": [..], "radius": 0.5 },
//                              { "type": "plane", "center": [..], "size": [10, 10] } ],
//               "children": [ { "name": "head-locator", "position": [0, 2, 1] } ] },
//     "clips": [ { "name": "idle", "length": 2.5, "wrapMode": "loop" } ],
//     "defaultClip": "idle" }
// Everything but node names is optional; rotations are Euler degrees. The name defaults to
// the file's base name.
class ModelAsset : public Asset {
public:
    struct ColliderData {
        enum class Type { Box, Sphere, Plane };
        Type type = Type::Box;
        Vector3 center;
        Vector3 size = Vector3::One();  // plane: x and z of the rectangle
        float radius = 0.5f;
        bool trigger = false;
    };
    struct RendererData {
        bool skinned = false;
        Bounds bounds;
        std::shared_ptr<Material> material;
        std::string mesh;
    };
    struct Node {
        std::string name;
        Vector3 position;
        Vector3 rotation;  // Euler degrees
        Vector3 scale = Vector3::One();
        int layer = 0;
        bool hasRenderer = false;
        RendererData renderer;
        std::vector<ColliderData> colliders;
        std::vector<Node> children;
    };
    struct Clip {
        std::string name;
        float length = 0;
        WrapMode wrap = WrapMode::Default;
    };

    const Node& Root() const { return m_root; }
    const std::vector<Clip>& Clips() const { return m_clips; }
    const std::string& DefaultClip() const { return m_defaultClip; }

    // Builds the model under `parent` (a root of the active scene when null) and wakes it as
    // one tree: renderers with their bounds, colliders, and on the root an Animation with
    // the clips when there are any. Returns the root object.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    static std::vector<std::string> ResourceExtensions() { return {".model.json"}; }
    static std::shared_ptr<ModelAsset> FromResource(const std::string& path, const std::string& bytes,
                                                    std::string& error);

private:
    Node m_root;
    std::vector<Clip> m_clips;
    std::string m_defaultClip;
};

}  // namespace engine
