/*
 * Drives the dinosaur tester through its own scene rather than the close-up's. Each test calls
 * Open, where the developer options swap the loaded scenes for the land scene, then picks a
 * dinosaur by key and presses mode buttons by object name. Results are read back from the tester's
 * fields, the captured log and audio transcript, and the file it writes. The controllers and
 * states the fixture built belong to the replaced scenes, so no test here touches them after Open.
 */
#include "tests/lockmode/LockModeFixture.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "globe/DinoTextToHash.h"
#include "lockmode/LockmodeTester.h"
#include "services/DeveloperOptionsManager.h"

#include <filesystem>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class LockmodeTesterTest : public LockModeFixture {
protected:
    // The developer options open the land scene, replacing every open one; the table loader
    // is kept across loads, as at run time.
    LockmodeTester* Open() {
        // The base scene has no table loader, so one is made here before the developer options
        // start the load.
        engine::GameObject* loader = engine::GameObject::Create("DinoTextToHash");
        loader->AddComponent<DinoTextToHash>();
        engine::GameObject::Create("DeveloperOptions")->AddComponent<DeveloperOptionsManager>()->OnLockModeLandClicked();
        StepFrames(3);
        engine::GameObject* tester = Find("LockmodeTester");
        // Null when no active object has that name; each test asserts on it before going on.
        return tester != nullptr ? tester->GetComponent<LockmodeTester>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& a_refText) { return a_refText.Get()->GetText(); }
    static engine::Vector2 OnScreenOf(LockmodeTester* a_refTester, const std::string& a_strName) {
        // Projects through the tester's own camera, because the inherited OnScreen needs the
        // close-up's driver, whose scene is not loaded. The lookup includes inactive objects, so a
        // hidden locator still gives a point.
        return a_refTester->m_refCamera.Get()->WorldToScreenPoint(Find(a_strName, true)->GetTransform()->Position()).XY();
    }
    static engine::Color Tint(const engine::Ref<engine::Button>& a_refButton) {
        return a_refButton.Get()->GetGameObject()->GetComponent<engine::Image>()->GetColor();
    }
};

TEST_F(LockmodeTesterTest, TheDeveloperOptionsOpenTheSceneWithEveryDinosaurListed) {
    LockmodeTester* tester = Open();
    ASSERT_NE(tester, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "LockModeTesting-Land");
    EXPECT_FALSE(engine::SceneManager::IsLoaded("DinoLockMode"));
    // The count takes in both records the fixture adds, so "Shapeless" must be listed although it
    // has no model.
    EXPECT_EQ(tester->m_refUIParent.Get()->ChildCount(), DinoDataHandler::DictKeyToDinoDataMap().Count());
    EXPECT_FALSE(tester->m_refWalkSpeedDataHolder.Get()->ActiveSelf());

    // Hero mode: the camera at the model's own locator.
    tester->OnUIItemClicked(TEST_KEY);
    StepFrames(1);
    ASSERT_NE(tester->m_refDinoModel.Get(), nullptr);
    EXPECT_EQ(tester->m_eCurrentMode, LockModeTesterMode::HeroMode);
    EXPECT_EQ(tester->m_refCamera.Get()->GetTransform()->Parent()->GetGameObject()->Name(), "default-camera-locator");
    EXPECT_FLOAT_EQ(tester->m_refCamera.Get()->FieldOfView(), 40);
    EXPECT_EQ(Tint(tester->m_refHeroModeBtn), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(TextOf(tester->m_refDinoNameTF), TEST_KEY);

    // Sounds mode: the tail, nearer the camera than the head, grunts.
    TapButton("SoundsModeButton");
    EXPECT_EQ(Tint(tester->m_refHeroModeBtn), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(CountTranscript("audio play aud_lockmode_roar_grunt volume 1 loop 0"), 1u);
    TapAt(OnScreenOf(tester, "tail-locator"));
    EXPECT_TRUE(HasLog(LogLevel::Info, "Tapped on tail"));
    // This clip lasts 0.5 s and does not loop, so the check follows the tap with no further
    // stepping.
    EXPECT_TRUE(tester->m_refAnimation.Get()->IsPlaying("action idle"));
}

TEST_F(LockmodeTesterTest, EachSaveAppendsTheWalkSpeedUnderTheAuthoringRoot) {
    const std::filesystem::path authoring = dataDir / "authoring-project";
    engine::Paths::SetAuthoringRoot(authoring);
    LockmodeTester* tester = Open();
    ASSERT_NE(tester, nullptr);
    tester->OnUIItemClicked(TEST_KEY);
    TapButton("WalkModeButton");
    EXPECT_TRUE(tester->m_refWalkSpeedDataHolder.Get()->ActiveSelf());
    EXPECT_EQ(tester->m_refWalkSpeedInputField.Get()->GetText(), "2");
    tester->m_refWalkSpeedInputField.Get()->SetText("2.5");
    TapButton("SaveWalkSpeedButton");
    TapButton("SaveWalkSpeedButton");

    const std::filesystem::path file = authoring / "Assets/ExtractedFiles/DinoWalkSpeed.txt";
    EXPECT_EQ(LockmodeTester::OutputPath(), file);
    EXPECT_EQ(engine::AtomicFile::Read(file).value_or("<none>"),
              "Testosaurus::WalkSpeed::2.5\nTestosaurus::WalkSpeed::2.5\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "Assets/ExtractedFiles/DinoWalkSpeed.txt"));

    // Pressing the current mode again moves nothing.
    StepSeconds(1.2);
    // Sampled after the wait, so that the camera's move into walk mode is not taken for an effect
    // of the second press.
    const engine::Vector3 camera = tester->m_refCamera.Get()->GetTransform()->Position();
    TapButton("WalkModeButton");
    StepSeconds(0.5);
    EXPECT_TRUE(Near(tester->m_refCamera.Get()->GetTransform()->Position(), camera));
}

}  // namespace
