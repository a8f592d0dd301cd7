#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;

// The object model's bookkeeping: the loaded scenes and the kept pseudo-scene, every
// component in creation order, the lifecycle calls, and deferred destruction.
class World {
public:
    static Scene* CreateScene(const std::string& name);
    // Loaded scenes in load order; the kept pseudo-scene is not among them.
    static std::vector<Scene*> LoadedScenes();
    // A scene's place in load order; the kept pseudo-scene comes after every loaded one.
    static size_t LoadOrder(const Scene* scene);
    static Scene* KeptScene();
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    // Runs every OnDisable/OnDestroy of the scene's objects, stops their routines, frees them.
    // Objects made in the scene meanwhile go too; past a round limit, with an error logged,
    // those are born destroyed so the teardown ends.
    static void TearDownScene(Scene* scene);
    // Tears down every object not kept across loads; the scenes themselves stay registered.
    static void MoveToKept(GameObject* root);

    static void Destroy(Object* target);
    static void Destroy(Object* target, double delaySeconds);

    // While a build is open, new components wait for EndBuild to wake, so a whole tree is
    // built and wired before its first Awake.
    static void BeginBuild();
    static void EndBuild();
    static bool IsBuilding();

    // Frame loop phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DestroySweep();
    static void DeliverPause(bool paused);

    // Object model internals.
    static void Adopt(std::unique_ptr<GameObject> object, Scene* scene);
    static void ComponentAttached(Component& component);
    static void ActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    static void EnabledChanged(Component& component);
    static void MoveSubtree(GameObject& root, Scene* to);

private:
    static void RunPhase(void (Component::*phase)());
    static void WakeAndEnable(GameObject& object);
    static void DisableObject(GameObject& object);
    static void MarkComponent(Component& component);
    static void MarkSubtree(GameObject& object);
    static void SweepComponents(const std::vector<Component*>& components);
    static void SweepObjects(const std::vector<GameObject*>& roots);
    static void FreeObjects(const std::vector<GameObject*>& roots);
};

void Destroy(Object* target);
void Destroy(Object* target, double delaySeconds);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
