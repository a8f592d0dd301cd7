#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {

// Object keeps MarkDestroyed protected so that only the world can destroy.
class DestroyAccess : public Object {
public:
    static void Mark(Object& o) { (o.*(&DestroyAccess::MarkDestroyed))(); }
};

namespace {

struct DelayedDestroy {
    Ref<Object> target;
    double due;
};

struct WorldState {
    std::vector<std::unique_ptr<Scene>> scenes;  // load order
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    int nextHandle = 1;
    std::vector<Component*> components;  // creation order
    std::vector<GameObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
    std::vector<DelayedDestroy> delayed;
    int buildDepth = 0;
    std::vector<GameObject*> built;
};

WorldState& W() {
    static WorldState state;
    return state;
}

void EnsureInitialScene() {
    auto& w = W();
    if (!w.kept) w.kept = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    if (w.scenes.empty()) {
        w.scenes.push_back(std::make_unique<Scene>("Untitled", w.nextHandle++));
        w.scenes.back()->SetLoaded(true);
        w.active = w.scenes.back().get();
    }
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform()->Children()) CollectSubtree(*child->GetGameObject(), out);
}

}  // namespace

Scene* World::CreateScene(const std::string& name) {
    EnsureInitialScene();
    auto& w = W();
    w.scenes.push_back(std::make_unique<Scene>(name, w.nextHandle++));
    Scene* scene = w.scenes.back().get();
    scene->SetLoaded(true);
    return scene;
}

std::vector<Scene*> World::LoadedScenes() {
    EnsureInitialScene();
    std::vector<Scene*> out;
    for (auto& s : W().scenes) out.push_back(s.get());
    return out;
}

Scene* World::KeptScene() {
    EnsureInitialScene();
    return W().kept.get();
}

Scene* World::ActiveScene() {
    EnsureInitialScene();
    return W().active;
}

void World::SetActiveScene(Scene* scene) {
    if (scene != nullptr && scene != W().kept.get()) W().active = scene;
}

void World::TearDownScene(Scene* scene) {
    auto& w = W();
    if (scene == nullptr) return;
    // An OnDestroy may create objects in the scene being torn down: go again until it is
    // empty, so nothing is freed without its callbacks or left in the component list.
    for (int round = 0; round < 16 && !scene->m_objects.empty(); ++round) {
        for (GameObject* root : scene->GetRootGameObjects()) Destroy(root);
        std::vector<GameObject*> mine;
        for (GameObject* o : w.pendingObjects) {
            if (o->GetScene() == scene) mine.push_back(o);
        }
        std::erase_if(w.pendingObjects, [scene](GameObject* o) { return o->GetScene() == scene; });
        for (GameObject* o : mine) SweepObject(*o);
        for (GameObject* o : mine) FreeObject(*o);
    }
    for (auto& o : scene->m_objects) {
        for (auto& c : o->m_components) std::erase(w.components, c.get());
        std::erase(w.built, o.get());
    }
    if (scene == w.kept.get()) return;
    scene->SetLoaded(false);
    auto it = std::find_if(w.scenes.begin(), w.scenes.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == w.scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    w.scenes.erase(it);
    if (w.active == scene) w.active = w.scenes.empty() ? nullptr : w.scenes.back().get();
    EnsureInitialScene();
}

void World::MoveToKept(GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    Transform* root = object->GetTransform()->Root();
    if (root->GetGameObject()->GetScene() == KeptScene()) return;
    root->SetParent(nullptr);
    Scene* from = root->GetGameObject()->GetScene();
    std::erase(from->m_roots, root->GetGameObject());
    MoveSubtree(*root->GetGameObject(), KeptScene());
    KeptScene()->m_roots.push_back(root->GetGameObject());
}

void World::MoveSubtree(GameObject& root, Scene* to) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) {
        Scene* from = o->m_scene;
        if (from == to || from == nullptr) continue;
        auto it = std::find_if(from->m_objects.begin(), from->m_objects.end(),
                               [o](auto& owned) { return owned.get() == o; });
        if (it == from->m_objects.end()) continue;
        to->m_objects.push_back(std::move(*it));
        from->m_objects.erase(it);
        o->m_scene = to;
    }
}

void World::Destroy(Object* target) {
    if (target == nullptr || target->IsDestroyed()) return;
    auto& w = W();
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // Leaves child enumeration and searches at once; memory stays until the sweep.
        Transform* t = object->GetTransform();
        if (t->m_parent != nullptr) {
            std::erase(t->m_parent->m_children, t);
        } else if (object->m_scene != nullptr) {
            std::erase(object->m_scene->m_roots, object);
        }
        MarkSubtree(*object, object->ActiveInHierarchy());
        w.pendingObjects.push_back(object);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(component) != nullptr) return;  // an object always keeps its transform
        RoutineScheduler::StopAllOf(*component);
        DestroyAccess::Mark(*component);
        w.pendingComponents.push_back(component);
    }
}

