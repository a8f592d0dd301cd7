/*
 * Builds objects from JSON templates and checks that the app's registered component types receive
 * their fields: numbers, vectors, references to child objects and named assets. The fixture's boot
 * has to come first, since it registers the types. No frame is stepped in the tests, so the checks
 * see the state instantiation itself leaves.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/AudioManager.h"
#include "core/LookToTarget.h"
#include "core/RotateObject.h"
#include "core/ShieldShaderGlow.h"
#include "core/TerrainRand.h"
#include "core/flickering.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/TemplateAsset.h"

using namespace engine;

namespace {

// The app's registration, as booted, wires the core's behaviours from templates.
class CoreTypesTest : public CoreBehaviourFixture {
protected:
    // Gives null when the text does not become an asset, so callers assert on the root before
    // using it.
    static GameObject* Build(const std::string& json) {
        auto asset = TemplateAsset::FromText(json, "test.template.json", "test");
        return asset ? Instantiate(asset) : nullptr;
    }
};

TEST_F(CoreTypesTest, TheAudioManagerIsWiredFromATemplate) {
    // A value starting with "@" names an object in the template, here children listed after the
    // component that refers to them. The sound is given by its plain asset name instead.
    GameObject* root = Build(R"({"name": "AudioManager",
        "components": [{"type": "AudioManager", "m_bgAudioSource": "@Music",
                        "m_voiceOverAudioSource": "@VoiceOver", "m_refGenericButtonClickSound": "button-click"}],
        "children": [{"name": "Music", "components": [{"type": "AudioSource"}]},
                     {"name": "VoiceOver", "components": [{"type": "AudioSource"}]}]})");
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<Zentor::AudioManager>();
    ASSERT_NE(manager, nullptr);
    // The static instance is already set although no frame has run.
    EXPECT_EQ(Zentor::AudioManager::Instance.Get(), manager);
    ASSERT_NE(manager->m_bgAudioSource.Get(), nullptr);
    EXPECT_EQ(manager->m_bgAudioSource.Get()->GetGameObject()->Name(), "Music");
    EXPECT_EQ(manager->m_voiceOverAudioSource.Get()->GetGameObject()->Name(), "VoiceOver");
    ASSERT_NE(manager->m_refGenericButtonClickSound, nullptr);
    EXPECT_EQ(manager->m_refGenericButtonClickSound->Name(), "button-click");
}

TEST_F(CoreTypesTest, SmallBehavioursReadTheirSceneFields) {
    // Several types stand here without an expectation of their own; they are only built along with
    // the rest. The null camera shows that a reference may be given as empty.
    GameObject* root = Build(R"({"name": "Props", "components": [
        {"type": "RotateObject", "rotFactor": 2.5},
        {"type": "ScaleObject", "scaleFactor": 0.5},
        {"type": "flickering", "minWaitTime": 0.1, "maxWaitTime": 0.4},
        {"type": "LookToTarget", "target": "@Target", "upVector": [0, 0, 1]},
        {"type": "LookAtCamera", "m_refCameraToLookAt": null},
        {"type": "ShieldShaderGlow", "MinGlowVal": 0.2, "MaxGlowVal": 0.9, "Speed": 0.5},
        {"type": "AnimatorUtility", "m_parameterName": "Blend"},
        {"type": "TestCompression"},
        {"type": "TerrainRand", "count": 12, "randomRotationY": 45},
        {"type": "AnalyticsIdBinder"},
        {"type": "DinoAppBrain"}],
        "children": [{"name": "Target"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<RotateObject>()->rotFactor, 2.5f);
    EXPECT_FLOAT_EQ(root->GetComponent<flickering>()->maxWaitTime, 0.4f);
    EXPECT_EQ(root->GetComponent<LookToTarget>()->target.Get()->GetGameObject()->Name(), "Target");
    // The JSON array fills x, y and z in that order.
    EXPECT_EQ(root->GetComponent<LookToTarget>()->upVector, Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(root->GetComponent<ShieldShaderGlow>()->MaxGlowVal, 0.9f);
    EXPECT_EQ(root->GetComponent<TerrainRand>()->count, 12);
    EXPECT_FLOAT_EQ(root->GetComponent<TerrainRand>()->randomRotationY, 45.0f);
}

}  // namespace
