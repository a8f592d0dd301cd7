/*
 * Checks the dinosaur model of the close-up: its locators, scale and animations, the sounds played
 * when its head or tail is tapped, and the loaders that find those sounds. The tap tests first
 * move the camera to the side and arm the taps through the driver, then tap the screen where a
 * locator appears. A tapped part runs a clip and an animation together, and the box, markers and
 * counters change at its start or at its end. The tests therefore step time to either side of
 * those moments.
 */
#include "tests/lockmode/LockModeFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventTrigger.h"
#include "lockmode/DinoTapToPlayAudioUIHandler.h"
#include "lockmode/LoadLockModeData.h"

using namespace Zentor::Dino;
using engine::LogLevel;
using engine::Vector3;

namespace {

class ModelAndSoundsTest : public LockModeFixture {
protected:
    // Hear me roar on the test dinosaur, seen from its side so head and tail are apart.
    void SetUpTaps() {
        EnterAndSettle(TEST_KEY);
        Driver()->MoveCameraToLocator("height", {});
        StepSeconds(1.1);
        // Cleared before arming, so that the hint and the markers counted afterwards come from
        // SetupForDinoAudio alone.
        ClearCaptured();
        Driver()->SetupForDinoAudio(true);
    }
    // Projects the locator's place in the world onto the screen, so the part has to be in the
    // camera's view. A failed ASSERT_NE leaves only this helper; the calling test goes on.
    void TapPart(const std::string& a_strLocator) {
        engine::GameObject* part = Find(a_strLocator);
        ASSERT_NE(part, nullptr);
        TapAt(OnScreen(part->GetTransform()->Position()));
    }
    static engine::BoxCollider* Box(const std::string& a_strName) { return Find(a_strName)->GetComponent<engine::BoxCollider>(); }
    // False both for a marker that does not exist and for one that is merely switched off.
    static bool MarkerShown(bool a_bHead) {
        const DinoTapToPlayAudioUIHandler* marker =
            (a_bHead ? UI()->m_refHeadLocatorUIHandler : UI()->m_refTailLocatorUIHandler).Get();
        return marker != nullptr && marker->GetGameObject()->ActiveSelf();
    }
};

TEST_F(ModelAndSoundsTest, TheDinosaurIsBuiltWithItsLocatorsAtItsScaleAndStandsIdle) {
    EnterAndSettle("Tyrannosaurus");
    DinoLockModeModelManager* model = Model();
    for (const auto& locator : {model->refDefaultCameraLocator, model->refHeightCamLocator, model->refDietCamLocator,
                                model->m_refHeadLocator, model->m_refTailLocator, model->refFoodLocator}) {
        EXPECT_NE(locator.Get(), nullptr);
    }
    std::vector<engine::GameObject*> facts = Driver()->GetDinoFactLocators();
    // Fact locators are numbered from 1, so index 2 is number 03, whereas the food locators below
    // count from 0.
    ASSERT_EQ(facts.size(), 3u);
    EXPECT_EQ(facts[2]->Name(), "fact-locator-03");
    EXPECT_EQ(Driver()->GetDinoFoodLocators()[0]->Name(), "food-locator-0");
    EXPECT_EQ(Driver()->GetDinoHeadOrTailLocator(false)->Name(), "tail-locator");
    EXPECT_EQ(Driver()->SetupDinoHeadLocatorForDiet(true)->Name(), "food_loc");
    EXPECT_EQ(model->GetTransform()->LocalScale(), Vector3::One() * DinoDataHandler::GetDinoData("Tyrannosaurus")->GetLMScale());
    EXPECT_TRUE(model->m_refAnimation.Get()->IsPlaying("idle"));
    // Gives 3.2 when started and 0 when stopped. m_bIsWalking follows it both ways, so the flag
    // does not stand for walking alone.
    EXPECT_FLOAT_EQ(Driver()->StartEatingAnim(true), 3.2f);
    EXPECT_TRUE(model->m_bIsWalking);
    EXPECT_FLOAT_EQ(Driver()->StartEatingAnim(false), 0);
    EXPECT_FALSE(model->m_bIsWalking);
}

TEST_F(ModelAndSoundsTest, MissingClipsWarnGiveNothingAndLeaveTheWalkingFlagAlone) {
    EnterAndSettle(SHAPELESS_KEY);
    DinoLockModeModelManager* model = Model();
    model->m_bIsWalking = true;
    ClearCaptured();
    model->StartWalkAnimation(true);
    EXPECT_TRUE(model->m_bIsWalking);
    EXPECT_FLOAT_EQ(model->StartEatingAnimation(true), 0);
    EXPECT_FLOAT_EQ(model->StartRoarAnimation(true), 0);
    // Even the call that turns the grunt off warns when the clip is missing.
    EXPECT_FLOAT_EQ(model->StartGruntAnimation(false), 0);
    model->StartIdle(true);
    EXPECT_FALSE(model->m_bIsWalking) << "idle clears it even without its clip";
    // The whole list is compared, in the order of the calls, so any further warning since
    // ClearCaptured would fail the test.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"WWWWWWWWWW Walk animation not found for : Shapeless",
                                                    "WWWWWWWWWW Eating animation not found for : Shapeless",
                                                    "WWWWWWWWWW Roar animation not found for : Shapeless",
                                                    "WWWWWWWWWW Grunt animation not found for : Shapeless",
                                                    "WWWWWWWWWW Idle animation not found for : Shapeless"}));
}

