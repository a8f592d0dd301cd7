#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Callbacks may destroy or make more, so a sweep or a teardown goes round until nothing is
// left; this many rounds at most.
constexpr int kRoundLimit = 64;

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
    std::vector<GameObject*> pendingObjects;     // roots of destroyed subtrees, in destroy order
    std::vector<Component*> pendingComponents;  // destroyed on their own
    std::vector<DelayedDestroy> delayed;
    int buildDepth = 0;
    std::vector<GameObject*> built;
};

void FreeAll(WorldState& w);

WorldState& W() {
    static StaticState<WorldState> state(&FreeAll);
    return *state;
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

// Frees every object without its OnDisable or OnDestroy, the routines stopped first; the
// fresh world has its first scene.
void FreeAll(WorldState& w) {
    RoutineScheduler::StopAll();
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

// Pre-order. A child destroyed on its own has left its parent's children: its own sweep has it.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform()->Children()) CollectSubtree(*child->GetGameObject(), out);
}

std::vector<GameObject*> Subtrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> out;
    for (GameObject* root : roots) CollectSubtree(*root, out);
    return out;
}

// Takes the objects `pick` chooses out of a scene's list in one pass, keeping the order of the
// rest; the caller owns them from here on.
template <class Pick>
void ReleaseObjects(std::vector<std::unique_ptr<GameObject>>& objects, Pick pick) {
    size_t kept = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (pick(*objects[i])) {
            objects[i].release();
        } else {
            if (kept != i) objects[kept] = std::move(objects[i]);
            ++kept;
        }
    }
    objects.resize(kept);
}

void AddOnce(std::vector<Scene*>& scenes, Scene* scene) {
    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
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

size_t World::LoadOrder(const Scene* scene) {
    const auto& scenes = W().scenes;
    auto it = std::find_if(scenes.begin(), scenes.end(), [scene](auto& s) { return s.get() == scene; });
    return static_cast<size_t>(it - scenes.begin());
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
    // An OnDestroy may make objects in the scene being torn down: go again until it is empty,
    // so nothing is freed without its callbacks. Past the limit the scene takes no more
    // living objects, and the round after finishes the last ones that woke.
    for (int round = 0; !scene->m_objects.empty(); ++round) {
        if (round == kRoundLimit) {
            Debug::LogError("Scene '" + scene->Name() + "' was still making objects after " +
                            std::to_string(kRoundLimit) + " rounds of teardown; later ones are made destroyed");
            scene->m_sealed = true;
        }
        std::vector<Transform*> roots = scene->m_roots.Items();
        for (Transform* root : roots) Destroy(root->GetGameObject());
        std::vector<GameObject*> mine;
        std::erase_if(w.pendingObjects, [scene, &mine](GameObject* o) {
            if (o->GetScene() != scene) return false;
            mine.push_back(o);
            return true;
        });
        std::vector<GameObject*> doomed = Subtrees(mine);
        SweepObjects(doomed);
        FreeObjects(doomed);
    }
    scene->m_sealed = false;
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
    root->GetGameObject()->GetScene()->m_roots.Remove(root);
    MoveSubtree(*root->GetGameObject(), KeptScene());
    KeptScene()->m_roots.Add(root);
}

// One pass over each scene the subtree leaves; it joins the new scene in pre-order.
void World::MoveSubtree(GameObject& root, Scene* to) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Scene*> from;
    for (GameObject* o : subtree) {
        if (o->m_scene == to || o->m_scene == nullptr) continue;
        o->m_moving = true;
        AddOnce(from, o->m_scene);
    }
    for (Scene* scene : from) ReleaseObjects(scene->m_objects, [](const GameObject& o) { return o.m_moving; });
    for (GameObject* o : subtree) {
        if (!o->m_moving) continue;
        o->m_moving = false;
        o->m_scene = to;
        to->m_objects.emplace_back(o);
    }
}

void World::Destroy(Object* target) {
    if (target == nullptr || target->IsDestroyed()) return;
    auto& w = W();
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // Leaves child enumeration and searches at once; memory stays until the sweep.
        Transform* t = object->GetTransform();
        if (SiblingList* siblings = t->Siblings()) siblings->Detach(t);
        MarkSubtree(*object);
        w.pendingObjects.push_back(object);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(component) != nullptr) return;  // an object always keeps its transform
        RoutineScheduler::StopAllOf(*component);
        MarkComponent(*component);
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

