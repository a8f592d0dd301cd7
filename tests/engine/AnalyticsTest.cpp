/*
 * Checks the analytics client from the call to the bytes on disk. Track queues an event with a
 * copy of the properties registered so far, and Flush appends the queue to a log, one JSON object
 * per line. Later cases make the write fail through AtomicFile or leave a damaged log behind, and
 * then ask that each event land once and whole. The client's state is static, so Relaunch clears
 * it to play a new run over the same folder.
 */
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/log/Transcript.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <limits>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
protected:
    // The folder name joins test name and process id, so test processes running side by side do
    // not delete each other's files. The sink goes in after Relaunch and so does not record lines
    // logged during the reset.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                (std::string("dinoglobe-analytics-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        Relaunch();  // the folder is not created: the first flush makes it
        m_sink = Transcript::AddSink([this](const std::string& line) { m_transcript.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this fixture and must be gone before the fixture is destroyed.
        Transcript::RemoveSink(m_sink);
        StaticResets::ResetAll();
        fs::remove_all(m_dir);
    }

    // A fresh run with the same data folder.
    void Relaunch() {
        StaticResets::ResetAll();
        Paths::SetPersistentDataPath(m_dir);
    }

    static std::string FileText() { return AtomicFile::Read(AnalyticsClient::FilePath()).value_or("<none>"); }

    fs::path m_dir;
    std::vector<std::string> m_transcript;
    int m_sink = 0;
};

// AppLaunch comes before any Register and so stays without super properties, even though it is
// written to disk after them. The language event keeps "english" though "german" is registered
// before the flush, and identified is true only for the event tracked after Identify.
TEST_F(AnalyticsTest, FlushAppendsEventsWithTheSuperPropertiesOfTheirTrackTime) {
    AnalyticsClient::Track("AppLaunch");
    AnalyticsClient::Register("CurrentLanguage", "english");
    AnalyticsClient::Register("Grade", "GradeOne");
    // The keys are not in alphabetical order, so a sorted map would change the expected line.
    AnalyticsClient::Track("LanguageSelected", {{"zeta", 1},
                                                {"alpha", 0.1f},
                                                {"double", 0.1},
                                                {"unsigned", 4000000000u},
                                                {"flag", true},
                                                {"empty", AnalyticsValue{}},
                                                {"text", "Grüße \"quoted\""}});
    AnalyticsClient::Register("CurrentLanguage", "german");  // keeps its place
    AnalyticsClient::Identify("4f1c");
    AnalyticsClient::Track("SessionEnd", {{"minutes", 2.5f}});
    AnalyticsClient::Flush();

    EXPECT_EQ(FileText(),
              R"({"event":"AppLaunch","properties":{},"super_properties":{},"identified":false})"
              "\n"
              R"({"event":"LanguageSelected","properties":{"zeta":1,"alpha":0.1,"double":0.1,"unsigned":4000000000,)"
              R"("flag":true,"empty":null,"text":"Grüße \"quoted\""},)"
              R"("super_properties":{"CurrentLanguage":"english","Grade":"GradeOne"},"identified":false})"
              "\n"
              R"({"event":"SessionEnd","properties":{"minutes":2.5},)"
              R"("super_properties":{"CurrentLanguage":"german","Grade":"GradeOne"},"identified":true})"
              "\n");

    // A later flush appends only what came after; an empty one writes nothing.
    AnalyticsClient::Flush();
    AnalyticsClient::Track("Later");
    AnalyticsClient::Flush();
    const std::string text = FileText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_TRUE(text.ends_with(R"({"event":"Later","properties":{},)"
                               R"("super_properties":{"CurrentLanguage":"german","Grade":"GradeOne"},"identified":true})"
                               "\n"));

    // An empty flush leaves no trace in the file but is still logged, hence two flush lines in a
    // row. Registered values are logged as JSON, so text has quotes, while the id has none.
    EXPECT_EQ(m_transcript, (std::vector<std::string>{
                                "analytics track AppLaunch {}",
                                "analytics register CurrentLanguage \"english\"",
                                "analytics register Grade \"GradeOne\"",
                                R"(analytics track LanguageSelected {"zeta":1,"alpha":0.1,"double":0.1,)"
                                R"("unsigned":4000000000,"flag":true,"empty":null,"text":"Grüße \"quoted\""})",
                                "analytics register CurrentLanguage \"german\"",
                                "analytics identify 4f1c",
                                R"(analytics track SessionEnd {"minutes":2.5})",
                                "analytics flush",
                                "analytics flush",
                                "analytics track Later {}",
                                "analytics flush",
                            }));
}

