/*
 * Tests a key-value preference store kept in one JSON file, the atomic file writer beneath it and
 * the UTF-8 helpers that guard its text. The store, its paths and the writer are static, so the
 * fixture resets them around each store test and gives every such test a folder of its own.
 * Warnings and transcript lines are collected in vectors, which lets tests compare exact messages
 * and their order. Persistence is checked by saving, dropping what is in memory and loading again,
 * so a value seen afterwards can only have come from the file.
 */
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Utf8Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Through fmt: g++ 12 at -O3 takes "literal" + std::string for an overlapping copy.
std::string Numbered(std::string_view prefix, size_t i) { return fmt::format("{}{}", prefix, i); }

// Both sinks capture this object, so they must be removed before it is destroyed. A test that
// needs a clean message list in the middle of its run clears the vectors itself.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes that run side by side out of each
        // other's folders. Removing the folder first drops leftovers from an earlier process that
        // had the same id.
        m_dir = fs::temp_directory_path() /
                (std::string("dinoglobe-prefs-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        Paths::Reset();
        // This comes after the path reset and before any store call, since the location of the
        // preferences file depends on it.
        Paths::SetPersistentDataPath(m_dir);
        Prefs::Reset();
        AtomicFile::Reset();
        // Other log levels are dropped, so a test can assert the exact number of warnings.
        m_logSink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Warning) m_warnings.push_back(text);
        });
        m_transcriptSink = Transcript::AddSink([this](const std::string& line) { m_transcript.push_back(line); });
    }

    void TearDown() override {
        Debug::RemoveSink(m_logSink);
        Transcript::RemoveSink(m_transcriptSink);
        Prefs::Reset();
        AtomicFile::Reset();
        Paths::Reset();
        fs::remove_all(m_dir);
    }

    // Binary mode keeps the bytes exactly as given, which the malformed inputs need. The stream
    // closes on return, so the content is on its way to the file before the test reads it.
    static void WriteRaw(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    // A fresh process: memory gone, the file read again.
    static void Relaunch() {
        // Changes that were not saved are lost here, as they would be at a real exit, so callers
        // save first.
        Prefs::Reset();
        Prefs::Load();
    }

    fs::path m_dir;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_transcript;
    int m_logSink = 0;
    int m_transcriptSink = 0;
};

TEST_F(PrefsTest, WriteInterruptedBeforeRenameLeavesOldFileWhole) {
    Prefs::SetInt("Counter", 1);
    // The old and new texts differ in both letter and length (4096 against 8192), so a file
    // holding part of each could not pass for either.
    Prefs::SetString("Config", std::string(4096, 'a'));
    ASSERT_TRUE(Prefs::Save());
    const auto before = AtomicFile::Read(Prefs::FilePath());
    ASSERT_TRUE(before);

    Prefs::SetInt("Counter", 2);
    Prefs::SetString("Config", std::string(8192, 'b'));
    // Arms a single failure: the temp file gets written, but it is not renamed over the target.
    // The checks below see exactly that state: a failed save, a temp file present and the old
    // bytes in place.
    AtomicFile::StopNextWriteBeforeRename();
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(fs::exists(AtomicFile::TempPathFor(Prefs::FilePath())));
    EXPECT_EQ(AtomicFile::Read(Prefs::FilePath()), before);
    // The store has to stay dirty after a failed save, or SaveIfDirty would skip the retry and the
    // change would be lost at exit.
    EXPECT_TRUE(Prefs::IsDirty());

    // The next frame's save replaces the stale temp file and succeeds.
    EXPECT_TRUE(Prefs::SaveIfDirty());
    // The rename consumes the temp file, so its absence shows that the second write ran to its
    // end.
    EXPECT_FALSE(fs::exists(AtomicFile::TempPathFor(Prefs::FilePath())));
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("Counter"), 2);
    EXPECT_EQ(Prefs::GetString("Config"), std::string(8192, 'b'));
    EXPECT_TRUE(m_warnings.size() == 1 && m_warnings[0].find("could not be saved") != std::string::npos)
        << "the interrupted save is reported once";
}

