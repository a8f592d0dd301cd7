/*
 * Checks how story content goes in and out of text: scene records to JSON and back, damaged scene
 * files, statistics in the preferences, and the names under which screens, clips and pictures are
 * looked up. One scene with a record of every kind feeds both the round trip and the damaged file,
 * which is made by editing its parsed JSON. Files are placed in the fixture's resource map before
 * they are loaded, and the captured log shows what was reported. Two tests go further and build
 * the story screen, to see how odd action ids and list entries behave in play.
 */
#include "tests/stories/StoryFixture.h"

#include "core/DinoLanguages.h"
#include "engine/device/HeadlessScreen.h"
#include "stories/DinoStoryStatsData.h"
#include "stories/InteractbleData.h"
#include "stories/LoadStoryData.h"
#include "stories/StoryJson.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class StoryContentFormatTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        BootApp();
        // Starting the app may log lines of its own. They are dropped here because several tests
        // compare the complete list of warnings.
        ClearCaptured();
    }

    // A scene of every record kind, with values that differ from every default.
    std::shared_ptr<SceneActionData> FullScene() {
        auto scene = std::make_shared<SceneActionData>();
        scene->StoryIndex = 2;
        scene->StoryName = "ds02_done";
        scene->SceneIndex = 4;
        scene->PictureFileName = "ds02_reef";
        scene->BGMusicAudioFileName = "ds02_music";
        scene->NextSceneData = SceneActionDataRef::FromPath("StoryScenes/ds02_scene05");
        scene->StartActionId = 3;
        ActionData action = Action(3, SceneAction::DRAG_MULTIPLE, 4, "swim_loop", "idle", "ds02_vo");
        action.VODelay = 0.25f;
        action.BGSFXFileName = "bubbles";
        action.SFXDatas = {{0.5f, "splash"}, {1, ""}};
        action.IsMainAction = true;
        action.InteractableObjectNames = {"fish", "shell"};
        action.DelayForNextAction = 1.5f;
        action.SkipNextActionId = 9;
        // The second action stays almost bare. It gives the list a second index, so that the
        // damaged-file test can check that a report names ActionDatas[1] and not just the first
        // entry.
        scene->ActionDatas = {action, Action(-1, SceneAction::CUT, 0)};
        scene->hasARinteraction = true;
        scene->ARObjData = {"Mosasaurus", {"dinowater_1"}, AROverlayType::JungleAROverlay, 7, 8};
        AffectedObjectData affected{"weed", "weed_start", "weed_end", true, false};
        DraggableObjData drag;
        drag.InteractableObjName = "fish";
        drag.NextActionId = 5;
        drag.SuccessNextActionId = 6;
        drag.CorrectWeightage = 0.5f;
        drag.AllowInteraction = false;
        drag.SFXOnEnd = "plop";
        drag.DraggableStartLocName = "fish_start";
        drag.DraggableEndLocName = "fish_end";
        drag.Direction = DragDirection::VERTICAL;
        drag.ResetPositonAfterInteraction = true;
        drag.MinDragCloseDistance = 0.75f;
        drag.AffectedObjData = {affected};
        scene->hasDraggable = true;
        scene->DragActionSuccessWeightage = 1;
        scene->DraggableObjData = {drag};
        // From here on the records set just a few fields. The others keep their defaults and must
        // survive the round trip as well.
        ClickableObjData click;
        click.InteractableObjName = "shell";
        click.HideOnClick = true;
        scene->ClickableObjData = {click};
        RotateObjData rotate;
        rotate.ClockWise = true;
        rotate.MinRotateDistance = 90;
        scene->RotableObjData = {rotate};
        SwipeObjData swipe;
        swipe.SwipeBrushName = "brush";
        scene->SwipealeObjData = {swipe};
        PathObjData path;
        path.PathColor = engine::Color(0.25f, 0.5f, 0.75f, 1);
        path.ObstacleNames = {"rock"};
        scene->PathObjsData = {path};
        MoveObjData move;
        move.MoveSpeed = 2;
        move.MoveBG = true;
        scene->MovableObjData = {move};
        RunAndJumpData run;
        run.InteractionAnimsList = {"jump_1", "jump_2"};
        scene->RunAndJumpObjData = {run};
        DraggableMultipleObjData multiple;
        multiple.DraggableEndLocNames = {"left", "right"};
        multiple.DraggableEndActionIds = {11, 12};
        scene->hasDragMultiple = true;
        scene->DragMultipleObjData = {multiple};
        CutObjData cut;
        cut.NoOfItemsToCut = 3;
        cut.SuccessTime = 10;
        // This reference is set while its counterpart for failure stays empty, so the saved text
        // shows both forms: a path and a null.
        cut.SuccessSceneActionData = SceneActionDataRef::FromPath("StoryScenes/ds02_won");
        scene->CutObjsData = {cut};
        scene->showJSON = true;
        return scene;
    }
};

