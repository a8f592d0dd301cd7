/*
 * Checks two small services: loading roar and grunt clips by name, and a marker that plays its tap
 * animation and then removes itself. The loader case writes its own content folder before booting,
 * then asks for good and bad names. The marker case starts the marker from inside a frame's update
 * and follows it until the animation's own length has run out.
 */
#include "tests/roomar/RoomARFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/TemplateAsset.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "lockmode/DinoTapToWalkFeedbackUIHandler.h"
#include "lockmode/LoadLockModeData.h"

#include <filesystem>
#include <fstream>

namespace {

using Zentor::Dino::DinoTapToWalkFeedbackUIHandler;
using Zentor::Dino::LoadLockModeData;
using RoomARCloseUpServices = RoomARFixture;

// Starts the marker from a frame's update, as the free walk does.
class StartsMarker : public engine::Component {
public:
    engine::Ref<DinoTapToWalkFeedbackUIHandler> marker;
    void Update() override {
        if (DinoTapToWalkFeedbackUIHandler* handler = marker.Get()) handler->Init();
        // Clearing the reference makes Init run once, on the first update after the marker is
        // assigned, and not again on later frames.
        marker.Reset();
    }
};

TEST_F(RoomARCloseUpServices, TheRoarAndGruntLoadersGiveTheirFoldersClipsAndNothingElse) {
    const std::filesystem::path resources = dataDir / "content" / "resources";
    std::filesystem::create_directories(resources / "Roar");
    std::filesystem::create_directories(resources / "Grunt");
    // Each unnamed stream closes at the end of its statement, so the files are complete on disk
    // before Boot.
    std::ofstream(resources / "Roar" / "Roar_1.clip.json") << R"({"name": "Roar_1", "length": 1.5})";
    std::ofstream(resources / "Grunt" / "Grunt_1.clip.json") << R"({"name": "Grunt_1", "length": 0.8})";
    std::ofstream(resources / "Roar" / "Picture.sprite.json") << R"({"name": "Picture", "width": 2, "height": 2})";
    settings.contentRoot = dataDir / "content";
    Boot();
    auto roar = LoadLockModeData::LoadDinoRoaringSFXClip("Roar_1");
    ASSERT_NE(roar, nullptr);
    EXPECT_EQ(roar->Length(), 1.5f);
    ASSERT_NE(LoadLockModeData::LoadDinoGruntingSFXClip("Grunt_1"), nullptr);
    EXPECT_EQ(LoadLockModeData::LoadDinoGruntingSFXClip("Roar_1"), nullptr) << "each from its own folder";
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip("Picture"), nullptr) << "not a clip";
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip(""), nullptr);
    // Seen from the Roar folder this path leads to a file that exists, so null means the name was
    // refused, not that nothing was found.
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip("../Grunt/Grunt_1"), nullptr) << "a name from data stays inside";
}

TEST_F(RoomARCloseUpServices, TheTapMarkerPlaysItsTapOnceAndRemovesItself) {
    Boot();
    engine::GameObject* marker = engine::Instantiate(Zentor::Dino::DinoLockModeEnvironmentHandler::TAP_TO_WALK_FEEDBACK_TEMPLATE_NAME);
    ASSERT_NE(marker, nullptr);
    engine::Ref<engine::GameObject> alive(marker);
    auto* handler = marker->GetComponent<DinoTapToWalkFeedbackUIHandler>();
    ASSERT_NE(handler, nullptr);
    engine::GameObject::Create("Starter")->AddComponent<StartsMarker>()->marker =
        engine::Ref<DinoTapToWalkFeedbackUIHandler>(handler);
    StepFrames(1);
    EXPECT_EQ(handler->m_refAnimator.Get()->LastTrigger(), "tapped");
    // The first frame sets the trigger; one frame later the animator is in the tapped state and
    // its length can be read.
    StepFrames(1);
    const float length = handler->m_refAnimator.Get()->GetCurrentAnimatorStateInfo(0).length;
    EXPECT_EQ(handler->m_refAnimator.Get()->GetCurrentAnimatorStateInfo(0).name, "tapped");
    StepSeconds(length - 0.1);
    EXPECT_TRUE(alive.IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(alive.IsAlive());
}

}  // namespace
