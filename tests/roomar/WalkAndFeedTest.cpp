/*
 * Exercises what the placed dinosaur does: walking to taps, turning, growing in, roaring, and
 * choosing and eating food by gaze. Walks are started both through floor taps and directly on the
 * model view, and their progress is read from the animation history. In the feeding tests the
 * simulated device is posed over a food, the gaze dwell selects it, and the walk, the clip and the
 * voice-over follow in that order. Raw object pointers are used only while the object lives; a Ref
 * is taken wherever its removal is checked. Times are measured on the engine's clock by stepping
 * frames.
 */
#include "tests/roomar/RoomARFixture.h"

#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/planes/HeadlessPlaneSession.h"
#include "engine/ui/Image.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "roomar/ARDietView.h"
#include "roomar/ARFreeWalkView.h"
#include "roomar/EyeRaycaster.h"

#include <cmath>

namespace {

using ARKitMode::ARDietView;
using ARKitMode::ARMode;
using engine::PlaneSession;
using engine::Quaternion;
using engine::Vector3;
using Zentor::Dino::DinoCategory;

using RoomARWalk = RoomARFixture;
using RoomARFeeding = RoomARFixture;

// The name of the clip started last, or an empty string before the first one. Tests wait for
// "idle" here as the sign that a walk has ended, so a dinosaur has to be placed first.
std::string LastClip() {
    engine::Animation* animation = RoomARFixture::ModelView()->m_refAnimation.Get();
    return animation->History().empty() ? "" : animation->History().back().name;
}

// Looks only at the direct children of the manager's object, not at the scene's roots or at deeper
// levels. The pointers are good only until a frame removes the objects.
std::vector<engine::GameObject*> RootsNamed(const std::string& a_strName) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : RoomARFixture::Manager()->GetTransform()->Children()) {
        if (child->GetGameObject()->Name() == a_strName) found.push_back(child->GetGameObject());
    }
    return found;
}

TEST_F(RoomARWalk, ATapOnTheFloorWalksTheDinosaurThereAndLeavesAShortLivedMarker) {
    Enter();
    PlaceAndChoose();
    ChooseMode("FreeWalk");
    StepFrames(3);
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Tap the floor and I will walk there!");
    EXPECT_TRUE(HasTranscript("audio play ar_walk volume 1 loop 0"));
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "ARFreeWalkView load init done"));

    // The target is taken from the holder's place on the floor with y unchanged, so that its
    // screen point falls on the plane around the dinosaur.
    const Vector3 target = Holder()->GetTransform()->Position() + Vector3(0.3f, 0, 0.2f);
    TapAt(ScreenOf(target));
    EXPECT_EQ(LastClip(), "walk");
    std::vector<engine::GameObject*> markers = RootsNamed("tap-to-walk-feedback-ui");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(Vector3::Distance(markers[0]->GetTransform()->Position(), target), 0, 1e-3f);
    // A 3.7 m dinosaur gets 37 % of the way from the smallest marker to the full one, the
    // template's own scale times 0.08.
    const float height = Manager()->currDinoData->Height;
    // A fresh copy is made just to read the template's own scale, because the marker's scale has
    // already been changed. It is destroyed at once.
    engine::GameObject* plain =
        engine::Instantiate(Zentor::Dino::DinoLockModeEnvironmentHandler::TAP_TO_WALK_FEEDBACK_TEMPLATE_NAME);
    ASSERT_NE(plain, nullptr);
    const float full = plain->GetTransform()->LocalScale().x * 0.08f;
    engine::Destroy(plain);
    // A linear blend over heights from 0 to 10: 0 would give 0.029 and 10 the full size. At a
    // height of 3.7 it is 0.029 + 0.37 * (full - 0.029).
    EXPECT_NEAR(markers[0]->GetTransform()->LocalScale().x, 0.029f + (full - 0.029f) * height / 10, 1e-5f);
    // The marker removes itself during the next second, after which the raw pointers in the vector
    // must not be used.
    engine::Ref<engine::GameObject> marker(markers[0]);
    StepSeconds(1);
    EXPECT_FALSE(marker.IsAlive()) << "the marker plays once and removes itself";

    ASSERT_TRUE(StepUntil([] { return LastClip() == "idle"; }, 600));
    EXPECT_LT(Vector3::Distance(Holder()->GetTransform()->Position(), target), 0.6f);

    // Nothing on the floor there: the sound and voice-over of a miss, and no walk.
    ClearCaptured();
    const Vector3 stood = Holder()->GetTransform()->Position();
    TapAt(ScreenOf(Vector3(0, 4, 6)));
    StepFrames(2);
    EXPECT_TRUE(HasTranscript("audio play click_outside_grid_sfx volume 1 loop 0"));
    EXPECT_TRUE(HasTranscript("audio play ar_outsideplayarea volume 1 loop 0"));
    // Compared exactly, without a tolerance: a miss must not move the dinosaur at all.
    EXPECT_EQ(Holder()->GetTransform()->Position(), stood);
}

