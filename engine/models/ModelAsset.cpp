/*
 * Turns model JSON into a tree of plain node data, and that tree into live objects. FromResource
 * parses the text and hands the root to Reader, which checks and fills nodes recursively,
 * resolving materials on the way. Unknown members are rejected, and the first error stops the load
 * with a message in the caller's string. Instantiate later walks the finished tree with Build,
 * parents before children, inside one World build bracket. The stored data is not changed by this,
 * so one model can be instantiated many times.
 */
#include "engine/models/ModelAsset.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Reads a model file; each message names the node it is about.
class Reader {
public:
    // Keeps a reference, so the caller's string must outlive the reader. It is written only on
    // failure.
    explicit Reader(std::string& error) : m_error(error) {}

    // Returns false so that a check can report and leave in one statement. Every caller passes the
    // false straight up, which keeps the innermost message from being overwritten.
    bool Fail(const std::string& where, const std::string& message) {
        m_error = where.empty() ? message : "node " + where + ": " + message;
        return false;
    }

    bool Vector(const Json& value, Vector3& out, const std::string& where, const std::string& what) {
        if (!value.is_array() || value.size() != 3) return Fail(where, "'" + what + "' must be [x, y, z]");
        // Collected locally so that out keeps its old value when a later element is not a number.
        float v[3];
        for (size_t i = 0; i < 3; ++i) {
            if (!value[i].is_number()) return Fail(where, "'" + what + "' must be [x, y, z]");
            v[i] = value[i].get<float>();
        }
        out = {v[0], v[1], v[2]};
        return true;
    }

    bool Number(const Json& value, float& out, const std::string& where, const std::string& what) {
        if (!value.is_number()) return Fail(where, "'" + what + "' must be a number");
        out = value.get<float>();
        return true;
    }

    // Members left out keep the defaults of RendererData. A known key with a value of the wrong
    // type matches no branch and ends in the last one, so it is reported like an unknown key.
    bool Renderer(const Json& json, ModelAsset::RendererData& out, const std::string& where) {
        if (!json.is_object()) return Fail(where, "'renderer' must be an object");
        for (const auto& [key, value] : json.items()) {
            if (key == "kind" && value.is_string() && (value == "mesh" || value == "skinned")) {
                out.skinned = value == "skinned";
            } else if (key == "bounds" && value.is_object()) {
                // Center and size can come in either order, so both are gathered before the bounds
                // are made. One that is absent stays at zero.
                Vector3 center;
                Vector3 size;
                for (const auto& [k, v] : value.items()) {
                    if (k == "center") {
                        if (!Vector(v, center, where, "bounds.center")) return false;
                    } else if (k == "size") {
                        if (!Vector(v, size, where, "bounds.size")) return false;
                    } else {
                        return Fail(where, "unexpected member 'bounds." + k + "'");
                    }
                }
                out.bounds = Bounds(center, size);
            } else if (key == "material" && value.is_string()) {
                // The material is loaded while parsing, so a missing one fails the whole model
                // here instead of surfacing at instantiation.
                out.material = Resources::Load<Material>(value.get<std::string>());
                if (out.material == nullptr) return Fail(where, "missing material '" + value.get<std::string>() + "'");
            } else if (key == "mesh" && value.is_string()) {
                out.mesh = value.get<std::string>();
            } else {
                return Fail(where, "unexpected or malformed 'renderer." + key + "'");
            }
        }
        return true;
    }