TEST_F(PrefsTest, AtomicWriteAppliesPermissionsEvenOverAStaleTempFile) {
    const fs::path target = m_dir / "record.bin";
    // A creation mode applies only to a file that is new. Reusing this leftover, which is open to
    // everybody, would carry its wide permissions over to the target unless the writer sets them
    // itself.
    WriteRaw(AtomicFile::TempPathFor(target), "stale");
    fs::permissions(AtomicFile::TempPathFor(target), fs::perms::all);
    ASSERT_TRUE(AtomicFile::Write(target, "fresh", 0600));
    EXPECT_EQ(AtomicFile::Read(target), "fresh");
    // The comparison is exact: 0600 is owner read plus owner write, and one leftover group or
    // other bit fails it.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, DurableFoldersAndCommitsReportWhatTheyCouldNotDo) {
    EXPECT_TRUE(AtomicFile::CreateFolders(m_dir / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(m_dir / "a" / "b" / "c"));
    EXPECT_TRUE(AtomicFile::CreateFolders(m_dir / "a" / "b")) << "an existing folder is fine";
    WriteRaw(m_dir / "file", "x");
    EXPECT_FALSE(AtomicFile::CreateFolders(m_dir / "file" / "below")) << "a file stands in the way";

    WriteRaw(m_dir / "a" / "part", "whole");
    // Commit moves a finished file onto its final name, so the source must be gone afterwards.
    ASSERT_TRUE(AtomicFile::Commit(m_dir / "a" / "part", m_dir / "a" / "b" / "final"));
    EXPECT_EQ(AtomicFile::Read(m_dir / "a" / "b" / "final"), "whole");
    EXPECT_FALSE(fs::exists(m_dir / "a" / "part"));
    EXPECT_FALSE(AtomicFile::Commit(m_dir / "a" / "missing", m_dir / "a" / "b" / "final"));
    EXPECT_EQ(AtomicFile::Read(m_dir / "a" / "b" / "final"), "whole") << "a failed commit leaves the target";
}

TEST_F(PrefsTest, CorruptFileIsSetAsideWithWarningAndStoreStartsEmpty) {
    // Each entry breaks one rule of the format: empty text, cut-off JSON, a top level that is no
    // object, a missing or unknown version, or a value that does not fit its type. 2147483648 is
    // one more than the largest 32-bit int. The entries with a good "ok" key show that one bad
    // value rejects the whole file, since no keys may remain.
    const std::vector<std::string> corrupt = {
        "",
        "{ not json",
        "[1, 2]",
        R"({"values": {}})",
        R"({"version": 2, "values": {}})",
        R"({"version": 1, "values": {"a": {"type": "int", "value": "7"}}})",
        R"({"version": 1, "values": {"a": {"type": "int", "value": 2147483648}}})",
        R"({"version": 1, "values": {"a": {"type": "int", "value": 1.5}}})",
        R"({"version": 1, "values": {"a": {"type": "bool", "value": true}}})",
        R"({"version": 1, "values": {"a": {"type": "string"}}})",
        R"({"version": 1, "values": {"ok": {"type": "int", "value": 1}, "a": 3}})",
        R"({"version": 1, "values": {"ok": {"type": "string", "value": "trunc)",
    };
    const fs::path file = Prefs::FilePath();
    for (size_t i = 0; i < corrupt.size(); ++i) {
        SCOPED_TRACE(corrupt[i]);
        m_warnings.clear();
        Prefs::SetInt("Stale", 5);  // Load must not keep what was in memory
        WriteRaw(file, corrupt[i]);
        Prefs::Load();

        EXPECT_TRUE(Prefs::Keys().empty());
        EXPECT_FALSE(Prefs::IsDirty());
        // The suffix counts up past copies already there: the first entry goes to .corrupt-1 and
        // the twelfth to .corrupt-12, so no kept copy is overwritten.
        const fs::path moved = file.string() + ".corrupt-" + std::to_string(i + 1);
        // This assertion is fatal because the next line reads the first element.
        ASSERT_EQ(m_warnings.size(), 1u);
        EXPECT_EQ(m_warnings[0], "Preferences file " + file.string() + " is corrupt; it was moved to " +
                                     moved.string() + " and preferences start empty.");
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(AtomicFile::Read(moved), corrupt[i]) << "set aside, never lost";
    }

    // A fresh store saves beside the kept copies.
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1"));
}

