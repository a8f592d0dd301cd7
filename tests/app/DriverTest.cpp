/*
 * Drives the built command from outside and checks its exit status, messages and transcript word
 * for word. The tests build on the fixture's launch scripts, add commands of their own, and count
 * script lines to know which number each error must carry. Three statuses are told apart: 0 for
 * success, 1 for an error the app logged under --strict, 2 for a failed command or wrong usage.
 * Many expectations hold exact names, sizes and positions from the app's content, so a change of
 * content can fail them as well as a change of the driver.
 */
#include "tests/app/DriverFixture.h"

#include <algorithm>
#include <filesystem>

namespace {

// Compares whole lines, so a line that merely contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using DriverTest = DriverFixture;

TEST_F(DriverTest, AScriptErrorNamesFileLineAndCommandAndListsTheClosestNamesFirst) {
    std::string script = Write("first.script", kToLanguages + "# a comment\ntap Englsh\nshow\n");
    Result r = Run({"run", script});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "dinoglobe: error: " + script +
                         ":5: tap: no visible interactable element named 'Englsh'; visible interactable elements: "
                         "English, Dutch, Swedish, Korean, Japanese, Norwegian, LanguageHelpButton, "
                         "LanguageDoneButton\n");
    // The newline in front makes the search match a transcript line that starts with "show ", not
    // the word somewhere inside a line.
    EXPECT_FALSE(r.out.find("\nshow ") != std::string::npos) << "run stops at the failed command";
}

// All cases go through one play session, which carries on after a failure, so each line must give
// exactly one error and in the same order. A case that changed the screen would upset the ones
// after it.
TEST_F(DriverTest, ScriptErrorsSayWhatWouldHelp) {
    struct Case {
        std::string line;
        std::string error;
    };
    const std::string content = "dino-language-selection-ui/SelectionPanel/LanguageScroll/Viewport/Content/";
    // The expected texts depend on the order in which elements are listed: the six matches of
    // 'Name' put Korean second, which is why Name#2 shows "Korean" when "Dutch" is asked for.
    const std::vector<Case> cases = {
        {"tapp English", "tapp: unknown command, did you mean 'tap'? ('help' lists the commands)"},
        {"slide GradeSlider", "slide: takes NAME VALUE (set a slider, VALUE in the slider's own range)"},
        {"expect Title \"Choose", "expect: a text in double quotes is not closed"},
        {"tap Chinese", "tap: '" + content +
                            "Chinese' at {x=1846.9 y=230.6 w=393.8 h=323.4} is hidden by a mask above it (scroll it "
                            "into view)"},
        {"expect Name \"English\"",
         "expect: 6 visible elements named 'Name': #1 " + content + "English/Name, #2 " + content + "Korean/Name, #3 " +
             content + "Japanese/Name, #4 " + content + "Dutch/Name, #5 " + content + "Swedish/Name, #6 " + content +
             "Norwegian/Name; pick one with Name#N or a longer path"},
        {"expect Name#2 \"Dutch\"", "expect: 'Name#2' shows \"Korean\", not \"Dutch\""},
        {"tap English#0", "tap: 'English#0': '#' is followed by the number of the match, from 1 (as in NAME#2)"},
        {"tap Title", "tap: 'dino-language-selection-ui/SelectionPanel/Title' is visible but is not an interactable "
                      "element"},
        {"wait-for Nowhere 0.5",
         "wait-for: not shown within 0.5 s: no visible element named 'Nowhere'; visible elements: Korean, Name, "
         "Japanese, Label, Norwegian, Title, Viewport, Dutch and 16 more"},
    };
    std::string input = kToLanguages;
    for (const Case& c : cases) input += c.line + "\n";
    Result r = Run({"play"}, input);
    EXPECT_EQ(r.status, 2);
    std::vector<std::string> errors = Lines(r.err);
    // Stops the test here on a wrong count, since the loop below reads one error for each case.
    ASSERT_EQ(errors.size(), cases.size()) << r.err;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(errors[i], "dinoglobe: error: stdin:" + std::to_string(i + 4) + ": " + cases[i].error);
    }
}

