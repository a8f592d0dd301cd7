/*
 * Checks how one DinoARModelHandler builds a dinosaur model under a tracked image target and
 * drives it from then on. The fixture replaces the manager's curves with straight lines, so that
 * expected scales can be worked out by hand. Spawn instantiates the handler under the target and
 * runs Init, whose results can be read at once, while later behaviour needs frames to be stepped,
 * often through StepUntilLoaded. Models made up by a test are registered in memory with AddModel,
 * which has to come before the Spawn that loads them.
 */
#include "tests/globe/ExploreFixture.h"

#include "core/DinoDataHandler.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Material.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "globe/DinoARModelHandler.h"
#include "globe/DinoARModelTextManager.h"
#include "tests/support/MemoryFiles.h"

#include <cmath>
#include <map>
#include <memory>

using namespace engine;
using namespace Zentor::Dino;

namespace {

constexpr float EDGE_SCALE = 0.5f;
constexpr float CENTRE_SCALE = 0.8f;

// Compares component by component with no wrap-around for angles, so 359.9999 and 0 degrees count
// as different.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

// A main camera at the origin looking along +Z, the Explore manager with known curves, and
// an image target's stand-in 2 units in front of the camera.
class DinoARModelHandlerTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
        m_models = std::make_shared<testing_support::MemoryFiles>("test models");
        Resources::AddProvider(m_models);

        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        manager = GameObject::Create("DinoExploreManager")->AddComponent<DinoExploreManager>();
        // Set before any handler is spawned. The loading curve below is the identity, so the
        // pop-in scale is simply the elapsed share times 0.8.
        manager->m_refARScaleCurve = AnimationCurve::Linear(0, EDGE_SCALE, 1, CENTRE_SCALE);
        manager->m_refCurveForLoadingModels = AnimationCurve::Linear(0, 0, 1, 1);
        target = GameObject::Create("dinonorth_2");
        target->GetTransform()->SetPosition({0, 0, 2});
    }

    void TearDown() override {
        Resources::RemoveProvider(m_models);
        ExploreFixture::TearDown();
    }

    // The handler's "Models/Boxless" is stored here as "Models/Boxless.model.json". Adding the
    // same key again replaces the text.
    void AddModel(const std::string& a_strKey, const std::string& a_strJson) {
        m_models->files["Models/" + a_strKey + ".model.json"] = a_strJson;
    }

    // Init runs before this returns, so callers can inspect the model without stepping a frame. A
    // failed instantiation is recorded by EXPECT_NE, which does not stop the test, hence the null
    // checks after it; null is then returned and Init skipped.
    DinoARModelHandler* Spawn(std::shared_ptr<DinoData> a_refRecord, const std::string& a_strMarker) {
        GameObject* object = Instantiate("DinoModelHandler", target->GetTransform());
        EXPECT_NE(object, nullptr);
        auto* handler = object != nullptr ? object->GetComponent<DinoARModelHandler>() : nullptr;
        if (handler != nullptr) handler->Init(std::move(a_refRecord), a_strMarker);
        return handler;
    }
    DinoARModelHandler* Spawn(const std::string& a_strKey, const std::string& a_strMarker) {
        return Spawn(DinoDataHandler::GetDinoData(a_strKey), a_strMarker);
    }

    // Gives up after the limit, so the result has to be asserted: a handler whose model was not
    // found leaves m_bLoadingFinished false.
    bool StepUntilLoaded(DinoARModelHandler* a_refHandler) {
        return StepUntil([a_refHandler] { return a_refHandler->m_bLoadingFinished; }, 60);
    }

    // This is the model's own scale, apart from the placement scale on the holder. It needs a
    // model to be present.
    static float ModelScale(DinoARModelHandler* a_refHandler) {
        return a_refHandler->m_refModel.Get()->GetTransform()->LocalScale().x;
    }

    Camera* camera = nullptr;
    DinoExploreManager* manager = nullptr;
    GameObject* target = nullptr;