TEST_F(PrefsTest, UnreadableFileIsSetAsideToo) {
    // A folder exists at the path but cannot be read as a file, so the warning says "cannot be
    // read" instead of "is corrupt". It must be moved away as well, or the save below could not
    // put a file there.
    fs::create_directories(Prefs::FilePath());  // a folder where the file should be
    Prefs::Load();
    EXPECT_TRUE(Prefs::Keys().empty());
    ASSERT_EQ(m_warnings.size(), 1u);
    EXPECT_EQ(m_warnings[0], "Preferences file " + Prefs::FilePath().string() + " cannot be read; it was moved to " +
                                 Prefs::FilePath().string() + ".corrupt-1 and preferences start empty.");
    Prefs::SetInt("A", 1);
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreWithoutWarning) {
    Prefs::Load();
    EXPECT_TRUE(Prefs::Keys().empty());
    EXPECT_TRUE(m_warnings.empty());
    // True means that nothing failed, not that a file was written.
    EXPECT_TRUE(Prefs::SaveIfDirty());
    EXPECT_FALSE(fs::exists(Prefs::FilePath())) << "nothing changed, nothing written";
}

TEST_F(PrefsTest, TypeOfKeyMatters) {
    Prefs::SetString("S", "5");
    Prefs::SetInt("I", 5);
    Prefs::SetFloat("F", 5.0f);

    // No getter converts: the text "5" is not parsed and the int 5 is not widened to a float. The
    // fallbacks differ from every stored value, so a converted result could not pass for one.
    EXPECT_EQ(Prefs::GetInt("S", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("S", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("I", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("I", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("F", -1), -1);
    EXPECT_EQ(Prefs::GetString("F", "none"), "none");
    EXPECT_TRUE(Prefs::HasKey("S") && Prefs::HasKey("I") && Prefs::HasKey("F"));
    EXPECT_FALSE(Prefs::HasKey("s")) << "keys are exact";

    // Setting another type replaces the key's type, and that survives a reload.
    Prefs::SetInt("S", 9);
    ASSERT_TRUE(Prefs::Save());
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("S"), 9);
    EXPECT_EQ(Prefs::GetString("S", "none"), "none");
    // Without an explicit fallback a missing key reads as 0 or as empty text.
    EXPECT_EQ(Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Prefs::GetString("Missing"), "");
}

TEST_F(PrefsTest, ReloadRoundTripKeepsEveryValueExactly) {
    // Values that a careless round trip would change: 0.1 has no exact binary form, -0 can lose
    // its sign, 16777217 already rounds to 16777216 as a float, and infinity and NaN have no JSON
    // number form.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       16777217.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // Empty text, multi-byte characters, characters that JSON must escape, and JSON held inside a
    // string.
    const std::vector<std::string> strings = {"", "Grüße aus Saurland 🦖", "quote \" back \\ slash",
                                              "line\nbreak\ttab", R"({"json":"inside"})"};
    Prefs::SetInt("IntMin", std::numeric_limits<std::int32_t>::min());
    Prefs::SetInt("IntMax", std::numeric_limits<std::int32_t>::max());
    for (size_t i = 0; i < floats.size(); ++i) Prefs::SetFloat(Numbered("F", i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) Prefs::SetString(Numbered("S", i), strings[i]);
    Prefs::SetInt("ключ 🔑", 42);
    ASSERT_TRUE(Prefs::Save());
    // Taken before the reload, so the order of the keys is compared as well as their names.
    const std::vector<std::string> keys = Prefs::Keys();

    Relaunch();
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(Prefs::Keys(), keys);
    EXPECT_EQ(Prefs::GetInt("IntMin"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("IntMax"), std::numeric_limits<std::int32_t>::max());
    for (size_t i = 0; i < floats.size(); ++i) {
        // The fallback is not in the list, so a key that went missing cannot look like a loaded
        // value.
        const float loaded = Prefs::GetFloat(Numbered("F", i), 12345.0f);
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(loaded));
        } else {
            // Comparing bits tells -0 from 0, which == treats as equal. NaN is handled apart
            // because it is not equal even to itself.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
        }
    }
    for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(Prefs::GetString(Numbered("S", i)), strings[i]);
    EXPECT_EQ(Prefs::GetInt("ключ 🔑"), 42);

    // Floats are stored in their short form with their type.
    const std::string text = AtomicFile::Read(Prefs::FilePath()).value_or("");
    // Widened to a double, 0.1f would print as 0.10000000149011612. The file must show 0.1, with
    // the type beside it so that the loader knows which getter the value belongs to.
    EXPECT_NE(text.find(R"("F0": {
      "type": "float",
      "value": 0.1
    })"),
              std::string::npos)
        << text;
}

TEST_F(PrefsTest, TranscriptAndDirtyTracking) {
    Prefs::Load();
    Prefs::SetInt("Count", -3);
    Prefs::SetFloat("Volume", 0.1f);
    Prefs::SetString("Name", "two\nlines");
    ASSERT_TRUE(Prefs::SaveIfDirty());
    EXPECT_FALSE(Prefs::IsDirty());
    // Setting an equal value is still a line in the transcript, which is why "prefs set Count -3"
    // is expected twice below, but it leaves the store clean.
    Prefs::SetInt("Count", -3);
    EXPECT_FALSE(Prefs::IsDirty()) << "the same value changes nothing on disk";
    // Deleting a key that does not exist leaves no transcript line.
    Prefs::DeleteKey("Missing");
    Prefs::DeleteKey("Count");
    EXPECT_TRUE(Prefs::IsDirty());
    // Volume was set before Name, so the list is in key order and not in order of insertion.
    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"Name", "Volume"}));
    EXPECT_EQ(Prefs::ValueText("Volume"), "0.1");
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::Keys().empty());
    ASSERT_TRUE(Prefs::SaveIfDirty());
    Relaunch();
    EXPECT_TRUE(Prefs::Keys().empty()) << "clear-all reaches the file";

    // The line break in the value appears as a backslash and an n, which keeps each transcript
    // entry on one line.
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"prefs set Count -3", "prefs set Volume 0.1",
                                                      "prefs set Name two\\nlines", "prefs set Count -3",
                                                      "prefs delete Count", "prefs clear"}));
}

