/*
 * Pins down who may raise an event and who gets called when it is raised. The compile-time checks
 * show that code outside an event's owner cannot invoke it, for plain events and for those of
 * widgets, scenes and detectors. The run-time tests subscribe methods, lambdas and plain
 * functions, raise through Source, and count calls while subscribers are removed, added or
 * destroyed. Together they fix the rule that a raise works on the subscribers present at its
 * start, except those whose owner has been destroyed.
 */
#include "engine/core/ActionEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/display/ScreenCapture.h"
#include "engine/planes/PlaneDetector.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tracking/ImageTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/CanRaise.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::CanRaise;

namespace {

// Listener needs the name for its event pointer before Source is defined.
class Source;

// Records its calls and can, from inside a call, unsubscribe itself or another listener. The
// source pointer must be set before either option is used, since OnRaised then goes through it.
class Listener : public Component {
public:
    void OnRaised(int value) {
        ++calls;
        last = value;
        if (unsubscribeSelf) source->Unsubscribe(this, &Listener::OnRaised);
        if (other != nullptr) source->Unsubscribe(other, &Listener::OnRaised);
    }
    int calls = 0;
    int last = 0;
    bool unsubscribeSelf = false;
    Listener* other = nullptr;
    Event<Source, int>* source = nullptr;
};

// Owns the events under test: only it can raise them.
class Source {
public:
    Event<Source, int> event;
    ActionEvent<Source> click;
    void Raise(int value) { event.Invoke(value); }
    void Click() { click.Invoke(); }
};

// The detector sees a raising side that is public, so the checks below are not vacuous.
struct PublicRaise {
    void Invoke(int) {}
};
static_assert(CanRaise<PublicRaise, int>);

// Only an event's owner raises it: events and widget events alike.
static_assert(!CanRaise<Event<Source, int>, int>);
static_assert(!CanRaise<ActionEvent<Source>>);
static_assert(!CanRaise<ActionEvent<Button>>);
static_assert(!CanRaise<ActionEvent<Toggle, bool>, bool>);
static_assert(!CanRaise<ActionEvent<Slider, float>, float>);
static_assert(!CanRaise<ActionEvent<InputField, const std::string&>, const std::string&>);
static_assert(!CanRaise<ActionEvent<ScrollRect, Vector2>, Vector2>);
static_assert(!CanRaise<ActionEvent<ScrollSnap, int>, int>);
static_assert(!CanRaise<decltype(EventTriggerEntry::callback), BaseEventData&>);
static_assert(!CanRaise<decltype(SceneManager::sceneLoaded), Scene*, LoadSceneMode>);
static_assert(!CanRaise<decltype(SceneManager::sceneUnloaded), const std::string&>);
// Accessors return references, which are stripped so that the check applies to the event type
// itself. Where an instance is needed, declval names one without creating it, as nothing here is
// evaluated.
static_assert(!CanRaise<std::remove_reference_t<decltype(ScreenCapture::Failed())>, int, const std::string&>);
static_assert(!CanRaise<std::remove_reference_t<decltype(std::declval<ImageTarget&>().OnTargetFound())>>);
static_assert(!CanRaise<std::remove_reference_t<decltype(std::declval<PlaneDetector&>().PlanesChanged())>,
                        const PlanesChangedArgs&>);

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { StaticResets::ResetAll(); }
    void TearDown() override { StaticResets::ResetAll(); }
    // Each listener gets a game object of its own, so destroying one leaves the others alive.
    Listener* Make() { return GameObject::Create("l")->AddComponent<Listener>(); }
    Source source;
};

TEST_F(EventTest, SubscribersAreIdentifiedByOwnerAndMethod) {
    Listener* a = Make();
    source.event.Subscribe(a, &Listener::OnRaised);
    // The same owner and method again is no second subscription, so one raise gives one call.
    // Unsubscribing twice is harmless as well.
    source.event.Subscribe(a, &Listener::OnRaised);
    source.Raise(3);
    EXPECT_EQ(a->calls, 1);
    source.event.Unsubscribe(a, &Listener::OnRaised);
    source.event.Unsubscribe(a, &Listener::OnRaised);
    source.Raise(4);
    EXPECT_EQ(a->calls, 1);
}

TEST_F(EventTest, DestroyedSubscriberIsNeverCalled) {
    Listener* a = Make();
    source.event.Subscribe(a, &Listener::OnRaised);
    Destroy(a->GetGameObject());
    source.Raise(1);  // memory is still there until the sweep; the call must not be
    EXPECT_EQ(a->calls, 0);
    // The dead entry has also been removed from the list, not just skipped.
    EXPECT_EQ(source.event.Count(), 0u);
}

