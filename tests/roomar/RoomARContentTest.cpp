/*
 * Checks that the sounds, icons, models and templates the room-AR mode looks up by name exist and
 * carry the parts it relies on. The lookups use plain strings, so a renamed or missing asset would
 * otherwise show up while the mode is running and not when it is built. Booting the app is enough:
 * the tests load resources directly, without entering the mode. Objects made for inspection are
 * destroyed again by the code that made them.
 */
#include "tests/roomar/RoomARFixture.h"

#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/LayerMask.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "roomar/ARCompareView.h"
#include "roomar/ARDietView.h"
#include "roomar/ARFreeWalkView.h"
#include "roomar/ARHeightView.h"
#include "roomar/ARLengthView.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/ScreenshotPreviewHandler.h"

#include <filesystem>

namespace {

using ARKitMode::DinoARKitModeConstants;
using Zentor::Dino::DinoDataHandler;
using RoomARContent = RoomARFixture;

namespace fs = std::filesystem;

// Makes an instance of the named template, looks for T on it and destroys it again. An unknown
// template gives false just like a missing component, so a failing check can mean either.
template <class T>
bool Carries(const std::string& a_strTemplate) {
    engine::GameObject* made = engine::Instantiate(a_strTemplate);
    const bool found = made != nullptr && made->GetComponent<T>() != nullptr;
    if (made != nullptr) engine::Destroy(made);
    return found;
}

// The English clip is loaded as a resource; for the eleven other languages the test looks for the
// file. A clip called ar_popup1 would be expected at bundles/Korean/ar_popup1.clip.json. Fifteen
// names in eleven languages make 165 file checks.
TEST_F(RoomARContent, EveryVoiceOverTheModeSaysIsRecordedInEnglishAndEveryBundle) {
    BootApp();
    const std::vector<std::string> voiceOvers = {
        DinoARKitModeConstants::ARWalkVO(),        DinoARKitModeConstants::ARFlyVO(),
        DinoARKitModeConstants::ARSwimVO(),        DinoARKitModeConstants::ARHeightVO(),
        DinoARKitModeConstants::ARLengthVO(),      DinoARKitModeConstants::ARSurfaceScanVO(),
        DinoARKitModeConstants::ARPopup01VO(),     DinoARKitModeConstants::ARPopup02VO(),
        DinoARKitModeConstants::ARPopupTooCloseVO(), DinoARKitModeConstants::ARFood01VO(),
        DinoARKitModeConstants::ARFood02VO(),      DinoARKitModeConstants::ARLeftIconVO(),
        DinoARKitModeConstants::ARRightIcon01VO(), DinoARKitModeConstants::ARRightIcon02VO(),
        DinoARKitModeConstants::AROutsidePlayAreaVO()};
    // The content directory is a macro set by the build, so the path does not depend on where the
    // test is started.
    const fs::path bundles = fs::path(DINOGLOBE_CONTENT_DIR) / "bundles";
    for (const std::string& name : voiceOvers) {
        // Adds the clip's name to a failure below, whose own message gives no more than the
        // language.
        SCOPED_TRACE(name);
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(name), nullptr);
        for (const char* language : {"Korean", "Japanese", "Dutch", "Swedish", "Norwegian", "Spanish", "Chinese",
                                     "Danish", "Russian", "German", "French"}) {
            // Tests for existence alone. The bundle files are not opened, so a damaged one would
            // pass.
            EXPECT_TRUE(fs::exists(bundles / language / (name + ".clip.json"))) << language;
        }
    }
}

