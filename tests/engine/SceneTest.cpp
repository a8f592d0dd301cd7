/*
 * These tests check template instantiation and scene loading of the engine against fixture files
 * and inline JSON. The component types at the top are registered by name, so that content can
 * create them, and they record what happens to them: lifecycle calls go to a shared list, bound
 * calls to counters. The fixture resets the engine's static state around each test and gathers log
 * and transcript lines through sinks. Scene requests are queued and take effect in the scene step,
 * so a test asks for a load or unload, calls Frame(), and then compares the recorded calls, lines
 * and scene list. Order is part of what is expected, so many checks compare whole lists.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/runtime/Application.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TextAsset.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;

// The macro is set by the build. The path climbs out of the content folder with "..", so it is not
// in its shortest form.
const char* const kFixtures = DINOGLOBE_CONTENT_DIR "/../tests/engine/fixtures";

// Messages name the file read: here, under the fixtures folder.
std::string FixtureFile(const std::string& relative) {
    // Expected messages are compared as whole strings, so the ".." in kFixtures has to be folded
    // away here. lexically_normal works on the text alone and does not need the file to exist,
    // which matters for the missing scene test.
    return (std::filesystem::path(kFixtures) / relative).lexically_normal().string();
}

// It is global because the components that write to it are created by the template builder, which
// has no way to hand them the test fixture. Tests clear it midway to look at one phase alone.
std::vector<std::string> g_calls;  // lifecycle calls in order

// The values leave a gap on purpose of the tests: 1 reads as Swim and 4 as Fly, while 3 matches no
// enumerator and must be rejected with "no value 3".
enum class Mode { Walk = 0, Swim = 1, Fly = 4 };

}  // namespace

// A specialization of an engine template can't be declared inside the unnamed namespace, so that
// namespace is closed before it and opened again after. It must also come before the registration
// of Probe::mode, which needs the names.
template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<const char*, Mode> values[] = {{"Walk", Mode::Walk}, {"Swim", Mode::Swim}, {"Fly", Mode::Fly}};
};

namespace {

// Carries a field for each kind of value the tests read from JSON, plus methods that bindings can
// call. The public fields let a test compare the result directly. Lifecycle overrides append
// "<call> <object name>" to g_calls, so two probes on one object produce the same text twice.
class Probe : public Component {
public:
    std::string label;
    int count = 0;
    int64_t big = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    Mode mode = Mode::Walk;
    Color tint;
    Vector2 size;
    Vector3 offset;
    Vector4 quad;
    Quaternion turn;
    Rect area;
    Bounds bounds;
    int mask = 0;
    AnimationCurve curve;
    std::vector<int> numbers;
    std::vector<bool> flags;
    Ref<GameObject> target;
    Ref<Probe> peer;
    Ref<Transform> place;
    Ref<RectTransform> box;
    std::shared_ptr<TextAsset> text;
    ActionEvent<Probe> onPing;
    ActionEvent<Probe, std::string> onText;
    ActionEvent<Probe, Probe&> onSelf;  // an event value no bound method can take

    // Taken inside Awake because a look at peer after the build could not tell whether the
    // reference was there in time or was filled in later.
    bool peerSetAtAwake = false;
    // This field and the four after it are written by the bindable methods below, one per argument
    // kind, so a test can tell which call arrived and with what value.
    int hits = 0;
    int sum = 0;
    float scaled = 0;
    bool toggled = false;
    std::string said;

    // Reads peer before anything else can change it, then logs. A probe whose content sets no peer
    // records false here.
    void Awake() override {
        peerSetAtAwake = peer.IsAlive();
        g_calls.push_back("awake " + Name());
    }
    void OnEnable() override { g_calls.push_back("enable " + Name()); }
    void Start() override { g_calls.push_back("start " + Name()); }
    void OnDestroy() override { g_calls.push_back("destroy " + Name()); }

    void Hit() { ++hits; }
    void Add(int n) { sum += n; }
    void Scale(float f) { scaled = f; }
    void Toggle(bool b) { toggled = b; }
    void Say(const std::string& s) { said = s; }
    // Invokes the event from inside the component, passing a value along. Whether a bound method
    // sees this value depends on its entry: one with an "arg" gets the fixed argument instead.
    void RaiseText(const std::string& s) { onText.Invoke(s); }
    void RaiseSelf(Probe& p) { onSelf.Invoke(p); }
};

// Exists to test derived types: Ref<Probe> and GetComponents<Probe> must find it, and a binding
// written as SpecialProbe.Hit must reach the method inherited from Probe.
class SpecialProbe : public Probe {
public:
    int extras = 0;
    void Extra() { ++extras; }
};

// An event without a value, and a component that is no Probe, which serves the cases where a
// reference or binding asks for a type the object lacks.
class Button : public Component {
public:
    ActionEvent<Button> onClick;
    void Click() { onClick.Invoke(); }
};

// Asks for another scene while its own scene is being built (in step 10).
class Requester : public Component {
public:
    // Filled from content before Awake runs, which is what lets Awake use it as the scene to ask
    // for.
    std::string sceneName;
    void Awake() override { SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive); }
};

// Loads a scene and makes it active the moment the load completes.
class Loader : public Component {
public:
    // The name is taken by value so that the coroutine frame owns it. Callers pass a literal, and
    // a reference to the temporary string made from it would dangle once the routine suspends.
    Routine LoadAndActivate(std::string name) {
        auto operation = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        co_await operation;
        // Logged before anything else after the await, so its place in g_calls shows when the
        // routine resumed compared with the Awake and Start calls of the loaded objects.
        g_calls.push_back("resumed " + name);
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(name));
        // New objects go to the active scene, so this has to follow SetActiveScene; otherwise the
        // object would land in the scene that was active before.
        GameObject::Create("SpawnedAfterLoad");
    }
};

// Destroys another component from its own OnDestroy.
class Killer : public Component {
public:
    // A Ref to the base type, so any component can be the target.
    Ref<Component> victim;
    void OnDestroy() override { Destroy(victim.Get()); }
};

// Destroys a component the moment a load it awaits completes.
class Remover : public Component {
public:
    // Both parameters are copies kept in the coroutine frame across the wait. The victim is a Ref
    // and not a raw pointer, since it has to be looked up again after the load completes.
    Routine DestroyAfterLoad(std::string name, Ref<Component> victim) {
        co_await SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        Destroy(victim.Get());
    }
};

// The names given here are the ones content uses for types, fields and methods, and the ones error
// messages quote. A method that is not listed can't be bound: RaiseText and RaiseSelf are left out
// and are called from the tests directly.
void RegisterTestTypes(TypeRegistry& registry) {
    registry.Add<Probe>("Probe")
        .Field("label", &Probe::label)
        .Field("count", &Probe::count)
        .Field("big", &Probe::big)
        .Field("speed", &Probe::speed)
        .Field("precise", &Probe::precise)
        .Field("flag", &Probe::flag)
        .Field("mode", &Probe::mode)
        .Field("tint", &Probe::tint)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("quad", &Probe::quad)
        .Field("turn", &Probe::turn)
        .Field("area", &Probe::area)
        .Field("bounds", &Probe::bounds)
        .Field("mask", [](Probe& p, const Json& value, LoadContext& context) {
            // The field is a plain int, so registering it by member pointer would treat it like
            // count. The custom reader also takes a list of layer names: ["UI", "ARPlane"] becomes
            // bits 5 and 8, while the number 6 is stored as it is.
            return ReadLayerMask(value, p.mask, context);
        })
        .Field("curve", &Probe::curve)
        .Field("numbers", &Probe::numbers)
        .Field("flags", &Probe::flags)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("place", &Probe::place)
        .Field("box", &Probe::box)
        .Field("text", &Probe::text)
        .Field("onPing", &Probe::onPing)
        .Field("onText", &Probe::onText)
        .Field("onSelf", &Probe::onSelf)
        .Method("Hit", &Probe::Hit)
        .Method("Add", &Probe::Add)
        .Method("Scale", &Probe::Scale)
        .Method("Toggle", &Probe::Toggle)
        .Method("Say", &Probe::Say);
    // Naming Probe as the base is what lets a SpecialProbe binding find Hit without listing it
    // again. Probe is registered first.
    registry.Add<SpecialProbe, Probe>("SpecialProbe").Method("Extra", &SpecialProbe::Extra);
    registry.Add<Button>("Button").Field("onClick", &Button::onClick);
    registry.Add<Requester>("Requester").Field("sceneName", &Requester::sceneName);
    registry.Add<Loader>("Loader");
}

// The frame loop's last step is the scene step; calling it again after a frame that already
// ran it does nothing, so this works whether or not the loop calls it itself.
void Frame() {
    Application::StepFrame();
    SceneManager::ProcessOperations();
}

class SceneFixture : public ::testing::Test {
protected:
    // Starts each test from the same state: static state reset, content root pointing at the
    // fixtures, and a registry holding just the test types. The sinks come last, so messages from
    // the setup itself are not collected.
    void SetUp() override {
        StaticResets::ResetAll();
        Paths::SetContentRoot(kFixtures);
        TypeRegistry::Instance().Clear();
        RegisterTestTypes(TypeRegistry::Instance());
        g_calls.clear();
        m_logSink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            // Messages at Engine level are left out, which is why tests can demand an empty log or
            // exactly one entry.
            if (level != LogLevel::Engine) m_log.push_back(text);
        });
        m_transcriptSink = Transcript::AddSink([this](const std::string& line) { m_transcript.push_back(line); });
    }
    // Both sinks capture this, so they must be removed before the fixture object goes away.
    // Otherwise the next logged line would write into a destroyed vector.
    void TearDown() override {
        Debug::RemoveSink(m_logSink);
        Transcript::RemoveSink(m_transcriptSink);
        TypeRegistry::Instance().Clear();
        StaticResets::ResetAll();
    }

    // A fresh world for the next case of a table.
    static void Restart() {
        // The reset is followed by setting the content root again. Types and sinks are not
        // registered again, so the cases rely on them outliving the reset. The collected lists are
        // not cleared either; each case does that itself once its preparation is done.
        StaticResets::ResetAll();
        Paths::SetContentRoot(kFixtures);
    }
    // Builds a template from inline JSON. The file name passed here is the one that error messages
    // begin with. A null result covers both text that gives no asset and an asset that can't be
    // built, so the log has to tell these apart.
    static GameObject* Build(const std::string& json) {
        auto asset = TemplateAsset::FromText(json, "test.template.json", "Test");
        return asset ? Instantiate(asset) : nullptr;
    }
    // Counts roots of the active scene alone; objects kept across loads or living in other scenes
    // do not show up.
    static size_t RootCount() { return World::ActiveScene()->GetRootGameObjects().size(); }
    // Gives the names in the order the world lists its scenes. Copies of one scene appear once
    // each, so a name can occur twice.
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (Scene* s : World::LoadedScenes()) names.push_back(s->Name());
        return names;
    }

    std::vector<std::string> m_log;
    std::vector<std::string> m_transcript;
    int m_logSink = 0;
    int m_transcriptSink = 0;
};

// ---- templates ----

TEST_F(SceneFixture, UnknownFieldNamesFileAndNodeAndBuildsNothing) {
    GameObject* built = Instantiate("UI/broken-field");
    EXPECT_EQ(built, nullptr);
    // One mistake must give one message, so a follow-up error for the same node would fail here.
    // ASSERT is used because the next line indexes the log.
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0],
              FixtureFile("resources/UI/broken-field.template.json") +
                  ": node Root/Panel/Button: unknown field 'onClik' of Button");
    EXPECT_EQ(RootCount(), 0u);
    // A successful instantiation writes a "template" line, as the nested template test shows. A
    // failed one must leave no such trace.
    EXPECT_TRUE(m_transcript.empty());
}

// Runs a table of faulty templates through the same checks: null result, a message naming the
// fault, no lifecycle call and no object left in the scene.
TEST_F(SceneFixture, BrokenContentIsLoudReturnsNullAndWakesNothing) {
    struct Case {
        const char* json;
        // A part of the first message and not all of it. Some cases spell out file and node, the
        // others just the wording that matters to them.
        const char* error;
    };
    // The first case shows how positions count: its text is 27 characters long and ends inside the
    // open array, so the error is reported at column 28, just past the end. The later cases go
    // from single values through references, assets and bindings to node keys and nested
    // templates.
    const Case cases[] = {
        {R"({"name": "A", "children": [)", "test.template.json: malformed JSON at line 1, column 28"},
        {R"([1, 2])", "test.template.json: a template is one node object"},
        {R"({"name": "A", "components": [{"type": "Probe", "count": "three"}]})",
         "test.template.json: node A: field 'count' of Probe: expected an integer, got a string"},
        {R"({"name": "A", "components": [{"type": "Probe", "count": 2.5}]})",
         "field 'count' of Probe: expected an integer, got a number"},
        {R"({"name": "A", "components": [{"type": "Probe", "speed": true}]})", "expected a number, got a boolean"},
        {R"({"name": "A", "components": [{"type": "Probe", "flag": 1}]})", "expected a boolean, got an integer"},
        {R"({"name": "A", "components": [{"type": "Probe", "tint": "red"}]})", "expected a colour"},
        {R"({"name": "A", "components": [{"type": "Probe", "offset": [1, 2]}]})", "of 3 numbers, got 2"},
        {R"({"name": "A", "components": [{"type": "Probe", "offset": {"x": 1, "q": 2}}]})", "unknown key 'q'"},
        {R"({"name": "A", "components": [{"type": "Probe", "numbers": 5}]})", "expected an array, got an integer"},
        {R"({"name": "A", "components": [{"type": "Probe", "mode": "Run"}]})", "unknown value 'Run'"},
        {R"({"name": "A", "components": [{"type": "Probe", "mode": 3}]})", "no value 3"},
        {R"({"name": "A", "components": [{"type": "Probe", "curve": {"cubic": []}}]})", "expected a curve"},
        {R"({"name": "A", "components": [{"type": "Probe", "bounds": [0, 0, 0]}]})", "expected { \"center\", \"size\" }"},
        {R"({"name": "A", "components": [{"type": "Probe", "bounds": {"extents": [1, 1, 1]}}]})",
         "unexpected member 'extents' of bounds"},
        {R"({"name": "A", "components": [{"type": "Probe", "bounds": {"size": [1, 1]}}]})", "of 3 numbers, got 2"},
        {R"({"name": "A", "components": [{"type": "Probe", "mask": ["UI", "Nope"]}]})", "unknown layer \"Nope\""},
        {R"({"name": "A", "components": [{"type": "Probe", "mask": "UI"}]})", "expected an integer, got a string"},
        {R"({"name": "A", "components": [{"type": "Probe", "target": "@Nope"}]})", "unresolved reference '@Nope'"},
        {R"({"name": "A", "components": [{"type": "Probe", "target": "Nope"}]})", "expected a reference"},
        {R"({"name": "A", "components": [{"type": "Probe", "box": "@"}]})", "'@' has no RectTransform"},
        {R"({"name": "A", "components": [{"type": "Probe", "text": "Texts/absent"}]})",
         "field 'text' of Probe: missing asset 'Texts/absent'"},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": ["@:Probe.Nope"]}]})",
         "unknown method 'Nope' of Probe"},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": ["@:Nope.Hit"]}]})", "unknown type 'Nope'"},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": ["@:Button.Hit"]}]})", "'@' has no Button"},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": ["@Probe.Hit"]}]})", "malformed binding"},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": [{"call": "@:Probe.Add", "arg": "x"}]}]})",
         "expected an integer, got a string"},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": ["@:Probe.Add"]}]})", "needs an \"arg\""},
        {R"({"name": "A", "components": [{"type": "Probe", "onPing": [{"call": "@:Probe.Hit", "arg": 1}]}]})",
         "takes no argument"},
        {R"({"name": "A", "components": [{"type": "Missing"}]})", "test.template.json: node A: unknown component type 'Missing'"},
        {R"({"name": "A", "components": [{"label": "no type"}]})", "a component without a \"type\" name"},
        {R"({"name": "A", "colour": 1})", "unknown key 'colour' in a node"},
        {R"({"name": "A", "layer": 40})", "layer 40 is outside 0..31"},
        {R"({"name": "A", "rect": {}, "transform": {}})", "either \"rect\" or \"transform\""},
        {R"({"name": "A", "rect": {"pivot": "middle"}})", "field 'pivot' of RectTransform: expected a vector"},
        {R"({"name": "A", "children": [{"name": "B", "active": "yes"}]})",
         "node A/B: field 'active' of GameObject: expected a boolean"},
        {R"({"name": "A", "children": [{"template": "UI/none"}]})", "missing template 'UI/none'"},
        {R"({"name": "A", "children": [{"template": "UI/label", "set": [{"path": "@Gone", "type": "Probe"}]}]})",
         "node A/label: unresolved reference '@Gone'"},
        {R"({"name": "A", "children": [{"template": "UI/label", "set": [{"path": "@Inner", "type": "Button"}]}]})",
         "'@Inner' has no Button"},
        {R"({"name": "A", "children": [{"template": "UI/label", "children": []}]})",
         "unknown key 'children' in a template instance"},
        {R"({"name": "A", "children": [{"template": "UI/label", "set": [{"path": "@Inner", "type": "Probe",
            "fields": {"lable": "x"}}]}]})",
         "node A/label/Inner: unknown field 'lable' of Probe"},
    };
    // Log and calls are emptied for each case, so that a message from the case before can't
    // satisfy the search. The engine itself is not reset, hence RootCount also catches objects
    // left over from earlier cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        m_log.clear();
        g_calls.clear();
        EXPECT_EQ(Build(c.json), nullptr);
        ASSERT_FALSE(m_log.empty());
        EXPECT_NE(m_log[0].find(c.error), std::string::npos) << m_log[0];
        EXPECT_TRUE(g_calls.empty());
        EXPECT_EQ(RootCount(), 0u);
    }
    EXPECT_TRUE(m_transcript.empty());
    Frame();  // the destroyed partial trees are swept without callbacks
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SceneFixture, ATemplateThatContainsItselfFailsInsteadOfRecursing) {
    // The fixture refers to its own template. The builder must notice this at the second entry and
    // report it once; without that the nesting would have no end.
    EXPECT_EQ(Instantiate("Loop/self"), nullptr);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0],
              FixtureFile("resources/Loop/self.template.json") + ": node Loop: template 'Loop/self' contains itself");
}

TEST_F(SceneFixture, ReferencesAreSetBeforeAnyAwakeAndWakesRunInPreOrder) {
    // The references point both forward and back: Root names C, which is built last, and C names
    // the root as "@". Paths count from the template's root and not from the node that uses them,
    // so B reaches its uncle-level node as "@C".
    GameObject* root = Build(R"({
        "name": "Root",
        "components": [{"type": "Probe", "peer": "@C", "place": "@A/B"}],
        "children": [
          {"name": "A", "components": [{"type": "Probe", "peer": "@A/B"}, {"type": "SpecialProbe", "peer": "@"}],
           "children": [{"name": "B", "components": [{"type": "Probe", "peer": "@C", "target": "@A"}]}]},
          {"name": "C", "components": [{"type": "Probe", "peer": "@"}]}
        ]})");
    ASSERT_NE(root, nullptr);
    // Pre-order means a parent before its children and siblings as listed. Within an object each
    // component gets Awake and OnEnable together before the next component's turn, which is why A
    // appears as awake, enable, awake, enable.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake Root", "enable Root", "awake A", "enable A", "awake A",
                                                 "enable A", "awake B", "enable B", "awake C", "enable C"}));
    for (Probe* p : root->GetComponentsInChildren<Probe>()) EXPECT_TRUE(p->peerSetAtAwake) << p->Name();

    Transform* a = root->GetTransform()->Find("A");
    Transform* b = root->GetTransform()->Find("A/B");
    Probe* rootProbe = root->GetComponent<Probe>();
    EXPECT_EQ(rootProbe->peer.Get(), root->GetTransform()->Find("C")->GetGameObject()->GetComponent<Probe>());
    EXPECT_EQ(rootProbe->place.Get(), b);
    EXPECT_EQ(b->GetGameObject()->GetComponent<Probe>()->target.Get(), a->GetGameObject());
    // A Ref<Probe> takes the first component that is a Probe, derived types included.
    EXPECT_EQ(a->GetGameObject()->GetComponents<Probe>().size(), 2u);
    EXPECT_NE(dynamic_cast<SpecialProbe*>(a->GetGameObject()->GetComponents<Probe>()[1]), nullptr);
}

TEST_F(SceneFixture, EveryValueKindIsRead) {
    // The root uses one spelling of each value and the child another, such as vectors as arrays or
    // as objects, an enum by name or by number, and a curve from "linear" or from keys. "box"
    // refers to a child that is inactive, so resolving must not depend on the target being awake.
    GameObject* root = Build(R"({
        "name": "Root", "layer": 5, "tag": "Player",
        "transform": {"position": [1, 2, 3], "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
        "components": [{"type": "Probe", "label": "hi", "count": -7, "big": 5000000000, "speed": 1.5,
          "precise": 0.25, "flag": true, "mode": "Fly", "tint": "#FF000080", "size": {"x": 3, "y": 4},
          "offset": [1, 2, 3], "quad": [1, 2, 3, 4], "turn": [0, 0, 90], "area": {"x": 1, "y": 2, "width": 3, "height": 4},
          "bounds": {"center": [1, 2, 3], "size": [2, 4, 6]}, "mask": ["UI", "ARPlane"],
          "curve": {"linear": [0, 0, 2, 10]}, "numbers": [1, 2, 3], "flags": [true, false],
          "text": "Texts/hello", "box": "@Ui", "target": null}],
        "children": [
          {"name": "Ui", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1],
            "anchoredPosition": [10, 20], "sizeDelta": [-5, -6], "scale": [1, -1, 1]},
           "components": [{"type": "Probe", "mode": 1, "tint": [0.5, 0.5, 0.5], "bounds": {"size": [2, 2, 2]}, "mask": 6,
             "curve": [{"time": 0, "value": 1}, {"time": 1, "value": 3, "inTangent": 2, "outTangent": 2}]},
             {"type": "Button", "enabled": false}]}
        ]})");
    // The builder's first message is shown when the build fails. The check for an empty log is
    // needed because m_log[0] on an empty vector is undefined.
    ASSERT_NE(root, nullptr) << (m_log.empty() ? "" : m_log[0]);
    Probe* p = root->GetComponent<Probe>();
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    // The angle passes through a quaternion and back, so it is compared with a tolerance. The JSON
    // gives just y.
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(root->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->count, -7);
    // Five billion does not fit in 32 bits, so this fails if the value passes through an int on
    // its way.
    EXPECT_EQ(p->big, 5000000000);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_DOUBLE_EQ(p->precise, 0.25);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->mode, Mode::Fly);
    EXPECT_NEAR(p->tint.r, 1, 1e-6);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(p->size, Vector2(3, 4));
    EXPECT_EQ(p->offset, Vector3(1, 2, 3));
    EXPECT_EQ(p->quad, Vector4(1, 2, 3, 4));
    EXPECT_NEAR(p->turn.EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(p->area, Rect(1, 2, 3, 4));
    EXPECT_EQ(p->bounds.center, Vector3(1, 2, 3));
    EXPECT_EQ(p->bounds.Size(), Vector3(2, 4, 6));
    // Layer names turn into bits: UI is layer 5 and ARPlane layer 8, so the mask is 32 + 256 =
    // 288.
    EXPECT_EQ(p->mask, (1 << 5) | (1 << 8));
    // The line runs from (0, 0) to (2, 10), so halfway, at time 1, it gives 5.
    EXPECT_FLOAT_EQ(p->curve.Evaluate(1), 5);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->flags, (std::vector<bool>{true, false}));
    ASSERT_NE(p->text, nullptr);
    EXPECT_EQ(p->text->Text(), "hello text");
    // A JSON null is accepted for a reference and leaves it empty, unlike an unresolved "@" path,
    // which is an error.
    EXPECT_FALSE(p->target.IsAlive());

    GameObject* ui = root->GetTransform()->Find("Ui")->GetGameObject();
    RectTransform* rt = ui->GetRectTransform();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(p->box.Get(), rt);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rt->Pivot(), Vector2(0, 1));
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(rt->SizeDelta(), Vector2(-5, -6));
    EXPECT_EQ(rt->LocalScale(), Vector3(1, -1, 1));
    EXPECT_FALSE(ui->ActiveSelf());
    Probe* q = ui->GetComponent<Probe>();
    EXPECT_EQ(q->mode, Mode::Swim);
    // Three numbers set the colour channels, and alpha becomes 1.
    EXPECT_EQ(q->tint, Color(0.5f, 0.5f, 0.5f, 1));
    // Leaving out "center" is allowed and gives the origin, while an unknown member of bounds is
    // an error.
    EXPECT_EQ(q->bounds.center, Vector3::Zero());
    EXPECT_EQ(q->bounds.Size(), Vector3(2, 2, 2));
    EXPECT_EQ(q->mask, 6);
    // Time 1 is exactly the second key, so its value 3 comes out whatever the tangents are.
    EXPECT_FLOAT_EQ(q->curve.Evaluate(1), 3);
    EXPECT_FALSE(ui->GetComponent<Button>()->Enabled());
    // The inactive child has not woken.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake Root", "enable Root"}));
}

TEST_F(SceneFixture, BoundCallsReachTheirTargetsAndSurviveRemoveAllListeners) {
    // The bindings cover a method without argument, then int, float, bool and string arguments,
    // and a derived type's inherited and own methods. The second Probe has events that carry
    // values, once with a fixed "arg" and once without.
    GameObject* root = Build(R"({
        "name": "Root",
        "components": [{"type": "Button", "onClick": ["@Target:Probe.Hit", {"call": "@Target:Probe.Add", "arg": 3},
                         {"call": "@Target:Probe.Scale", "arg": 2}, {"call": "@Target:Probe.Toggle", "arg": true},
                         {"call": "@Target:Probe.Say", "arg": "hey"}, "@Special:SpecialProbe.Hit",
                         "@Special:SpecialProbe.Extra"]},
                       {"type": "Probe", "onText": ["@Target:Probe.Say", {"call": "@Target:Probe.Add", "arg": 1}],
                        "onSelf": [{"call": "@Target:Probe.Add", "arg": 10}]}],
        "children": [{"name": "Target", "components": [{"type": "Probe"}]},
                     {"name": "Special", "components": [{"type": "SpecialProbe"}]}]})");
    ASSERT_NE(root, nullptr) << (m_log.empty() ? "" : m_log[0]);
    auto* button = root->GetComponent<Button>();
    auto* target = root->GetTransform()->Find("Target")->GetGameObject()->GetComponent<Probe>();
    auto* special = root->GetTransform()->Find("Special")->GetGameObject()->GetComponent<SpecialProbe>();
    // One persistent call per entry in "onClick". This count is separate from listeners added in
    // code.
    EXPECT_EQ(button->onClick.PersistentCallCount(), 7u);
    int added = 0;
    // Added and removed again before the click: added must stay 0, while all seven calls from the
    // content still run.
    button->onClick.AddListener(button, [&] { ++added; });
    button->onClick.RemoveAllListeners();
    button->Click();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(target->sum, 3);
    EXPECT_FLOAT_EQ(target->scaled, 2);
    EXPECT_TRUE(target->toggled);
    EXPECT_EQ(target->said, "hey");
    EXPECT_EQ(special->hits, 1);  // a base type's method, bound through the derived type
    EXPECT_EQ(special->extras, 1);

    // Without "arg", a method taking the event's value receives it.
    root->GetComponent<Probe>()->RaiseText("typed");
    EXPECT_EQ(target->said, "typed");
    // The same event also has Add with a fixed argument of 1, which ignores the text: 3 + 1 = 4.
    EXPECT_EQ(target->sum, 4);
    root->GetComponent<Probe>()->RaiseSelf(*target);
    // A Probe& can't be turned into an int, so this entry works only through its fixed argument: 4
    // + 10 = 14.
    EXPECT_EQ(target->sum, 14);

    // No frame runs between this and the click, so the target must count as dead as soon as it is
    // destroyed. The special probe's hits rise from 1 to 2, which shows that the remaining calls
    // still go out.
    Destroy(target->GetGameObject());
    button->Click();  // the dead target is skipped
    EXPECT_EQ(special->hits, 2);
}

TEST_F(SceneFixture, NestedTemplatesTakeOverridesAndResolveReferencesInTheirOwnFile) {
    GameObject* panel = Instantiate("UI/panel");
    ASSERT_NE(panel, nullptr) << (m_log.empty() ? "" : m_log[0]);
    // The panel contains two label instances, yet a single line is written: nested templates are
    // not reported on their own.
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"template UI/panel"}));
    ASSERT_EQ(panel->GetTransform()->ChildCount(), 2u);
    GameObject* title = panel->GetTransform()->GetChild(0)->GetGameObject();
    GameObject* second = panel->GetTransform()->GetChild(1)->GetGameObject();
    EXPECT_EQ(title->Name(), "Title");
    EXPECT_EQ(second->Name(), "label");  // a nested template root keeps its template's name
    EXPECT_FALSE(second->ActiveSelf());
    ASSERT_NE(title->GetRectTransform(), nullptr);
    // Overrides change single values. The position comes from the panel, while the size is still
    // the one given in the label template.
    EXPECT_EQ(title->GetRectTransform()->AnchoredPosition(), Vector2(0, 120));
    EXPECT_EQ(title->GetRectTransform()->SizeDelta(), Vector2(200, 40));  // untouched by the override

    Probe* titleProbe = title->GetComponent<Probe>();
    Probe* inner = title->GetTransform()->Find("Inner")->GetGameObject()->GetComponent<Probe>();
    EXPECT_EQ(titleProbe->peer.Get(), inner);  // "@Inner" inside label.template.json
    EXPECT_EQ(inner->label, "Hello");
    EXPECT_EQ(inner->target.Get(), panel);  // "@" in the override means the panel's root
    Probe* otherInner = second->GetTransform()->Find("Inner")->GetGameObject()->GetComponent<Probe>();
    EXPECT_EQ(otherInner->label, "default");
    // Both instances come from the same file, but each "@Inner" resolves within its own copy. The
    // second has no override of the label text and keeps "default".
    EXPECT_EQ(second->GetComponent<Probe>()->peer.Get(), otherInner);
}

TEST_F(SceneFixture, TopLevelGoesToTheActiveSceneAndAParentKeepsItsScene) {
    // Kept for comparison, because an additive load must not change which scene is active.
    Scene* first = World::ActiveScene();
    auto operation = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    Frame();
    ASSERT_TRUE(operation->IsDone());
    Scene* beta = SceneManager::GetSceneByName("Beta");
    GameObject* top = Instantiate("UI/label");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetScene(), first);
    GameObject* betaRoot = beta->GetRootGameObjects()[0];
    // A parent decides the scene: the active one is still the first, yet the child must end up in
    // Beta along with its parent.
    GameObject* child = Instantiate("UI/label", betaRoot->GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetScene(), beta);
    EXPECT_EQ(child->GetTransform()->Parent(), betaRoot->GetTransform());
    SceneManager::SetActiveScene(beta);
    EXPECT_EQ(Instantiate("UI/label")->GetScene(), beta);
}

TEST_F(SceneFixture, ACheckReportsErrorsWithoutLoggingAndWakesNothing) {
    // The asset itself loads, since its JSON is well formed. The unknown field is found only when
    // the node tree is checked against the registered types.
    auto broken = Resources::Load<TemplateAsset>("UI/broken-field");
    ASSERT_NE(broken, nullptr);
    // The check returns the same text that instantiating the template would log, but as a list,
    // leaving the log, the transcript and the scene untouched.
    EXPECT_EQ(TemplateBuilder::CheckTemplate(*broken),
              (std::vector<std::string>{FixtureFile("resources/UI/broken-field.template.json") +
                                        ": node Root/Panel/Button: unknown field 'onClik' of Button"}));
    EXPECT_TRUE(TemplateBuilder::CheckTemplate(*Resources::Load<TemplateAsset>("UI/panel")).empty());
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(m_transcript.empty());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled"}));
    EXPECT_EQ(RootCount(), 0u);
}

// ---- scenes ----

TEST_F(SceneFixture, SingleLoadTearsDownEverythingNotKeptThenBuilds) {
    // Both objects carry a Probe, so a teardown that also reached the kept one would show as an
    // extra "destroy Kept" in the list.
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Probe>();
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Probe>();
    DontDestroyOnLoad(kept);
    // Lets both probes go through Start before the list is cleared; otherwise their start calls
    // could mix with those of the load.
    Frame();
    g_calls.clear();

    SceneManager::LoadScene("Alpha");
    // The request is merely queued at this point. The teardown and the build both happen in the
    // scene step of the next frame.
    EXPECT_TRUE(SceneManager::IsLoading("Alpha"));
    Frame();
    EXPECT_FALSE(SceneManager::IsLoading("Alpha"));
    // The old scene is gone before the first new Awake. No start entry appears, because the loaded
    // objects get Start in the following frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"destroy Doomed", "awake AlphaRoot", "enable AlphaRoot",
                                                 "awake AlphaOther", "enable AlphaOther"}));
    EXPECT_TRUE(Ref<GameObject>(kept).IsAlive());
    // The kept object is still alive, yet the place that holds it is not listed among the loaded
    // scenes.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Alpha"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Alpha");
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"scene load Alpha single"}));

    // References across a scene's roots.
    auto roots = SceneManager::GetActiveScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<Probe>()->peer.Get(), roots[1]->GetComponent<Probe>());
    EXPECT_EQ(roots[1]->GetComponent<Probe>()->target.Get(), roots[0]);
    EXPECT_EQ(roots[1]->GetTransform()->LocalPosition(), Vector3(1, 2, 3));

    Frame();
    EXPECT_EQ(g_calls.back(), "start AlphaOther");
}

TEST_F(SceneFixture, TheAwaitingRoutineRunsBeforeTheNewObjectsStart) {
    GameObject* host = GameObject::Create("Host");
    auto* loader = host->AddComponent<Loader>();
    // The host must outlive whatever happens to its scene, since the routine it runs ends with it.
    DontDestroyOnLoad(host);
    loader->StartCoroutine(loader->LoadAndActivate("Beta"));
    Frame();
    // The whole list is compared, so a "start BetaRoot" before or after the resume would fail.
    // This gives the routine a chance to change the scene before its objects start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake BetaRoot", "enable BetaRoot", "resumed Beta"}));
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"scene load Beta additive", "scene active Beta"}));
    Scene* beta = SceneManager::GetActiveScene();
    EXPECT_EQ(beta->Name(), "Beta");
    auto roots = beta->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    // The spawned object comes after BetaRoot, which shows both that it went to the newly active
    // scene and that the scene was already built.
    EXPECT_EQ(roots[1]->Name(), "SpawnedAfterLoad");
    Frame();
    EXPECT_EQ(g_calls.back(), "start BetaRoot");
}

TEST_F(SceneFixture, OperationsRunInRequestOrderEachFinishedBeforeTheNext) {
    SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    // The first frame loads Alpha and the second lets its objects start, so none of those calls
    // fall into the part measured below.
    Frame();
    Frame();
    g_calls.clear();
    m_transcript.clear();

    auto unload = SceneManager::UnloadSceneAsync("Alpha");
    auto beta = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    auto alpha = SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    std::vector<std::string> order;
    unload->OnCompleted([&] { order.push_back("unload"); });
    beta->OnCompleted([&] { order.push_back("beta"); });
    alpha->OnCompleted([&] { order.push_back("alpha"); });
    // Alpha is loaded, so the unload has real work to do and waits for the scene step. Unloading a
    // scene that is not loaded completes at once instead.
    EXPECT_FALSE(unload->IsDone());
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"unload", "beta", "alpha"}));
    // All three run in one frame. Alpha is unloaded and loaded again without the requests
    // cancelling each other, and no "scene active" line appears because Untitled stays active
    // throughout.
    EXPECT_EQ(m_transcript,
              (std::vector<std::string>{"scene unload Alpha", "scene load Beta additive", "scene load Alpha additive"}));
    EXPECT_EQ(g_calls.front(), "destroy AlphaRoot");
    // Alpha has two roots with a Probe, so entries 0 and 1 are their destroy calls and the first
    // Awake of Beta is entry 2. Beta is not built until the unload is complete.
    EXPECT_EQ(g_calls[2], "awake BetaRoot");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "Beta", "Alpha"}));
}

TEST_F(SceneFixture, ALoadRequestedDuringTheSceneStepRunsInTheNextFrame) {
    // An object in Chain asks for Beta in its Awake, that is, while the queue is being worked on.
    // Such a request must wait, so a scene that keeps asking for others can't hold up a single
    // frame.
    SceneManager::LoadSceneAsync("Chain", LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(SceneManager::IsLoaded("Chain"));
    EXPECT_FALSE(SceneManager::IsLoaded("Beta"));
    EXPECT_TRUE(SceneManager::IsLoading("Beta"));
    Frame();
    EXPECT_TRUE(SceneManager::IsLoaded("Beta"));
}

TEST_F(SceneFixture, ASecondAdditiveLoadMakesACopyAndNamesActOnTheOldest) {
    auto first = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    auto second = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    Frame();
    auto scenes = World::LoadedScenes();
    ASSERT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "Beta", "Beta"}));
    // Index 0 is Untitled, and the copies follow in load order. Since the names are equal, the
    // pointers are what tells them apart.
    Scene* oldest = scenes[1];
    Scene* newest = scenes[2];
    EXPECT_EQ(SceneManager::GetSceneByName("Beta"), oldest);
    // Belongs to the copy that must stay. Unloading by name takes the oldest, so this object has
    // to survive the unload below.
    GameObject* inNewest = newest->GetRootGameObjects()[0];

    SceneManager::UnloadSceneAsync("Beta");
    Frame();
    EXPECT_TRUE(SceneManager::IsLoaded("Beta"));
    EXPECT_EQ(SceneManager::GetSceneByName("Beta"), newest);
    EXPECT_TRUE(Ref<GameObject>(inNewest).IsAlive());
}

TEST_F(SceneFixture, UnloadingTheActiveSceneActivatesTheMostRecentlyLoadedRemaining) {
    SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    SceneManager::LoadSceneAsync("Chain", LoadSceneMode::Additive);
    Frame();
    Frame();  // Chain's own request for Beta
    ASSERT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "Alpha", "Beta", "Chain", "Beta"}));
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Chain")));
    // Chain is active, so the object goes there and must disappear with it. A Ref can be asked
    // about that afterwards, while a raw pointer would dangle.
    Ref<GameObject> spawned(GameObject::Create("SpawnedInChain"));
    m_transcript.clear();
    g_calls.clear();

    auto unload = SceneManager::UnloadSceneAsync("Chain");
    Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(spawned.IsAlive());
    // Two scenes named Beta remain, so the name would not settle which one was chosen. Comparing
    // with the last in the list demands the copy that was loaded latest.
    EXPECT_EQ(SceneManager::GetActiveScene(), World::LoadedScenes().back());
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"scene unload Chain", "scene active Beta"}));
    // The scene that holds kept objects is refused as the active scene, and the call reports this
    // by returning false.
    EXPECT_FALSE(SceneManager::SetActiveScene(World::KeptScene()));
}

TEST_F(SceneFixture, UnloadingASceneThatIsNotLoadedCompletesAtOnceSilently) {
    // No Frame() comes before the checks, since there is nothing to queue. It also does not count
    // as a failure, so code may ask for an unload without checking first.
    auto operation = SceneManager::UnloadSceneAsync("Alpha");
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed());
    Frame();
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(m_transcript.empty());
}

TEST_F(SceneFixture, AMissingSceneFailsClearlyAndTearsNothingDown) {
    GameObject* survivor = GameObject::Create("Survivor");
    survivor->AddComponent<Probe>();
    // Single mode is the risky one here, as it would replace what is loaded. The missing file has
    // to be noticed before any teardown starts.
    auto operation = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Single);
    Frame();
    // A failed operation is also done, so a routine that awaits it is not left waiting.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Failed());
    EXPECT_EQ(m_log, (std::vector<std::string>{"Scene 'Nowhere' not found (" + FixtureFile("scenes/Nowhere.scene.json") +
                                               ")"}));
    EXPECT_TRUE(Ref<GameObject>(survivor).IsAlive());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled"}));
    EXPECT_TRUE(m_transcript.empty());
}

TEST_F(SceneFixture, ASceneWithABrokenNodeFailsAndLeavesNoSceneBehind) {
    auto operation = SceneManager::LoadSceneAsync("BadType", LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(operation->Failed());
    // The fault sits in a child node, so part of the tree may already exist when it is found.
    // Neither that part nor the scene itself may remain.
    EXPECT_EQ(m_log, (std::vector<std::string>{FixtureFile("scenes/BadType.scene.json") +
                                               ": node Broken/Deep: unknown component type 'Missing'"}));
    EXPECT_FALSE(SceneManager::IsLoaded("BadType"));
    EXPECT_TRUE(g_calls.empty());
    // Objects that were destroyed are swept in a later frame. Those that never woke must not get
    // an OnDestroy then.
    Frame();
    EXPECT_TRUE(g_calls.empty());
}

// A component destroyed in the scene step whose scene goes in the same step gets its
// callbacks once, with its scene, and no later sweep reaches it after it was freed.
TEST_F(SceneFixture, AComponentDestroyedInTheSceneStepGoesOnceWithItsScene) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; all they
        // need is the victim.
        void (*destroyThenTearDown)(Probe& victim);
    };
    const Case cases[] = {
        {"by an OnDestroy of a scene torn down before it",
         [](Probe& victim) {
             GameObject::Create("Killer")->AddComponent<Killer>()->victim = &victim;  // in Untitled, before Alpha
             // A single load tears the scenes down in order, so Killer's OnDestroy marks the
             // victim while Alpha itself is still waiting to be torn down.
             SceneManager::LoadScene("Beta");
         }},
        {"by a routine awaiting a load, before an unload of its scene",
         [](Probe& victim) {
             GameObject* host = GameObject::Create("Host");
             DontDestroyOnLoad(host);
             auto* remover = host->AddComponent<Remover>();
             // The load is meant to finish ahead of the unload requested next: the resumed routine
             // destroys the victim, and then its scene goes in the same step.
             remover->StartCoroutine(remover->DestroyAfterLoad("Beta", &victim));
             SceneManager::UnloadSceneAsync("Alpha");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
        Frame();
        // The first root is AlphaRoot, the name counted at the end. Its pointer is used just
        // before the teardown and not again.
        Probe* victim = SceneManager::GetSceneByName("Alpha")->GetRootGameObjects()[0]->GetComponent<Probe>();
        g_calls.clear();
        c.destroyThenTearDown(*victim);
        Frame();
        EXPECT_FALSE(SceneManager::IsLoaded("Alpha"));
        Frame();  // the next sweep
        Frame();
        // A count of 0 would mean that the callback was lost, and 2 that both the explicit destroy
        // and the scene's teardown sent it.
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "destroy AlphaRoot"), 1);
    }
}

// A single load checks the whole tree before it tears anything down.
TEST_F(SceneFixture, ASingleLoadThatCannotBuildChangesNothing) {
    struct Case {
        const char* scene;
        // A std::string and not a char pointer, because the text is put together at run time from
        // the fixture path.
        std::string error;
    };
    // The two faults differ in when they can be found: an unknown type shows at the node itself,
    // while an unresolved reference needs the names of the whole tree.
    const Case cases[] = {
        {"BadType", FixtureFile("scenes/BadType.scene.json") + ": node Broken/Deep: unknown component type 'Missing'"},
        {"BadRef", FixtureFile("scenes/BadRef.scene.json") +
                       ": node Holder: field 'peer' of Probe: unresolved reference '@Nobody'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Restart();
        Ref<GameObject> survivor(GameObject::Create("Survivor"));
        survivor.Get()->AddComponent<Probe>();
        SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
        Frame();
        // This second frame lets Alpha's objects start, so that g_calls can be expected to stay
        // empty from here on.
        Frame();
        Scene* active = SceneManager::GetActiveScene();
        g_calls.clear();
        m_log.clear();
        m_transcript.clear();

        auto operation = SceneManager::LoadSceneAsync(c.scene, LoadSceneMode::Single);
        Frame();
        EXPECT_TRUE(operation->IsDone());
        EXPECT_TRUE(operation->Failed());
        EXPECT_EQ(m_log, (std::vector<std::string>{c.error}));
        EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "Alpha"}));
        // The same pointer, not just the same name, so a scene that was torn down and loaded again
        // would not pass.
        EXPECT_EQ(SceneManager::GetActiveScene(), active);
        EXPECT_TRUE(survivor.IsAlive());
        // Alpha still has both of its roots, so nothing of the failed scene was added and nothing
        // was taken away.
        EXPECT_EQ(SceneManager::GetSceneByName("Alpha")->GetRootGameObjects().size(), 2u);
        EXPECT_TRUE(m_transcript.empty());
        Frame();
        // One more frame has passed, so a delayed sweep would have shown itself. The streamed part
        // is evaluated only when the check fails, so front() is not called on an empty list.
        EXPECT_TRUE(g_calls.empty()) << g_calls.front();
    }
}

}  // namespace