// Covers the ways to pick one of several matches: Name#2 by its number, Korean/Name by the end of
// its path. Both reach the same element.
TEST_F(DriverTest, SelectorsWaitForAndExpectReachTheRightElement) {
    std::string script = Write("ok.script", "wait-for ParentalDino1 10\nhold ParentalDino1+ParentalDino4 3.5\n"
                                            "wait-for LanguageDoneButton\nexpect Title \"Choose a language\"\n"
                                            "expect Name#2 \"Korean\"\nexpect Korean/Name \"Korean\"\n"
                                            "expect LanguageDoneButton \"Done\"\ntap English#1\n");
    Result r = Run({"run", script, "--echo"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::vector<std::string> lines = Lines(r.out);
    // The second search starts from the echoed command, so a "log All pressed" printed before it
    // would not be found.
    auto echoed = std::find(lines.begin(), lines.end(), "> hold ParentalDino1+ParentalDino4 3.5");
    ASSERT_NE(echoed, lines.end());
    EXPECT_NE(std::find(echoed, lines.end(), "log All pressed"), lines.end()) << "the command comes before its effects";
}

// The same three lines go through both commands. The show after the failing tap is the witness:
// its output appears under play and is absent under run, while both exit with 2.
TEST_F(DriverTest, PlayGoesOnAfterAFailedCommandAndRunStopsThere) {
    const std::string input = "tap Nothing\nframes 1\nshow\n";
    Result play = Run({"play"}, input);
    EXPECT_EQ(play.status, 2) << "a failed command still fails the session";
    EXPECT_EQ(Lines(play.err).size(), 1u);
    EXPECT_NE(play.out.find("\nshow "), std::string::npos) << play.out;

    Result run = Run({"run", Write("s.script", input)});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out.find("\nshow "), std::string::npos);
}

TEST_F(DriverTest, StrictFailsARunInWhichTheAppLoggedAnError) {
    // A content copy with a scene that is not JSON: the app logs the error, naming the copy.
    std::filesystem::copy(DINOGLOBE_CONTENT_DIR, dir / "content", std::filesystem::copy_options::recursive);
    Write("content/scenes/DinoAppSetup.scene.json", "{\n  \"name\": \"DinoAppSetup\",,\n}\n");
    std::string script = Write("s.script", "wait 8\n");
    const std::string logged = "error " + (dir / "content/scenes/DinoAppSetup.scene.json").string() +
                               ": malformed JSON at line 2, column 26: syntax error while parsing object key - "
                               "unexpected ','; expected string literal";

    Result plain = Run({"run", script, "--content", (dir / "content").string()});
    // Without --strict a logged error shows in the transcript but leaves the exit status at 0.
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(Has(Lines(plain.out), logged)) << plain.out;

    Result strict = Run({"run", script, "--content", (dir / "content").string(), "--strict"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.err, "dinoglobe: error: the app logged 1 error (--strict)\n");
}

// Run without a command, the driver plays the tour, so this compares two whole tours, once plain
// and once with frame numbers and echoed commands.
TEST_F(DriverTest, TwoRunsWithTheSameOptionsPrintTheSameTranscript) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--times", "--echo"}}) {
        Result first = Run(args);
        Result second = Run(args);
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, second.out);
        // Two empty outputs would also be equal; the minimum length makes sure that a real
        // transcript was compared.
        EXPECT_GT(Lines(first.out).size(), 300u);
    }
    Result tour = Run({"--times"});
    // A search backwards from position 0 can match only at the start, so this asks that every line
    // begin with its frame number.
    for (const std::string& line : Lines(tour.out)) EXPECT_EQ(line.rfind("[frame ", 0), 0u) << line;
    EXPECT_NE(tour.out.find("] show HomescreenCanvas"), std::string::npos);
    EXPECT_NE(tour.out.find("] pref AppVersion 1.0.0"), std::string::npos);
    EXPECT_NE(tour.out.find("\"disk_space_available\":32768"), std::string::npos);
    // The free space the app reports comes from the option, 32768 when none is given, which keeps
    // the real disk out of the transcript.
    EXPECT_NE(Run({"--disk-free", "500"}).out.find("\"disk_space_available\":500"), std::string::npos);
}

// The printed script, run from a file, must give the same output as the built-in tour, byte for
// byte. Neither run uses --echo, so the comparison covers effects and not the commands.
TEST_F(DriverTest, TheTourIsAScriptThatRunsAsItsOwnTranscript) {
    Result printed = Run({"tour", "--print-script"});
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out.find("tap-at"), std::string::npos) << "the tour taps by name";
    Result tour = Run({});
    Result run = Run({"run", Write("tour.script", printed.out)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, tour.out);
    // The long catalogue record is written as what changed.
    std::vector<std::string> lines = Lines(tour.out);
    EXPECT_TRUE(Has(lines, "prefs set dino_catalogue_data [151 bytes] "
                           "dinosData.Triceratops={\"IsLocked\":true,\"IsRevealed\":false,\"IsReady\":false}"));
    EXPECT_TRUE(Has(lines, "prefs set ZentorDinoGameConfigPrefKey [3402 bytes] IsFirstTimeBundlesSyncDone=true"));
    EXPECT_TRUE(Has(lines, "audio play \"Dino Click\" volume 0.1 loop 0"));
    // Stored values print whole in `pref` lines, and an event's properties in its line.
    for (const std::string& line : lines) {
        // These two kinds of line are exempt from the limit because they carry their values in
        // full; other records have to be shortened to their size and what changed.
        if (line.rfind("pref ", 0) != 0 && line.rfind("analytics track ", 0) != 0) {
            EXPECT_LE(line.size(), 200u) << line;
        }
    }
}

