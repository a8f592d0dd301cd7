/*
 * Builds object trees from template and scene JSON in two passes. TreeBuild first walks the nodes,
 * creating objects and components and queueing each component's fields; when the whole tree
 * exists, ReadFields reads them, so a reference can point at any object. Problems are gathered in
 * a LoadContext, whose scope says which file, node and field is being read, and the walk goes on
 * where it can, to report several at once. The entry points that build do so between
 * World::BeginBuild and EndBuild and keep nothing of a tree that had errors.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>

namespace engine {
namespace {

// A function-local static, so a reader can be registered during another source file's static
// initialisation.
std::map<std::string, TemplateBuilder::SettingsReader>& SettingsReaders() {
    static std::map<std::string, TemplateBuilder::SettingsReader> readers;
    return readers;
}

// Roots without a parent go to the active scene, so a scene build makes its scene active
// while it creates them.
class ActiveSceneSwitch {
public:
    explicit ActiveSceneSwitch(Scene* scene) : m_previous(World::ActiveScene()) { World::SetActiveScene(scene); }
    // Runs when an exception leaves the block too, so a build stopped halfway does not leave the
    // wrong scene active.
    ~ActiveSceneSwitch() { World::SetActiveScene(m_previous); }
    ActiveSceneSwitch(const ActiveSceneSwitch&) = delete;
    ActiveSceneSwitch& operator=(const ActiveSceneSwitch&) = delete;

private:
    Scene* m_previous;
};

// A component whose fields wait for the second pass. The scope is a copy taken where the entry was
// met, so late errors still name that node and "@" keeps its meaning there. The component is not
// owned, and the JSON pointed to must outlive ReadFields: it belongs to a held template, a
// resolved variant or the caller's document.
struct PendingFields {
    LoadContext::Scope scope;
    Component* component;
    const TypeInfo* type;
    const Json* fields;
    bool componentEntry;  // a component object: "type" and "enabled" are not fields
};

// Serves one build, in the order EnterTemplate (for a template), FileRoot or SceneRoot, then
// ReadFields. Methods record problems in the context, and a null or false result only tells the
// caller not to use that part; whether the build succeeded is decided at the end by the recorded
// errors.
class TreeBuild {
public:
    explicit TreeBuild(LoadContext& context) : m_context(context) {}

    // A node that is the root of the file in scope ("@" names it).
    GameObject* FileRoot(const Json& node, Transform* parent, const std::string& defaultName) {
        return Node(node, parent, defaultName, true);
    }
    // The template being built, so a template that includes itself is caught at once.
    void EnterTemplate(const std::string& path) {
        // An asset without a path cannot be named by another template, so it needs no entry.
        if (!path.empty()) m_templateStack.push_back(path);
    }
    // One of a scene's roots (references start at the scene).
    GameObject* SceneRoot(const Json& node) { return Node(node, nullptr, "GameObject", false); }

    // Second pass: every object exists now, so references resolve to any of them.
    void ReadFields() {
        // The queue order decides who wins. A nested template's fields are queued before the "set"
        // entries of the node that includes it, so with 3 in the template and 5 in the override
        // the field ends as 5.
        for (const PendingFields& pending : m_pending) {
            LoadContext::ScopeGuard guard(m_context);
            m_context.MutableScope() = pending.scope;
            for (auto it = pending.fields->begin(); it != pending.fields->end(); ++it) {
                const std::string& key = it.key();
                const FieldInfo* field = pending.type->FindField(key);
                // A component entry holds "type" and "enabled" beside its fields. "enabled" is
                // skipped only if the type has no field of that name; otherwise it is read here
                // like any field, and ReadEnabled leaves it alone.
                if (pending.componentEntry && (key == "type" || (key == "enabled" && field == nullptr))) continue;
                if (field == nullptr) {
                    m_context.Error("unknown field '" + key + "' of " + pending.type->name);
                    continue;
                }
                m_context.MutableScope().type = pending.type->name;
                m_context.MutableScope().field = key;
                // A reader may return false without saying why. Comparing the error count adds the
                // general message in that case only, so a reader's own message is not followed by
                // a second one.
                size_t before = m_context.Errors().size();
                if (!field->read(*pending.component, it.value(), m_context) && m_context.Errors().size() == before) {
                    m_context.Error("value not accepted");
                }
                // Cleared so that an unknown key met next is not reported under the field just
                // read.
                m_context.MutableScope().type.clear();
                m_context.MutableScope().field.clear();
            }
        }
        m_pending.clear();
    }

private:
    template <class M>
    bool ReadValue(const Json& value, M& out, const char* type, const std::string& field) {
        // Limits the type and field labels to this one value; without the guard, later errors of
        // the node would be reported against it.
        LoadContext::ScopeGuard guard(m_context);
        m_context.MutableScope().type = type;
        m_context.MutableScope().field = field;
        return FieldCodec<M>::Read(value, out, m_context);
    }

    // Reports every unknown key, not just the first. Overrides, variants and edits stop on a false
    // result; the others ignore it, since the recorded error fails the build anyway.
    bool CheckKeys(const Json& object, std::initializer_list<const char*> allowed, const char* what) {
        bool ok = true;
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
            if (!known) {
                m_context.Error("unknown key '" + it.key() + "' in " + what);
                ok = false;
            }
        }
        return ok;
    }

    // Appends to the scope in place, so the caller must hold a ScopeGuard that brings the parent's
    // path back. "Boss" followed by "Arm" gives "Boss/Arm".
    void EnterNode(const std::string& name) {
        std::string& path = m_context.MutableScope().nodePath;
        path = path.empty() ? name : path + "/" + name;
    }

    // Sorts nodes into three kinds: one with "template" is built from another file, a file root
    // with "base" is resolved to a plain tree and sent through again, and the rest are created
    // directly.
    GameObject* Node(const Json& node, Transform* parent, const std::string& defaultName, bool fileRoot) {
        if (!node.is_object()) {
            m_context.Error("expected a node object, got " + codec_detail::KindOf(node));
            return nullptr;
        }
        if (node.contains("template")) return TemplateNode(node, parent, fileRoot);
        // Only a file's root can be a variant. On an inner node "base" falls through to CheckKeys
        // and is reported as an unknown key.
        if (fileRoot && node.contains("base")) {
            Json tree;
            if (!ResolveVariant(node, tree)) return nullptr;
            // The call below holds a reference to this document while nested variants may append
            // theirs, so each has its own allocation and stays put when the vector grows. It also
            // has to last until ReadFields.
            m_documents.push_back(std::make_unique<Json>(std::move(tree)));
            return Node(*m_documents.back(), parent, defaultName, true);
        }

        LoadContext::ScopeGuard guard(m_context);
        std::string name = defaultName;
        // A name that cannot be read drops the node with its children before any object is
        // created; the problems found further down are recorded and the walk goes on.
        if (auto it = node.find("name"); it != node.end() && !ReadValue(*it, name, "GameObject", "name")) return nullptr;
        EnterNode(name);
        CheckKeys(node, {"name", "active", "layer", "tag", "rect", "transform", "components", "children"}, "a node");
        bool hasRect = node.contains("rect");
        if (hasRect && node.contains("transform")) m_context.Error("a node has either \"rect\" or \"transform\"");

        GameObject* object = GameObject::Create(name, parent, hasRect);
        // Set before components and children are handled, because their scopes are copied from
        // this one and "@" must mean this object for all of them.
        if (fileRoot) m_context.MutableScope().root = object;
        ApplyObjectKeys(*object, node);

        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                m_context.Error("\"components\" must be an array, got " + codec_detail::KindOf(*it));
            } else {
                for (const Json& entry : *it) AddComponent(*object, entry);
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                m_context.Error("\"children\" must be an array, got " + codec_detail::KindOf(*it));
            } else {
                // The result is ignored: a failed child has recorded its error, and its siblings
                // are still worth checking.
                for (const Json& child : *it) Node(child, object->GetTransform(), "GameObject", false);
            }
        }
        return object;
    }

    // active, layer, tag, rect, transform: on a node and as overrides of a nested template.
    void ApplyObjectKeys(GameObject& object, const Json& node) {
        if (auto it = node.find("tag"); it != node.end()) {
            std::string tag;
            if (ReadValue(*it, tag, "GameObject", "tag")) object.SetTag(tag);
        }
        if (auto it = node.find("layer"); it != node.end()) {
            int layer = 0;
            if (ReadValue(*it, layer, "GameObject", "layer")) {
                if (layer < 0 || layer > 31) {
                    m_context.Error("layer " + std::to_string(layer) + " is outside 0..31");
                } else {
                    object.SetLayer(layer);
                }
            }
        }
        if (auto it = node.find("rect"); it != node.end()) ApplyRect(object, *it);
        if (auto it = node.find("transform"); it != node.end()) ApplyTransform(object, *it);
        if (auto it = node.find("active"); it != node.end()) {
            bool active = true;
            if (ReadValue(*it, active, "GameObject", "active")) object.SetActive(active);
        }
    }

    // Absent keys leave the current value alone, so an instance that gives only "pivot" keeps the
    // anchors of its template. The null case arises when an instance gives "rect" for a template
    // whose root was built without one.
    void ApplyRect(GameObject& object, const Json& rect) {
        RectTransform* t = object.GetRectTransform();
        if (t == nullptr) {
            m_context.Error("\"rect\" on an object without a RectTransform");
            return;
        }
        if (!rect.is_object()) {
            m_context.Error("\"rect\" must be an object, got " + codec_detail::KindOf(rect));
            return;
        }
        CheckKeys(rect, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "rotation", "scale"},
                  "\"rect\"");
        // Shared by several keys; each setter is reached only if its own key is present and was
        // read, so a value left from an earlier key is not applied.
        Vector2 v;
        if (auto it = rect.find("anchorMin"); it != rect.end() && ReadValue(*it, v, "RectTransform", "anchorMin")) {
            t->SetAnchorMin(v);
        }
        if (auto it = rect.find("anchorMax"); it != rect.end() && ReadValue(*it, v, "RectTransform", "anchorMax")) {
            t->SetAnchorMax(v);
        }
        if (auto it = rect.find("pivot"); it != rect.end() && ReadValue(*it, v, "RectTransform", "pivot")) {
            t->SetPivot(v);
        }
        if (auto it = rect.find("anchoredPosition");
            it != rect.end() && ReadValue(*it, v, "RectTransform", "anchoredPosition")) {
            t->SetAnchoredPosition(v);
        }
        if (auto it = rect.find("sizeDelta"); it != rect.end() && ReadValue(*it, v, "RectTransform", "sizeDelta")) {
            t->SetSizeDelta(v);
        }
        Quaternion q;
        if (auto it = rect.find("rotation"); it != rect.end() && ReadValue(*it, q, "RectTransform", "rotation")) {
            t->SetLocalRotation(q);
        }
        Vector3 s;
        if (auto it = rect.find("scale"); it != rect.end() && ReadValue(*it, s, "RectTransform", "scale")) {
            t->SetLocalScale(s);
        }
    }

    void ApplyTransform(GameObject& object, const Json& transform) {
        if (!transform.is_object()) {
            m_context.Error("\"transform\" must be an object, got " + codec_detail::KindOf(transform));
            return;
        }
        CheckKeys(transform, {"position", "rotation", "scale"}, "\"transform\"");
        Transform* t = object.GetTransform();
        Vector3 v;
        if (auto it = transform.find("position"); it != transform.end() && ReadValue(*it, v, "Transform", "position")) {
            t->SetLocalPosition(v);
        }
        Quaternion q;
        if (auto it = transform.find("rotation"); it != transform.end() && ReadValue(*it, q, "Transform", "rotation")) {
            t->SetLocalRotation(q);
        }
        if (auto it = transform.find("scale"); it != transform.end() && ReadValue(*it, v, "Transform", "scale")) {
            t->SetLocalScale(v);
        }
    }

    // Null means the error is already recorded, so callers simply return.
    const TypeInfo* FindType(const Json& entry, const char* what) {
        auto it = entry.find("type");
        if (it == entry.end() || !it->is_string()) {
            m_context.Error(std::string(what) + " without a \"type\" name");
            return nullptr;
        }
        const std::string& name = it->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        if (type == nullptr) m_context.Error("unknown component type '" + name + "'");
        return type;
    }

    // Applies the common switch during the first pass. If the type registers a field called
    // "enabled", that field owns the key and nothing is done here.
    bool ReadEnabled(const Json& entry, const TypeInfo& type, Component& component) {
        auto it = entry.find("enabled");
        if (it == entry.end() || type.FindField("enabled") != nullptr) return true;
        bool enabled = true;
        if (!ReadValue(*it, enabled, type.name.c_str(), "enabled")) return false;
        component.SetEnabled(enabled);
        return true;
    }

    void AddComponent(GameObject& object, const Json& entry) {
        if (!entry.is_object()) {
            m_context.Error("expected a component object, got " + codec_detail::KindOf(entry));
            return;
        }
        const TypeInfo* type = FindType(entry, "a component");
        if (type == nullptr) return;
        // A type can be registered without an add function; it is then known by name but cannot be
        // created from JSON.
        if (!type->add) {
            m_context.Error("type '" + type->name + "' cannot be added as a component");
            return;
        }
        Component* component = type->add(object);
        if (component == nullptr) {
            m_context.Error("type '" + type->name + "' could not be added");
            return;
        }
        ReadEnabled(entry, *type, *component);
        m_pending.push_back({m_context.CurrentScope(), component, type, &entry, true});
    }

    // Takes the first match in component order. The test uses the component's run-time type and
    // the registry's Is, not the name as text; destroyed components and those of unregistered
    // types are passed over.
    static Component* FirstOfType(GameObject& object, const TypeInfo& type) {
        for (auto& c : object.Components()) {
            if (c->IsDestroyed()) continue;
            const TypeInfo* actual = TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
            if (actual != nullptr && actual->Is(type)) return c.get();
        }
        return nullptr;
    }

    // Builds the named template first and then lays this node's own keys over the result, so they
    // win over what the template says. Errors inside the template are reported against its file,
    // errors in the overrides against the including file.
    GameObject* TemplateNode(const Json& node, Transform* parent, bool fileRoot) {
        LoadContext::ScopeGuard guard(m_context);
        std::string path;
        // Node has already found the key, which operator[] on a const object requires.
        if (!ReadValue(node["template"], path, "GameObject", "template")) return nullptr;
        auto asset = Resources::Load<TemplateAsset>(path);
        if (asset == nullptr) {
            m_context.Error("missing template '" + path + "'");
            return nullptr;
        }
        // The stack holds the chain of templates being built, not all that were used. The same
        // template may therefore appear twice side by side, while A inside B inside A is refused.
        if (std::find(m_templateStack.begin(), m_templateStack.end(), path) != m_templateStack.end()) {
            m_context.Error("template '" + path + "' contains itself");
            return nullptr;
        }
        // The cache may let go of the asset before ReadFields runs, so the build keeps its own
        // reference.
        m_held.push_back(asset);
        m_templateStack.push_back(path);
        GameObject* instance = nullptr;
        {
            LoadContext::ScopeGuard nested(m_context);
            // Starts the template with a scope of its own, without the node path, root or scene of
            // the including file. Node then sets the root to the new object, so "@" inside the
            // template means the template's root.
            m_context.MutableScope() = LoadContext::Scope{asset->File(), "", nullptr, nullptr, "", ""};
            instance = Node(asset->Root(), parent, asset->Name(), true);
        }
        m_templateStack.pop_back();
        if (instance == nullptr) return nullptr;
        // The nested guard has restored this file's scope, so the root is set again: when the
        // whole file is one instance, "@" in it means that instance.
        if (fileRoot) m_context.MutableScope().root = instance;

        if (auto it = node.find("name"); it != node.end()) {
            std::string name;
            if (ReadValue(*it, name, "GameObject", "name")) instance->SetName(name);
        }
        // Comes after the rename, so messages show the name the object ends up with.
        EnterNode(instance->Name());
        // "components" and "children" are not accepted on an instance and are reported here; a
        // variant can add children through "addChildren".
        CheckKeys(node, {"template", "name", "active", "layer", "tag", "rect", "transform", "set"},
                  "a template instance");
        ApplyObjectKeys(*instance, node);
        if (auto it = node.find("set"); it != node.end()) {
            if (!it->is_array()) {
                m_context.Error("\"set\" must be an array, got " + codec_detail::KindOf(*it));
            } else {
                for (const Json& entry : *it) Override(*instance, entry);
            }
        }
        return instance;
    }

    // Changes a component that the instance already has. It works on live objects, whereas
    // ApplyEdit changes JSON before anything is created.
    void Override(GameObject& instance, const Json& entry) {
        if (!entry.is_object()) {
            m_context.Error("expected a \"set\" entry object, got " + codec_detail::KindOf(entry));
            return;
        }
        if (!CheckKeys(entry, {"path", "type", "enabled", "fields"}, "a \"set\" entry")) return;
        // Without a "path" the entry applies to the instance's own root.
        std::string path = "@";
        if (auto it = entry.find("path"); it != entry.end() && !ReadValue(*it, path, "set", "path")) return;
        GameObject* target = nullptr;
        {
            LoadContext::ScopeGuard inside(m_context);
            // "@" means the instance only while the path is resolved. The scope queued with the
            // fields below is the outer one, so a reference among them can point at objects of the
            // including file.
            m_context.MutableScope().root = &instance;
            m_context.MutableScope().scene = nullptr;
            target = m_context.ResolveObject(path);
        }
        if (target == nullptr) return;
        LoadContext::ScopeGuard guard(m_context);
        // Drops the "@" for messages: "@Arm/Hand" below "Boss" is reported as "Boss/Arm/Hand", and
        // a bare "@" adds nothing.
        if (path.size() > 1) EnterNode(path.substr(1));
        const TypeInfo* type = FindType(entry, "a \"set\" entry");
        if (type == nullptr) return;
        Component* component = FirstOfType(*target, *type);
        if (component == nullptr) {
            m_context.Error("'" + path + "' has no " + type->name);
            return;
        }
        ReadEnabled(entry, *type, *component);
        if (auto it = entry.find("fields"); it != entry.end()) {
            if (!it->is_object()) {
                m_context.Error("\"fields\" must be an object, got " + codec_detail::KindOf(*it));
                return;
            }
            // The false marks an object that holds nothing but fields, so a "type" key in it is
            // looked up as a field and not skipped.
            m_pending.push_back({m_context.CurrentScope(), component, type, &*it, false});
        }
    }

    // A variant file (see the header): the base's document, resolved first if it is a variant
    // too, with the edits applied.
    bool ResolveVariant(const Json& file, Json& tree) {
        if (!CheckKeys(file, {"base", "edits"}, "a variant")) return false;
        std::string path;
        if (!ReadValue(file.at("base"), path, "variant", "base")) return false;
        auto base = Resources::Load<TemplateAsset>(path);
        if (base == nullptr) {
            m_context.Error("missing base template '" + path + "'");
            return false;
        }
        if (std::find(m_templateStack.begin(), m_templateStack.end(), path) != m_templateStack.end()) {
            m_context.Error("base template '" + path + "' leads back to itself");
            return false;
        }
        // With C based on B and B based on A, resolving C recurses into B, which copies A's
        // document and applies B's edits; C's edits then go on top. The path stays on the stack
        // meanwhile, so a base that leads back to B is caught.
        if (base->Root().contains("base")) {
            m_templateStack.push_back(path);
            LoadContext::ScopeGuard inBase(m_context);
            // Errors in the base's own edits have to name the base's file.
            m_context.MutableScope() = LoadContext::Scope{base->File(), "", nullptr, nullptr, "", ""};
            bool resolved = ResolveVariant(base->Root(), tree);
            m_templateStack.pop_back();
            if (!resolved) return false;
        } else {
            // A copy, because the base asset is shared and the edits below must not change it.
            tree = base->Root();
        }
        auto edits = file.find("edits");
        if (edits == file.end()) return true;
        if (!edits->is_array()) {
            m_context.Error("\"edits\" must be an array, got " + codec_detail::KindOf(*edits));
            return false;
        }
        bool ok = true;
        // ApplyEdit stands before the && so that it runs even after an earlier failure and each
        // bad edit is reported. Edits apply in order, so one can address a child that an earlier
        // one added.
        for (const Json& edit : *edits) ok = ApplyEdit(tree, edit, path) && ok;
        return ok;
    }

    // One edit on the copied document. The values it writes are checked when the tree is
    // built, like those of any node.
    bool ApplyEdit(Json& tree, const Json& edit, const std::string& basePath) {
        if (!edit.is_object()) {
            m_context.Error("expected an edit object, got " + codec_detail::KindOf(edit));
            return false;
        }
        if (!CheckKeys(edit, {"path", "name", "active", "layer", "tag", "rect", "transform", "type", "index", "enabled",
                              "fields", "addChildren"},
                       "an edit")) {
            return false;
        }
        std::string path = "@";
        if (auto it = edit.find("path"); it != edit.end() && !ReadValue(*it, path, "edit", "path")) return false;
        auto fail = [&](const std::string& message) {
            m_context.Error("edit '" + path + "': " + message);
            return false;
        };
        Json* node = FindNode(tree, path);
        // A failure part way leaves earlier changes in the tree. Nothing is undone, because Node
        // drops the whole tree when ResolveVariant returns false.
        if (node == nullptr) return fail("no such node in '" + basePath + "'");

        // These values are replaced outright. After an edit changes "name", later edits must use
        // the new name in their paths.
        for (const char* key : {"name", "active", "layer", "tag"}) {
            if (auto it = edit.find(key); it != edit.end()) (*node)[key] = *it;
        }
        // Merged key by key: if the base gives position and rotation, an edit with only "position"
        // keeps the rotation.
        for (const char* key : {"rect", "transform"}) {
            auto it = edit.find(key);
            if (it == edit.end()) continue;
            const std::string quoted = "\"" + std::string(key) + "\"";
            if (!it->is_object()) return fail(quoted + " must be an object, got " + codec_detail::KindOf(*it));
            // operator[] adds a null entry when the node has no such key, and the first write into
            // it makes it an object; hence null is accepted.
            Json& target = (*node)[key];
            if (!target.is_object() && !target.is_null()) return fail("the node's " + quoted + " is not an object");
            for (auto value = it->begin(); value != it->end(); ++value) target[value.key()] = value.value();
        }
        if (auto it = edit.find("type"); it != edit.end()) {
            std::string type;
            if (!ReadValue(*it, type, "edit", "type")) return false;
            int index = 0;
            if (auto at = edit.find("index"); at != edit.end() && !ReadValue(*at, index, "edit", "index")) return false;
            Json* component = FindComponent(*node, type, index);
            if (component == nullptr) {
                return fail(index == 0 ? "no " + type : "no " + type + " at index " + std::to_string(index));
            }
            // Written into the component entry itself, where the build finds it as if the base had
            // said so.
            if (auto enabled = edit.find("enabled"); enabled != edit.end()) (*component)["enabled"] = *enabled;
            if (auto fields = edit.find("fields"); fields != edit.end()) {
                if (!fields->is_object()) {
                    return fail("\"fields\" must be an object, got " + codec_detail::KindOf(*fields));
                }
                for (auto value = fields->begin(); value != fields->end(); ++value) {
                    // Fields lie beside "type" in the entry, so this key would turn the component
                    // into a different one.
                    if (value.key() == "type") return fail("\"fields\" cannot change a component's \"type\"");
                    (*component)[value.key()] = value.value();
                }
            }
        } else if (edit.contains("index") || edit.contains("enabled") || edit.contains("fields")) {
            return fail("\"index\", \"enabled\" and \"fields\" need the component's \"type\"");
        }
        if (auto it = edit.find("addChildren"); it != edit.end()) {
            if (!it->is_array()) return fail("\"addChildren\" must be an array, got " + codec_detail::KindOf(*it));
            // A missing "children" comes back as null, and the first push_back makes it an array.
            Json& children = (*node)["children"];
            if (!children.is_array() && !children.is_null()) return fail("the node's \"children\" is not an array");
            for (const Json& child : *it) children.push_back(child);
        }
        return true;
    }

    // "@" is the document's root, "@A/B" its child named "A", then that one's child named "B".
    static Json* FindNode(Json& tree, std::string_view path) {
        if (path.empty() || path.front() != '@') return nullptr;
        Json* node = &tree;
        // For "@A/B" the rest is "A/B", then "B", and the loop ends when no slash is left. For a
        // bare "@" it is empty at once and the root is returned.
        for (std::string_view rest = path.substr(1); !rest.empty();) {
            size_t slash = rest.find('/');
            std::string_view name = rest.substr(0, slash);
            auto children = node->find("children");
            // An empty name comes from paths such as "@/A" or "@A//B", which are refused.
            if (name.empty() || children == node->end() || !children->is_array()) return nullptr;
            // Finds only children whose "name" is written in the document; names given by default
            // during the build do not exist yet. Among equal names the first is taken.
            auto child = std::find_if(children->begin(), children->end(), [&](const Json& c) {
                auto n = c.is_object() ? c.find("name") : c.end();
                return n != c.end() && n->is_string() && n->get_ref<const std::string&>() == name;
            });
            if (child == children->end()) return nullptr;
            node = &*child;
            if (slash == std::string_view::npos) break;
            rest = rest.substr(slash + 1);
            if (rest.empty()) return nullptr;  // a trailing "/"
        }
        return node;
    }

    // The index counts only entries of the given type: with types A, B, A, asking for A at 1 gives
    // the third entry. The decrement comes last in the condition, so it happens on a type match
    // only. Types are compared as text, without the registry.
    static Json* FindComponent(Json& node, const std::string& type, int index) {
        auto components = node.find("components");
        if (index < 0 || components == node.end() || !components->is_array()) return nullptr;
        for (Json& component : *components) {
            auto t = component.is_object() ? component.find("type") : component.end();
            if (t != component.end() && *t == type && index-- == 0) return &component;
        }
        return nullptr;
    }

    LoadContext& m_context;
    std::vector<PendingFields> m_pending;
    // Paths of the templates and bases now being built or resolved, outermost first, used to
    // detect cycles.
    std::vector<std::string> m_templateStack;
    std::vector<std::shared_ptr<TemplateAsset>> m_held;  // the JSON the pending reads point into
    std::vector<std::unique_ptr<Json>> m_documents;       // and the variants' resolved trees
};

void LogErrors(const LoadContext& context) {
    for (const std::string& error : context.Errors()) Debug::LogError(error);
}

// Runs a build step; an exception from a component or reader ends the build as an error.
template <class F>
void Guarded(LoadContext& context, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        // Recorded like any other error, so the caller's check of the context also covers a build
        // that threw.
        context.Error(std::string("build stopped by an exception: ") + e.what());
    } catch (...) {
        context.Error("build stopped by an exception");
    }
}

// Builds a template's tree without waking it. Null on any error (the partial tree destroyed).
GameObject* BuildTemplate(const TemplateAsset& asset, Transform* parent, LoadContext& context) {
    TreeBuild build(context);
    // Declared outside the guarded step so that it is still known, and can be destroyed, if
    // ReadFields throws.
    GameObject* root = nullptr;
    build.EnterTemplate(asset.Path());
    Guarded(context, [&] {
        root = build.FileRoot(asset.Root(), parent, asset.Name());
        if (root != nullptr) build.ReadFields();
    });
    // A complete tree is refused as well if anything was recorded, even one unknown key.
    if (context.HasErrors() || root == nullptr) {
        if (root != nullptr) World::Destroy(root);
        return nullptr;
    }
    return root;
}

// Builds a scene document's roots into `scene` without waking them.
bool BuildSceneRoots(const Json& document, Scene& scene, LoadContext& context) {
    if (!document.is_object()) {
        context.Error("expected a scene object {\"roots\": [...]}, got " + codec_detail::KindOf(document));
        return false;
    }
    context.MutableScope().scene = &scene;
    TreeBuild build(context);
    Guarded(context, [&] {
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "roots" && it.key() != "settings") context.Error("unknown key '" + it.key() + "' in a scene");
        }
        auto roots = document.find("roots");
        if (roots == document.end() || !roots->is_array()) {
            context.Error("a scene needs a \"roots\" array");
            return;
        }
        {
            // Covers only the creation of the roots; the previous scene is active again when
            // fields and settings are read.
            ActiveSceneSwitch active(&scene);
            for (const Json& node : *roots) build.SceneRoot(node);
        }
        // Comes before the settings, so their readers find objects whose fields are already set.
        build.ReadFields();
        if (auto settings = document.find("settings"); settings != document.end()) {
            if (!settings->is_object()) {
                context.Error("\"settings\" must be an object, got " + codec_detail::KindOf(*settings));
            } else {
                for (auto it = settings->begin(); it != settings->end(); ++it) {
                    auto reader = SettingsReaders().find(it.key());
                    if (reader == SettingsReaders().end()) {
                        context.Error("unknown scene setting '" + it.key() + "'");
                        continue;
                    }
                    LoadContext::ScopeGuard guard(context);
                    context.MutableScope().type = "settings";
                    context.MutableScope().field = it.key();
                    // The same rule as in ReadFields: the general message is added only if the
                    // reader gave none.
                    size_t before = context.Errors().size();
                    if (!reader->second(it.value(), scene, context) && context.Errors().size() == before) {
                        context.Error("value not accepted");
                    }
                }
            }
        }
    });
    // On false the partial roots are still in the scene. BuildScene destroys them, and CheckScene
    // tears down its whole scratch scene.
    return !context.HasErrors();
}

}  // namespace

GameObject* TemplateBuilder::Instantiate(const TemplateAsset& asset, Transform* parent,
                                         const std::string& transcriptName) {
    LoadContext context(asset.File());
    World::BeginBuild();
    GameObject* root = BuildTemplate(asset, parent, context);
    // Written before EndBuild lets the objects wake, so this line precedes whatever their Awake
    // and OnEnable calls write.
    if (root != nullptr && !transcriptName.empty()) Transcript::Write("template " + transcriptName);
    World::EndBuild();
    LogErrors(context);
    return root;
}

bool TemplateBuilder::BuildScene(const Json& document, const std::string& file, Scene& scene) {
    LoadContext context(file);
    World::BeginBuild();
    bool ok = BuildSceneRoots(document, scene, context);
    if (!ok) {
        // Nothing has woken yet, so no callbacks run as the partial scene goes.
        for (GameObject* root : scene.GetRootGameObjects()) World::Destroy(root);
    }
    World::EndBuild();
    LogErrors(context);
    return ok;
}

// Builds the template for real in a throwaway scene and returns the errors instead of logging
// them. The scene is torn down before EndBuild, so none of its objects wake.
std::vector<std::string> TemplateBuilder::CheckTemplate(const TemplateAsset& asset) {
    LoadContext context(asset.File());
    World::BeginBuild();
    Scene* scratch = World::CreateScene("(check)");
    {
        // The root has no parent and would otherwise land in the scene in use. The switch ends
        // before the teardown, so the scratch scene is no longer active when it goes.
        ActiveSceneSwitch active(scratch);
        BuildTemplate(asset, nullptr, context);
    }
    World::TearDownScene(scratch);
    World::EndBuild();
    return context.Errors();
}

// The counterpart for scene documents; BuildSceneRoots switches the active scene itself. Settings
// readers run here too, so a single load calls each of them once for the check and again for the
// real build, and anything a reader changes outside the given scene is changed by the check as
// well.
std::vector<std::string> TemplateBuilder::CheckScene(const Json& document, const std::string& file) {
    LoadContext context(file);
    World::BeginBuild();
    Scene* scratch = World::CreateScene("(check)");
    BuildSceneRoots(document, *scratch, context);
    World::TearDownScene(scratch);
    World::EndBuild();
    return context.Errors();
}

// An empty function removes the reader, after which the key is reported as unknown again. Setting
// a key twice keeps the later reader.
void TemplateBuilder::SetSettingsReader(const std::string& key, SettingsReader reader) {
    if (reader) {
        SettingsReaders()[key] = std::move(reader);
    } else {
        SettingsReaders().erase(key);
    }
}

}  // namespace engine