void World::MarkComponent(Component& component) {
    component.MarkDestroyed();
    component.GetGameObject()->ForgetLookups();
}

// The subtree keeps its active-in-hierarchy as it is now: nothing refreshes a destroyed object.
void World::MarkSubtree(GameObject& object) {
    for (auto& c : object.m_components) {
        RoutineScheduler::StopAllOf(*c);
        c->MarkDestroyed();
    }
    object.MarkDestroyed();
    object.ForgetLookups();
    for (Transform* child : object.GetTransform()->Children()) MarkSubtree(*child->GetGameObject());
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
        MarkComponent(component);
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
    scene->m_roots.Add(object->m_transform);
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

// Disable and destroy callbacks of components destroyed on their own, then frees them.
void World::SweepComponents(const std::vector<Component*>& components) {
    if (components.empty()) return;
    for (Component* c : components) {
        if (c->m_enableDelivered) {
            c->m_enableDelivered = false;
            c->OnDisable();
        }
        if (c->m_awake) c->OnDestroy();
    }
    for (Component* c : components) c->m_swept = true;
    std::erase_if(W().components, [](const Component* c) { return c->m_swept; });
    for (Component* c : components) {
        std::erase_if(c->GetGameObject()->m_components, [c](auto& p) { return p.get() == c; });
    }
}

// Disable and destroy callbacks of every component of the destroyed subtrees, in pre-order.
void World::SweepObjects(const std::vector<GameObject*>& doomed) {
    for (GameObject* o : doomed) {
        // Index loop: a callback may add (born destroyed) components to its own object.
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            if (c->m_enableDelivered) {
                c->m_enableDelivered = false;
                c->OnDisable();
            }
            if (c->m_awake && dynamic_cast<Transform*>(c) == nullptr) c->OnDestroy();
        }
    }
}

// Frees swept subtrees with one pass over each list that may hold them.
void World::FreeObjects(const std::vector<GameObject*>& doomed) {
    if (doomed.empty()) return;
    auto& w = W();
    std::vector<Scene*> scenes;
    for (GameObject* o : doomed) {
        o->m_freeing = true;
        AddOnce(scenes, o->m_scene);
    }
    // No list may keep a freed transform: children destroyed on their own leave the lists of
    // the freed parents, and the freed roots of destroyed subtrees leave theirs.
    for (GameObject* o : doomed) o->GetTransform()->m_children.Compact();
    for (GameObject* o : doomed) {
        Transform* t = o->GetTransform();
        if (t->m_detached) t->Siblings()->Compact();
    }
    auto freeing = [](const Component* c) { return c->GetGameObject()->m_freeing; };
    std::erase_if(w.components, freeing);
    // Components destroyed on their own before their scene was torn down got their
    // callbacks with their objects.
    std::erase_if(w.pendingComponents, freeing);
    std::erase_if(w.pendingObjects, [](const GameObject* o) { return o->m_freeing; });
    std::erase_if(w.built, [](const GameObject* o) { return o->m_freeing; });
    for (Scene* scene : scenes) ReleaseObjects(scene->m_objects, [](const GameObject& o) { return o.m_freeing; });
    // Children before parents, so nothing points at freed memory while it goes.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) delete *it;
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
    // OnDestroy may destroy more; keep going until nothing is left. Past the limit the rest
    // waits for the next frame's sweep.
    for (int round = 0; round < kRoundLimit && (!w.pendingObjects.empty() || !w.pendingComponents.empty());
         ++round) {
        SweepComponents(std::exchange(w.pendingComponents, {}));
        std::vector<GameObject*> doomed = Subtrees(std::exchange(w.pendingObjects, {}));
        SweepObjects(doomed);
        FreeObjects(doomed);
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

void Destroy(Object* target) { World::Destroy(target); }
void Destroy(Object* target, double delaySeconds) { World::Destroy(target, delaySeconds); }
void DontDestroyOnLoad(GameObject* object) { World::MoveToKept(object); }

}  // namespace engine
