/*
 * Checks the lifetime of objects, components and scenes, and the order of hierarchy and callbacks,
 * by building small trees, stepping frames and comparing what was recorded. Components write their
 * callbacks through a global pointer into the list of the running test. Destruction has two stages
 * that many tests tell apart: Destroy takes an object out of lookups at once, and the sweep in a
 * later StepFrame runs its callbacks. World state is global, so the fixture resets it before and
 * after each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/ui/HierarchyOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running test's list and is null between tests. Callbacks that run while the world
// is reset then record nothing, and the pointer doesn't outlast the list.
std::vector<std::string>* g_calls = nullptr;

// Notes lifecycle callbacks as "<tag>:<callback>". Without a tag the object's name is used; a tag
// is needed to tell apart two recorders on the same object.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "") : m_tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override {
        // The active state is noted at the time of the call because the two causes differ: 1 when
        // the object is being destroyed, 0 when it or a parent was switched off.
        Note(std::string("OnDisable active=") + (GetGameObject()->ActiveInHierarchy() ? "1" : "0"));
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    std::string m_tag;

private:
    void Note(const std::string& what) {
        if (g_calls) g_calls->push_back((m_tag.empty() ? Name() : m_tag) + ":" + what);
    }
};

// Destroys its own object in Awake, as a keep-first singleton's later copy does.
class SelfDestroyer : public Component {
public:
    void Awake() override {
        // The line after this still uses the component, so the object has to stay in memory until
        // the sweep even though it already counts as destroyed.
        Destroy(GetGameObject());
        if (g_calls) g_calls->push_back("rest of Awake ran");
    }
    void Start() override {
        if (g_calls) g_calls->push_back("SelfDestroyer:Start");
    }
};

class ObjectModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the pointer is set, so nothing left from an earlier test can
        // write into this test's list. TearDown goes the opposite way for the same reason.
        StaticResets::ResetAll();
        g_calls = &calls;
    }
    void TearDown() override {
        g_calls = nullptr;
        StaticResets::ResetAll();
    }
    std::vector<std::string> calls;
};

TEST_F(ObjectModelTest, DestroyedHandlesReadEmptyAtOnceAndCallbacksRunInTheSweep) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    auto* recorder = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recorderRef(recorder);
    // Lets Start and the first Update pass. With the list emptied afterwards, what remains to be
    // compared comes from the destruction alone.
    Application::StepFrame();
    calls.clear();

    Destroy(parent);
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_FALSE(recorderRef.IsAlive());
    EXPECT_TRUE(World::ActiveScene()->GetRootGameObjects().empty());
    EXPECT_TRUE(calls.empty()) << "callbacks wait for the sweep";

    Application::StepFrame();
    // The dying object still reads as active inside its own OnDisable.
    EXPECT_EQ(calls, (std::vector<std::string>{"child:OnDisable active=1", "child:OnDestroy"}));
}

TEST_F(ObjectModelTest, LifecycleOrderOnCreateAndAcrossFrames) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    // Awake and OnEnable run inside AddComponent, so both calls of "a" are finished before "b"
    // exists. Start waits for the next frame, where it runs on both components before either gets
    // its Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    calls.clear();
    Application::StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
}

TEST_F(ObjectModelTest, BuildWakesTreeInPreOrderAfterItIsWhole) {
    // During a build, waking is held back until EndBuild, so an Awake can already look up children
    // and siblings. The order then is depth first: "inner" wakes before "second", although
    // "second" is nearer to the root.
    World::BeginBuild();
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Recorder>();
    GameObject* first = GameObject::Create("first", root->GetTransform());
    first->AddComponent<Recorder>();
    GameObject* inner = GameObject::Create("inner", first->GetTransform());
    inner->AddComponent<Recorder>();
    GameObject* second = GameObject::Create("second", root->GetTransform());
    second->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    World::EndBuild();
    EXPECT_EQ(calls, (std::vector<std::string>{"root:Awake", "root:OnEnable", "first:Awake", "first:OnEnable",
                                               "inner:Awake", "inner:OnEnable", "second:Awake", "second:OnEnable"}));
}

TEST_F(ObjectModelTest, InactiveObjectsWakeOnFirstActivationAndDisableWithParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    // Switched off before the component is added, so Awake is put off until the object first
    // becomes active.
    child->SetActive(false);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    child->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
    calls.clear();
    // The child's own flag stays on; it is disabled through its parent. By the time OnDisable
    // runs, the object already reads as inactive, unlike during a destroy.
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:OnDisable active=0"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // By default the search passes over inactive objects, and the argument `true` includes them.
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(ObjectModelTest, SelfDestroyInAwakeFinishesAwakeAndNeverStarts) {
    GameObject* o = GameObject::Create("copy");
    o->AddComponent<SelfDestroyer>();
    Application::StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"rest of Awake ran"}));
}

TEST_F(ObjectModelTest, ChildCreatedUnderDestroyedObjectGoesWithIt) {
    GameObject* parent = GameObject::Create("parent");
    Destroy(parent);
    // The parent pointer may still be used before the sweep. A child made under it counts as
    // destroyed from the start, so it can't outlive the tree it belongs to.
    GameObject* late = GameObject::Create("late", parent->GetTransform());
    EXPECT_TRUE(late->IsDestroyed());
    Application::StepFrame();
    EXPECT_EQ(World::ActiveScene()->ObjectCount(), 0u);
}

TEST_F(ObjectModelTest, DelayedDestroyUsesScaledTime) {
    GameObject* o = GameObject::Create("o");
    Ref<GameObject> ref(o);
    Destroy(o, 1.0);
    // 29 steps of 1/30 add up to about 0.97 seconds, short of the delay; the next step completes
    // the second.
    for (int i = 0; i < 29; ++i) Application::StepFrame(1.0 / 30);
    EXPECT_TRUE(ref.IsAlive());
    Application::StepFrame(1.0 / 30);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(ObjectModelTest, PauseGoesNewestSceneFirstThenKeptObjects) {
    GameObject* base = GameObject::Create("base");
    base->AddComponent<Recorder>();
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>();
    DontDestroyOnLoad(kept);
    Scene* mode = World::CreateScene("Mode");
    // New objects go into the active scene, so "mode" lands there while "base" stays in the scene
    // that was loaded first.
    World::SetActiveScene(mode);
    GameObject* modeObject = GameObject::Create("mode");
    modeObject->AddComponent<Recorder>();
    EXPECT_EQ(modeObject->GetScene(), mode);
    calls.clear();
    Application::Pause();
    EXPECT_EQ(calls, (std::vector<std::string>{"mode:Pause", "base:Pause", "kept:Pause"}));
    // Had this step run, the recorders would have added their Start and Update calls, so the count
    // of 3 shows that it did nothing.
    Application::StepFrame();  // ignored while paused
    EXPECT_EQ(calls.size(), 3u);
    Application::Resume();
    EXPECT_EQ(calls.back(), "kept:Resume");
}

TEST_F(ObjectModelTest, TearDownSceneKeepsKeptObjects) {
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Recorder>();
    Ref<GameObject> keptRef(kept), doomedRef(doomed);
    // Teardown runs the callbacks before it returns, with no frame step in between.
    World::TearDownScene(World::ActiveScene());
    EXPECT_TRUE(keptRef.IsAlive());
    EXPECT_FALSE(doomedRef.IsAlive());
    EXPECT_EQ(calls.back(), "doomed:OnDestroy");
}

TEST_F(ObjectModelTest, SetParentKeepsWorldPositionAndFindsByPath) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform()->SetPosition({1, 2, 3});
    GameObject* b = GameObject::Create("b");
    b->GetTransform()->SetPosition({5, 5, 5});
    b->GetTransform()->SetParent(a->GetTransform());
    // The world position is kept, so the local one is worked out anew: 5 - 1 = 4 in x. The world z
    // still reads 5.
    EXPECT_NEAR(b->GetTransform()->LocalPosition().x, 4, 1e-5);
    EXPECT_NEAR(b->GetTransform()->Position().z, 5, 1e-5);
    GameObject::Create("c", b->GetTransform());
    EXPECT_NE(a->GetTransform()->Find("b/c"), nullptr);
    EXPECT_EQ(a->GetTransform()->Find("b/x"), nullptr);
    // "b" stopped being a root when it got a parent, and "c" was made beneath it, which leaves "a"
    // alone.
    EXPECT_EQ(World::ActiveScene()->GetRootGameObjects().size(), 1u);
}

TEST_F(ObjectModelTest, RotateAroundTurnsPositionAndFacingAboutAWorldLineEvenUnderAParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({0, 5, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* eye = GameObject::Create("eye", parent->GetTransform());
    Transform* t = eye->GetTransform();
    // Set in world space: under a parent at height 5 with scale 2, this is the local position (0,
    // -1.5, -2). Turning the local values without allowing for the parent would miss the expected
    // points.
    t->SetPosition({0, 2, -4});  // 4 in front of the line through (0, y, 0), facing +Z
    t->RotateAround({0, 7, 0}, Vector3::Up(), 90);
    // Clockwise from above: -Z goes to -X, and the facing +Z to +X; the height stays.
    EXPECT_EQ(t->Position(), Vector3(-4, 2, 0));
    EXPECT_EQ(t->Forward(), Vector3::Right());
    // Seen from the line through x 1, the offset is (-5, 2, 0). The turn back takes it to (0, 2,
    // -5), and adding the 1 gives (1, 2, -5).
    t->RotateAround({1, 0, 0}, Vector3::Up(), -90);
    EXPECT_EQ(t->Position(), Vector3(1, 2, -5));
    EXPECT_EQ(t->Forward(), Vector3::Forward());
}

}  // namespace

namespace {

// Makes a new object in its own scene while that scene is torn down.
class Spawner : public Component {
public:
    // The new object goes into the active scene, which is the one being torn down. Going through a
    // list of objects taken beforehand would miss it.
    void OnDestroy() override {
        GameObject* late = GameObject::Create("late");
        late->AddComponent<Recorder>();
    }
};

TEST_F(ObjectModelTest, ObjectsMadeDuringTearDownAreTornDownToo) {
    Scene* mode = World::CreateScene("Mode");
    World::SetActiveScene(mode);
    GameObject::Create("spawner")->AddComponent<Spawner>();
    World::TearDownScene(mode);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late:OnDestroy"), 1);
    Application::StepFrame();  // no dangling component may be updated
    EXPECT_EQ(World::LoadedScenes().size(), 1u);
}

}  // namespace

namespace {

// Counted separately so the two can be compared: equal numbers mean that the objects that woke
// were also given their OnDestroy. They are global and so are set back for each case.
int g_woken = 0;
int g_destroyed = 0;

// Leaves a successor in its own scene as it goes; a negative count never stops.
class Successor : public Component {
public:
    explicit Successor(int left) : m_left(left) {}
    void Awake() override { ++g_woken; }
    void OnDestroy() override {
        ++g_destroyed;
        // A positive count drops by one per generation and ends at 0. Starting with 20 makes 20
        // successors, 21 objects with the first. A negative count is passed on unchanged, so that
        // chain has no end of its own.
        if (m_left != 0) GameObject::Create("next")->AddComponent<Successor>(m_left < 0 ? m_left : m_left - 1);
    }

private:
    int m_left;
};

TEST_F(ObjectModelTest, TearDownFinishesEveryObjectThatWoke) {
    struct Case {
        int successors;
        int destroyed;
        bool error;
    };
    // The endless chain has to be cut off by the teardown itself, which reports one error. Objects
    // made after that point are destroyed from the start and don't wake, so the two counters still
    // agree.
    const Case cases[] = {{20, 21, false}, {-1, 65, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.successors);
        // SetUp runs once per test, not once per case, so the world has to be reset here as well.
        StaticResets::ResetAll();
        std::vector<std::string> errors;
        int sink = Debug::AddSink([&](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) errors.push_back(text);
        });
        g_woken = g_destroyed = 0;
        Scene* mode = World::CreateScene("Mode");
        World::SetActiveScene(mode);
        GameObject::Create("first")->AddComponent<Successor>(c.successors);
        World::TearDownScene(mode);
        // The sink refers to the local `errors` list, so it must be removed before this pass of
        // the loop ends.
        Debug::RemoveSink(sink);
        EXPECT_EQ(g_destroyed, c.destroyed);
        EXPECT_EQ(g_woken, g_destroyed);
        EXPECT_EQ(errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(errors[0],
                      "Scene 'Mode' was still making objects after 64 rounds of teardown; later ones are made destroyed");
        }
        Application::StepFrame();
        EXPECT_EQ(World::LoadedScenes().size(), 1u);
    }
}

TEST_F(ObjectModelTest, DestroyedSiblingsLeaveOrderAndIndicesAtOnce) {
    GameObject* r0 = GameObject::Create("r0");
    std::vector<GameObject*> c;
    for (int i = 0; i < 5; ++i) {
        c.push_back(GameObject::Create(std::string("c").append(std::to_string(i)), r0->GetTransform()));
    }
    GameObject* grandchild = GameObject::Create("g", c[4]->GetTransform());
    GameObject* r1 = GameObject::Create("r1");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Scene* mode = World::CreateScene("Mode");
    World::SetActiveScene(mode);
    GameObject* later = GameObject::Create("later");

    // Removing c1 and c3 leaves c0, c2 and c4 at positions 0, 1 and 2.
    Destroy(c[1]);
    Destroy(c[3]);
    Transform* t = r0->GetTransform();
    // The same checks run before and after the sweep. Destroy itself closes the gaps in the
    // sibling order, so the sweep must not change a position or comparison again.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame == 0 ? "before the sweep" : "after the sweep");
        EXPECT_EQ(t->ChildCount(), 3u);
        EXPECT_EQ(t->GetChild(1), c[2]->GetTransform());
        EXPECT_EQ(t->GetChild(3), nullptr);
        EXPECT_EQ(c[4]->GetTransform()->GetSiblingIndex(), 2);
        EXPECT_EQ(t->Find("c3"), nullptr);

        // A negative result means the first object comes earlier. Objects in different branches
        // are ordered by the siblings under which they part: "g" lies below c4 and so comes after
        // c2.
        EXPECT_LT(HierarchyOrder::Compare(*c[0], *c[2]), 0);
        EXPECT_GT(HierarchyOrder::Compare(*grandchild, *c[2]), 0);
        EXPECT_LT(HierarchyOrder::Compare(*r0, *grandchild), 0);  // an ancestor first
        EXPECT_LT(HierarchyOrder::Compare(*grandchild, *r1), 0);
        EXPECT_LT(HierarchyOrder::Compare(*r1, *later), 0);  // scenes in load order
        EXPECT_GT(HierarchyOrder::Compare(*kept, *later), 0);  // kept objects last
        EXPECT_EQ(HierarchyOrder::Compare(*c[2], *c[2]), 0);
        Application::StepFrame();
    }

    // Moving c4 to the front pushes c0 to position 1 and takes the grandchild along, which now
    // comes before c0.
    c[4]->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(c[4]->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(c[0]->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_LT(HierarchyOrder::Compare(*grandchild, *c[0]), 0);
    Destroy(c[4]);
    EXPECT_EQ(c[0]->GetTransform()->GetSiblingIndex(), 0);
    // "r1" is at 1 because just "r0" comes before it: "kept" has left this scene, and "later"
    // belongs to the other one.
    EXPECT_EQ(r1->GetTransform()->GetSiblingIndex(), 1);
    Destroy(r0);
    EXPECT_EQ(r1->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(World::LoadedScenes()[0]->GetRootGameObjects(), (std::vector<GameObject*>{r1}));
    Application::StepFrame();
    EXPECT_EQ(World::LoadedScenes()[0]->ObjectCount(), 1u);
}

TEST_F(ObjectModelTest, ActiveInHierarchyFollowsFlagsAndParentsAndFreezesOnDestroy) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->GetTransform());
    GameObject* c = GameObject::Create("c", b->GetTransform());
    GameObject* other = GameObject::Create("other");
    b->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    // A new parent changes the effective state without a call to SetActive: "c" becomes active
    // under "other" and inactive again back under "b".
    c->GetTransform()->SetParent(other->GetTransform());
    EXPECT_TRUE(c->ActiveInHierarchy());
    c->GetTransform()->SetParent(b->GetTransform());
    EXPECT_FALSE(c->ActiveInHierarchy());
    b->SetActive(true);
    EXPECT_TRUE(c->ActiveInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    GameObject* late = GameObject::Create("late", c->GetTransform());
    EXPECT_FALSE(late->ActiveInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(late->ActiveInHierarchy());
    // "c" and "late" are destroyed along with "b". From here on, their active state is frozen, so
    // switching off "a" no longer reaches them.
    Destroy(b);
    a->SetActive(false);
    EXPECT_TRUE(c->ActiveInHierarchy()) << "as it was when destroyed";
    // Made under a destroyed object, it is destroyed from the start and takes over the frozen
    // state of "b", which was active.
    GameObject* orphan = GameObject::Create("orphan", b->GetTransform());
    EXPECT_TRUE(orphan->IsDestroyed());
    EXPECT_TRUE(orphan->ActiveInHierarchy());
}

TEST_F(ObjectModelTest, GetComponentSeesAddedAndDestroyedComponentsAtOnce) {
    GameObject* o = GameObject::Create("o");
    EXPECT_EQ(o->GetComponent<Spawner>(), nullptr);
    // The lookup before this one found nothing. That answer must not be remembered once a
    // component of the type has been added.
    auto* spawner = o->AddComponent<Spawner>();
    EXPECT_EQ(o->GetComponent<Spawner>(), spawner);
    auto* first = o->AddComponent<Recorder>("first");
    auto* second = o->AddComponent<Recorder>("second");
    EXPECT_EQ(o->GetComponent<Recorder>(), first);
    // Of two components of one type, the one added first is found. Once it is destroyed, the
    // lookup moves on to the second without waiting for the sweep, and the sweep must leave that
    // answer as it is.
    Destroy(first);
    EXPECT_EQ(o->GetComponent<Recorder>(), second);
    Application::StepFrame();
    EXPECT_EQ(o->GetComponent<Recorder>(), second);
    EXPECT_EQ(o->GetComponent<Transform>(), o->GetTransform());
    Destroy(o);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o->GetComponent<Spawner>(), nullptr);
}

}  // namespace