// The second tap comes while the first walk is under way, and the dinosaur must end near the
// second point. Both markers are there at once, since a new walk does not remove the marker of the
// old one.
TEST_F(RoomARWalk, ASecondTapReplacesTheWalkAndATapWhileTooCloseDoesNothing) {
    Enter();
    PlaceAndChoose();
    ChooseMode("FreeWalk");
    StepFrames(3);
    const Vector3 start = Holder()->GetTransform()->Position();
    TapAt(ScreenOf(start + Vector3(0.4f, 0, 0)));
    TapAt(ScreenOf(start + Vector3(-0.4f, 0, 0.2f)));
    EXPECT_EQ(RootsNamed("tap-to-walk-feedback-ui").size(), 2u);
    ASSERT_TRUE(StepUntil([] { return LastClip() == "idle"; }, 600));
    EXPECT_LT(Vector3::Distance(Holder()->GetTransform()->Position(), start + Vector3(-0.4f, 0, 0.2f)), 0.6f);

    // Half a metre up and half a metre back, pitched 45 degrees down, the view passes straight
    // through the dinosaur's position from about 0.7 m away.
    engine::HeadlessPlaneSession::Device().SetDevicePose(Holder()->GetTransform()->Position() + Vector3(0, 0.5f, -0.5f),
                                Quaternion::Euler(45, 0, 0));
    StepFrames(2);
    ASSERT_TRUE(Manager()->toCloseToDino);
    TapAt(ScreenOf(start));
    // Empty only if both earlier markers have run out by now and this tap left none.
    EXPECT_TRUE(RootsNamed("tap-to-walk-feedback-ui").empty());
}

