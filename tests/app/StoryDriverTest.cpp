#include "tests/app/DriverFixture.h"

#include <algorithm>

namespace {

// A first launch through the set-up to the home screen, logged in, with the globe known.
const std::string kToHome = R"(wait 6
hold ParentalDino1+ParentalDino4 3.5
wait 1
tap LanguageDoneButton
wait 1
type EmailField parent@example.com
toggle ParentsToggle on
toggle TermsToggle on
tap LoginDoneButton
wait 1
tap ConfirmEmailButton
wait 2
slide GradeSlider 2
tap GradeDoneButton
wait 22
marker found dinonorth_11 new
wait 6
)";

// The whole first story, as a child plays it: the Next buttons, the find step, the end.
const std::string kStory = R"(tap StoriesItem
wait 4
tap Story1
wait 10
expect Dialogue/Text "<color=#FFFFFFFF>She lives in a </color><color=#EA3461FF>sunny</color> "
wait 4
wait-for NextButton 10
tap NextButton
wait 11
marker found dinonorth_3 new
wait-for NextButton 10
wait 3.2
expect Dialogue/Text "Best friends love to play!"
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
        "audio play ds01_sc01_vo02 volume 1 loop 0",
        "audio play ds01_sc01_vo03 volume 1 loop 0",
        "template StorySceneData/ds01_forest",
        "audio play ds01_sc02_vo01 volume 1 loop 0",
        "scene load DinoStoryAR additive",
        "template dino-jungle-ar-overlay",
        "analytics register HasGlobe true",
        "scene active DinoStory",
        "scene unload DinoStoryAR",
        "audio play ds01_sc02_vo02 volume 1 loop 0",
        "audio play ds01_friends_music volume 0.3 loop 1",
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
    // The forest scene's picture is kept for the last scene, which names it too.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "template StorySceneData/ds01_forest"), 1);

    // Going to the background sends the stories record.
    auto sent = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("analytics track StoryData ", 0) == 0;
    });
    ASSERT_NE(sent, lines.end());
    for (const char* property :
         {R"("story_mode_story_ids_started":"1")", R"("story_mode_story_ids_completed":"1")",
          R"("story_mode_ar_interactions_shown":"1")", R"("story_mode_ar_interactions_solved":"1")"}) {
        EXPECT_NE(sent->find(property), std::string::npos) << property << " in " << *sent;
    }
    EXPECT_EQ(r.err, "");
}

}  // namespace