// Goes through the registry itself instead of a fixed list, so a newly added dinosaur is covered
// as soon as it has a record.
TEST_F(RoomARContent, EveryDinosaurHasAModelToStandWalkEatAndBeTappedAndItsSounds) {
    BootApp();
    // With an empty registry the loop would run zero times and the test would pass having checked
    // nothing.
    ASSERT_GT(DinoDataHandler::DictKeyToDinoDataMap().Count(), 0u);
    for (const auto& [key, record] : DinoDataHandler::DictKeyToDinoDataMap()) {
        SCOPED_TRACE(key);
        auto model = engine::Resources::Load<engine::ModelAsset>("Models/" + key);
        // The ASSERT checks in this loop guard pointers that are used next. They end the whole
        // test at the first dinosaur that fails, while the EXPECT checks note the failure and go
        // on.
        ASSERT_NE(model, nullptr);
        engine::GameObject* made = model->Instantiate();
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->GetComponent<engine::BoxCollider>(), nullptr);
        for (const char* locator : {"head-locator", "tail-locator"}) {
            EXPECT_NE(Helper::GetChildObjectFromName(made, locator, true), nullptr) << locator;
        }
        EXPECT_NE(Helper::FindDeepChild(made->GetTransform(), "food_loc"), nullptr);
        // Searched among the children as well, because the animation need not sit on the model's
        // top node.
        auto* animation = made->GetComponentInChildren<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        for (const char* clip : {"idle", "walk", "eating", "roar", "action idle"}) {
            EXPECT_NE(animation->GetClip(clip), nullptr) << clip;
        }
        // Destroyed within the pass, so the models do not pile up in the world while the registry
        // is walked.
        engine::Destroy(made);
        std::string lower = key;
        // Model paths use the key as written, sound paths use it in lower case: Abelisaurus has
        // Models/Abelisaurus but dino-sounds/abelisaurus_roar. The cast to unsigned char is needed
        // because std::tolower is undefined for negative values other than EOF, which a plain char
        // can hold.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>("dino-sounds/" + lower + "_roar"), nullptr);
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>("dino-sounds/" + lower + "_idle"), nullptr);
    }
}

// Sounds and icons need to load as the right type. Templates the mode drives through a component
// are instantiated and asked for it.
TEST_F(RoomARContent, TheTemplatesSoundsAndIconsTheModeAsksForByNameAreThere) {
    BootApp();
    for (const char* sound : {"dino-game-ar-bg-music", "pop_up_sfx", "camera_shutter", "picture_success",
                              "click_outside_grid_sfx", "complete_glaze_sfx", "move_out_of_line_sfx",
                              "complete_line_sfx", "food_dropping_sfx", "ar_land_dino_grass_eating",
                              "ar_land_dino_meat_eating", "ar_land_dino_meat_plant_eating", "ar_water_dino_eating"}) {
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(sound), nullptr) << sound;
    }
    for (const char* icon : {"dino-arkit-walk-btn", "dino-arkit-height-btn", "dino-arkit-length-btn",
                             "dino-arkit-feed-btn", "dino-arkit-compare-btn"}) {
        EXPECT_NE(engine::Resources::Load<engine::Sprite>(icon), nullptr) << icon;
    }
    for (const char* popup : {"ARStartPopupUIPhone", "ARStartPopupUIiPad", "ARHelpPopupUIPhone", "ARHelpPopupUIiPad",
                              "ARScanHelpPopup", "ToCloseToDinoPopup"}) {
        // The phone and iPad variants must both carry ARPopupView, since the same popup code
        // drives either.
        EXPECT_TRUE(Carries<ARKitMode::ARPopupView>(popup)) << popup;
    }
    EXPECT_TRUE(Carries<ARKitMode::ScreenshotPreviewHandler>("ScreenshotPreview"));
    EXPECT_TRUE(Carries<ARKitMode::ARFreeWalkView>("ARFreeWalkView"));
    EXPECT_TRUE(Carries<ARKitMode::ARDietView>("ARDietView"));
    EXPECT_TRUE(Carries<ARKitMode::ARHeightView>("ARHeightView"));
    EXPECT_TRUE(Carries<ARKitMode::ARLengthView>("ARLengthView"));
    EXPECT_TRUE(Carries<ARKitMode::ARCompareView>("ARCompareView"));
    for (const char* other : {"DinoSelectionPage", "SideTabButton", "Text3DOnTopDino", "ToGoToObj",
                              "HumanForARHeight", "tap-to-walk-feedback-ui"}) {
        // For these the template has to load, but it is not instantiated, so nothing is said about
        // its components.
        EXPECT_NE(engine::Resources::Load<engine::TemplateAsset>(other), nullptr) << other;
    }
    // A food tells right from wrong by the name of the node its gaze box is on.
    for (const char* food : {"ar_diet_plant", "ar_diet_meat", "ar_diet_meat_plant", "ar_diet_fish", "ar_diet_seaweed",
                             "ar_diet_fish_seaweed"}) {
        engine::GameObject* made = engine::Instantiate(food);
        ASSERT_NE(made, nullptr) << food;
        // The collider is looked for on the top node itself, not among its children: a box placed
        // on a child would give that child's name instead of the food's.
        EXPECT_NE(made->GetComponent<engine::BoxCollider>(), nullptr) << food;
        EXPECT_EQ(made->Layer(), engine::LayerMask::NameToLayer("food_item")) << food;
        engine::Destroy(made);
    }
}

}  // namespace