void World::Destroy(Object* target, double delaySeconds) {
    if (target == nullptr || target->IsDestroyed()) return;
    if (delaySeconds <= 0) {
        Destroy(target);
        return;
    }
    W().delayed.push_back({Ref<Object>(target), Time::TimeAsDouble() + delaySeconds});
}

void World::MarkSubtree(GameObject& object, bool active) {
    bool selfActive = active && object.m_activeSelf;
    object.m_activeAtDestroy = selfActive;
    for (auto& c : object.m_components) {
        RoutineScheduler::StopAllOf(*c);
        DestroyAccess::Mark(*c);
    }
    DestroyAccess::Mark(object);
    for (Transform* child : object.GetTransform()->Children()) MarkSubtree(*child->GetGameObject(), selfActive);
}

void World::BeginBuild() { ++W().buildDepth; }

bool World::IsBuilding() { return W().buildDepth > 0; }

void World::EndBuild() {
    auto& w = W();
    if (w.buildDepth == 0 || --w.buildDepth > 0) return;
    auto built = std::move(w.built);
    w.built.clear();
    for (GameObject* o : built) {
        if (!o->IsDestroyed() && o->ActiveInHierarchy()) WakeAndEnable(*o);
    }
}

void World::WakeAndEnable(GameObject& o) {
    // Index loop: an Awake may add components to its own object.
    for (size_t i = 0; i < o.m_components.size(); ++i) {
        Component* c = o.m_components[i].get();
        if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
        if (c->IsDestroyed()) continue;
        if (!c->m_awake) {
            c->m_awake = true;
            c->Awake();
        }
        if (c->IsDestroyed() || o.IsDestroyed() || !o.ActiveInHierarchy()) continue;
        if (c->m_enabled && !c->m_enableDelivered) {
            c->m_enableDelivered = true;
            c->OnEnable();
        }
    }
}

void World::DisableObject(GameObject& o) {
    for (auto& c : o.m_components) {
        RoutineScheduler::StopAllOf(*c);
        if (c->m_enableDelivered) {
            c->m_enableDelivered = false;
            c->OnDisable();
        }
    }
}

void World::ComponentAttached(Component& component) {
    auto& w = W();
    w.components.push_back(&component);
    GameObject& o = *component.GetGameObject();
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        component.m_awake = true;
        component.m_started = true;
        component.m_enableDelivered = true;
        if (w.buildDepth > 0) w.built.push_back(&o);
        return;
    }
    if (o.IsDestroyed()) {
        DestroyAccess::Mark(component);
        return;
    }
    if (w.buildDepth > 0 || !o.ActiveInHierarchy()) return;
    component.m_awake = true;
    component.Awake();
    if (!component.IsDestroyed() && !o.IsDestroyed() && o.ActiveInHierarchy() && component.m_enabled &&
        !component.m_enableDelivered) {
        component.m_enableDelivered = true;
        component.OnEnable();
    }
}

void World::ActiveChanged(GameObject& object, bool wasActive) {
    if (W().buildDepth > 0) return;  // the build wakes what is active at its end
    bool now = object.ActiveInHierarchy();
    if (now == wasActive) return;
    std::vector<const GameObject*> subtree = object.PreOrder(true);
    for (const GameObject* c : subtree) {
        auto* o = const_cast<GameObject*>(c);
        if (o->IsDestroyed()) continue;
        if (now && o->ActiveInHierarchy()) {
            WakeAndEnable(*o);
        } else if (!now) {
            DisableObject(*o);
        }
    }
}

void World::EnabledChanged(Component& c) {
    GameObject& o = *c.GetGameObject();
    if (!o.ActiveInHierarchy() || W().buildDepth > 0) return;
    if (c.m_enabled && !c.m_enableDelivered) {
        if (!c.m_awake) {
            c.m_awake = true;
            c.Awake();
        }
        if (!c.IsDestroyed() && c.m_enabled) {
            c.m_enableDelivered = true;
            c.OnEnable();
        }
    } else if (!c.m_enabled && c.m_enableDelivered) {
        c.m_enableDelivered = false;
        c.OnDisable();
    }
}

void World::Adopt(std::unique_ptr<GameObject> object, Scene* scene) {
    EnsureInitialScene();
    if (scene == nullptr) scene = W().active;
    object->m_scene = scene;
    scene->m_roots.push_back(object.get());
    scene->m_objects.push_back(std::move(object));
}