// A lambda is tied to its owner like a method: once the owner is destroyed it is never
// called and is dropped, from an event and from a widget's listeners alike.
TEST_F(EventTest, ALambdaWhoseOwnerIsDestroyedIsDroppedUncalled) {
    GameObject* owner = GameObject::Create("owner");
    GameObject* kept = GameObject::Create("kept");
    int ownedCalls = 0, keptCalls = 0;
    source.event.Subscribe(owner, [&](int) { ++ownedCalls; });
    source.event.Subscribe(kept, [&](int) { ++keptCalls; });
    Button* button = GameObject::Create("button")->AddComponent<Button>();
    button->OnClick().AddListener(owner, [&] { ++ownedCalls; });
    button->OnClick().AddListener(kept, [&] { ++keptCalls; });
    source.Raise(1);
    ASSERT_TRUE(button->Press());
    // One call came from the event and one from the button. After the owner is destroyed, only the
    // kept counter moves on, from 2 to 4.
    EXPECT_EQ(ownedCalls, 2);
    EXPECT_EQ(keptCalls, 2);

    Destroy(owner);
    source.Raise(2);
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(ownedCalls, 2);
    EXPECT_EQ(keptCalls, 4);
    EXPECT_EQ(source.event.Count(), 1u);
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);

    // An owner that is gone already subscribes nothing.
    EXPECT_EQ(source.event.Subscribe(owner, [&](int) { ++ownedCalls; }), 0);
    EXPECT_EQ(button->OnClick().AddListener(owner, [&] { ++ownedCalls; }), 0);
    EXPECT_EQ(source.event.Count(), 1u);
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
}

TEST_F(EventTest, RaiseWalksTheSubscribersOfItsStart) {
    Listener* a = Make();
    Listener* b = Make();
    a->source = &source.event;
    a->unsubscribeSelf = true;
    a->other = b;  // b was subscribed when the raise began: still called
    source.event.Subscribe(a, &Listener::OnRaised);
    source.event.Subscribe(b, &Listener::OnRaised);
    int lateCalls = 0;
    // Adds another subscriber during the raise, which must not run within that same raise. The
    // second raise would reach it, so lateCalls is checked before that.
    source.event.Subscribe(b, [&](int) { source.event.Subscribe(b, [&](int) { ++lateCalls; }); });
    source.Raise(7);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(lateCalls, 0);
    // Both methods were unsubscribed during the first raise, so this one no longer calls them.
    source.Raise(8);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
}

TEST_F(EventTest, ActionEventKeepsBoundCallsApartFromListeners) {
    Listener* target = Make();
    int bound = 0, added = 0;
    source.click.AddPersistentCall([&] { ++bound; }, target);
    source.click.AddListener(target, [&] { ++added; });
    // Removes what AddListener added but leaves persistent calls in place, so the click counts for
    // bound alone. A persistent call ends with its target instead, as the destruction below shows.
    source.click.RemoveAllListeners();
    source.Click();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(added, 0);
    Destroy(target->GetGameObject());
    source.Click();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(source.click.PersistentCallCount(), 0u);
}

// A plain function cannot capture a local counter, so it counts in a global that the test sets to
// zero first.
int g_functionCalls = 0;
void CountCall(int) { ++g_functionCalls; }

TEST_F(EventTest, ARaiseCallsThoseUnsubscribedDuringItAmongMany) {
    std::vector<Listener*> listeners;
    for (int i = 0; i < 8; ++i) listeners.push_back(Make());
    Listener* unsubscriber = Make();
    // Subscribed before the eight listeners and so called ahead of them: they are all unsubscribed
    // by the time their turn comes, yet this raise still reaches them.
    source.event.Subscribe(unsubscriber, [&](int) {
        for (Listener* l : listeners) source.event.Unsubscribe(l, &Listener::OnRaised);
    });
    for (Listener* l : listeners) source.event.Subscribe(l, &Listener::OnRaised);
    g_functionCalls = 0;
    source.event.Subscribe(&CountCall);
    // A repeated plain function is also a single subscription, hence one call per raise.
    source.event.Subscribe(&CountCall);
    Listener* owner = Make();
    int ownedCalls = 0;
    int token = source.event.Subscribe(owner, [&](int) { ++ownedCalls; });
    // A lambda has no method to be identified by, so it is removed by the token that Subscribe
    // returned.
    source.event.Unsubscribe(token);

    source.Raise(1);
    for (Listener* l : listeners) EXPECT_EQ(l->calls, 1);
    EXPECT_EQ(g_functionCalls, 1);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(source.event.Count(), 2u);  // the unsubscribing lambda and the function

    // Only this listener is subscribed again. The first lambda removes it once more during the
    // second raise, but it is still called and reaches 2, while its neighbour stays at 1.
    source.event.Subscribe(listeners[3], &Listener::OnRaised);
    source.event.Unsubscribe(&CountCall);
    source.Raise(2);
    EXPECT_EQ(listeners[3]->calls, 2);
    EXPECT_EQ(listeners[4]->calls, 1);
    EXPECT_EQ(g_functionCalls, 1);
}

}  // namespace