    // Fills one collider from its object. Members are not checked against the type: a radius on a
    // box is accepted and stored, but Build does not use it.
    bool Collider(const Json& json, ModelAsset::ColliderData& out, const std::string& where) {
        if (!json.is_object()) return Fail(where, "a collider must be an object");
        bool typed = false;
        // Held back until the loop ends, because the default depends on the type and 'type' may be
        // read after 'size'.
        Vector3 size = out.size;
        bool sized = false;
        for (const auto& [key, value] : json.items()) {
            if (key == "type" && value.is_string()) {
                const std::string type = value.get<std::string>();
                if (type == "box") {
                    out.type = ModelAsset::ColliderData::Type::Box;
                } else if (type == "sphere") {
                    out.type = ModelAsset::ColliderData::Type::Sphere;
                } else if (type == "plane") {
                    out.type = ModelAsset::ColliderData::Type::Plane;
                } else {
                    return Fail(where, "unknown collider type '" + type + "'");
                }
                typed = true;
            } else if (key == "center") {
                if (!Vector(value, out.center, where, "center")) return false;
            } else if (key == "size") {
                // A two-number size is width along x and depth along z: [10, 4] becomes (10, 0,
                // 4). Any other shape goes to Vector, which accepts three numbers or reports the
                // error.
                if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
                    size = {value[0].get<float>(), 0, value[1].get<float>()};
                } else if (!Vector(value, size, where, "size")) {
                    return false;
                }
                sized = true;
            } else if (key == "radius") {
                if (!Number(value, out.radius, where, "radius")) return false;
            } else if (key == "trigger" && value.is_boolean()) {
                out.trigger = value.get<bool>();
            } else {
                return Fail(where, "unexpected or malformed collider member '" + key + "'");
            }
        }
        if (!typed) return Fail(where, "a collider needs a 'type'");
        // A plane without a size gets 10 by 10 rather than the unit size that boxes start from.
        // The sized flag is needed because an explicit [1, 1, 1] would look the same as the
        // default.
        if (out.type == ModelAsset::ColliderData::Type::Plane && !sized) size = {10, 0, 10};
        out.size = size;
        return true;
    }

    // Reads a node and, by recursion, everything below it. On failure out may be partly filled;
    // FromResource then drops the whole model, so no half-read tree gets out.
    bool Node(const Json& json, ModelAsset::Node& out, const std::string& parentPath) {
        if (!json.is_object()) return Fail(parentPath, "a node must be an object");
        // The name is looked up before the other members because their error messages need the
        // node's path. Until it is known, errors are reported against the parent.
        auto name = json.find("name");
        if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
            return Fail(parentPath, "a node needs a 'name'");
        }
        out.name = name->get<std::string>();
        // Path from the root, used in messages only: parent "Kramby" and name "head-locator" give
        // "Kramby/head-locator".
        const std::string where = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        for (const auto& [key, value] : json.items()) {
            if (key == "name") continue;
            if (key == "position") {
                if (!Vector(value, out.position, where, key)) return false;
            } else if (key == "rotation") {
                if (!Vector(value, out.rotation, where, key)) return false;
            } else if (key == "scale") {
                if (!Vector(value, out.scale, where, key)) return false;
            } else if (key == "layer") {
                // Numbers must lie from 0 to kLayerCount - 1. A string is accepted when the lookup
                // gives a non-negative index, so a negative result is treated as an unknown name.
                if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < LayerMask::kLayerCount) {
                    out.layer = value.get<int>();
                } else if (value.is_string() && LayerMask::NameToLayer(value.get<std::string>()) >= 0) {
                    out.layer = LayerMask::NameToLayer(value.get<std::string>());
                } else {
                    return Fail(where, "'layer' must be a layer number or name");
                }
            } else if (key == "renderer") {
                // Set by the presence of the member, so an empty 'renderer' object still yields a
                // mesh renderer with default data.
                out.hasRenderer = true;
                if (!Renderer(value, out.renderer, where)) return false;
            } else if (key == "colliders" && value.is_array()) {
                for (const Json& c : value) {
                    ModelAsset::ColliderData collider;
                    if (!Collider(c, collider, where)) return false;
                    out.colliders.push_back(collider);
                }
            } else if (key == "children" && value.is_array()) {
                for (const Json& c : value) {
                    // Each child is read into a local and moved in only once it is complete, which
                    // also keeps the order of the array.
                    ModelAsset::Node child;
                    if (!Node(c, child, where)) return false;
                    out.children.push_back(std::move(child));
                }
            } else {
                return Fail(where, "unexpected or malformed member '" + key + "'");
            }
        }
        return true;
    }

private:
    std::string& m_error;
};

// Creates the object for one node, then its components, then its children, and returns the object.
// It must run between World::BeginBuild and EndBuild, as Instantiate does, so that the tree wakes
// together.
GameObject* Build(const ModelAsset::Node& node, Transform* parent) {
    GameObject* object = GameObject::Create(node.name, parent);
    object->SetLayer(node.layer);
    Transform* t = object->GetTransform();
    t->SetLocalPosition(node.position);
    // Stored rotations are Euler degrees and are converted to a quaternion only here.
    t->SetLocalRotation(Quaternion::Euler(node.rotation));
    t->SetLocalScale(node.scale);
    if (node.hasRenderer) {
        const ModelAsset::RendererData& r = node.renderer;
        // Points at whichever kind is added, so the material step below is written once for both.
        engine::Renderer* renderer = nullptr;
        if (r.skinned) {
            auto* skinned = object->AddComponent<SkinnedMeshRenderer>();
            skinned->SetLocalBounds(r.bounds);
            renderer = skinned;
        } else {
            // A plain mesh needs two components: the filter carries bounds and mesh name, the
            // renderer draws. The skinned branch takes its bounds directly and does not use the
            // mesh name.
            auto* filter = object->AddComponent<MeshFilter>();
            filter->SetMeshBounds(r.bounds);
            filter->SetMeshName(r.mesh);
            renderer = object->AddComponent<MeshRenderer>();
        }
        // Without a material in the file the renderer keeps whatever it was created with. The
        // material is shared by all instances of the model.
        if (r.material != nullptr) renderer->SetSharedMaterial(r.material);
    }
    // Adds one component per entry, so a node can carry several colliders, even of the same type.
    for (const ModelAsset::ColliderData& c : node.colliders) {
        switch (c.type) {
        case ModelAsset::ColliderData::Type::Box: {
            auto* box = object->AddComponent<BoxCollider>();
            box->SetCenter(c.center);
            box->SetSize(c.size);
            box->SetIsTrigger(c.trigger);
            break;
        }
        case ModelAsset::ColliderData::Type::Sphere: {
            auto* sphere = object->AddComponent<SphereCollider>();
            sphere->SetCenter(c.center);
            sphere->SetRadius(c.radius);
            sphere->SetIsTrigger(c.trigger);
            break;
        }
        case ModelAsset::ColliderData::Type::Plane: {
            auto* plane = object->AddComponent<PlaneCollider>();
            plane->SetCenter(c.center);
            // The plane's size is two-dimensional: x and z are passed on and y is dropped.
            plane->SetSize({c.size.x, c.size.z});
            plane->SetIsTrigger(c.trigger);
            break;
        }
        }
    }
    for (const ModelAsset::Node& child : node.children) Build(child, t);
    return object;
}