TEST_F(ModelAndSoundsTest, HeadRoarsTailGruntsEachForTheLongerOfItsClipAndAnimationThenBothAreReported) {
    SetUpTaps();
    // While taps are armed the body's collider is off and the boxes on head and tail take the taps
    // instead.
    EXPECT_FALSE(Model()->GetDinoCollider()->Enabled());
    EXPECT_TRUE(HasLog(LogLevel::Info, "GetDinoCollider ().bounds.size : (1.00, 1.00, 2.00)"));
    EXPECT_EQ(Box("head-locator")->Size(), Vector3::One()) << "the smallest side of the dinosaur's bounds";
    EXPECT_TRUE(HasTranscript("audio play lm_roar_helpervo1 volume 1 loop 0"));
    EXPECT_EQ(CountTranscript("template dino-tap-to-play-audio-ui"), 2u);

    TapPart("head-locator");
    EXPECT_TRUE(HasLog(LogLevel::Info, "Tapped on head"));
    EXPECT_TRUE(Model()->m_refAnimation.Get()->IsPlaying("roar"));
    // Its box is off until the sound has ended, so the same part cannot be started twice at once.
    EXPECT_FALSE(Box("head-locator")->Enabled());
    EXPECT_FALSE(MarkerShown(false)) << "the other part's marker hides while the sound plays";
    StepFrames(1);
    // No roar of its own: the record's clip from the roar folder.
    EXPECT_TRUE(HasTranscript("audio oneshot Roar_3 volume 1"));
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfRoarAudioHeardPerModel.back(), 1);
    StepSeconds(2.3);  // the clip (2.1 s) is over, the animation (2.5 s) is not
    EXPECT_FALSE(Box("head-locator")->Enabled());
    // Now about 2.6 s after the tap and past the longer of the two, the 2.5 s animation.
    StepSeconds(0.3);
    EXPECT_TRUE(Box("head-locator")->Enabled());
    // The model counts a roar when it has run through, while the analytics count above had already
    // risen a frame after the tap.
    EXPECT_EQ(Model()->m_iRoarSoundCounter, 1);
    EXPECT_TRUE(MarkerShown(true));
    EXPECT_TRUE(MarkerShown(false));

    TapPart("tail-locator");
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio oneshot Grunt_3 volume 1"));
    StepSeconds(1.5);
    EXPECT_EQ(Model()->m_iGruntSoundCounter, 1);
    EXPECT_EQ(lockState->LockModeAnalytics.ListOfGruntAudioHeardPerModel.back(), 1);
    EXPECT_TRUE(Model()->m_refAnimation.Get()->IsPlaying("idle"));

    Driver()->SetupForDinoAudio(false);
    StepFrames(1);
    EXPECT_TRUE(Model()->GetDinoCollider()->Enabled());
    EXPECT_EQ(Find("head-locator")->GetComponent<engine::EventTrigger>(), nullptr);
    EXPECT_NE(Box("head-locator"), nullptr) << "the boxes stay";
    // Both markers share this name, so a single search shows that neither is left.
    EXPECT_EQ(Find("dino-tap-to-play-audio-ui"), nullptr);
}

