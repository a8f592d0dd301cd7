#include "engine/core/ActionEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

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
    Event<int>* source = nullptr;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { StaticResets::ResetAll(); }
    void TearDown() override { StaticResets::ResetAll(); }
    Listener* Make() { return GameObject::Create("l")->AddComponent<Listener>(); }
};

TEST_F(EventTest, SubscribersAreIdentifiedByOwnerAndMethod) {
    Event<int> event;
    Listener* a = Make();
    event.Subscribe(a, &Listener::OnRaised);
    event.Subscribe(a, &Listener::OnRaised);
    event.Invoke(3);
    EXPECT_EQ(a->calls, 1);
    event.Unsubscribe(a, &Listener::OnRaised);
    event.Unsubscribe(a, &Listener::OnRaised);
    event.Invoke(4);
    EXPECT_EQ(a->calls, 1);
}

TEST_F(EventTest, DestroyedSubscriberIsNeverCalled) {
    Event<int> event;
    Listener* a = Make();
    event.Subscribe(a, &Listener::OnRaised);
    Destroy(a->GetGameObject());
    event.Invoke(1);  // memory is still there until the sweep; the call must not be
    EXPECT_EQ(a->calls, 0);
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, RaiseWalksTheSubscribersOfItsStart) {
    Event<int> event;
    Listener* a = Make();
    Listener* b = Make();
    a->source = &event;
    a->unsubscribeSelf = true;
    a->other = b;  // b was subscribed when the raise began: still called
    event.Subscribe(a, &Listener::OnRaised);
    event.Subscribe(b, &Listener::OnRaised);
    int lateCalls = 0;
    event.Subscribe([&](int) { event.Subscribe([&](int) { ++lateCalls; }); });
    event.Invoke(7);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(lateCalls, 0);
    event.Invoke(8);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
}

TEST_F(EventTest, ActionEventKeepsBoundCallsApartFromListeners) {
    ActionEvent<> click;
    Listener* target = Make();
    int bound = 0, added = 0;
    click.AddPersistentCall([&] { ++bound; }, target);
    click.AddListener([&] { ++added; });
    click.RemoveAllListeners();
    click.Invoke();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(added, 0);
    Destroy(target->GetGameObject());
    click.Invoke();
    EXPECT_EQ(bound, 1);
}

int g_functionCalls = 0;
void CountCall(int) { ++g_functionCalls; }

TEST_F(EventTest, ARaiseCallsThoseUnsubscribedDuringItAmongMany) {
    Event<int> event;
    std::vector<Listener*> listeners;
    for (int i = 0; i < 8; ++i) listeners.push_back(Make());
    event.Subscribe([&](int) {
        for (Listener* l : listeners) event.Unsubscribe(l, &Listener::OnRaised);
    });
    for (Listener* l : listeners) event.Subscribe(l, &Listener::OnRaised);
    g_functionCalls = 0;
    event.Subscribe(&CountCall);
    event.Subscribe(&CountCall);
    Listener* owner = Make();
    int ownedCalls = 0;
    int token = event.Subscribe([&](int) { ++ownedCalls; }, owner);
    Destroy(owner->GetGameObject());

    event.Invoke(1);
    for (Listener* l : listeners) EXPECT_EQ(l->calls, 1);
    EXPECT_EQ(g_functionCalls, 1);
    EXPECT_EQ(ownedCalls, 0);
    event.Unsubscribe(token);
    EXPECT_EQ(event.Count(), 2u);  // the unsubscribing lambda and the function

    event.Subscribe(listeners[3], &Listener::OnRaised);
    event.Unsubscribe(&CountCall);
    event.Invoke(2);
    EXPECT_EQ(listeners[3]->calls, 2);
    EXPECT_EQ(listeners[4]->calls, 1);
    EXPECT_EQ(g_functionCalls, 1);
}

}  // namespace