private:
    // Models the built-in content does not have, for the handler's fallbacks.
    std::shared_ptr<testing_support::MemoryFiles> m_models;
};

// The hierarchy is handler, holder, model. The record's placement goes on the holder and the model
// stays at its origin, which leaves the model's own scale free for the pop-in and the distance
// scaling. No frame is stepped here, so Init itself has to do everything checked.
TEST_F(DinoARModelHandlerTest, InitPlacesTheModelWithTheMarkersTransformAndGivesItATapBoxAndAShadow) {
    DinoARModelHandler* handler = Spawn("Velociraptor", "dinonorth_4");
    ASSERT_NE(handler, nullptr);
    GameObject* holder = handler->m_refModelHolder.Get();
    GameObject* model = handler->m_refModel.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Velociraptor");
    EXPECT_EQ(model->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_TRUE(Near(model->GetTransform()->LocalPosition(), Vector3::Zero()));

    Transform* placed = holder->GetTransform();
    EXPECT_TRUE(Near(placed->LocalPosition(), {-0.175f, 0, 0}));
    EXPECT_TRUE(Near(placed->LocalEulerAngles(), {0, 180, 0}, 1e-3f));
    EXPECT_TRUE(Near(placed->LocalScale(), Vector3::One() * 0.05f));
    EXPECT_EQ(placed->Parent(), handler->GetTransform());

    // Before Init returns: shrunk for the pop-in and idling.
    EXPECT_FLOAT_EQ(ModelScale(handler), 0);
    ASSERT_TRUE(handler->m_refAnimationComponent);
    EXPECT_TRUE(handler->m_refAnimationComponent.Get()->IsPlaying("idle"));

    // The model's own box is the tap box.
    auto* box = holder->GetComponent<BoxCollider>();
    const auto* own = model->GetComponent<BoxCollider>();
    ASSERT_TRUE(box != nullptr && own != nullptr);
    // The box sits on the holder, so it keeps its full size although the model below it is at
    // scale 0 at this moment.
    EXPECT_TRUE(Near(box->Center(), own->Center()));
    EXPECT_TRUE(Near(box->Size(), own->Size()));
    auto* trigger = holder->GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->Triggers().size(), 1u);
    EXPECT_EQ(trigger->Triggers()[0].eventID, EventTriggerType::PointerClick);

    Transform* shadow = model->GetTransform()->Find("shadow-plane");
    ASSERT_NE(shadow, nullptr);
    Material* material = shadow->GetGameObject()->GetComponent<Renderer>()->Material();
    EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 120);
    EXPECT_FLOAT_EQ(shadow->GetGameObject()->GetComponent<Renderer>()->SharedMaterial()->GetColor("_Color").a, 0.45f);
    EXPECT_TRUE(HasLog(LogLevel::Info, "alpha120"));
}

TEST_F(DinoARModelHandlerTest, AMarkerWithoutPlacementLeavesTheModelAtTheTargetsOrigin) {
    DinoARModelHandler* handler = Spawn("Velociraptor", "dinosouth_5");
    Transform* placed = handler->m_refModelHolder.Get()->GetTransform();
    EXPECT_TRUE(Near(placed->LocalPosition(), Vector3::Zero()));
    EXPECT_TRUE(Near(placed->LocalEulerAngles(), Vector3::Zero()));
    EXPECT_TRUE(Near(placed->LocalScale(), Vector3::One()));
}