TEST_F(AnalyticsTest, RecordingViewKeepsCallsAndFlushPositions) {
    AnalyticsClient::Register("Grade", std::int32_t{2});
    AnalyticsClient::Track("A", {{"n", std::int32_t{-1}}});
    AnalyticsClient::Flush();
    AnalyticsClient::Identify("id-1");
    AnalyticsClient::Register("Grade", std::int32_t{3});
    AnalyticsClient::Track("B");
    AnalyticsClient::Track("C");
    AnalyticsClient::Flush();

    const auto& events = AnalyticsClient::Tracked();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "A");
    EXPECT_EQ(std::get<std::int32_t>(events[0].properties.at("n")), -1);
    EXPECT_EQ(std::get<std::int32_t>(events[0].superProperties.at("Grade")), 2);
    EXPECT_FALSE(events[0].identified);
    EXPECT_EQ(std::get<std::int32_t>(events[2].superProperties.at("Grade")), 3);
    EXPECT_TRUE(events[2].identified);
    EXPECT_EQ(AnalyticsClient::Identifies(), std::vector<std::string>{"id-1"});
    EXPECT_EQ(AnalyticsClient::FlushCount(), 2);
    // Each entry is the number of events tracked before that flush: one, then three. The list of
    // events is kept after flushing, while the queue is emptied.
    EXPECT_EQ(AnalyticsClient::FlushPositions(), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(AnalyticsClient::QueuedCount(), 0u);
}

TEST_F(AnalyticsTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
    struct Case {
        AnalyticsValue value;
        const char* json;
    };
    // A float is printed with the fewest digits that give the same float back. Widened to double
    // first, 0.1f would come out as 0.10000000149011612. Whole values keep ".0", and NaN becomes
    // null because JSON has no form for it.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {100.0f, "100.0"},
        {-2.75f, "-2.75"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::uint32_t>::max(), "4294967295"},
        {false, "false"},
        {"", "\"\""},
        {AnalyticsValue{}, "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsClient::Dump(AnalyticsClient::ToJson(c.value)), c.json);
    }
}

TEST_F(AnalyticsTest, InitializedFromFrameK) {
    for (int frame = 0; frame < 5; ++frame) {
        // Without a call to SetInitializationFrame the start is frame 3: false in frames 0 to 2,
        // true in 3 and 4.
        EXPECT_EQ(AnalyticsClient::IsInitialized(), frame >= 3) << "frame " << frame;
        Time::AdvanceFrame(1.0 / 30);
    }
    Relaunch();
    AnalyticsClient::SetInitializationFrame(0);
    EXPECT_TRUE(AnalyticsClient::IsInitialized()) << "0 means ready at launch";
}

// The log line of an event without properties, tracked before any Register or Identify. With a
// one-letter name it is 71 bytes, newline included.
std::string Line(const std::string& event) {
    return R"({"event":")" + event + R"(","properties":{},"super_properties":{},"identified":false})" "\n";
}