// "Models/Kramby" gives "Kramby"; a path without a slash is returned whole.
std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The Animation is added before EndBuild so that it wakes with the rest of the tree, its clips
// already in place.
GameObject* ModelAsset::Instantiate(Transform* parent) const {
    World::BeginBuild();
    GameObject* root = Build(m_root, parent);
    if (!m_clips.empty()) {
        auto* animation = root->AddComponent<Animation>();
        for (const Clip& clip : m_clips) animation->AddClip(clip.name, clip.length, clip.wrap);
        // Has to follow the loop above, since the clip is looked up among those just added.
        // FromResource has already checked that the name is one of them.
        if (!m_defaultClip.empty()) animation->SetDefaultClip(animation->GetClip(m_defaultClip));
    }
    World::EndBuild();
    return root;
}

// Returns null with error set on any failure. Members may come in any order, so checks that
// involve more than one of them wait until the loop is done.
std::shared_ptr<ModelAsset> ModelAsset::FromResource(const std::string& path, const std::string& bytes,
                                                     std::string& error) {
    // The false argument turns off exceptions: malformed text gives a discarded value, tested
    // next.
    const Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto model = std::make_shared<ModelAsset>();
    model->SetPath(path);
    // Set before the loop so that a 'name' member can replace it.
    model->SetName(BaseName(path));
    Reader reader(error);
    bool hasRoot = false;
    for (const auto& [key, value] : json.items()) {
        if (key == "name" && value.is_string()) {
            model->SetName(value.get<std::string>());
        } else if (key == "root") {
            if (!reader.Node(value, model->m_root, "")) return nullptr;
            hasRoot = true;
        } else if (key == "clips" && value.is_array()) {
            for (const Json& c : value) {
                Clip clip;
                // Falls back to end() when the entry is not an object. The combined test below
                // then stops before either iterator is dereferenced. A length of 0 passes and -1
                // is refused.
                auto name = c.is_object() ? c.find("name") : c.end();
                auto length = c.is_object() ? c.find("length") : c.end();
                if (!c.is_object() || name == c.end() || !name->is_string() || length == c.end() ||
                    !length->is_number() || length->get<float>() < 0) {
                    error = "a clip needs a 'name' and a non-negative 'length'";
                    return nullptr;
                }
                clip.name = name->get<std::string>();
                clip.length = length->get<float>();
                for (const auto& [k, v] : c.items()) {
                    if (k == "name" || k == "length") continue;
                    // ParseWrapMode writes the mode into the clip and reports whether it knew the
                    // word. An unknown word falls through to the same error as an unknown member.
                    if (k == "wrapMode" && v.is_string() && ParseWrapMode(v.get<std::string>(), clip.wrap)) continue;
                    error = "clip '" + clip.name + "': unexpected or malformed member '" + k + "'";
                    return nullptr;
                }
                model->m_clips.push_back(std::move(clip));
            }
        } else if (key == "defaultClip" && value.is_string()) {
            model->m_defaultClip = value.get<std::string>();
        } else {
            error = "unexpected or malformed member '" + key + "'";
            return nullptr;
        }
    }
    // A flag is needed because an absent root would otherwise pass as a default, nameless node.
    if (!hasRoot) {
        error = "missing 'root'";
        return nullptr;
    }
    // Checked last because 'defaultClip' may precede 'clips'. With no clips at all, a non-empty
    // default is refused too.
    if (!model->m_defaultClip.empty()) {
        bool known = false;
        for (const Clip& c : model->m_clips) known = known || c.name == model->m_defaultClip;
        if (!known) {
            error = "default clip '" + model->m_defaultClip + "' is not one of the clips";
            return nullptr;
        }
    }
    return model;
}

}  // namespace engine