TEST_F(PrefsTest, ALongValueIsWrittenAsWhatChangedAndListedWhole) {
    Prefs::Load();
    // The padding pushes both records past the length at which the transcript stops quoting a
    // value whole.
    const std::string padding(120, 'p');
    const std::string first = R"({"pad":")" + padding + R"(","dinos":{"Rex":{"IsReady":false},"Tops":{"IsReady":false}},"gone":1})";
    // Against the first record this flips Rex.IsReady, adds "new" and drops "gone". The padding
    // and Tops stay the same, so the transcript must not mention them.
    const std::string second = R"({"pad":")" + padding + R"(","dinos":{"Rex":{"IsReady":true},"Tops":{"IsReady":false}},"new":[1,2]})";
    const std::string text(150, 'x');
    Prefs::SetString("Record", first);
    Prefs::SetString("Record", second);
    Prefs::SetString("Record", second);
    Prefs::SetString("Text", text);
    Prefs::SetString("Text", text + "y");
    // A shortened value shows its first 100 bytes: the opening {"pad":" takes 8, which leaves 92
    // of the padding. A record that replaces another is written as its changed paths, with a minus
    // before removed ones. Plain text has no paths to compare, so its second set is shortened
    // again.
    EXPECT_EQ(m_transcript,
              (std::vector<std::string>{
                  fmt::format("prefs set Record [{} bytes] {{\"pad\":\"{}...", first.size(), std::string(92, 'p')),
                  fmt::format("prefs set Record [{} bytes] dinos.Rex.IsReady=true new=[1,2] -gone", second.size()),
                  fmt::format("prefs set Record [{} bytes] unchanged", second.size()),
                  fmt::format("prefs set Text [150 bytes] {}...", std::string(100, 'x')),
                  fmt::format("prefs set Text [151 bytes] {}...", std::string(100, 'x'))}));
    EXPECT_EQ(Prefs::ValueText("Record"), second) << "the listing keeps values whole";
}

