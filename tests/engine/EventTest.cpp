#include "engine/core/ActionEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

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
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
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

}  // namespace
