/*
 * Runs the two animation players on hand-stepped time. Animation plays named clips directly, with
 * queueing and cross-fades, and Animator walks the states of a controller by parameters, triggers
 * and exit times. Nothing moves by itself: a case sets something up, calls Frames, and reads the
 * result after a known number of 0.1 s steps. The loading cases feed clips and controllers from
 * JSON, and broken resources must give null and an error text. World and clock are reached through
 * static calls, so the fixture resets them around each case.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/scene/LoadContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override { StaticResets::ResetAll(); }
    void TearDown() override { StaticResets::ResetAll(); }

    // Plays whole frames in a fixed order: time, starts, updates, animation, destroy sweep.
    // Animation reads the delta that AdvanceFrame has just set, and it runs after the updates, so
    // what an update changes can take effect in the same frame. At the default step ten frames
    // make one second.
    static void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) {
            Time::AdvanceFrame(dt);
            World::RunStarts();
            World::RunUpdates();
            AnimationSystem::Advance(Time::DeltaTime());
            World::DestroySweep();
        }
    }

    // Covers the ways a clip can end: idle and walk loop, roar stops after 1 s, and eating holds
    // its last frame after 0.5 s.
    static Animation* MakeModel() {
        auto* animation = GameObject::Create("Model")->AddComponent<Animation>();
        animation->AddClip("idle", 2.0f, WrapMode::Loop);
        animation->AddClip("roar", 1.0f, WrapMode::Once);
        animation->AddClip("walk", 1.0f, WrapMode::Loop);
        animation->AddClip("eating", 0.5f, WrapMode::ClampForever);
        return animation;
    }
};

TEST_F(AnimationTest, NonLoopingClipStopsAtItsEndAndLoopsPlayOn) {
    Animation* animation = MakeModel();
    ASSERT_TRUE(animation->Play("roar"));
    // Roar lasts 1 s: at 0.9 it still plays, and the tenth frame ends it and puts its time back to
    // 0.
    Frames(9);
    EXPECT_TRUE(animation->IsPlaying("roar"));
    EXPECT_NEAR(animation->GetState("roar")->NormalizedTime(), 0.9f, 1e-5f);
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying("roar"));
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->GetState("roar")->Time(), 0);

    animation->Play("eating");
    Frames(20);
    EXPECT_TRUE(animation->IsPlaying("eating"));  // clamp forever holds its last frame
    animation->Play("idle");
    EXPECT_FALSE(animation->IsPlaying("eating"));
    Frames(50);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    // A clip that is not there makes Play return false and leaves the current one running.
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_EQ(animation->GetClip("missing"), nullptr);
    EXPECT_TRUE(animation->IsPlaying("idle"));
}

TEST_F(AnimationTest, PlayDoesNotRewindAPlayingState) {
    Animation* animation = MakeModel();
    animation->Play("idle");
    Frames(5);
    animation->Play("idle");
    EXPECT_NEAR(animation->GetState("idle")->Time(), 0.5f, 1e-5f);
    // Play on a running clip lets it go on from 0.5 s, while a queued play with PlayNow starts it
    // over.
    animation->PlayQueued("idle", Animation::QueueMode::PlayNow);
    EXPECT_FLOAT_EQ(animation->GetState("idle")->Time(), 0);
}

TEST_F(AnimationTest, QueuedClipStartsWhenTheCurrentOneEnds) {
    Animation* animation = MakeModel();
    animation->Play("roar");
    AnimationState* walk = animation->PlayQueued("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FALSE(animation->IsPlaying("walk"));
    Frames(9);
    EXPECT_FALSE(animation->IsPlaying("walk"));
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying("roar"));
    EXPECT_TRUE(animation->IsPlaying("walk"));
    // Walk begins in the very frame that ends roar, without a share of that frame's time.
    EXPECT_FLOAT_EQ(walk->Time(), 0);

    // A looping clip never ends, so what is queued behind it waits.
    animation->CrossFadeQueued("roar", 0.1f);
    Frames(30);
    EXPECT_FALSE(animation->IsPlaying("roar"));
    // Nothing playing: a queued clip starts at once.
    animation->Stop();
    animation->PlayQueued("roar");
    EXPECT_TRUE(animation->IsPlaying("roar"));
}

TEST_F(AnimationTest, CrossFadeBlendsOverTheFadeThenDropsTheOldState) {
    Animation* animation = MakeModel();
    animation->Play("idle");
    animation->CrossFade("walk");  // the default fade, 0.3 s
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_TRUE(animation->IsPlaying("walk"));
    // Two of three fade frames give walk about 0.67 of the weight; the third completes the fade
    // and idle stops.
    Frames(2);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_GT(animation->GetState("walk")->Weight(), 0.5f);
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(animation->GetState("walk")->Weight(), 1);

    // PlayNow skips the queue, so walk is faded out over a single 0.1 s frame. The history still
    // names the call that was made, CrossFadeQueued.
    animation->CrossFadeQueued("roar", 0.1f, Animation::QueueMode::PlayNow);
    EXPECT_TRUE(animation->IsPlaying("roar"));
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying("walk"));
    ASSERT_FALSE(animation->History().empty());
    EXPECT_EQ(animation->History().back().kind, Animation::PlayRecord::Kind::CrossFadeQueued);
    EXPECT_FLOAT_EQ(animation->History().back().fade, 0.1f);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAndWrapModeFallsBackToTheComponent) {
    auto* object = GameObject::Create("Model");
    // The object sleeps while it is set up, so that waking it is what starts the default clip. The
    // clip is given no wrap mode of its own, and it lasts 2 s, so it could not still be playing
    // after 3 s without the component's Loop.
    object->SetActive(false);
    auto* animation = object->AddComponent<Animation>();
    animation->SetDefaultClip(AnimationClip::Create("idle", 2.0f));
    animation->SetWrapMode(WrapMode::Loop);
    EXPECT_NE(animation->GetClip("idle"), nullptr);
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    Frames(30);
    EXPECT_TRUE(animation->IsPlaying("idle"));  // loops through the component's mode
    EXPECT_FLOAT_EQ(animation->DefaultClip()->Length(), 2.0f);
}

// Receives clip events by a registered, bindable method.
class StepCounter : public Component {
public:
    void OnStep() { ++steps; }
    int steps = 0;
};

TEST_F(AnimationTest, ClipEventsCallRegisteredMethodsOncePerPass) {
    // The clip names its function as text, so the method must be registered under "OnStep" before
    // the event fires. The counter sits on the same object as the animation.
    TypeRegistry::Instance().Add<StepCounter>("AnimationTestStepCounter").Method("OnStep", &StepCounter::OnStep);
    std::string error;
    auto clip = AnimationClip::FromResource(
        "Anim/walk", R"({"length": 1, "wrapMode": "loop", "events": [{"time": 0.5, "function": "OnStep"}]})", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "walk");
    auto* object = GameObject::Create("Model");
    auto* counter = object->AddComponent<StepCounter>();
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(clip);
    animation->Play("walk");
    // 0.4 s is short of the event at 0.5, and the fifth frame reaches it.
    Frames(4);
    EXPECT_EQ(counter->steps, 0);
    Frames(1);
    EXPECT_EQ(counter->steps, 1);
    Frames(20);  // 2.5 s in: passes at 0.5, 1.5, 2.5
    EXPECT_EQ(counter->steps, 3);
}

TEST_F(AnimationTest, TemplateClipsMayBeInline) {
    RegisterAnimationTypes(TypeRegistry::Instance());
    const TypeInfo* info = TypeRegistry::Instance().Find("Animation");
    ASSERT_NE(info, nullptr);
    auto* animation = GameObject::Create("Model")->AddComponent<Animation>();
    LoadContext context("Models/x.template.json");
    Json clips = Json::parse(R"([{"name": "idle", "length": 2, "wrapMode": "loop"}, {"name": "roar", "length": 1.5}])");
    // The fields are looked up by name in the type registry. Entries given as objects define clips
    // in place; idle brings its own wrap mode, and roar has none.
    ASSERT_TRUE(info->FindField("clips")->read(*animation, clips, context));
    ASSERT_TRUE(info->FindField("wrapMode")->read(*animation, "clampForever", context));
    EXPECT_FALSE(context.HasErrors());
    ASSERT_EQ(animation->ClipCount(), 2u);
    EXPECT_EQ(animation->GetState("idle")->GetWrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(animation->GetClip("roar")->Length(), 1.5f);
    EXPECT_EQ(animation->GetWrapMode(), WrapMode::ClampForever);
    // The refused reads come last, since an error stays in the context: first a clip without a
    // length, then a string that leads to no clip.
    EXPECT_FALSE(info->FindField("clips")->read(*animation, Json::parse(R"([{"name": "walk"}])"), context));
    EXPECT_FALSE(info->FindField("clips")->read(*animation, Json::parse(R"(["Anim/none"])"), context));
    EXPECT_TRUE(context.HasErrors());
    EXPECT_NE(TypeRegistry::Instance().Find("Animator")->FindField("controller"), nullptr);
}

TEST_F(AnimationTest, ClipResourceRejectsBrokenData) {
    // In turn: no length, an unknown wrap mode, an event at 2 s in a 1 s clip, and an event with
    // no function.
    const char* bad[] = {
        R"({"wrapMode": "loop"})",
        R"({"length": 1, "wrapMode": "sometimes"})",
        R"({"length": 1, "events": [{"time": 2, "function": "Late"}]})",
        R"({"length": 1, "events": [{"time": 0.5}]})",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_EQ(AnimationClip::FromResource("Anim/x", text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// States "default" (looping) and "tapped"; the trigger leads from any state to "tapped",
// which returns to "default" at its end; "sad" is entered while the bool "cry" holds.
const char* const kController = R"({
  "parameters": [ { "name": "tapped", "type": "trigger" }, { "name": "cry", "type": "bool" },
                  { "name": "mood", "type": "float", "default": 0.5 }, { "name": "level", "type": "int" } ],
  "layers": [ {
    "name": "Base Layer", "defaultState": "default",
    "states": [ { "name": "default", "length": 1, "loop": true },
                { "name": "tapped", "length": 0.5, "speed": 2 },
                { "name": "sad", "length": 2 },
                { "name": "high", "length": 1 } ],
    "transitions": [
      { "from": "any", "to": "tapped", "conditions": [ { "parameter": "tapped", "mode": "if" } ] },
      { "from": "tapped", "to": "default", "hasExitTime": true, "exitTime": 1 },
      { "from": "default", "to": "sad", "conditions": [ { "parameter": "cry", "mode": "if" },
                                                       { "parameter": "mood", "mode": "less", "threshold": 0.3 } ] },
      { "from": "default", "to": "high", "conditions": [ { "parameter": "level", "mode": "equals", "threshold": 3 } ] }
    ] } ]
})";

// Uses EXPECT because ASSERT needs a function that returns nothing; a failed load is reported here
// and null goes back to the caller.
std::shared_ptr<AnimatorController> LoadController(const char* text = kController) {
    std::string error;
    auto controller = AnimatorController::FromResource("UI/button.controller", text, error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

TEST_F(AnimationTest, AnimatorPlaysItsDefaultStateOnEveryActivation) {
    auto* object = GameObject::Create("Marker");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(LoadController());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("default"));

    // Sad has no transition that leads out while the trigger is unset, so it is still current
    // after three frames.
    animator->Play("sad");
    animator->SetBool("cry", true);
    Frames(3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "sad");
    object->SetActive(false);
    // Waking starts over: the default state at time 0, cry back to false and mood at its default
    // of 0.5.
    object->SetActive(true);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "default");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    EXPECT_FALSE(animator->GetBool("cry"));
    EXPECT_FLOAT_EQ(animator->GetFloat("mood"), 0.5f);
}

TEST_F(AnimationTest, TriggerTakesEffectInTheAnimationStepAndIsConsumed) {
    auto* animator = GameObject::Create("Popup")->AddComponent<Animator>();
    animator->SetController(LoadController());
    Frames(3);
    // Setting the trigger only marks it; the state changes in the next animation step, which also
    // clears the mark.
    animator->SetTrigger("tapped");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "default");
    Frames(1);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("tapped"));
    // A state answers to its bare name and to the one prefixed with its layer.
    EXPECT_TRUE(info.IsName("Base Layer.tapped"));
    EXPECT_FALSE(info.IsName("default"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("tapped"));
    EXPECT_FLOAT_EQ(info.length, 0.25f);  // 0.5 s at speed 2
    EXPECT_FALSE(info.loop);
    EXPECT_FALSE(animator->IsTriggerSet("tapped"));
    // The frame that entered tapped did not advance it. Two more frames give 0.2 s at speed 2, or
    // 0.8 of the clip's 0.5 s; the third gives 1.2 and passes the exit time of 1.
    Frames(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "tapped");
    Frames(1);  // 0.3 s at speed 2 passes the exit time
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "default");
    EXPECT_EQ(animator->LastTrigger(), "tapped");
}

TEST_F(AnimationTest, AnimatorConditionsNeedEveryParameter) {
    auto* animator = GameObject::Create("Face")->AddComponent<Animator>();
    animator->SetController(LoadController());
    animator->SetBool("cry", true);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "default");  // mood 0.5 is not < 0.3
    animator->SetFloat("mood", 0.1f);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "sad");

    // Play forces the state back. Mood is still 0.1, so cry must go off, or the conditions for sad
    // would hold along with those for high.
    animator->Play("default");
    animator->SetBool("cry", false);
    animator->SetInteger("level", 3);
    animator->SetFloat("missing", 1);  // no such parameter: recorded, nothing else
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "high");
    ASSERT_FALSE(animator->Recording().empty());
    // Stepping a frame adds no calls, so the last entry is still the one for the missing
    // parameter.
    EXPECT_EQ(animator->Recording().back().kind, Animator::Call::Kind::SetFloat);
    EXPECT_EQ(animator->Recording().back().name, "missing");
}

TEST_F(AnimationTest, ControllerRejectsBrokenData) {
    // In turn: no layer, a default state that is not listed, a target that is not listed, a
    // transition with neither condition nor exit time, a trigger compared with "greater", and an
    // unknown parameter type.
    const char* bad[] = {
        R"({"layers": []})",
        R"({"layers": [{"states": [{"name": "a"}], "defaultState": "b"}]})",
        R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "nowhere", "hasExitTime": true}]}]})",
        R"({"layers": [{"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b"}]}]})",
        R"({"parameters": [{"name": "t", "type": "trigger"}],
            "layers": [{"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a",
              "conditions": [{"parameter": "t", "mode": "greater"}]}]}]})",
        R"({"parameters": [{"name": "t", "type": "string"}], "layers": [{"states": [{"name": "a"}]}]})",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromResource("x", text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