TEST_F(DinoARModelHandlerTest, ThePopInFollowsTheLoadingCurveForTwoThirdsOfASecondAndEndsAtTheCentreScale) {
    DinoARModelHandler* handler = Spawn("Triceratops", "dinonorth_2");
    std::vector<float> scales;
    // One sample per frame; the cap of 60 ends the loop if loading never finishes, and the
    // assertion after it then fails.
    while (!handler->m_bLoadingFinished && scales.size() < 60) {
        StepFrames(1);
        scales.push_back(ModelScale(handler));
    }
    ASSERT_TRUE(handler->m_bLoadingFinished);
    // A frame at zero, then growing frames along curve × centre factor, then the final scale.
    EXPECT_FLOAT_EQ(scales.front(), 0);
    // Leaves out the first sample, at zero, and the last, at the final scale. Steps of 0.05 make
    // 20 frames; 19 is accepted too, as the frame in which the end is reached may differ by one.
    const size_t growing = scales.size() - 2;
    EXPECT_GE(growing, 19u);
    EXPECT_LE(growing, 20u);
    for (size_t i = 1; i + 1 < scales.size(); ++i) {
        EXPECT_GT(scales[i], scales[i - 1]) << i;
        // Sample 1 is 0.8 × 0.05 = 0.04, sample 10 is 0.4 and sample 19 is 0.76.
        EXPECT_NEAR(scales[i], CENTRE_SCALE * 0.05f * static_cast<float>(i), 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(scales.back(), CENTRE_SCALE);
    EXPECT_FLOAT_EQ(handler->m_fScaleValue, CENTRE_SCALE);
}

// Closeness is 1 minus twice the larger of the two distances from 0.5, held at 0 outside the view.
// For (0.9, 0.7) the distances are 0.4 and 0.2, so closeness is 1 - 0.8 = 0.2 and the scale 0.5 +
// 0.3 × 0.2 = 0.56. For (0.6, 0.1) the vertical axis decides with the same 0.4.
TEST_F(DinoARModelHandlerTest, OnceLoadedTheModelScalesByTheLargerAxisDistanceFromTheViewCentre) {
    DinoARModelHandler* handler = Spawn("Triceratops", "dinonorth_2");
    ASSERT_TRUE(StepUntilLoaded(handler));
    struct Case {
        float x, y, closeness;
    };
    const Case cases[] = {{0.5f, 0.5f, 1},   {1, 0.5f, 0},       {0.75f, 0.5f, 0.5f}, {0.5f, 0.25f, 0.5f},
                          {1.2f, 0.5f, 0},   {0.9f, 0.7f, 0.2f}, {0.6f, 0.1f, 0.2f},  {1.5f, -0.5f, 0}};
    for (const Case& c : cases) {
        target->GetTransform()->SetPosition(camera->ViewportToWorldPoint({c.x, c.y, 2}));
        StepFrames(1);
        const float expected = EDGE_SCALE + (CENTRE_SCALE - EDGE_SCALE) * c.closeness;
        EXPECT_NEAR(ModelScale(handler), expected, 1e-4f) << c.x << ", " << c.y;
    }
    // The holder keeps the record's placement scale.
    EXPECT_TRUE(Near(handler->m_refModelHolder.Get()->GetTransform()->LocalScale(), Vector3::One() * 0.05f));
}

// The locator is chosen once, by which one is lowest when the label is made. Repeating the choice
// each frame would let the label jump between locators as the marker is tilted.
TEST_F(DinoARModelHandlerTest, TheLabelSitsOnceAtTheLowestLocatorAndNamesTheDinosaur) {
    DinoARModelHandler* handler = Spawn("Triceratops", "dinonorth_2");
    ASSERT_TRUE(StepUntilLoaded(handler));
    StepFrames(2);
    GameObject* label = handler->m_goTextMeshHolder.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), "Triceratops_TextMesh");
    ASSERT_NE(label->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(label->GetTransform()->Parent()->GetGameObject()->Name(), "name-locator-bottom");

    auto* text = label->GetComponentInChildren<DinoARModelTextManager>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->l_textMesh.Get()->GetText(), "<size=160>Triceratops</size>");
    EXPECT_EQ(text->l_textMesh2.Get()->GetText(), "<size=160>Triceratops</size>");
    EXPECT_FLOAT_EQ(text->m_refTransformToLookAtCamera.Get()->AnchoredPosition().y, -200);

    // Turned upside down the other locator is lowest now; the label stays.
    target->GetTransform()->SetEulerAngles({0, 0, 180});
    StepFrames(3);
    EXPECT_EQ(label->GetTransform()->Parent()->GetGameObject()->Name(), "name-locator-bottom");
    EXPECT_EQ(handler->GetComponentsInChildren<DinoARModelTextManager>().size(), 1u);
}