// Calls the model view directly, without taps, to pin down when the callbacks run. A finished walk
// or turn calls back once; one that is replaced or stopped never does.
TEST_F(RoomARWalk, TheModelViewsWalksAndTurnsEndAsToldAndStopWithoutTheirCallbacks) {
    Enter();
    PlaceOnFloor();
    ARKitMode::DinoModelView* view = ModelView();
    engine::Transform* holder = Holder()->GetTransform();
    // The dinosaur is still growing after it is placed; 0.6 s covers that, so the walks start at
    // its final scale.
    StepSeconds(0.6);
    // A point within the stop distance and 0.6 of the dinosaur: idle and the callback at once.
    bool done = false;
    view->MoveToPosition(true, holder->Position() + holder->Forward() * 0.05f, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(LastClip(), "idle");

    // A walk replaced by another: the first callback never runs.
    int first = 0;
    int second = 0;
    // The lambdas hold the counters by reference, so these must stay in scope for as long as a
    // walk could still call back.
    view->MoveToPosition(true, holder->Position() + Vector3(1, 0, 0), false, [&] { ++first; });
    StepFrames(3);
    view->MoveToPosition(true, holder->Position() + Vector3(0, 0, 0.3f), false, [&] { ++second; });
    ASSERT_TRUE(StepUntil([&] { return second == 1; }, 600));
    EXPECT_EQ(first, 0);
    // Stopping with nothing running changes no clip.
    const size_t clips = view->m_refAnimation.Get()->History().size();
    // The stop must not start "idle" again: the history would grow by one even though the clip's
    // name stayed the same.
    view->MoveToPosition(false, Vector3::Zero(), false, nullptr);
    EXPECT_EQ(view->m_refAnimation.Get()->History().size(), clips);

    // A turn stopped halfway idles and never calls back; one to where it stands ends a frame later.
    bool turned = false;
    view->RotateDino(true, holder->Rotation() * Quaternion::Euler(0, 90, 0), [&] { turned = true; });
    StepFrames(3);
    view->RotateDino(false, Quaternion::Identity(), nullptr);
    EXPECT_EQ(LastClip(), "idle");
    // Long enough for a turn that had wrongly kept running to show itself through its callback.
    StepSeconds(1);
    EXPECT_FALSE(turned);
    // Unlike a walk to a point already reached, which calls back inside the call, a turn with
    // nothing to do still waits one frame. Code that follows the call can rely on that order.
    view->RotateDino(true, holder->Rotation(), [&] { turned = true; });
    EXPECT_FALSE(turned);
    StepFrames(1);
    EXPECT_TRUE(turned);
}

TEST_F(RoomARWalk, TheDinosaurGrowsInToItsRoomScaleAndRoarsWhenItsHeadIsTapped) {
    Enter();
    StartScanning();
    ASSERT_TRUE(StepUntil([] { return Holder() != nullptr; }, 60));
    const float scale = Manager()->currDinoData->DinoARKitScaleFactor;
    // The bound is 0.6 and not 0.5 because a few frames of growth may have passed by the time the
    // wait returns.
    EXPECT_LT(Holder()->GetTransform()->LocalScale().x, scale * 0.6f) << "it starts at half its scale";
    StepSeconds(0.6);
    EXPECT_NEAR(Holder()->GetTransform()->LocalScale().x, scale, 1e-6f);
    EXPECT_EQ(UI()->ModelScaleFactor, scale);

    ClearCaptured();
    // The head takes taps: the body's box yields while they listen.
    engine::GameObject* head = ModelView()->m_refHeadLocator.Get();
    ASSERT_NE(head, nullptr);
    TapAt(ScreenOf(head->GetComponent<engine::BoxCollider>()->GetBounds().center));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Tapped on head"));
    EXPECT_EQ(LastClip(), "roar");
    StepFrames(1);
    const std::string key = Manager()->modelKey;
    // The sound's name uses the model key in lower case, while the key itself keeps its capitals.
    std::string lower = key;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(HasTranscript("audio oneshot " + lower + "_roar volume 1"));
    // The roar clip outlasts its sound; idle comes after the longer of the two.
    const float roar = ModelView()->m_refAnimation.Get()->GetState("roar")->Length();
    // Checks about 0.2 s before and 0.2 s after the end of the clip, so that an idle tied to the
    // shorter sound would be caught by the first one.
    StepSeconds(roar - 0.2);
    EXPECT_EQ(LastClip(), "roar");
    StepSeconds(0.4);
    EXPECT_EQ(LastClip(), "idle");
}

// Calls StartLoading() by hand, several times within a single frame. Each call adds the frame's
// delta, so after one step of 1/30 s a loading time of 1 s takes about thirty calls. There is no
// fixture here, so the test resets the static state itself, before and after.
TEST(RoomARGaze, TheDwellTimerFillsOnUnbrokenLookingAndEveryResetStartsOver) {
    engine::StaticResets::ResetAll();
    auto* pointer = engine::GameObject::Create("GazePointer");
    auto* gaze = pointer->AddComponent<EyeRaycaster>();
    gaze->m_loadingTime = 1;
    std::vector<float> progress;
    gaze->m_onLoad.AddListener(pointer, [&](float p) { progress.push_back(p); });
    // Gives the clock a delta of 1/30 s; the calls below all add this same value.
    engine::Application::StepFrame(1.0 / 30);
    for (int i = 0; i < 29; ++i) EXPECT_FALSE(gaze->StartLoading()) << i;
    EXPECT_NEAR(progress.back(), 29.0f / 30, 1e-5f);
    // Index 14 is the fifteenth call: 15 / 30 = 0.5.
    EXPECT_NEAR(progress[14], 0.5f, 1e-5f) << "progress rises linearly from the first frame";
    // Thirty float additions of 1/30 may end just below 1, so a second call is allowed to finish
    // the dwell.
    EXPECT_TRUE(gaze->StartLoading() || gaze->StartLoading());
    gaze->canPlayAudio = false;
    gaze->Reset();
    // The reset reports 0 through the same listener, so whatever shows the progress empties too.
    EXPECT_EQ(progress.back(), 0);
    EXPECT_TRUE(gaze->canPlayAudio);
    EXPECT_FALSE(gaze->StartLoading()) << "a reset starts the dwell from nothing";
    // A loading time of 0 completes on the first call and reports exactly 1, with no division by
    // zero leaking into the progress.
    gaze->m_loadingTime = 0;
    EXPECT_TRUE(gaze->StartLoading());
    EXPECT_EQ(progress.back(), 1);
    engine::StaticResets::ResetAll();
}

// A category and diet answer with the right food, the wrong food and the eating sound expected for
// them. Empty strings mean that nothing is chosen.
struct FoodCase {
    DinoCategory category;
    const char* diet;
    const char* right;
    const char* wrong;
    const char* sound;
};

// Water dinosaurs have one eating sound whatever the diet, which is why an unknown diet still gets
// it but no foods. Air shares the land sounds. The diet is compared with its case, so "carnivore"
// matches nothing. An omnivore's right food is the mixed one, and one of its halves alone counts
// as wrong.
TEST(RoomARFoods, TheCategoryAndExactDietAnswerChooseTheFoodsAndTheEatingSound) {
    const std::vector<FoodCase> cases = {
        {DinoCategory::Water, "Herbivore", "ar_diet_seaweed", "ar_diet_fish", "ar_water_dino_eating"},
        {DinoCategory::Water, "Carnivore", "ar_diet_fish", "ar_diet_seaweed", "ar_water_dino_eating"},
        {DinoCategory::Water, "Omnivore", "ar_diet_fish_seaweed", "ar_diet_fish", "ar_water_dino_eating"},
        {DinoCategory::Water, "Piscivore", "ar_diet_fish", "ar_diet_seaweed", "ar_water_dino_eating"},
        {DinoCategory::Land, "Herbivore", "ar_diet_plant", "ar_diet_meat", "ar_land_dino_grass_eating"},
        {DinoCategory::Land, "Carnivore", "ar_diet_meat", "ar_diet_plant", "ar_land_dino_meat_eating"},
        {DinoCategory::Air, "Omnivore", "ar_diet_meat_plant", "ar_diet_meat", "ar_land_dino_meat_plant_eating"},
        {DinoCategory::Air, "Piscivore", "ar_diet_fish", "ar_diet_plant", "ar_land_dino_meat_eating"},
        {DinoCategory::Land, "carnivore", "", "", ""},
        {DinoCategory::Water, "Insectivore", "", "", "ar_water_dino_eating"},
    };
    for (const FoodCase& c : cases) {
        SCOPED_TRACE(std::string(c.diet) + " " + std::to_string(static_cast<int>(c.category)));
        const ARDietView::Foods foods = ARDietView::FoodsFor(c.category, c.diet);
        EXPECT_EQ(foods.right, c.right);
        EXPECT_EQ(foods.wrong, c.wrong);
        EXPECT_EQ(ARDietView::EatingSoundFor(c.category, c.diet), c.sound);
    }
}

// Opens the feeding tab and gives the tests a way to look at a food and to time what follows.
class RoomARFeedingView : public RoomARFixture {
protected:
    void OpenFeeding() {
        Enter();
        PlaceAndChoose();
        ChooseMode("Diet");
        // Long enough for the foods to have finished falling, so tests can use their resting
        // places straight away.
        StepSeconds(2.2);
        // A fatal assertion in a helper ends only the helper; the calling test goes on.
        ASSERT_NE(Diet(), nullptr);
    }

    // Null when the open tab is of another kind, so it is only usable while feeding is open.
    static ARDietView* Diet() { return dynamic_cast<ARDietView*>(Manager()->currARTabView.Get()); }

    // Leaves out foods that have been destroyed, so the size is the number still there: 3 at first
    // and 2 after one is eaten. The order of spawning is kept.
    static std::vector<engine::GameObject*> Foods() {
        std::vector<engine::GameObject*> foods;
        for (auto& food : Diet()->objectsSpawned) {
            if (engine::GameObject* object = food.Get()) foods.push_back(object);
        }
        return foods;
    }

    // The device straight above the food, looking down at it: only it is in the gaze.
    static void LookDownAt(engine::GameObject* a_refFood) {
        // Aims at the middle of the collider, because that is what the gaze hits; the object's own
        // position may lie elsewhere in it.
        const Vector3 middle = a_refFood->GetComponent<engine::BoxCollider>()->GetBounds().center;
        engine::HeadlessPlaneSession::Device().SetDevicePose(middle + Vector3(0, 1.5f, 0), Quaternion::Euler(90, 0, 0));
    }

    // Frames stepped until the line is in the transcript, in seconds.
    double SecondsUntil(const std::string& a_strLine) {
        const double start = engine::Time::TimeAsDouble();
        // Running out of time is not reported here: the caller sees it as a duration that is too
        // long, or in its next check. A line captured earlier would end the wait too soon, so
        // clear the transcript first if it may already be there.
        StepUntil([&] { return HasTranscript(a_strLine); }, 600);
        return engine::Time::TimeAsDouble() - start;
    }
};

// The other feeding tests build on this order: indices 0 and 1 are the right food and index 2 the
// wrong one.
TEST_F(RoomARFeedingView, TwoRightFoodsAndAWrongOneFallInFrontOfTheDinosaur) {
    OpenFeeding();
    EXPECT_TRUE(HasTranscript("audio play ar_food1 volume 1 loop 0"));
    std::vector<engine::GameObject*> foods = Foods();
    ASSERT_EQ(foods.size(), 3u);
    EXPECT_EQ(foods[0]->Name(), "ar_diet_meat");
    EXPECT_EQ(foods[1]->Name(), "ar_diet_meat");
    EXPECT_EQ(foods[2]->Name(), "ar_diet_plant");
    EXPECT_EQ(Diet()->correctAnswer, "ar_diet_meat");
    // The places depend on the size of the dinosaur's own box, with one edge as its length and 1.4
    // times the other as the distance to the side. With edges of 3 and 1 the first food lies 2
    // ahead, the others 1.5 ahead and 1.4 to the left and right.
    const auto corners = Helper::GetColliderVertexPositions(ModelView()->GetDinoCollider()->GetGameObject());
    const float length = Vector3::Distance(corners[1], corners[2]);
    const float width = 1.4f * Vector3::Distance(corners[0], corners[1]);
    engine::Transform* holder = Holder()->GetTransform();
    const Vector3 h = holder->Position();
    const std::vector<Vector3> rests = {h + holder->Forward() * (length / 1.5f),
                                        h + holder->Forward() * (length / 2) - holder->Right() * width,
                                        h + holder->Forward() * (length / 2) + holder->Right() * width};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(Vector3::Distance(foods[i]->GetTransform()->Position(), rests[i]), 0, 1e-4f) << i;
        // World scales are compared because the food and the locator have different parents here.
        EXPECT_EQ(foods[i]->GetTransform()->LossyScale(), ModelView()->foodLocatorDef.Get()->GetTransform()->LossyScale());
    }
    EXPECT_TRUE(Manager()->gazeRayCaster.Get()->GetGameObject()->ActiveSelf()) << "while the first voice-over plays";
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "");
    ASSERT_TRUE(StepUntil([] { return !UI()->titleText.Get()->GetText().empty(); }, 300));
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Look at my food and pick what I like to eat!");
    EXPECT_TRUE(HasTranscript("audio play ar_food2 volume 1 loop 0"));
}