TEST_F(AnalyticsTest, AFailedAppendLeavesTheLogAsItWasAndTheBatchQueuedOnce) {
    const struct {
        const char* name;
        AtomicFile::Fault fault;
        // How much of the batch reaches the file before the write fails. B and C together are 142
        // bytes: 30 ends inside B, and 81 ends ten bytes into C.
        std::size_t bytesLanded;
    } cases[] = {
        {"nothing written", AtomicFile::Fault::Write, 0},
        {"half a line written", AtomicFile::Fault::Write, 30},
        {"a line and a half written", AtomicFile::Fault::Write, Line("B").size() + 10},
        {"all written, the sync failed", AtomicFile::Fault::FileSync, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir);
        Relaunch();
        // A is flushed without a fault, so the file has an old size to be cut back to.
        AnalyticsClient::Track("A");
        AnalyticsClient::Flush();
        AnalyticsClient::Track("B");
        AnalyticsClient::Track("C");
        AtomicFile::FailNext(c.fault, c.bytesLanded);
        AnalyticsClient::Flush();
        EXPECT_EQ(FileText(), Line("A")) << "cut back to its old size";
        EXPECT_EQ(AnalyticsClient::QueuedCount(), 2u);

        // The fault was for one flush only, so this one succeeds. In the third case B had landed
        // whole, and it would appear twice if the file had not been cut back.
        AnalyticsClient::Flush();
        EXPECT_EQ(FileText(), Line("A") + Line("B") + Line("C")) << "each event once";
        EXPECT_EQ(AnalyticsClient::QueuedCount(), 0u);
    }
}

TEST_F(AnalyticsTest, ANewLogCountsAsWrittenOnlyOnceItsNameIsDurable) {
    // With the folder there already, the log is the only new name that has to be made durable.
    ASSERT_TRUE(AtomicFile::CreateFolders(m_dir));
    AnalyticsClient::Track("AppLaunch");
    AtomicFile::FailNext(AtomicFile::Fault::FolderSync);
    AnalyticsClient::Flush();
    EXPECT_FALSE(fs::exists(AnalyticsClient::FilePath())) << "no file whose name a crash could take";
    EXPECT_EQ(AnalyticsClient::QueuedCount(), 1u);

    AnalyticsClient::Flush();
    EXPECT_EQ(FileText(), Line("AppLaunch"));
    EXPECT_EQ(AnalyticsClient::QueuedCount(), 0u);
}

TEST_F(AnalyticsTest, TheNextLaunchMendsWhatACrashLeftAtTheEndOfTheLog) {
    const std::string whole = Line("First") + Line("Second");
    const std::string zeros(300, '\0');
    // Here left is the log as found at launch and mended the part that must remain. Whole lines
    // stay and the broken end goes, except that an event lacking only its newline is kept and
    // given one. A final newline alone proves nothing: the line that begins in zeros ends in one
    // and is still dropped.
    const struct {
        const char* name;
        std::string left;
        std::string mended;
    } cases[] = {
        {"a torn last line", whole + R"({"event":"Third","prop)", whole},
        {"a zero-filled tail", whole + zeros, whole},
        {"a torn line and zeros after it", whole + R"({"event":"Th)" + zeros, whole},
        {"a last line whose start was zero-filled", whole + zeros + R"("identified":false})" "\n", whole},
        {"a whole event that lost its newline", whole + Line("Third").substr(0, Line("Third").size() - 1),
         whole + Line("Third")},
        {"only a torn line", R"({"ev)", ""},
        {"whole lines", whole, whole},
        {"no file: its folder entry was lost", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir);
        // An empty left stands for no file at all, not for a file of zero bytes.
        if (!c.left.empty()) {
            ASSERT_TRUE(AtomicFile::Write(AnalyticsClient::FilePath(), c.left));
        }
        Relaunch();
        AnalyticsClient::Track("AppLaunch");
        AnalyticsClient::Flush();
        EXPECT_EQ(FileText(), c.mended + Line("AppLaunch"));
        AnalyticsClient::Track("Later");
        AnalyticsClient::Flush();
        EXPECT_EQ(FileText(), c.mended + Line("AppLaunch") + Line("Later"));
    }
}

}  // namespace
}  // namespace engine