// The box is built from the renderer's bounds and stretched to take in the holder's origin. The
// body spans 1.5 to 2.5 in y and 2.5 to 3.5 in z; with the origin these become 0 to 2.5 and 0 to
// 3.5, which gives centre (0, 1.25, 1.75) and size (1, 2.5, 3.5).
TEST_F(DinoARModelHandlerTest, AModelWithoutABoxIsMeasuredInTheHoldersOwnUnitsWithTheOriginInside) {
    AddModel("Boxless", R"({"name": "Boxless", "root": {"name": "Boxless", "children": [
        {"name": "body", "renderer": {"kind": "skinned", "bounds": {"center": [0, 2, 3], "size": [1, 1, 1]}}},
        {"name": "shadows"}]},
        "clips": [{"name": "idle", "length": 1}], "defaultClip": "idle"})");
    // The turns of 90 and 45 degrees would widen a box measured along the world axes. The expected
    // size shows no trace of them or of the scales.
    target->GetTransform()->SetEulerAngles({0, 90, 0});
    target->GetTransform()->SetLocalScale({2, 2, 2});
    auto record = std::make_shared<DinoData>("Boxless");
    record->SetARPos("dinonorth_2", {1, 0, 0});
    record->SetARRot("dinonorth_2", {0, 45, 0});
    record->SetARScale("dinonorth_2", 0.5f);
    DinoARModelHandler* handler = Spawn(record, "dinonorth_2");

    Transform* holder = handler->m_refModelHolder.Get()->GetTransform();
    auto* box = holder->GetGameObject()->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Near(box->Center(), {0, 1.25f, 1.75f}));
    EXPECT_TRUE(Near(box->Size(), {1, 2.5f, 3.5f}));
    // Put back where it was.
    EXPECT_EQ(holder->Parent(), handler->GetTransform());
    EXPECT_TRUE(Near(holder->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(holder->LocalEulerAngles(), {0, 45, 0}, 1e-3f));
    EXPECT_TRUE(Near(holder->LocalScale(), Vector3::One() * 0.5f));
    // It has a shadow of its own.
    EXPECT_EQ(handler->m_refModel.Get()->GetTransform()->Find("shadow-plane"), nullptr);
    EXPECT_FALSE(HasLog(LogLevel::Info, "alpha120"));
}

// Bare has a tap box but no clip and no name locator; Nosaurus has no model file at all. Each gap
// gives a warning, and one handler does not hold up the other.
TEST_F(DinoARModelHandlerTest, MissingPartsOfAModelAreReportedAndTheRestRuns) {
    AddModel("Bare", R"({"name": "Bare", "root": {"name": "Bare",
        "colliders": [{"type": "box", "center": [0, 0.5, 0], "size": [1, 1, 2]}]}})");
    DinoARModelHandler* bare = Spawn(std::make_shared<DinoData>("Bare"), "dinonorth_2");
    DinoARModelHandler* missing = Spawn(std::make_shared<DinoData>("Nosaurus"), "dinonorth_2");
    ASSERT_TRUE(StepUntilLoaded(bare));
    // The extra time makes the last check meaningful: the second handler has had far longer than a
    // pop-in takes and still is not finished.
    StepSeconds(2);

    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoARModelHandler/RandomizeAnimations] : No default animation for : Bare"));
    EXPECT_TRUE(HasLog(LogLevel::Warning,
                       "WWWWWWWWWW :: [DinoARModelHandler/LoadTextMeshAfterLoadingFinished] : No name locator for : Bare"));
    EXPECT_FLOAT_EQ(ModelScale(bare), CENTRE_SCALE);
    EXPECT_EQ(bare->m_goTextMeshHolder.Get()->GetTransform()->Parent(), bare->m_refModel.Get()->GetTransform());

    EXPECT_TRUE(HasLog(LogLevel::Warning, "WWWWWWWWWW :: [DinoARModelHandler/Init] : Model not found : Models/Nosaurus"));
    EXPECT_EQ(missing->m_refModel.Get(), nullptr);
    EXPECT_EQ(missing->m_refModelHolder.Get()->GetTransform()->ChildCount(), 0u);
    EXPECT_FALSE(missing->m_bLoadingFinished);
}