// Follows one choice to its end: dwell, walk, eating clip, sound, praise. Each duration is
// measured from the event before it, so the tolerances don't add up.
TEST_F(RoomARFeedingView, TheRightFoodIsWalkedToEatenAndPraised) {
    OpenFeeding();
    engine::Ref<engine::GameObject> food(Foods()[0]);
    ClearCaptured();
    LookDownAt(food.Get());
    const double dwell = SecondsUntil("audio play complete_glaze_sfx volume 1 loop 0");
    EXPECT_NEAR(dwell, 1.5, 0.1);
    EXPECT_TRUE(Diet()->movingToFood);
    // The gaze is switched off while a choice is carried out, so no second food can be picked on
    // the way.
    EXPECT_FALSE(Manager()->gazeRayCaster.Get()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([] { return LastClip() == "eating"; }, 300));
    EXPECT_EQ(food.Get()->GetTransform()->Parent(), ModelView()->foodLocatorDef.Get()->GetTransform());
    EXPECT_EQ(Holder()->GetTransform()->Parent(), Manager()->GetTransform()) << "the mover is gone";
    const double sound = SecondsUntil("audio play ar_land_dino_meat_eating volume 1 loop 0");
    EXPECT_NEAR(sound, 1.5, 0.1);
    const float eating = ModelView()->m_refAnimation.Get()->GetState("eating")->Length();
    const double praise = SecondsUntil("audio play " + Manager()->modelKey + "_foodright volume 1 loop 0");
    // Counted from the sound, which itself came 1.5 s into the clip, so only the rest of the clip
    // is left until the praise.
    EXPECT_NEAR(praise, eating - 1.5, 0.1);
    StepFrames(1);
    EXPECT_FALSE(food.IsAlive());
    EXPECT_EQ(Foods().size(), 2u);
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "");
    EXPECT_EQ(LastClip(), "idle");
    EXPECT_FALSE(Diet()->movingToFood);
    // The gaze comes back on, so the two foods that are left can be chosen.
    EXPECT_TRUE(Manager()->gazeRayCaster.Get()->GetGameObject()->ActiveSelf());
}

