/*
 * Queues scene loads and unloads and runs them one after another when the frame reaches its
 * scene-operation step. LoadSceneAsync and UnloadSceneAsync create an operation and append it to a
 * shared queue; ProcessOperations takes that queue over and hands each entry to RunLoad or
 * RunUnload, which end in Finish. World owns the scenes and TemplateBuilder makes their objects,
 * so what is settled here is mainly order: read and check the file, tear down, build, raise the
 * event, and only then resume the routines that wait.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/JsonSyntax.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

Event<SceneManager, Scene*, LoadSceneMode> SceneManager::sceneLoaded;
Event<SceneManager, const std::string&> SceneManager::sceneUnloaded;

namespace {

const StaticReset kSceneLoaded(SceneManager::sceneLoaded);
const StaticReset kSceneUnloaded(SceneManager::sceneUnloaded);

// The batch being worked off is kept here and not in a local variable, so that LoadQueued can
// still see its loads that have not started.
struct SceneManagerState {
    std::deque<SceneOperationPtr> queue;
    std::deque<SceneOperationPtr> running;  // this step's operations not yet finished
    int64_t lastStepFrame = -1;  // the frame whose step 10 last ran from the frame loop
};

SceneManagerState& S() {
    static StaticState<SceneManagerState> state;
    return *state;
}

const char* ModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "single" : "additive"; }

// Scene names come from code, but they still name a file: one plain segment only.
bool IsSceneName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; built from the bare literal, the string
    // would end after the backslash.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string SceneFile(const std::string& name) { return Resources::DescribeContentFile("scenes/" + name + ".scene.json"); }

// Looks the pointer up without dereferencing it, so RunLoad can ask about a scene that a callback
// may have torn down meanwhile.
bool IsLoadedScene(const Scene* scene) {
    if (scene == nullptr) return false;
    auto scenes = World::LoadedScenes();
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// Completes the operation before resuming anyone, so a routine that continues finds it done. The
// return paths of RunLoad and RunUnload all come through here; one that did not would leave its
// awaiting routines suspended.
void Finish(const SceneOperationPtr& operation) {
    operation->Complete();
    RoutineScheduler::ResumeAwaiting(*operation);
}

void Fail(const SceneOperationPtr& operation, const std::string& message) {
    Debug::LogError(message);
    // Must precede Finish, because a routine resumed there may ask Failed() straight away.
    operation->SetFailed();
    Finish(operation);
}

// Reads and parses the scene file before anything is torn down for it.
bool ReadSceneDocument(const std::string& name, Json& document, std::string& error) {
    if (!IsSceneName(name)) {
        error = "Scene '" + name + "' is not a valid scene name";
        return false;
    }
    std::filesystem::path path = Paths::ContentRoot() / "scenes" / (name + ".scene.json");
    std::error_code ec;
    // The error_code overload reports a filesystem failure as false instead of throwing, so an
    // unreachable path ends as "not found".
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "Scene '" + name + "' not found (" + SceneFile(name) + ")";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = SceneFile(name) + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // is tested next.
    document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = SceneFile(name) + ": " + JsonSyntax::Error(text.str());
        return false;
    }
    return true;
}

// Takes the first match, so with several copies of a scene it relies on World listing them in load
// order.
Scene* OldestLoaded(const std::string& name) {
    for (Scene* scene : World::LoadedScenes()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

}  // namespace

void SceneManager::RunLoad(const SceneOperationPtr& operation) {
    const std::string& name = operation->SceneName();
    Json document;
    std::string error;
    if (!ReadSceneDocument(name, document, error)) {
        Fail(operation, error);
        return;
    }
    // An additive load skips this check: if its build fails, only the new scene has to go.
    if (operation->Mode() == LoadSceneMode::Single) {
        // The teardown cannot be taken back: a scene that would not build changes nothing.
        std::vector<std::string> errors = TemplateBuilder::CheckScene(document, SceneFile(name));
        if (!errors.empty()) {
            for (const std::string& message : errors) Debug::LogError(message);
            operation->SetFailed();
            Finish(operation);
            return;
        }
    }
    // Taken before CreateScene, or the new scene would be among those torn down below.
    std::vector<Scene*> previous = World::LoadedScenes();
    Scene* scene = World::CreateScene(name);
    if (operation->Mode() == LoadSceneMode::Single) {
        // Active first, so anything the old objects create as they go lands in the new scene.
        World::SetActiveScene(scene);
        // Names are copied before each teardown because the scenes must not be read afterwards.
        // With A and B loaded, both are gone before the handlers hear of A and then of B.
        std::vector<std::string> replaced;
        for (Scene* old : previous) {
            replaced.push_back(old->Name());
            World::TearDownScene(old);
        }
        for (const std::string& old : replaced) sceneUnloaded.Invoke(old);
    }
    // BuildScene has already logged its errors and destroyed the partial roots, so only the scene
    // itself is left to remove.
    if (!TemplateBuilder::BuildScene(document, SceneFile(name), *scene)) {
        World::TearDownScene(scene);
        operation->SetFailed();
        Finish(operation);
        return;
    }
    Transcript::Write(std::string("scene load ") + name + " " + ModeName(operation->Mode()));
    // Awake or OnEnable code may have torn the scene down again, and handlers must not get a
    // dangling pointer.
    if (IsLoadedScene(scene)) sceneLoaded.Invoke(scene, operation->Mode());
    Finish(operation);
}

void SceneManager::RunUnload(const SceneOperationPtr& operation) {
    const std::string& name = operation->SceneName();
    Scene* scene = OldestLoaded(name);
    // The scene may have gone, or its load may have failed, since the request was queued; that
    // counts as done, not as failed.
    if (scene == nullptr) {
        Finish(operation);
        return;
    }
    // Read before the teardown, after which World names another active scene.
    bool wasActive = World::ActiveScene() == scene;
    World::TearDownScene(scene);
    Transcript::Write("scene unload " + name);
    if (wasActive) {
        if (Scene* active = World::ActiveScene()) Transcript::Write("scene active " + active->Name());
    }
    sceneUnloaded.Invoke(name);
    Finish(operation);
}

namespace {

bool IsPendingLoad(const SceneOperationPtr& op, const std::string* name) {
    return op->GetKind() == SceneOperation::Kind::Load && !op->IsDone() && (name == nullptr || op->SceneName() == *name);
}

// Searches both lists, since a callback can ask in the middle of a batch. The operation being run
// has already been popped and is in neither.
bool LoadQueued(const std::string* name) {
    auto pending = [name](const SceneOperationPtr& op) { return IsPendingLoad(op, name); };
    return std::any_of(S().queue.begin(), S().queue.end(), pending) ||
           std::any_of(S().running.begin(), S().running.end(), pending);
}

}  // namespace

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name, LoadSceneMode::Single); }

SceneOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Load, name, mode);
    S().queue.push_back(operation);
    return operation;
}

SceneOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Unload, name, LoadSceneMode::Additive);
    // A waiting load counts too: when X is loaded and then unloaded in one frame, the unload must
    // queue behind the load. The early completion resumes nobody, because no routine can be
    // awaiting an operation not yet returned.
    if (!IsLoaded(name) && !LoadQueued(&name)) {
        operation->Complete();
        return operation;
    }
    S().queue.push_back(operation);
    return operation;
}

Scene* SceneManager::GetActiveScene() { return World::ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!IsLoadedScene(scene)) {
        Debug::EngineLog("SetActiveScene: the scene is not loaded");
        return false;
    }
    World::SetActiveScene(scene);
    Transcript::Write("scene active " + scene->Name());
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) { return OldestLoaded(name); }

bool SceneManager::IsLoaded(const std::string& name) { return OldestLoaded(name) != nullptr; }

bool SceneManager::IsLoading(const std::string& name) { return LoadQueued(&name); }

bool SceneManager::IsLoading() { return LoadQueued(nullptr); }

void SceneManager::SetSettingsReader(const std::string& key,
                                     std::function<bool(const Json& value, Scene& scene, LoadContext& context)> reader) {
    TemplateBuilder::SetSettingsReader(key, std::move(reader));
}

void SceneManager::ProcessOperations() {
    auto& state = S();
    // Called again after the frame loop's own step 10 in the same frame: what is queued now
    // was requested during that step and belongs to the next frame.
    bool fromFrameLoop = Time::Phase() == FramePhase::SceneOperations;
    // Calls from outside the step are refused only after the step has run in this frame. Once it
    // has run in frame 7, such a call does nothing in frame 7 but works off the queue in frame 8,
    // and the step of frame 8 still runs.
    if (!fromFrameLoop && state.lastStepFrame == Time::FrameCount()) return;
    if (fromFrameLoop) state.lastStepFrame = Time::FrameCount();

    // The swap leaves the queue empty, so whatever the operations request while running waits for
    // a later pass instead of lengthening this loop.
    state.running.swap(state.queue);
    while (!state.running.empty()) {
        SceneOperationPtr operation = state.running.front();
        state.running.pop_front();
        if (operation->GetKind() == SceneOperation::Kind::Load) {
            RunLoad(operation);
        } else {
            RunUnload(operation);
        }
    }
}

}  // namespace engine
