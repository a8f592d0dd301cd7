#include "tests/app/DriverFixture.h"

#include <algorithm>

namespace {

// The whole first story, as a child plays it: a tap, drags, a turn, a rub, a drawn path, a
// well-timed tap (after one too early, which only hops), the
// cut, the walk, the find step, the shared berries, the Next buttons, the end.
const std::string kStory = R"(tap StoriesItem
wait 4
tap Story1
wait 10
expect Dialogue/Text "<color=#FFFFFFFF>She lives in a </color><color=#EA3461FF>sunny</color> "
# Tap the sun: its touch area is named like the rest
wait 5
show
tap sun
wait 5
# Drag the leaf to Tri
drag 520 500 1740 280 1
wait 5
wait-for NextButton 10
tap NextButton
wait 6
# Turn the arrow
drag-path 930 350 925 377 911 401 890 419 864 429 836 429 810 419 789 401 775 377 770 350 775 323 2
wait 8
# The river: rub the mud off the stones
wait 4
drag 700 180 1700 180 1.5
wait 5
# Draw the path from flag to flag along the stones, below the crocodile
drag-path 600 210 1000 210 1400 210 1900 210 2
wait 7
# Tap Tri at the edge: too early she only hops; a second later she is at the edge and leaps
wait-for tri 10
tap tri
wait 1
tap tri
wait 6
# The forest: the beetle munches the vines
wait 6
drag-path 1350 120 500 740 640 780 780 740 2
wait 8
# Walk Tri into the forest
drag 350 260 900 260 0.2
wait 5
wait 5
marker found dinonorth_3 new
wait 8
# Share the berries
drag-path 1800 320 1500 600 1140 280 1
wait 4
drag 1800 320 1240 235 1
wait 6
wait-for NextButton 10
tap NextButton
wait 8
expect Story1/Badge/Status "Completed"
background 2
)";

using StoryDriverTest = DriverFixture;

// The index of the first line at or after `from` that equals `line`, or lines.size().
size_t Find(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    return static_cast<size_t>(std::find(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(), line) -
                               lines.begin());
}

TEST_F(StoryDriverTest, AScriptPlaysAStoryAndTheTranscriptTellsItsScenesNarrationSubtitlesAndRecord) {
    Result r = Run({"run", Write("story.script", kToHome + kStory)});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);

    // In order: the story scene, the title read out, each scene's picture and music, each line
    // narrated, the find step over the story and back, the end.
    const std::vector<std::string> expected = {
        "scene load DinoStory additive",
        "template StoryUIElements/story-selection-ui-phone",
        "audio play aud_ds_intro volume 1 loop 0",
        "audio play ds01_story_title volume 1 loop 0",
        "template StoryUIElements/story-play-ui-phone",
        "audio play ds01_valley_music volume 0.3 loop 1",
        "template StorySceneData/ds01_valley",
        "audio play ds01_sc01_vo01 volume 1 loop 0",
        "log Sentences Length= 2, timeForS = 0.3285714",
        "audio play ds01_sc01_vo04 volume 1 loop 0",
        "log Interaction Solved :: Scene ID : 1 :: Action ID : 2",
        "audio play ds01_sc01_vo05 volume 1 loop 0",
        "log Interaction Solved :: Scene ID : 1 :: Action ID : 3",
        "audio play ds01_sc01_vo02 volume 1 loop 0",
        "audio play ds01_sc01_vo06 volume 1 loop 0",
        "log Interaction Solved :: Scene ID : 1 :: Action ID : 5",
        "audio play ds01_sc01_vo03 volume 1 loop 0",
        "template StorySceneData/ds01_river",
        "audio play ds01_sc04_vo01 volume 1 loop 0",
        "template StoryUIElements/story-dust",
        "log Interaction Solved :: Scene ID : 2 :: Action ID : 1",
        "audio play ds01_sc04_vo02 volume 1 loop 0",
        "template StoryUIElements/story-path-trail",
        "log Interaction Solved :: Scene ID : 2 :: Action ID : 2",
        "audio play ds01_sc04_vo03 volume 1 loop 0",
        "log Interaction Solved :: Scene ID : 2 :: Action ID : 3",
        "template StorySceneData/ds01_forest",
        "audio play ds01_sc02_vo03 volume 1 loop 0",
        "warn All items cut. Items cut 3, required  : 3",
        "log Interaction Solved :: Scene ID : 3 :: Action ID : 1",
        "audio play ds01_sc02_vo05 volume 1 loop 0",
        "log Reached Close Enough to target",
        "log Interaction Solved :: Scene ID : 3 :: Action ID : 3",
        "audio play ds01_sc02_vo01 volume 1 loop 0",
        "scene load DinoStoryAR additive",
        "template dino-jungle-ar-overlay",
        "analytics register HasGlobe true",
        "scene active DinoStory",
        "scene unload DinoStoryAR",
        "audio play ds01_sc02_vo02 volume 1 loop 0",
        "audio play ds01_friends_music volume 0.3 loop 1",
        "audio play ds01_sc03_vo03 volume 1 loop 0",
        "log Interaction Solved :: Scene ID : 4 :: Action ID : 2",
        "audio play ds01_sc03_vo01 volume 1 loop 0",
        "audio play ds01_sc03_vo02 volume 1 loop 0",
        "log [OnSceneFinished] : Chapter Over as no more scenes.",
        "prefs set ds01_completed 1",
        "template StoryUIElements/story-selection-ui-phone",
    };
    size_t at = 0;
    for (const std::string& line : expected) {
        const size_t found = Find(lines, line, at);
        ASSERT_LT(found, lines.size()) << "missing after line " << at << ": " << line;
        at = found + 1;
    }
    // A story object's touch area is tappable by name while its interaction is open.
    EXPECT_NE(Find(lines, "show 3d sun [tappable]"), lines.size());
    // The forest scene's picture is kept for the last scene, which names it too.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "template StorySceneData/ds01_forest"), 1);

    // Going to the background sends the stories record.
    auto sent = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("analytics track StoryData ", 0) == 0;
    });
    ASSERT_NE(sent, lines.end());
    for (const char* property :
         {R"("story_mode_story_ids_started":"1")", R"("story_mode_story_ids_completed":"1")",
          R"("story_mode_interactions_shown":"9")", R"("story_mode_interactions_solved":"9")",
          R"("story_mode_ar_interactions_shown":"1")", R"("story_mode_ar_interactions_solved":"1")"}) {
        EXPECT_NE(sent->find(property), std::string::npos) << property << " in " << *sent;
    }
    // And the cut's own record: one cut opened, one cut done.
    auto deepDive = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("analytics track StoryDataDeepDive ", 0) == 0;
    });
    ASSERT_NE(deepDive, lines.end());
    for (const char* property : {R"("story_mode_deepdive_cut_interaction_started":1)",
                                 R"("story_mode_deepdive_cut_interaction_success":1)",
                                 R"("story_mode_deepdive_cut_interaction_failed":0)"}) {
        EXPECT_NE(deepDive->find(property), std::string::npos) << property << " in " << *deepDive;
    }
    EXPECT_EQ(r.err, "");
}

}  // namespace