// Takes the same way as the right food up to the clip, but then the food is neither moved to the
// mouth nor removed, and the question returns to the title so the choice can be made again.
TEST_F(RoomARFeedingView, TheWrongFoodMakesItGruntAndStaysToBeChosenAgain) {
    OpenFeeding();
    engine::Ref<engine::GameObject> food(Foods()[2]);
    ClearCaptured();
    LookDownAt(food.Get());
    SecondsUntil("audio play complete_glaze_sfx volume 1 loop 0");
    ASSERT_TRUE(StepUntil([] { return LastClip() == "action idle"; }, 300));
    StepFrames(1);
    std::string lower = Manager()->modelKey;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(HasTranscript("audio oneshot " + lower + "_idle volume 1"));
    const float grunt = ModelView()->m_refAnimation.Get()->GetState("action idle")->Length();
    const double blame = SecondsUntil("audio play " + Manager()->modelKey + "_foodwrong volume 1 loop 0");
    // The voice-over waits for the whole grunt clip.
    EXPECT_NEAR(blame, grunt, 0.1);
    EXPECT_TRUE(food.IsAlive());
    EXPECT_EQ(Foods().size(), 3u);
    EXPECT_EQ(UI()->titleText.Get()->GetText(), "Look at my food and pick what I like to eat!");
    EXPECT_FALSE(Diet()->movingToFood);

    // Looking away after a hit plays the miss sound once.
    ClearCaptured();
    // A negative pitch looks up, away from the foods on the floor. Three frames are stepped so
    // that a miss sound repeated on each frame would raise the count above 1.
    engine::HeadlessPlaneSession::Device().SetDevicePose(Vector3(0, 3, 0), Quaternion::Euler(-60, 0, 0));
    StepFrames(3);
    EXPECT_EQ(Count("audio play move_out_of_line_sfx volume 1 loop 0"), 1u);
}