// Saves the full scene, looks at the form of the text, then loads it into an empty scene and
// compares the two texts. Comparing texts covers every written field at once, so a field that is
// written but not read back shows up as a difference.
TEST_F(StoryContentFormatTest, ASceneSavedToJsonAndLoadedBackKeepsEveryFieldButItsJsonCopy) {
    auto scene = FullScene();
    scene->SaveToJSON();
    const std::string saved = scene->JSONData;
    EXPECT_TRUE(HasLog(LogLevel::Info, "Data Saved To JSON = " + saved));

    // The parsed object has to keep the order of the text. With sorted keys ARObjData would come
    // before StoryIndex, and the order checks below would mean nothing.
    const Json json = Json::parse(saved);
    // Fields by name in declaration order; subclass records write the base's fields first.
    EXPECT_EQ(json.begin().key(), "StoryIndex");
    // The copy is written as an empty string. Otherwise each save would nest the previous text
    // inside the new one.
    EXPECT_EQ(json["JSONData"], "");
    EXPECT_EQ(json["NextSceneData"], "StoryScenes/ds02_scene05");
    EXPECT_EQ(json["DraggableObjData"][0].begin().key(), "InteractableObjName");
    // Enum values are stored as numbers, here 2 for VERTICAL and 11 for DRAG_MULTIPLE. Reordering
    // either enum would change the meaning of scene files already saved.
    EXPECT_EQ(json["DraggableObjData"][0]["Direction"], 2);
    EXPECT_EQ(json["ActionDatas"][0]["SceneAction"], 11);
    // The chosen parts of the colour are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(json["PathObjsData"][0]["PathColor"], Json::parse(R"({"r": 0.25, "g": 0.5, "b": 0.75, "a": 1.0})"));
    EXPECT_EQ(json["CutObjsData"][0]["FailSceneActionData"], nullptr);

    auto loaded = std::make_shared<SceneActionData>();
    // The load takes its text from the JSONData of the very scene it fills, so the text has to be
    // put there first.
    loaded->JSONData = saved;
    loaded->LoadFromSavedSON();
    EXPECT_TRUE(HasLog(LogLevel::Info, "Loaded Back"));
    EXPECT_EQ(loaded->JSONData, "");
    EXPECT_EQ(loaded->ToString(), saved);
    // The written path is compared, not the scene behind it, so no such scene has to be loaded.
    EXPECT_EQ(loaded->CutObjsData[0].SuccessSceneActionData.WrittenPath(), "StoryScenes/ds02_won");
    EXPECT_TRUE(Warnings().empty());
}