void World::RunStarts() {
    auto& w = W();
    size_t count = w.components.size();
    for (size_t i = 0; i < count && i < w.components.size(); ++i) {
        Component* c = w.components[i];
        if (c->m_started || c->IsDestroyed() || !c->m_enableDelivered) continue;
        if (!c->m_enabled || !c->GetGameObject()->ActiveInHierarchy()) continue;
        c->m_started = true;
        c->Start();
    }
}

void World::RunUpdates() { RunPhase(&Component::Update); }

void World::RunLateUpdates() { RunPhase(&Component::LateUpdate); }

// Components added during the phase wait for the next frame.
void World::RunPhase(void (Component::*phase)()) {
    auto& w = W();
    size_t count = w.components.size();
    for (size_t i = 0; i < count && i < w.components.size(); ++i) {
        Component* c = w.components[i];
        if (!c->m_started || c->IsDestroyed() || !c->m_enabled || !c->m_enableDelivered) continue;
        if (!c->GetGameObject()->ActiveInHierarchy()) continue;
        (c->*phase)();
    }
}

void World::SweepObject(GameObject& object) {
    for (auto& c : object.m_components) {
        if (c->m_enableDelivered) {
            c->m_enableDelivered = false;
            c->OnDisable();
        }
        if (c->m_awake && dynamic_cast<Transform*>(c.get()) == nullptr) c->OnDestroy();
    }
    for (Transform* child : object.GetTransform()->Children()) SweepObject(*child->GetGameObject());
}

void World::FreeObject(GameObject& object) {
    auto& w = W();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        for (auto& c : o->m_components) std::erase(w.components, c.get());
    }
    // Children first, then the root, each from its own scene's list.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        std::erase(w.built, o);
        Scene* scene = o->m_scene;
        if (scene == nullptr) continue;
        std::erase(scene->m_roots, o);
        auto owned = std::find_if(scene->m_objects.begin(), scene->m_objects.end(),
                                  [o](auto& p) { return p.get() == o; });
        if (owned != scene->m_objects.end()) {
            std::unique_ptr<GameObject> doomed = std::move(*owned);
            scene->m_objects.erase(owned);
        }
    }
}

void World::DestroySweep() {
    auto& w = W();
    double now = Time::TimeAsDouble();
    auto delayed = std::move(w.delayed);
    w.delayed.clear();
    for (auto& d : delayed) {
        if (Object* target = d.target.Get()) {
            if (now >= d.due - 1e-6) {
                Destroy(target);
            } else {
                w.delayed.push_back(d);
            }
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left (bounded against loops).
    for (int round = 0; round < 64 && (!w.pendingObjects.empty() || !w.pendingComponents.empty()); ++round) {
        auto components = std::move(w.pendingComponents);
        w.pendingComponents.clear();
        for (Component* c : components) {
            if (c->m_enableDelivered) {
                c->m_enableDelivered = false;
                c->OnDisable();
            }
            if (c->m_awake) c->OnDestroy();
        }
        for (Component* c : components) {
            std::erase(w.components, c);
            GameObject* o = c->GetGameObject();
            std::erase_if(o->m_components, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(w.pendingObjects);
        w.pendingObjects.clear();
        for (GameObject* o : objects) SweepObject(*o);
        for (GameObject* o : objects) FreeObject(*o);
    }
}

void World::DeliverPause(bool paused) {
    auto& w = W();
    std::vector<Scene*> order;
    for (auto it = w.scenes.rbegin(); it != w.scenes.rend(); ++it) order.push_back(it->get());
    if (w.kept) order.push_back(w.kept.get());
    std::vector<Ref<Component>> targets;
    for (Scene* scene : order) {
        for (auto& o : scene->m_objects) {
            if (o->IsDestroyed()) continue;
            for (auto& c : o->m_components) {
                if (c->m_awake && !c->IsDestroyed()) targets.push_back(Ref<Component>(c.get()));
            }
        }
    }
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) c->OnApplicationPause(paused);
    }
}

void World::Reset() {
    RoutineScheduler::Reset();
    auto& w = W();
    w.pendingObjects.clear();
    w.pendingComponents.clear();
    w.delayed.clear();
    w.built.clear();
    w.buildDepth = 0;
    w.components.clear();
    w.active = nullptr;
    w.scenes.clear();
    w.kept.reset();
    w.nextHandle = 1;
    EnsureInitialScene();
}

void Destroy(Object* target) { World::Destroy(target); }
void Destroy(Object* target, double delaySeconds) { World::Destroy(target, delaySeconds); }
void DontDestroyOnLoad(GameObject* object) { World::MoveToKept(object); }

}  // namespace engine
