/*
 * Runs the real room-AR scene and checks when the dinosaur picker and the mode strip react. Time
 * moves on by stepping, so a wait is usually pinned from both sides: one step ends just short of
 * the deadline, the next just past it. A choice in the picker closes its bar, then the dinosaur is
 * named and the strip opens; a choice in the strip opens a mode's tab, and the strip later folds
 * behind its open button. Results are read from the manager, the screen, the analytics record and
 * the captured transcript and log.
 */
#include "tests/roomar/RoomARFixture.h"

#include "core/DinoDataHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using ARKitMode::ARMode;
using RoomARPicker = RoomARFixture;

// Width of the side bar: 800 when fully open, 0 once closed. Like the two helpers below, it goes
// through the live screen object, so it may be called only while the room scene is loaded.
float BarWidth() { return RoomARFixture::Picker()->sideBarTransform.Get()->SizeDelta().x; }
bool StripShown() { return RoomARFixture::Strip()->modeButtonsTab.Get()->ActiveSelf(); }
// Returns the game object and not the button, because tests read both its active state and its
// name, which changes to the chosen mode's when the strip closes.
engine::GameObject* OpenButton() { return RoomARFixture::Strip()->modeTabOpenButton.Get()->GetGameObject(); }

// Counted from the placing: still selecting at 0.6 + 6.8 = 7.4 s, taken by 7.7 s, bar closed by
// 8.7 s, name and strip there by 9.4 s. The fixture's PlaceAndChoose relies on this sequence
// fitting into its 10 s.
TEST_F(RoomARPicker, TheFirstOpeningWaitsSixSecondsOnItsPageThenNamesTheDinosaurAndOpensTheStrip) {
    Enter();
    PlaceOnFloor();
    const std::string key = Manager()->modelKey;
    // The bar counts as open from the moment it starts to slide, while selecting begins once it
    // has its width. Until then the select button is locked.
    EXPECT_TRUE(Picker()->isSideBarOpen);
    EXPECT_FALSE(Picker()->selectingDino);
    EXPECT_FALSE(Picker()->dinoSelectBtn.Get()->Interactable());
    EXPECT_FALSE(UI()->resetButton.Get()->GetGameObject()->ActiveSelf());

    StepSeconds(0.6);
    EXPECT_EQ(BarWidth(), 800);
    EXPECT_TRUE(Picker()->selectingDino);
    EXPECT_EQ(Picker()->toAutoCloseTime, 6);
    EXPECT_TRUE(HasTranscript("audio play ar_righticon2 volume 1 loop 0"));
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "Selected : 0"));

    // 1 s for the page, 6 s more before it is taken.
    StepSeconds(6.8);
    EXPECT_TRUE(Picker()->selectingDino);
    StepSeconds(0.3);
    EXPECT_FALSE(Picker()->selectingDino);
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "OnSelectedDino : " + key));
    // The ID is recorded when the bar closes, not when the choice is taken. The empty list here
    // and the single ID a second later pin that order.
    EXPECT_EQ(roomState->ARKitModeAnalytics.ListOfModelIDsSeen.size(), 0u) << "the bar closes 1 s later";
    StepSeconds(1.0);
    EXPECT_FALSE(Picker()->isSideBarOpen);
    EXPECT_EQ(roomState->ARKitModeAnalytics.ListOfModelIDsSeen,
              std::vector<int>{Zentor::Dino::DinoDataHandler::GetDinoData(key)->UniqueID});
    EXPECT_EQ(UI()->messageText.Get()->GetText(), "") << "named once the button has shrunk";
    StepSeconds(0.7);
    EXPECT_EQ(UI()->messageText.Get()->GetText(), Zentor::Dino::DinoDataHandler::GetDinoData(key)->Title);
    EXPECT_TRUE(HasTranscript("audio play " + key + "_title volume 1 loop 0"));
    EXPECT_TRUE(UI()->resetButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(UI()->screenshotButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Picker()->dinoSelectBtn.Get()->Interactable());
    EXPECT_TRUE(StripShown());
    EXPECT_EQ(BarWidth(), 0);
    // The strip's first-run voice-over comes 1 s after the name has been said.
    EXPECT_FALSE(HasTranscript("audio play ar_lefticon volume 1 loop 0"));
    // The length comes from the clip itself, so the wait fits whichever dinosaur is first: the
    // spoken name, the 1 s pause and 0.1 s of margin.
    StepSeconds(engine::Resources::Load<engine::AudioClip>(key + "_title")->Length() + 1.1);
    EXPECT_TRUE(HasTranscript("audio play ar_lefticon volume 1 loop 0"));
}