TEST_F(PrefsTest, SetsWhoseBytesCouldNotComeBackAreRefusedAndTheOldValueKept) {
    Prefs::SetString("Name", "Grüße");
    ASSERT_TRUE(Prefs::Save());
    // Drops the line of the valid set, so the empty check further down speaks only for the refused
    // ones.
    m_transcript.clear();
    // The first value holds the Latin-1 bytes of the stored name. Its literal is split because a
    // hex escape takes in every hex digit that follows, and the "e" would become part of it. When
    // the key itself is broken the warning does not quote it, so the log stays valid text.
    const struct {
        std::string key;
        std::string value;
        std::string warning;
    } cases[] = {
        {"Name", "Gr\xFC\xDF" "e", "Preference Name was not set: its text is not valid UTF-8."},
        {"Name", "cut \xC3", "Preference Name was not set: its text is not valid UTF-8."},
        {"Name", "\xED\xA0\x80", "Preference Name was not set: its text is not valid UTF-8."},  // a surrogate
        {"Na\xFFme", "fine", "A preference was not set: its key is not valid UTF-8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value);
        m_warnings.clear();
        Prefs::SetString(c.key, c.value);
        EXPECT_EQ(m_warnings, std::vector<std::string>{c.warning});
        // A refused set must not mark the store dirty, as nothing differs from the file.
        EXPECT_FALSE(Prefs::IsDirty());
    }
    m_warnings.clear();
    // Keys are checked for ints too, not only where the value is text.
    Prefs::SetInt("K\xC0\xAF", 1);  // an overlong slash
    EXPECT_EQ(m_warnings, std::vector<std::string>{"A preference was not set: its key is not valid UTF-8."});
    EXPECT_TRUE(m_transcript.empty()) << "nothing was set";
    EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"Name"});
    Relaunch();
    EXPECT_EQ(Prefs::GetString("Name"), "Grüße");
}

TEST(Utf8TextTest, EveryMalformedSequenceIsFoundWhereverItSits) {
    // In the ASCII-led cases the bad byte sits at index 17, 3, 7 and 8. A check that skips ASCII
    // eight bytes at a time is thus tried inside its first word, at that word's last byte, just
    // after it and further on. The limits come in pairs: U+10FFFF is accepted and U+110000 is not.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII, longer than a word", true},
        {"Grüße, Привет, 안녕, 🦖 and more ASCII after them", true},
        {"\xF4\x8F\xBF\xBF", true},  // the last code point
        {"ASCII words first\xFF", false},  // after whole words
        {"abc\xFF" "defghijk", false},  // inside the first word
        {"abcdefg\xC3", false},  // cut off at the end
        {"abcdefgh\xC3(ijklmnop", false},  // a lead without its follower
        {"\xC0\xAF", false},  // overlong
        {"\xE0\x80\xAF", false},  // overlong
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},  // past the last code point
        {"\xF8\x88\x80\x80\x80", false},  // five bytes
        {"\x80 a follower alone", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Text::IsValid(c.text), c.valid) << c.text;
}

