/*
 * Loads the real model of every dinosaur in the data table and checks that the clips, locators and
 * collider are there by name. A misspelt or missing child in one model fails here, with the
 * dinosaur's key in the message. Expectations let the check of a model go on, whereas a failed
 * assertion ends the whole test and leaves the later dinosaurs unchecked.
 */
#include "tests/globe/ExploreFixture.h"

#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

class ExploreContentTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
    }
};

// What Explore, the close-up and the room AR read from every dinosaur's model.
TEST_F(ExploreContentTest, EveryDinosaurHasAModelWithTheClipsLocatorsAndBoxTheModesRead) {
    const char* const clips[] = {"idle", "action idle", "walk", "roar", "eating"};
    const char* const locators[] = {"default-camera-locator", "length-locator", "height-locator", "weight-locator",
                                    "diet-locator", "fact-locator-01", "fact-locator-02", "fact-locator-03",
                                    "food-locator-0", "food-locator-1", "food-locator-2", "head-locator",
                                    "tail-locator", "dino-center"};
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_GT(DinoDataHandler::DictKeyToDinoDataMap().Count(), 0u);
    for (const auto& [key, record] : DinoDataHandler::DictKeyToDinoDataMap()) {
        SCOPED_TRACE(key);
        // The table key doubles as the resource name, so a renamed key needs a model of the same
        // name.
        auto asset = Resources::Load<ModelAsset>("Models/" + key);
        ASSERT_NE(asset, nullptr);
        GameObject* model = asset->Instantiate(nullptr);
        ASSERT_NE(model, nullptr);

        const auto* animation = model->GetComponentInChildren<Animation>();
        ASSERT_NE(animation, nullptr);
        ASSERT_NE(animation->DefaultClip(), nullptr);
        // The default clip has to be longer than 0.2, a stricter bound than for the named clips,
        // which need only some length.
        EXPECT_GT(animation->DefaultClip()->Length(), 0.2f);
        for (const char* clip : clips) {
            ASSERT_NE(animation->GetClip(clip), nullptr) << clip;
            EXPECT_GT(animation->GetClip(clip)->Length(), 0) << clip;
        }
        EXPECT_NE(model->GetComponent<BoxCollider>(), nullptr);
        for (const char* locator : locators) EXPECT_NE(Helper::GetChildObjectFromName(model, locator, true), nullptr) << locator;
        EXPECT_NE(Helper::FindDeepChild(model->GetTransform(), "food_loc"), nullptr);
        GameObject* names = Helper::GetChildObjectFromName(model, "name-locators");
        ASSERT_NE(names, nullptr);
        // Finding the parent is not enough: it must hold at least one locator.
        EXPECT_GT(names->GetTransform()->ChildCount(), 0u);
        // Each model is removed before the next is made, so they do not pile up in the world
        // during the loop.
        Destroy(model);
    }
}

}  // namespace