TEST_F(RoomARFeedingView, ClosingDuringTheWalkLeavesTheDinosaurStandingIdleWithTheFoodGone) {
    OpenFeeding();
    std::vector<engine::Ref<engine::GameObject>> foods;
    // Turned into Refs before the tab closes, because the foods are destroyed with it and are
    // asked about afterwards.
    for (engine::GameObject* food : Foods()) foods.emplace_back(food);
    LookDownAt(foods[1].Get());
    // The mover exists only during the walk to a food, so this catches the dinosaur while it hangs
    // under the mover.
    ASSERT_TRUE(StepUntil([] { return Diet()->toMoveObject.IsAlive(); }, 120));
    Manager()->OpenARMode(ARMode::FreeWalk);
    StepFrames(1);
    // The holder has to be handed back to the manager before the mover goes, and the walk clip has
    // to end as well, although the tab that started both is closed.
    EXPECT_EQ(Holder()->GetTransform()->Parent(), Manager()->GetTransform());
    EXPECT_TRUE(RootsNamed(ARDietView::MOVER_NAME).empty());
    EXPECT_EQ(LastClip(), "idle");
    for (auto& food : foods) EXPECT_FALSE(food.IsAlive());
}

TEST_F(RoomARFeedingView, WithoutARecordTheTabStaysEmpty) {
    Enter();
    PlaceAndChoose();
    // The record is removed after the placement, which needs it, and before the tab opens. The tab
    // still opens, but spawns no food and leaves the gaze off.
    Manager()->currDinoData = nullptr;
    Manager()->OpenARMode(ARMode::Diet);
    StepFrames(3);
    EXPECT_TRUE(HasLog(engine::LogLevel::Warning, "Dinod data is null"));
    EXPECT_TRUE(Foods().empty());
    EXPECT_FALSE(Manager()->gazeRayCaster.Get()->GetGameObject()->ActiveSelf());
}

}  // namespace