// Unlike a scene, whose ToString gives the full JSON, these records print a short line with a few
// chosen fields.
TEST_F(StoryContentFormatTest, TheTextFormsForLogs) {
    DraggableObjData drag;
    drag.InteractableObjName = "egg";
    drag.CorrectWeightage = 0.5f;
    drag.NextActionId = -1;
    drag.SuccessNextActionId = 4;
    EXPECT_EQ(drag.ToString(), "InteractableObjName = egg, CorrectWeightage = 0.5, NextActionId = -1, SuccessNextActionId = 4");
    // The overlay and the action id are set here too, but only the model key may appear in the
    // text.
    EXPECT_EQ((ARInteractionData{"Stegosaurus", {}, AROverlayType::ClockAROverlay, 2, 0}.ToString()),
              "AR - ModelKey = Stegosaurus");
}

// A scene asset whose file lacks a field, has a field of another kind, an action kind no
// action has, or a member no record has: each is reported with the file and the place, and
// the value keeps its default (an unknown kind goes on as AUTO).
TEST_F(StoryContentFormatTest, BadSceneFilesAreReportedByFileAndPlaceAndFallBackToDefaults) {
    // Starting from a complete scene means that each report below comes from one of the five edits
    // and from nothing else.
    Json json = Json::parse(FullScene()->ToString());
    json.erase("SceneIndex");
    json["ActionDatas"][0].erase("VODelay");
    json["ActionDatas"][0]["SceneAction"] = 42;
    json["ActionDatas"][1]["NextActionId"] = "two";
    json["DraggableObjData"][0]["Colour"] = "green";
    resources->files["StoryScenes/broken.scene-action.json"] = json.dump(2);
    // The array is never closed, so the text is neither valid JSON nor an object. That is fatal
    // for the file, unlike the faults in single fields above.
    resources->files["StoryScenes/garbled.scene-action.json"] = "[1, 2";

    auto scene = engine::Resources::Load<SceneActionData>("StoryScenes/broken");
    ASSERT_NE(scene, nullptr);
    const std::string file = "content/resources/StoryScenes/broken.scene-action.json";
    // The whole list is compared, so the order and the number of reports are fixed too: a sixth
    // warning, or one fault reported twice, fails the test.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "WWWWWWWWWW :: [SceneActionData] : " + file + " : SceneIndex: missing",
                              "WWWWWWWWWW :: [SceneActionData] : " + file + " : ActionDatas[0].VODelay: missing",
                              "WWWWWWWWWW :: [SceneActionData] : " + file +
                                  " : ActionDatas[0].SceneAction: unknown value 42, read as AUTO",
                              "WWWWWWWWWW :: [SceneActionData] : " + file +
                                  " : ActionDatas[1].NextActionId: expected a 32-bit whole number",
                              "WWWWWWWWWW :: [SceneActionData] : " + file +
                                  " : DraggableObjData[0].Colour: not a field of this record"}));
    EXPECT_EQ(scene->SceneIndex, 0);
    EXPECT_EQ(scene->ActionDatas[0].VODelay, 0);
    EXPECT_EQ(scene->ActionDatas[0].SceneAction, SceneAction::AUTO);
    // The fields around a bad one are still read: the audio key survives in the action that lost
    // its delay and its kind, and the drag distance survives beside the unknown Colour.
    EXPECT_EQ(scene->ActionDatas[0].TextAudioKey, "ds02_vo");
    EXPECT_EQ(scene->ActionDatas[1].NextActionId, 0);
    EXPECT_EQ(scene->DraggableObjData[0].MinDragCloseDistance, 0.75f);

    // Without this the five warnings above would still be in the log, and the count of one line
    // below could not hold.
    ClearCaptured();
    EXPECT_EQ(engine::Resources::Load<SceneActionData>("StoryScenes/garbled"), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].level, LogLevel::Error);
    EXPECT_NE(logLines[0].text.find("expected the JSON object of a story scene"), std::string::npos) << logLines[0].text;
}

