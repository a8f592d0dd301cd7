/*
 * Drives the developer options panel through its own controls and reads the effect from the game
 * config, the preferences, the data folder and the scene manager. SetUp makes the canvas, and
 * OpenPanel then builds the panel template beneath it, so the base set-up and the canvas have to
 * come first. The last test opens no panel; it checks that a list of templates and sound clips can
 * be loaded.
 */
#include "tests/services/ServicesFixture.h"

#include "core/GameConfig.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "services/MintaloomLoginManager.h"

#include <filesystem>
#include <fstream>

using namespace Zentor::Dino;

namespace {

class DeveloperOptionsTest : public ServicesFixture {
protected:
    void OpenPanel() {
        engine::Instantiate("dino-developer-options-panel", m_canvas->GetTransform());
        StepFrames(1);
    }
    void SetUp() override {
        ServicesFixture::SetUp();
        m_canvas = engine::GameObject::Create("SettingsCanvas", nullptr, true);
        m_canvas->AddComponent<engine::Canvas>();
    }
    engine::GameObject* m_canvas = nullptr;
};

TEST_F(DeveloperOptionsTest, TheStorySwitchSetsTheDebugStoryMode) {
    OpenPanel();
    auto* toggle = FindOne("DebugStoryModeToggle")->GetComponent<engine::Toggle>();
    toggle->SetIsOn(true);
    EXPECT_TRUE(GameConfig::DoesUserWantsDebugStoryMode());
    // Switching back off shows that the setting follows the toggle both ways.
    toggle->SetIsOn(false);
    EXPECT_FALSE(GameConfig::DoesUserWantsDebugStoryMode());
}

TEST_F(DeveloperOptionsTest, ClearAndRestartWipesTheStoresAndLoadsTheSplash) {
    engine::Prefs::SetInt("DinoTempGradeIndex", 2);
    engine::Prefs::SetString("ZentorDinoGameConfigPrefKey", "{}");
    std::filesystem::path userFile = dataDir / "zentordinouser.zentor";
    // The temporary stream closes at the end of this statement, so the record is on disk before
    // the button is pressed.
    std::ofstream(userFile) << "record";
    OpenPanel();
    ASSERT_TRUE(Press("ClearPrefsAndRestartButton"));
    EXPECT_TRUE(engine::Prefs::Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(userFile));
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("scene load DinoSplashscreen single"));
}

TEST_F(DeveloperOptionsTest, TheTestSceneButtonsReplaceTheOpenScenes) {
    OpenPanel();
    ASSERT_TRUE(Press("LockModeLandButton"));
    // Checked without stepping a frame, since the press itself must start the load.
    EXPECT_TRUE(engine::SceneManager::IsLoading("LockModeTesting-Land"));
}

// Every screen of these services builds with the registered types and content.
TEST_F(DeveloperOptionsTest, EveryServicesTemplateBuilds) {
    for (const char* name : {"dino-parental-phone", "dino-parental-ipad", "dino-rating-popup-ui", "dino-feedback-popup-ui",
                             "dino-developer-options-panel", "GameSelection"}) {
        SCOPED_TRACE(name);
        auto asset = engine::Resources::Load<engine::TemplateAsset>(name);
        ASSERT_NE(asset, nullptr);
        // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
        // problems found.
        EXPECT_EQ(engine::TemplateBuilder::CheckTemplate(*asset), std::vector<std::string>{});
    }
    for (const char* clip : {"parental-success", "parental-dino-error", "feedback-email-error"}) {
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(clip), nullptr) << clip;
    }
}

}  // namespace