TEST(Utf8TextTest, CapitalsOfLatinAndCyrillicLettersAndEverythingElseKept) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"tie-RAN-oh-SORE-us", "TIE-RAN-OH-SORE-US"},
        {"tü-ran-no-sau-rus ŷ ź ĺ ő ÿ ı ſ ß", "TÜ-RAN-NO-SAU-RUS Ŷ Ź Ĺ Ő Ÿ I S ß"},
        {"sté-go-zor, ÉÀ déjà", "STÉ-GO-ZOR, ÉÀ DÉJÀ"},
        {"ти-ран-на-ЗАВР ёж ѣ", "ТИ-РАН-НА-ЗАВР ЁЖ Ѣ"},
        {"티-라-노 ティラノ 霸王龙 🦖 ÷", "티-라-노 ティラノ 霸王龙 🦖 ÷"},
        {"a\xC3(b\xFF", "A\xC3(B\xFF"},  // broken sequences pass through
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Text::ToUpper(c.text), c.upper) << c.text;
}

TEST_F(PrefsTest, FloatsCompareByWhatIsStored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Prefs::SetFloat("Nan", nan);
    Prefs::SetFloat("Zero", 0.0f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetFloat("Nan", nan);
    // The sign of a NaN is ignored too. A plain != would call every NaN a change and have the
    // store written again and again.
    Prefs::SetFloat("Nan", -nan);
    EXPECT_FALSE(Prefs::IsDirty()) << "NaN again is no change";
    // 0 == -0 holds for floats, so this change is only noticed if the comparison looks at the
    // sign.
    Prefs::SetFloat("Zero", -0.0f);
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("Zero"))) << "-0 is kept as given";
    ASSERT_TRUE(Prefs::Save());
    Relaunch();
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("Zero")));
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("Nan")));
}

TEST_F(PrefsTest, ASaveWritesTheFileOnlyWhenItsBytesChange) {
    // Any write would stop before its rename and fail: a save that succeeds wrote nothing.
    const auto saveWritesNothing = [] {
        // With the stop armed, a save that tries to write returns false, and one that finds equal
        // bytes returns true and leaves no temp file. The reset disarms a stop that was not used
        // up, which would otherwise break the next real save.
        AtomicFile::StopNextWriteBeforeRename();
        const bool saved = Prefs::Save();
        AtomicFile::Reset();
        return saved && !fs::exists(AtomicFile::TempPathFor(Prefs::FilePath()));
    };
    Prefs::Load();
    Prefs::SetInt("Launches", 1);
    Prefs::SetString("Language", "english");
    ASSERT_TRUE(Prefs::Save());

    // Each step is a change by itself, so the store is dirty although the result equals the file.
    // Taking Language out and putting it back also shows that the file does not depend on the
    // order of insertion.
    Prefs::SetInt("Launches", 2);
    Prefs::SetInt("Launches", 1);
    Prefs::DeleteKey("Language");
    Prefs::SetString("Language", "english");
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_TRUE(saveWritesNothing()) << "changed and changed back in one frame";
    EXPECT_FALSE(Prefs::IsDirty());

    Relaunch();
    // The store is clean after the reload, and a plain Save must still compare before it writes.
    EXPECT_TRUE(saveWritesNothing()) << "the save at quit of a launch that changed nothing";

    Prefs::SetInt("Launches", 2);
    // This attempt is stopped and leaves its temp file behind, so the save below also has to get
    // past that leftover.
    EXPECT_FALSE(saveWritesNothing()) << "new bytes are written";
    EXPECT_TRUE(Prefs::Save());
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("Launches"), 2);
}

}  // namespace
}  // namespace engine