TEST_F(StoryContentFormatTest, AnUnknownActionKindGoesOnAsAutoAndAnUnknownIdEndsTheScene) {
    BuildBase();
    EnterStories();
    // The scenes are built as records and then edited as JSON, because the kind 99 has to arrive
    // through the file reader to be turned into AUTO.
    Json json = Json::parse(Scene(1, {Action(1, SceneAction::AUTO, 2, "short"), Action(2, SceneAction::NEXT, 3, "wave")})->ToString());
    json["ActionDatas"][0]["SceneAction"] = 99;
    json["NextSceneData"] = "StoryScenes/next";
    resources->files["StoryScenes/odd.scene-action.json"] = json.dump();
    Json next = Json::parse(Scene(2, {Action(5, SceneAction::NEXT, 6, "wave")})->ToString());
    // The only action of this scene has the id 5, so the scene must be told to start there.
    next["StartActionId"] = 5;
    // Both files are registered before the first is loaded, so the path in NextSceneData can be
    // followed whenever the reference is resolved.
    resources->files["StoryScenes/next.scene-action.json"] = next.dump();

    auto odd = engine::Resources::Load<SceneActionData>("StoryScenes/odd");
    ASSERT_NE(odd, nullptr);
    PlayStory(odd);
    // Reaching action 2 without a press shows that the unknown kind 99 went on by itself, as AUTO
    // does.
    ASSERT_TRUE(StepUntilAction(2, 200));
    ASSERT_TRUE(StepUntil([this] { return NextButtonShown(); }, 400));
    // Action 2's next id names no action: the scene goes on to the next one.
    ASSERT_TRUE(PressButton("NextButton"));
    EXPECT_EQ(View()->CurrSceneId(), 2);
    EXPECT_EQ(View()->CurrActionId(), 5);
}

TEST_F(StoryContentFormatTest, TheScreenElementsTakeThePhoneFormFromARatioOfOnePointSix) {
    struct Case {
        int width;
        int height;
        bool checkForPhone;
        const char* expected;
    };
    // The limit itself counts as a phone: 1600 / 1000 is 1.6 and gets the suffix, 1599 / 1000 is
    // 1.599 and does not. 2400 / 1080 is about 2.22, yet the plain name stays when the caller does
    // not ask for the phone check.
    const Case cases[] = {
        {1600, 1000, true, "popup-skip-phone"},  // exactly 1.6
        {1599, 1000, true, "popup-skip"},
        {2400, 1080, false, "popup-skip"},
        {2400, 1080, true, "popup-skip-phone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::HeadlessScreen::Device().SetResolution(c.width, c.height);
        EXPECT_EQ(LoadStoryData::StoryUIElementName("popup-skip", c.checkForPhone), c.expected);
        // A correct name is not enough: the element must also load under it, in the plain form and
        // in the phone form.
        EXPECT_NE(LoadStoryData::LoadStoryUIElement("popup-skip", c.checkForPhone), nullptr);
    }
    EXPECT_NE(LoadStoryData::LoadStorySFXAudioClip("test_sfx"), nullptr);
    EXPECT_EQ(LoadStoryData::LoadStorySFXAudioClip(""), nullptr);
    EXPECT_EQ(LoadStoryData::LoadPictureObject("no_such_picture"), nullptr);
    EXPECT_NE(LoadStoryData::LoadStoryLoadIconTexture("ds01_icon"), nullptr);
    EXPECT_TRUE(Warnings().empty()) << "the loaders are silent; their callers report";
}

TEST_F(StoryContentFormatTest, AnotherLanguageWithoutItsRecordingPlaysTheBuiltInOne) {
    LanguageManager::SetCurrentLanguage(DinoLanguages::German);
    // The caller still gets a clip, the one of 5 s, and the log names the language and the key
    // that had no recording.
    auto clip = LoadStoryData::LoadStoryVOAudioClip("vo_five");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 5);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "VO Audio Clip Not found for lang : German, vo_five"));
    // An empty key means that there is nothing to speak, so it gives no clip.
    EXPECT_EQ(LoadStoryData::LoadStoryVOAudioClip(""), nullptr);
}