TEST_F(DriverTest, TheTourSeesADinosaurCloseUpTurnsTheCameraAndWalksIt) {
    // The tour as far as the close-up's walk, then a lookup that finds nothing.
    std::string tour = Run({"tour", "--print-script"}).out;
    const std::string last = "where Stegosaurus_holder\n";
    // Without this stop, a missing line would make the cut below start from npos, wrap around and
    // keep only a few characters of the script.
    ASSERT_NE(tour.find(last), std::string::npos);
    // Cuts just after the first occurrence of that line, keeping the line itself, then adds a
    // misspelt name whose error should offer the nearest one.
    Result r = Run({"play"}, tour.substr(0, tour.find(last) + last.size()) + "where Boulderr\n");
    EXPECT_NE(r.err.find("where: no active 3D object named 'Boulderr'; visible 3D objects: Boulder"), std::string::npos)
        << r.err;
    std::vector<std::string> lines = Lines(r.out);
    auto next = lines.begin();
    // Finds the next line with this prefix and moves past it, so the calls below must match in
    // transcript order and the same prefix asked for twice gives two different lines. After a miss
    // the position stays at the end, and the later calls fail too and return an empty text.
    auto expect = [&](const std::string& prefix) {
        next = std::find_if(next, lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        EXPECT_NE(next, lines.end()) << "no line after the last one starts with: " << prefix;
        return next == lines.end() ? std::string() : *next++;
    };
    expect("scene load DinoLockMode additive");
    expect("template dino-lockmode-environment-land");
    expect("prefs set dino_catalogue_data [1517 bytes] dinosData.Stegosaurus.IsLocked=false");
    const std::string atTheDinosaur = expect("where dino-lockmode-environment-land/Stegosaurus_holder/Stegosaurus/"
                                             "default-camera-locator/Camera position");
    expect("audio play lm_mode2_helpervo1 volume 1 loop 0");
    expect("audio play lm_mode3_helpervo1 volume 1 loop 0");
    // A drag of 500 pixels turns the camera 50 degrees around the dinosaur.
    const std::string turned = expect("where dino-lockmode-environment-land/Stegosaurus_holder/Stegosaurus/"
                                      "default-camera-locator/Camera position");
    // Only the middle angle may change, from 225 to 275; the tilt of 6.52 stays as it was.
    EXPECT_NE(atTheDinosaur.find("rotation 6.52 225 0"), std::string::npos) << atTheDinosaur;
    EXPECT_NE(turned.find("rotation 6.52 275 0"), std::string::npos) << turned;
    expect("audio play lm_walk_helpervo1 volume 1 loop 0");
    expect("where dino-lockmode-environment-land/camera-locator-free-look/Camera position");
    expect("template tap-to-walk-feedback-ui");
    const std::string walked = expect("where dino-lockmode-environment-land/Stegosaurus_holder position");
    // Any place but the origin will do. An empty text would pass as well, but then the search
    // above has already failed the test.
    EXPECT_EQ(walked.find("position 0 0 0"), std::string::npos) << walked;
}

TEST_F(DriverTest, HelpAndShowRectsAnswerWithoutGuessing) {
    Result r = Run({"play"}, "help tap\nhelp nothing\n" + kToLanguages + "show --rects\n");
    std::vector<std::string> lines = Lines(r.out);
    EXPECT_TRUE(Has(lines, "help tap NAME[#N]: press the element's centre and release it in the next frame"));
    EXPECT_EQ(r.err, "dinoglobe: error: stdin:2: help: no command 'nothing'\n");
    EXPECT_TRUE(Has(lines, "show     LanguageDoneButton [button] {x=1031.2 y=45.7 w=337.5 h=105.5}")) << r.out;
}

TEST_F(DriverTest, RoomCommandsShapeTheRoomMoveTheDeviceAndTapWhereTheRoomShows) {
    // The room is cleared before the table is added, so the table alone can be found and its
    // centre is the position the app logs. The device looks 10 degrees off +z and downwards, which
    // leaves the point (0, 10, -5) above and behind it for tap-world to refuse.
    const std::string room = "plane clear\nplane table 0.4 -0.5 2.2 1.5\ntap ARKitItem\nwait 2\ntap YesButton\n"
                             "wait 4\nfloor -1.2 10 0\ndevice 0 0.2 -0.3 10 20\nlook head-locator\n"
                             "tap-world 0 10 -5\nlook Nothing\nlook ar_diet_meat#0\nplane remove desk\n"
                             "plane desk 0 -0.5 1 0\nfloor -1 10 -2\ndevice 0 0\nhelp plane\n";
    Result r = Run({"play"}, kToHome + room);
    std::vector<std::string> lines = Lines(r.out);
    // The dinosaur stands on the table, the only plane of the room.
    EXPECT_TRUE(Has(lines, "warn First Plane added at pos : (0.40, -0.50, 2.20)")) << r.out;
    EXPECT_TRUE(Has(lines, "help plane NAME X Y Z SIDE [SECONDS] | remove NAME | clear: a square horizontal plane of "
                           "the room, found SECONDS after detection starts; remove one, or all"));
    const std::vector<std::string> errors = Lines(r.err);
    // The tap-world command is the tenth line of the room script, so this is its line number in
    // the whole input. The seven failing commands follow one another without a break, and error i
    // therefore belongs to line first + i; a command put in before or between them shifts the
    // numbers.
    const size_t first = Lines(kToHome).size() + 10;
    const std::vector<std::string> expected = {
        "tap-world: (0, 10, -5) is not on the screen: turn the device towards it",
        "look: no 3D object named 'Nothing' in the room; there are Tyrannosaurus_body, WalkSurface, head-locator, "
        "tail-locator",
        "look: 'ar_diet_meat#0': '#' is followed by the number of the match, from 1 (as in NAME#2)",
        "plane: no plane named 'desk' was added",
        "plane: SIDE is more than 0 and SECONDS not less than 0",
        "floor: SIDE is more than 0 and SECONDS not less than 0",
        "device: takes X Y Z [HEADING [PITCH]] (put the AR device at a point of the room (metres, y up), turned "
        "HEADING degrees from +z towards +x and pitched PITCH degrees down)"};
    ASSERT_EQ(errors.size(), expected.size()) << r.err;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(errors[i], "dinoglobe: error: stdin:" + std::to_string(first + i) + ": " + expected[i]);
    }
}