TEST_F(RoomARPicker, APageThatRestsASecondSwapsTheDinosaurAndIsTakenASecondLater) {
    Enter();
    PlaceAndChoose();
    ChooseMode("FreeWalk");
    StepFrames(2);
    ASSERT_EQ(Manager()->currARMode, ARMode::FreeWalk);
    // Drops what the first opening played, so the missing ar_righticon2 line below speaks for this
    // second opening alone.
    ClearCaptured();
    ASSERT_TRUE(Picker()->dinoSelectBtn.Get()->Press());
    StepFrames(1);
    EXPECT_EQ(Manager()->currARMode, ARMode::None) << "opening the picker closes the tab";
    EXPECT_FALSE(Manager()->currARTabView.IsAlive());
    EXPECT_EQ(UI()->messageText.Get()->GetText(), "");
    EXPECT_FALSE(UI()->screenshotButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(OpenButton()->ActiveSelf());
    StepSeconds(0.6);
    ASSERT_TRUE(Picker()->selectingDino);
    EXPECT_EQ(Picker()->toAutoCloseTime, 1);
    EXPECT_FALSE(HasTranscript("audio play ar_righticon2 volume 1 loop 0")) << "only the run's first opening";

    // Scrolling on after half a second: only the page that rests is shown.
    engine::ScrollSnap* snap = Picker()->modelNamesScrollSnap.Get();
    const auto& keys = Manager()->modelsList;
    // Page 1 rests 0.5 s and page 2 then 0.9 s, 1.4 s together. A timer still running from the
    // first move would have swapped the model by then, so the unchanged keys[0] shows that the
    // second move restarts the wait. At 1.1 s of rest keys[2] appears.
    snap->GoToScreen(1);
    StepSeconds(0.5);
    snap->GoToScreen(2);
    StepSeconds(0.9);
    EXPECT_EQ(Manager()->modelKey, keys[0]);
    StepSeconds(0.2);
    EXPECT_EQ(Manager()->modelKey, keys[2]);
    EXPECT_EQ(Holder()->Name(), keys[2] + "_holder");
    EXPECT_TRUE(Picker()->selectingDino);
    // Now 2.1 s after the last move: 1 s of rest plus the 1 s of toAutoCloseTime have passed.
    StepSeconds(1.0);
    EXPECT_FALSE(Picker()->selectingDino);
    StepSeconds(1.8);
    EXPECT_EQ(UI()->messageText.Get()->GetText(), Zentor::Dino::DinoDataHandler::GetDinoData(keys[2])->Title);
    // The first dinosaur and keys[2]. The page that was scrolled past adds nothing.
    EXPECT_EQ(roomState->ARKitModeAnalytics.ListOfModelIDsSeen.size(), 2u);
}

// Calls OnSelectedDino directly, twice with the same arguments. The first call finds another page
// showing and scrolls; the second finds its own page showing and takes it.
TEST_F(RoomARPicker, TappingTheShownPageTakesItAtOnceAndAnotherPageScrollsToIt) {
    Enter();
    PlaceAndChoose();
    ASSERT_TRUE(Picker()->dinoSelectBtn.Get()->Press());
    StepSeconds(0.6);
    Picker()->OnSelectedDino(Manager()->modelsList[3], 3);
    EXPECT_EQ(Picker()->modelNamesScrollSnap.Get()->CurrentPage(), 3);
    EXPECT_TRUE(Picker()->selectingDino);
    // Long enough for page 3 to be shown (1 s), but short of the 2 s at which it would be taken
    // unasked, so the next call is what ends the selecting.
    StepSeconds(1.1);
    EXPECT_EQ(Manager()->modelKey, Manager()->modelsList[3]);
    Picker()->OnSelectedDino(Manager()->modelsList[3], 3);
    EXPECT_FALSE(Picker()->selectingDino) << "its own page's button takes it at once";
    StepSeconds(1.1);
    EXPECT_FALSE(Picker()->isSideBarOpen);
}

TEST_F(RoomARPicker, TheStripOpensAModeCountsItIgnoresTheSameChoiceAndClosesBehindItsOpenButton) {
    Enter();
    PlaceAndChoose();
    ASSERT_TRUE(StripShown());
    engine::Transform* buttons = Strip()->modeButtonsParent.Get()->GetTransform();
    ASSERT_EQ(buttons->ChildCount(), 4u);
    // Object name and visible label of the buttons, in child order. ChooseMode finds a button by
    // the first of the two.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"Diet", "Feed Me"}, {"Length", "My Length"}, {"Height", "My Height"}, {"FreeWalk", "Watch Me Walk"}};
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(buttons->GetChild(i)->GetGameObject()->Name(), labels[i].first);
        EXPECT_EQ(buttons->GetChild(i)->Find("Name")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
                  labels[i].second);
    }
    ChooseMode("Height");
    EXPECT_EQ(Manager()->currARMode, ARMode::Height);
    EXPECT_EQ(roomState->ARKitModeAnalytics.HeightIconClickCount, 1);
    ChooseMode("Height");
    EXPECT_EQ(roomState->ARKitModeAnalytics.HeightIconClickCount, 1) << "the same choice on this opening";
    // Shorter than the 1.5 s after which the strip closes, so it is still open for the next
    // choice. That choice restarts the wait: 1.4 s later, 2.4 s after Height, the strip is still
    // selecting.
    StepSeconds(1.0);
    ChooseMode("FreeWalk");
    EXPECT_EQ(Manager()->currARMode, ARMode::FreeWalk);
    EXPECT_EQ(roomState->ARKitModeAnalytics.FreeWalkIconClickCount, 1);
    EXPECT_TRUE(buttons->Find("FreeWalk/Selected")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons->Find("Height/Selected")->GetGameObject()->ActiveSelf());
    // 1.5 s after the last choice the strip scales out in 0.5 s.
    StepSeconds(1.4);
    EXPECT_TRUE(Strip()->selectingMode);
    StepSeconds(0.7);
    EXPECT_FALSE(StripShown());
    EXPECT_TRUE(OpenButton()->ActiveSelf());
    EXPECT_EQ(OpenButton()->Name(), "FreeWalk");
    EXPECT_EQ(Strip()->modeTabOpenBtnImage.Get()->GetSprite()->Name(), "dino-arkit-walk-btn");

    // A new opening: the mode already open may be chosen again, and opens again.
    ClearCaptured();
    ASSERT_TRUE(Strip()->modeTabOpenButton.Get()->Press());
    StepSeconds(0.6);
    ChooseMode("FreeWalk");
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "[ARManager/OpenARMode] : AR Mode Already Opened = FreeWalk"));
    EXPECT_EQ(Manager()->currARMode, ARMode::FreeWalk);
    EXPECT_TRUE(Manager()->currARTabView.IsAlive());
}

// The reset comes 0.5 s after the choice, while the strip's closing is still pending.
TEST_F(RoomARPicker, AResetJustAfterAChoiceLeavesTheStripAndItsOpenButtonAway) {
    Enter();
    PlaceAndChoose();
    ChooseMode("Diet");
    StepSeconds(0.5);
    UI()->resetButton.Get()->Press();
    // Ends 3 s after the choice, beyond the 1.5 s wait and 0.5 s of scaling, so a closing that
    // survived the reset would show here. The button's name would then be Diet.
    StepSeconds(2.5);
    EXPECT_FALSE(StripShown());
    EXPECT_FALSE(OpenButton()->ActiveSelf());
    EXPECT_EQ(OpenButton()->Name(), "ModeButton");
    EXPECT_TRUE(UI()->activePopupView.IsAlive());
}

}  // namespace