TEST_F(ModelAndSoundsTest, ATapOnOnePartCutsTheOthersSoundShortAndThatPartCanBeTappedAgain) {
    SetUpTaps();
    TapPart("head-locator");
    StepSeconds(0.5);
    TapPart("tail-locator");
    EXPECT_TRUE(Box("head-locator")->Enabled()) << "cut short, the head takes taps again";
    // Long enough for the grunt to finish. The first roar would have ended 2.5 s after its tap,
    // which is still ahead here; the final count of 1 instead of 2 shows that it was not added
    // later either.
    StepSeconds(1.6);
    EXPECT_EQ(Model()->m_iRoarSoundCounter, 0) << "a cut-short roar is not counted";
    EXPECT_EQ(Model()->m_iGruntSoundCounter, 1);
    TapPart("head-locator");
    StepSeconds(2.6);
    EXPECT_EQ(Model()->m_iRoarSoundCounter, 1);
}

TEST_F(ModelAndSoundsTest, TheRoarHintPlaysAtTheFirstFiveSetUpsOverTheAppsLife) {
    EnterAndSettle(TEST_KEY);
    // The stored count goes 1, 2, 3, 4, 5, 5. Unlike the mode helpers this hint may repeat within
    // one run; only the stored count limits it.
    for (int setUp = 1; setUp <= 6; ++setUp) {
        SCOPED_TRACE(setUp);
        ClearCaptured();
        Driver()->SetupForDinoAudio(true);
        EXPECT_EQ(HasTranscript("audio play lm_roar_helpervo1 volume 1 loop 0"), setUp <= 5);
        EXPECT_EQ(engine::Prefs::GetInt(DinoLockModeModelManager::DINO_TAP_TO_PLAY_AUDIO_TUTORIAL_PLAYED_COUNT, 0),
                  std::min(setUp, 5));
        Driver()->SetupForDinoAudio(false);
    }
}

TEST_F(ModelAndSoundsTest, SoundLoadersFindClipsInTheirFoldersAndNothingElse) {
    // Lies in the right folder but is a template, not a clip, so the loader must not return it.
    resources->files["Roar/NotAClip.template.json"] = R"({"name": "NotAClip"})";
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip("Roar_3")->Name(), "Roar_3");
    EXPECT_EQ(LoadLockModeData::LoadDinoGruntingSFXClip("Grunt_3")->Name(), "Grunt_3");
    // The clip exists, but in the other folder: each loader looks only in its own.
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip("Grunt_3"), nullptr);
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip("NotAClip"), nullptr);
    // A name that climbs out of the folder gives null as well.
    EXPECT_EQ(LoadLockModeData::LoadDinoRoaringSFXClip("../dino-sounds/tyrannosaurus_roar"), nullptr);
    EXPECT_EQ(LoadLockModeData::LoadDinoBreathingSFXClip("Roar_3"), nullptr);
    EXPECT_EQ(LoadLockModeData::LoadDinoWingsSFXClip(""), nullptr);
}

TEST_F(ModelAndSoundsTest, ADinosaurWithItsOwnRoarUsesItByItsLowerCaseKey) {
    EnterAndSettle("Tyrannosaurus");
    Driver()->MoveCameraToLocator("length", {});
    StepSeconds(1.1);
    Driver()->SetupForDinoAudio(true);
    // Cleared after arming, so the transcript holds only what the tap brings.
    ClearCaptured();
    TapPart("head-locator");
    StepFrames(1);
    EXPECT_TRUE(HasTranscript("audio oneshot tyrannosaurus_roar volume 1"));
    // The dinosaur's own clip replaces the one from the roar folder; the two are not played
    // together.
    EXPECT_FALSE(HasTranscript("audio oneshot Roar_1 volume 1"));
}

}  // namespace