// Idle clips are picked at random, so the test looks at a minute of history and asks only that
// each name turns up, in no fixed order. A model that has just "idle" must go on repeating it.
TEST_F(DinoARModelHandlerTest, TheIdleCycleVariesWithRoarAndActionIdleAndFallsBackToIdle) {
    AddModel("IdleOnly", R"({"name": "IdleOnly", "root": {"name": "IdleOnly"},
        "clips": [{"name": "idle", "length": 1, "wrapMode": "loop"}], "defaultClip": "idle"})");
    DinoARModelHandler* full = Spawn("Triceratops", "dinonorth_2");
    DinoARModelHandler* idleOnly = Spawn(std::make_shared<DinoData>("IdleOnly"), "dinonorth_2");
    StepSeconds(60);

    auto picks = [](DinoARModelHandler* a_refHandler) {
        std::vector<std::string> names;
        for (const auto& record : a_refHandler->m_refAnimationComponent.Get()->History()) {
            if (record.kind == Animation::PlayRecord::Kind::PlayQueued) names.push_back(record.name);
        }
        return names;
    };
    const auto fullPicks = picks(full);
    ASSERT_GE(fullPicks.size(), 5u);
    for (const char* name : {"idle", "action idle", "roar"}) {
        EXPECT_NE(std::find(fullPicks.begin(), fullPicks.end(), name), fullPicks.end()) << name;
    }
    const auto idlePicks = picks(idleOnly);
    ASSERT_GE(idlePicks.size(), 10u);
    for (const std::string& name : idlePicks) EXPECT_EQ(name, "idle");
}

// The next clip is queued 0.2 seconds before the idle ends. With an idle of 2 seconds the pick
// would fall at 1.8: none is seen at 1.75, one at 1.85. The length is read from the clip, so the
// test does not depend on its value.
TEST_F(DinoARModelHandlerTest, TheIdleCyclePlaysThePickJustBeforeTheIdleEnds) {
    DinoARModelHandler* handler = Spawn("Triceratops", "dinonorth_2");
    Animation* animation = handler->m_refAnimationComponent.Get();
    const float idle = animation->DefaultClip()->Length();
    auto queued = [animation] {
        size_t count = 0;
        for (const auto& record : animation->History()) count += record.kind == Animation::PlayRecord::Kind::PlayQueued;
        return count;
    };
    StepSeconds(idle - 0.2 - 0.05);
    EXPECT_EQ(queued(), 0u);
    StepSeconds(0.1);
    EXPECT_EQ(queued(), 1u);
}

// DinoModelSelected doubles as a lock: while it holds a name, a tap is ignored, without even the
// click sound. Otherwise a second tap could replace the dinosaur already chosen.
TEST_F(DinoARModelHandlerTest, TapsOpenTheCloseUpOnlyWhileNoDinosaurIsSelected) {
    BuildBase();
    DinoARModelHandler* handler = Spawn("Triceratops", "dinonorth_2");
    auto* trigger = handler->m_refModelHolder.Get()->GetComponent<EventTrigger>();
    PointerEventData click;

    controller->DinoModelSelected = "Stegosaurus";
    trigger->OnPointerClick(click);
    EXPECT_EQ(controller->DinoModelSelected, "Stegosaurus");
    EXPECT_FALSE(HasTranscript("audio play \"Dino Detail Click\" volume 1 loop 0"));

    controller->DinoModelSelected.clear();
    trigger->OnPointerClick(click);
    EXPECT_EQ(controller->DinoModelSelected, "Triceratops");
    EXPECT_EQ(controller->DinoMarkerSelected, "dinonorth_2");
    EXPECT_EQ(controller->GameStateToGoToAfterLockMode, DinoGameStates::Explore);
}

}  // namespace