TEST_F(DriverTest, EveryUsageErrorExitsWithTwoAndOnePrefix) {
    const std::string folder = dir.string();
    const std::string file = Write("plain.txt", "x");
    // Bad options, a missing or surplus argument, an option given to the wrong command, and paths
    // of the wrong kind. The --data path lies below a plain file, so no folder can be made there.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--seed", "x"},
        {"--disk-free", "-1"},
        {"--screen", "10"},
        {"--now", "yesterday"},
        {"--plane-ar", "maybe"},
        {"walk"},
        {"run"},
        {"run", folder},
        {"run", folder + "/missing.script"},
        {"run", file, "extra"},
        {"tour", file},
        {"play", "--print-script"},
        {"--data", file + "/sub"},
        {"--content", folder},
        {"--ca-file", folder + "/missing.pem"},
        {"--camera-picture", folder + "/missing.jpg"},
    };
    for (const auto& args : cases) {
        Result r = Run(args);
        std::string shown;
        // Joins the arguments into a label, as one loop runs every case and a failure would not
        // say which it was.
        for (const std::string& a : args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.err.rfind("dinoglobe: error: ", 0), 0u) << shown << r.err;
        EXPECT_EQ(Lines(r.err).size(), 1u) << shown << r.err;
        // Nothing on standard output shows that the mistake was met before the app printed a line.
        EXPECT_EQ(r.out, "") << shown;
    }
    EXPECT_EQ(Run({"run", folder}).err, "dinoglobe: error: cannot read script " + folder + ": it is a folder\n");
    EXPECT_EQ(Run({"run", folder + "/missing.script"}).err,
              "dinoglobe: error: cannot read script " + folder + "/missing.script: No such file or directory\n");
    EXPECT_EQ(Run({"--content", folder}).err, "dinoglobe: error: --content " + folder + " has no scenes (no " + folder +
                                                  "/scenes/*.scene.json)\n");

    Result version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dinoglobe 1.0.0\n");
    Result help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help text is expected to state default values: the 2400 by 1080 screen here and the free
    // disk space below.
    EXPECT_NE(help.out.find("--screen TEXT=2400x1080"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("=32768"), std::string::npos);
}

}  // namespace