TEST_F(StoryContentFormatTest, StatisticsAreStoredPerStoryAsTheirJson) {
    // Nothing is stored under this key yet. The read gives a record that carries the key as its
    // name and has zero in each counter.
    StoryStats fresh = DinoStoryStatsData::GetStoryStatData("ds07_stats");
    EXPECT_EQ(fresh, (StoryStats{"ds07_stats", 0, 0, 0, 0}));
    fresh.NoOfTimesOpened = 1;
    DinoStoryStatsData::SaveStoryStatData("ds07_stats", fresh);
    // The exact text is compared because it is what stays in the preferences. Renaming or
    // reordering a field would change the stored form.
    EXPECT_EQ(engine::Prefs::GetString("ds07_stats"),
              R"({"StoryName":"ds07_stats","NoOfTimesOpened":1,"NoOfTimesCompleted":0,)"
              R"("NoOfTimesInteractionCompleted":0,"NoOfTimesInteractionSkipped":0})");
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("ds07_stats"), fresh);

    engine::Prefs::SetString("ds08_stats", "not a record");
    // Text that cannot be read gives the same zeroed record as a missing entry, so a damaged value
    // costs the counts but does not stop the story.
    EXPECT_EQ(DinoStoryStatsData::GetStoryStatData("ds08_stats"), (StoryStats{"ds08_stats", 0, 0, 0, 0}));
    // This is the only warning of the whole test, so the first read of ds07_stats, with nothing
    // stored, must have been silent.
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "WWWWWWWWWW :: [DinoStoryStatsData/GetStoryStatData] : Unreadable statistics under "
                              "ds08_stats, starting afresh"});
}

TEST_F(StoryContentFormatTest, StoryLookupsSkipEntriesThatCannotBePlayed) {
    BuildBase();
    EnterStories();
    auto first = Scene(1, {});
    auto third = Scene(1, {});
    // The story number of this scene differs from the StoryID 4 of its entry, so the lookups below
    // show which of the two is searched.
    third->StoryIndex = 3;
    auto entry = [](int a_iId, bool a_bPlayable, const std::shared_ptr<SceneActionData>& a_refFirst) {
        StoryLoadData data;
        data.StoryID = a_iId;
        data.IsPlayable = a_bPlayable;
        data.firstSceneActionData = a_refFirst;
        return data;
    };
    // Entry 2 is marked as not playable and entry 3 has no first scene; the lookups must pass over
    // both.
    Manager()->storyLoadDatas = {entry(1, true, first), entry(2, false, Scene(1, {})), entry(3, true, nullptr),
                                 entry(4, true, third)};
    ASSERT_NE(Manager()->GetStoryLoadData(1), nullptr);
    EXPECT_EQ(Manager()->GetStoryLoadData(1)->StoryID, 1);
    EXPECT_EQ(Manager()->GetStoryLoadData(2), nullptr);
    // The search goes by the StoryIndex of the first scene: 3 finds the entry with StoryID 4,
    // while the entry with StoryID 3 has no scene to compare.
    EXPECT_EQ(Manager()->GetStoryLoadData(3)->StoryID, 4);
    // The next story is looked for from the list position equal to the current number.
    EXPECT_EQ(Manager()->GetNextStoryLoadData(1)->StoryID, 4);
    // Position 0 is the first entry, which can be played. From position 1 the search passes
    // entries 2 and 3 and ends at entry 4.
    EXPECT_EQ(Manager()->GetNextStoryLoadData(0)->StoryID, 1);
    // The list has four entries, at positions 0 to 3, so a search from 4 starts past the end and
    // finds nothing.
    EXPECT_EQ(Manager()->GetNextStoryLoadData(4), nullptr);
    // Position 3 holds entry 4, the last one that can be played.
    EXPECT_TRUE(Manager()->HasNextStory(3));
}

}  // namespace
