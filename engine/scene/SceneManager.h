#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneOperation.h"

#include <functional>
#include <string>

namespace engine {

class LoadContext;
class Scene;

// Scenes by name from content/scenes/<Name>.scene.json:
//   { "roots": [ node, ... ], "settings": { "<key>": ... } }
// with nodes as in templates. Operations queue in request order and run in the frame's
// scene-operation step (10), each finished before the next starts:
// - a single load tears down every object not kept across loads (OnDisable, OnDestroy,
//   routines stopped, freed), then builds the scene and makes it active;
// - an additive load builds the scene beside the loaded ones (a second copy if loaded);
// - an unload tears down the oldest loaded scene of that name; if it was active, the most
//   recently loaded remaining scene becomes active.
// After a load's Awake/OnEnable calls, the routines awaiting it resume in the same step, so
// they can set the active scene before any Start of the new objects. Operations requested
// during step 10 run in the next frame. A missing or broken scene file is logged, the
// operation completes as failed, and nothing is torn down for it: a single load builds the
// whole tree once as a check before its teardown.
class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static SceneOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloading a scene that is not loaded (nor queued to load) completes at once, silently.
    static SceneOperationPtr UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    // Writes "scene active NAME"; false for a scene that is not loaded or the kept pseudo-scene.
    static bool SetActiveScene(Scene* scene);
    // The oldest loaded scene of that name, or null.
    static Scene* GetSceneByName(const std::string& name);
    static bool IsLoaded(const std::string& name);
    // A load of that name is queued and not yet done.
    static bool IsLoading(const std::string& name);
    static bool IsLoading();

    // After a load's objects are awake, before its awaiting routines resume.
    static Event<SceneManager, Scene*, LoadSceneMode> sceneLoaded;
    // After an unloaded (or replaced) scene's objects are gone.
    static Event<SceneManager, const std::string&> sceneUnloaded;

    // A reader for one key of a scene's "settings" (render settings and the like); it runs
    // after the scene's objects exist and before they wake. Unknown keys are errors.
    static void SetSettingsReader(const std::string& key,
                                  std::function<bool(const Json& value, Scene& scene, LoadContext& context)> reader);

    // Frame step 10. Runs at most once per frame from the frame loop.
    static void ProcessOperations();
private:
    static void RunLoad(const SceneOperationPtr& operation);
    static void RunUnload(const SceneOperationPtr& operation);
};

}  // namespace engine
