/*
 * Checks the name label that stands on a dinosaur model: how it turns in relation to the main
 * camera, and how Initialize fills it. SetUp places the label under a plain object at the origin,
 * and each test then calls Initialize directly, with no model or handler around it.
 */
#include "tests/globe/ExploreFixture.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Text.h"
#include "globe/DinoARModelTextManager.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

class DinoARModelTextManagerTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
        // As on a model: under a plain object at the origin.
        GameObject* holder = GameObject::Create("Stegosaurus_TextMesh");
        GameObject* label = Instantiate("dino-ar-model-text", holder->GetTransform());
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // text without checking it.
        ASSERT_NE(label, nullptr);
        text = label->GetComponent<DinoARModelTextManager>();
        ASSERT_NE(text, nullptr);
    }

    DinoARModelTextManager* text = nullptr;
};

TEST_F(DinoARModelTextManagerTest, TheLabelNamesTheDinosaurAndFacesAwayFromTheCameraThroughTheOrigin) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform()->SetPosition({3, 0, 4});
    StepFrames(1);
    // The look-at part sits at the origin: it looks at (-3, 0, -4).
    Vector3 forward = text->m_refTransformToLookAtCamera.Get()->Forward();
    // (-3, 0, -4) has length 5, which gives (-0.6, 0, -0.8).
    EXPECT_NEAR(forward.x, -0.6f, 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    EXPECT_NEAR(forward.z, -0.8f, 1e-4f);

    // Read beforehand because Initialize shifts the label down by 200 from where it stands.
    const float before = text->m_refTransformToLookAtCamera.Get()->AnchoredPosition().y;
    text->Initialize("Stegosaurus", text->GetTransform(), false);
    EXPECT_EQ(text->l_textMesh.Get()->GetText(), "<size=160>Stegosaurus</size>");
    EXPECT_EQ(text->l_textMesh2.Get()->GetText(), "<size=160>Stegosaurus</size>");
    EXPECT_FLOAT_EQ(text->m_refTransformToLookAtCamera.Get()->AnchoredPosition().y, before - 200);
    EXPECT_EQ(text->m_refTransformScaleToSeeToFadeAlpha.Get(), text->GetTransform());
}

TEST_F(DinoARModelTextManagerTest, AnUnknownKeyLeavesAnEmptyNameAndIsReported) {
    // The size tags stay around the empty name, and a null transform is accepted here.
    text->Initialize("Nosaurus", nullptr, true);
    EXPECT_EQ(text->l_textMesh.Get()->GetText(), "<size=160></size>");
    EXPECT_EQ(text->l_textMesh2.Get()->GetText(), "<size=160></size>");
    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoARModelTextManager/Initialize] : No dinosaur record for : Nosaurus"));
    // Without a camera the label is left as it is.
    StepFrames(1);
}

}  // namespace
