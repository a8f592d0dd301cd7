/*
 * Exercises small visual components one by one: turning and scaling by touch, a glowing material,
 * two ways of facing a target, a flickering light and an animator parameter. Each test builds its
 * objects in code, sets the component's public fields and steps frames, then reads the transform,
 * material, light or call recording. Results depend on the fixture's frame length of a thirtieth
 * of a second, so frame counts in the tests stand for times.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/AnimatorUtility.h"
#include "core/LookAtCamera.h"
#include "core/LookToTarget.h"
#include "core/RotateObject.h"
#include "core/ScaleObject.h"
#include "core/ShieldShaderGlow.h"
#include "core/flickering.h"
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

using namespace engine;

namespace {

class SmallBehavioursTest : public CoreBehaviourFixture {
protected:
    // Fingers go down in one frame and move by `deltas` in the next.
    void TouchAndMove(const std::vector<Vector2>& fingers, const std::vector<Vector2>& deltas) {
        for (size_t i = 0; i < fingers.size(); ++i) Input::Press(static_cast<int>(i), fingers[i]);
        StepFrames(1);
        // Moves are measured from the pressed position, and deltas is indexed by finger, so it
        // needs an entry for each one.
        for (size_t i = 0; i < fingers.size(); ++i) Input::Move(static_cast<int>(i), fingers[i] + deltas[i]);
        StepFrames(1);
    }

    // Brings an angle from the 0 to 360 range to a signed one, so that a small turn to the other
    // side compares well: 358.5 becomes -1.5.
    static float Yaw(const Transform* t) {
        float y = t->LocalEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(SmallBehavioursTest, RotateObjectTurnsOnlyForTwoCloseFingersMovingTogether) {
    struct Case {
        const char* what;
        std::vector<Vector2> fingers;
        std::vector<Vector2> deltas;
        float dpi;
        float yaw;
    };
    // The yaws fit a tenth of a degree for each pixel of mean sideways movement, with the sign
    // reversed: moves of 10 and 20 average 15 and give -1.5, and the 5 pixels upwards in the
    // second row add nothing. Closeness depends on density: 300 pixels at 264 dpi are about 1.14
    // inches and too far, while 400 at 528 are about 0.76 and still turn the object.
    const std::vector<Case> cases = {
        {"two close fingers to the right", {{100, 100}, {300, 100}}, {{10, 0}, {20, 0}}, 264, -1.5f},
        {"to the left", {{100, 100}, {300, 100}}, {{-10, 0}, {-10, 5}}, 264, 1.0f},
        {"one finger", {{100, 100}}, {{10, 0}}, 264, 0},
        {"three fingers", {{100, 100}, {150, 100}, {200, 100}}, {{10, 0}, {10, 0}, {10, 0}}, 264, 0},
        {"fingers far apart", {{100, 100}, {400, 100}}, {{10, 0}, {10, 0}}, 264, 0},
        {"far in pixels, close on a dense screen", {{100, 100}, {500, 100}}, {{10, 0}, {10, 0}}, 528, -1.0f},
        {"opposite directions", {{100, 100}, {300, 100}}, {{10, 0}, {-10, 0}}, 264, 0},
        {"unknown density counts plain pixels", {{100, 100}, {350, 100}}, {{10, 0}, {10, 0}}, 0, -1.0f},
    };
    for (const Case& c : cases) {
        Boot();
        HeadlessScreen::Device().SetDpi(c.dpi);
        GameObject* object = GameObject::Create("Turntable");
        object->AddComponent<RotateObject>();
        TouchAndMove(c.fingers, c.deltas);
        EXPECT_NEAR(Yaw(object->GetTransform()), c.yaw, 1e-3f) << c.what;
        StepFrames(1);  // fingers held still turn nothing more
        EXPECT_NEAR(Yaw(object->GetTransform()), c.yaw, 1e-3f) << c.what;
        Destroy(object);
    }
}

TEST_F(SmallBehavioursTest, ScaleObjectPinchesUniformlyAndNeverBelowATenth) {
    GameObject* object = GameObject::Create("Pinched");
    ScaleObject* scale = object->AddComponent<ScaleObject>();

    Input::Press(0, {100, 100});
    Input::Press(1, {200, 100});
    StepFrames(1);  // the second finger has just begun: the distance is taken, nothing scales
    EXPECT_FLOAT_EQ(scale->prevDistance, 100);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3::One());

    // The distance grows from 100 to 120 and the scale follows to 1.2. The next frame has no
    // movement and must leave it there, so a held pinch does not go on scaling.
    Input::Move(1, {220, 100});
    StepFrames(1);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.2f, 1.2f, 1.2f));
    StepFrames(1);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.2f, 1.2f, 1.2f));

    // Starting from uneven axes shows that one value is written to all three. The distance drops
    // from 120 to 10, which would shrink the object too far, so the lower bound of 0.1 takes over.
    object->GetTransform()->SetLocalScale({0.5f, 2, 3});
    Input::Move(1, {110, 100});
    StepFrames(1);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(0.1f, 0.1f, 0.1f));
}

TEST_F(SmallBehavioursTest, GlowSwingsBetweenMinimumAndMaximumOnItsOwnMaterial) {
    auto asset = std::make_shared<Material>("Shield");
    GameObject* shield = GameObject::Create("Shield");
    shield->AddComponent<MeshRenderer>()->SetSharedMaterial(asset);
    ShieldShaderGlow* glow = shield->AddComponent<ShieldShaderGlow>();
    glow->MinGlowVal = 0.2f;
    glow->MaxGlowVal = 1.0f;
    glow->Speed = 0.5f;

    std::vector<float> values;
    // At a speed of 0.5 one swing takes 2 s, or 60 frames. Index 30 is therefore halfway between
    // 0.2 and 1.0, at 0.6, and index 120 is back at the minimum.
    for (int frame = 0; frame < 121; ++frame) {
        StepFrames(1);
        values.push_back(glow->m_matToGlow->GetFloat("_Strength"));
    }
    const size_t peak = static_cast<size_t>(std::max_element(values.begin(), values.end()) - values.begin());
    // The first frame only starts it; from then it climbs for 2 s and falls for 2 s.
    EXPECT_NEAR(static_cast<double>(peak), 60, 1);
    EXPECT_NEAR(values[peak], 1.0f, 0.03f);
    EXPECT_NEAR(values[30], 0.6f, 0.03f);
    EXPECT_NEAR(values.back(), 0.2f, 0.03f);
    EXPECT_EQ(values.back(), glow->m_fShaderVal);
    // The shared asset must stay untouched, or each object using it would glow along.
    EXPECT_EQ(asset->GetFloat("_Strength"), 0.0f);
}

TEST_F(SmallBehavioursTest, LookAtCameraTurnsItsBackToTheCameraWithoutRoll) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({3, 4, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();

    GameObject* label = GameObject::Create("Label");
    label->GetTransform()->SetPosition({1, 0, 2});
    // The label starts with a roll of 30 degrees, so the test can see both that nothing happens
    // without a camera and that the roll is removed afterwards.
    label->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    Mintaloom::LookAtCamera* look = label->AddComponent<Mintaloom::LookAtCamera>();

    StepFrames(1);  // no camera yet: untouched
    EXPECT_NEAR(label->GetTransform()->LocalEulerAngles().z, 30, 1e-3f);

    look->StartLookAt(camera);
    StepFrames(1);
    const Vector3 toCamera = (Vector3(3, 4, -10) - Vector3(1, 0, 2)).Normalized();
    EXPECT_EQ(-label->GetTransform()->Forward(), toCamera);
    const float roll = label->GetTransform()->LocalEulerAngles().z;
    // A roll of nearly zero may come back as 359.9999. Adding 1 before the modulo moves both sides
    // of the wrap close to 1, so either form passes.
    EXPECT_NEAR(std::fmod(roll + 1.0f, 360.0f), 1.0f, 1e-3f);
}

TEST_F(SmallBehavioursTest, LookToTargetTurnsAwayAboutTheVerticalOnly) {
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({3, 5, 0});
    GameObject* object = GameObject::Create("Looker");
    LookToTarget* look = object->AddComponent<LookToTarget>();
    StepFrames(1);  // no target: nothing happens
    EXPECT_EQ(object->GetTransform()->Forward(), Vector3::Forward());

    look->target = Ref<Transform>(target->GetTransform());
    StepFrames(1);
    // The direction runs from the target to the object with the height dropped: (0,0,0) minus
    // (3,5,0) gives (-3,-5,0), then (-3,0,0), and the object faces along its unit vector.
    EXPECT_EQ(look->camDirection, Vector3(-3, 0, 0));
    EXPECT_EQ(object->GetTransform()->Forward(), Vector3(-1, 0, 0));
}

TEST_F(SmallBehavioursTest, FlickeringTogglesTheLightAfterEachWait) {
    GameObject* lamp = GameObject::Create("Lamp");
    Light* light = lamp->AddComponent<Light>();
    flickering* flicker = lamp->AddComponent<flickering>();
    // Equal bounds take the chance out of the wait and fix it at 15 frames. The checks at frames
    // 10, 20 and 35 lie some five frames away from the switches near 15 and 30, so a frame more or
    // less does not matter.
    flicker->minWaitTime = 0.5f;
    flicker->maxWaitTime = 0.5f;

    StepFrames(10);
    EXPECT_TRUE(light->Enabled());
    StepFrames(10);
    EXPECT_FALSE(light->Enabled());
    StepFrames(15);
    EXPECT_TRUE(light->Enabled());
}

TEST_F(SmallBehavioursTest, AnimatorUtilitySetsItsFloatParameter) {
    GameObject* object = GameObject::Create("Slider target");
    Animator* animator = object->AddComponent<Animator>();
    AnimatorUtility* utility = object->AddComponent<AnimatorUtility>();
    utility->SetFloat(0.25f);  // no animator set: nothing to do
    utility->m_animator = Ref<Animator>(animator);
    utility->m_parameterName = "Blend";
    utility->SetFloat(0.75f);
    // Only one recorded call shows that the first SetFloat did not find the Animator on the same
    // object by itself; the reference has to be set.
    ASSERT_EQ(animator->Recording().size(), 1u);
    EXPECT_EQ(animator->Recording()[0].kind, Animator::Call::Kind::SetFloat);
    EXPECT_EQ(animator->Recording()[0].name, "Blend");
    EXPECT_FLOAT_EQ(animator->Recording()[0].value, 0.75f);
}

}  // namespace
