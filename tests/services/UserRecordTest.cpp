/*
 * Checks how a user record is turned into bytes and how the login code loads, saves, migrates and
 * clears the file that holds them. The UserRecordFileTest cases work on strings alone, through
 * Encode and Decode; the UserRecordTest cases look at the file on disk and go through
 * DinoLoginHandler. The first question to the handler in a run loads the record and later ones
 * answer from memory, so a test that plants a file must do so before asking.
 */
#include "tests/services/AccountFixture.h"

#include "services/MintaloomUserRecordFile.h"

#include <sys/stat.h>

using namespace Zentor::Dino;
using Mintaloom::DinoUser;
using Mintaloom::MintaloomLoginType;
using Mintaloom::MintaloomUser;
using Mintaloom::MintaloomUserRecordFile;
using engine::LogLevel;

namespace {

// Compared for equality with a whole log line, so the two pieces must join to the exact text, the
// space after "is" included.
const std::string kUnreadable =
    "[MintaloomLoginManager/LoadUserData] : The user record file cannot be read; a new record is used and the file is "
    "set aside at the next save";

MintaloomUser SampleUser() {
    MintaloomUser user("0123456789abcdef0123456789abcdef", "grown-up@example.com", MintaloomLoginType::Teacher);
    user.IsPendingAPICall = true;
    user.IsDebugUser = true;
    return user;
}

// Decode gives a variant, and the type it holds tells a current record from an old one. get_if
// yields null for the other type, hence the ASSERT before a field is read.
TEST(UserRecordFileTest, BothRecordTypesRoundTripAndAreToldApart) {
    auto bytes = MintaloomUserRecordFile::Encode(SampleUser());
    ASSERT_TRUE(bytes.has_value());
    auto record = MintaloomUserRecordFile::Decode(*bytes);
    ASSERT_TRUE(record.has_value());
    const auto* user = std::get_if<MintaloomUser>(&*record);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Email, "grown-up@example.com");
    EXPECT_EQ(user->UUID, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(user->eLoginType, MintaloomLoginType::Teacher);
    EXPECT_FALSE(user->DidSkipLogin);
    EXPECT_TRUE(user->IsPendingAPICall);
    EXPECT_TRUE(user->IsDebugUser);

    DinoUser old("id", "", MintaloomLoginType::None);
    old.DidSkipLogin = true;
    auto oldRecord = MintaloomUserRecordFile::Decode(*MintaloomUserRecordFile::Encode(old));
    ASSERT_TRUE(oldRecord.has_value());
    ASSERT_NE(std::get_if<DinoUser>(&*oldRecord), nullptr);
    EXPECT_TRUE(std::get<DinoUser>(*oldRecord).DidSkipLogin);
}

// Users' files hold these bytes: both types are written and read back exactly so.
TEST(UserRecordFileTest, BothRecordTypesKeepTheirExactBytes) {
    using namespace std::string_literals;
    // Layout, with little-endian numbers: magic, version 1, type length 0x0d = 13, type name,
    // e-mail length 0x14 = 20, e-mail, id length 0x20 = 32, id, login type 1, then the skip,
    // pending and debug flags, 87 bytes in all. The e-mail comes before the id, the reverse of the
    // constructor's order. The s suffix keeps the zero bytes, which would end a plain C string.
    const std::string current = "ZDUR\x01\x00\x0dMintaloomUser"s + "\x14\x00\x00\x00grown-up@example.com"s +
                                "\x20\x00\x00\x00" "0123456789abcdef0123456789abcdef"s + "\x01\x00\x00\x00"s +
                                "\x00\x01\x01"s;
    EXPECT_EQ(MintaloomUserRecordFile::Encode(SampleUser()), current);
    auto record = MintaloomUserRecordFile::Decode(current);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(MintaloomUserRecordFile::Encode(std::get<MintaloomUser>(*record)), current);

    DinoUser old("id", "", MintaloomLoginType::None);
    old.DidSkipLogin = true;
    // The literal is split after the type length because a hex escape takes in all hex digits that
    // follow, and the D of DinoUser is one. An empty e-mail is just a length of 0, and None is
    // stored as -1, four ff bytes.
    const std::string oldBytes = "ZDUR\x01\x00\x08" "DinoUser"s + "\x00\x00\x00\x00"s + "\x02\x00\x00\x00id"s +
                                 "\xff\xff\xff\xff"s + "\x01\x00\x00"s;
    EXPECT_EQ(MintaloomUserRecordFile::Encode(old), oldBytes);
    auto oldRecord = MintaloomUserRecordFile::Decode(oldBytes);
    ASSERT_TRUE(oldRecord.has_value());
    EXPECT_EQ(MintaloomUserRecordFile::Encode(std::get<DinoUser>(*oldRecord)), oldBytes);
}

TEST(UserRecordFileTest, AnythingButAWellFormedRecordIsUnreadable) {
    const std::string good = *MintaloomUserRecordFile::Encode(SampleUser());
    // Offsets: magic 0-3, version 4-5, type length 6, type 7-19, e-mail length 20-23.
    const size_t loginTypeAt = good.size() - 7;
    auto with = [&](size_t a_iAt, char a_cValue) {
        std::string bytes = good;
        bytes[a_iAt] = a_cValue;
        return bytes;
    };
    std::string otherType = good;
    // Has the same 13 characters as the real name, so the lengths still fit and only the name
    // itself is unknown.
    otherType.replace(7, 13, "SystemObject1");
    std::string hugeLength = good;
    // Little-endian 0x7fffffff = 2147483647, the largest signed 32-bit value. A check that added
    // it to an offset in 32 bits would overflow instead of refusing it.
    hugeLength.replace(20, 4, std::string("\xff\xff\xff\x7f", 4));
    std::string badUtf8 = good;
    // Offset 24 is the first byte of the e-mail, and 0xff never occurs in UTF-8.
    badUtf8[24] = '\xff';
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"other magic", with(0, 'X')},
        {"other version", with(4, 2)},
        {"unknown record type", otherType},
        {"type name longer than the file", with(6, 100)},
        {"text longer than the file", hugeLength},
        {"e-mail not UTF-8", badUtf8},
        {"login type out of range", with(loginTypeAt, 5)},
        {"flag other than 0 or 1", with(good.size() - 1, 2)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(MintaloomUserRecordFile::Decode(bytes).has_value()) << name;
    }
    MintaloomUser tooLong = SampleUser();
    // One byte over the limit: Encode refuses the record instead of cutting the text.
    tooLong.Email.assign(MintaloomUserRecordFile::MAX_TEXT_BYTES + 1, 'a');
    EXPECT_FALSE(MintaloomUserRecordFile::Encode(tooLong).has_value());
}

class UserRecordTest : public AccountFixture {
protected:
    // Writes straight to the user file. Call it before the first login call of a run, or the
    // record already in memory hides it.
    void WriteRecord(const std::string& a_strBytes) {
        ASSERT_TRUE(engine::AtomicFile::Write(UserFile(), a_strBytes, 0600));
    }
};

TEST_F(UserRecordTest, AFirstRunSavesAFreshRecordOwnerOnlyAndMarksTheCurrentType) {
    // This question is what loads the record and, with no file there, creates and saves one.
    EXPECT_FALSE(DinoLoginHandler::IsLoggedIn());
    ASSERT_TRUE(std::filesystem::exists(UserFile()));
    struct stat info {};
    ASSERT_EQ(::stat(UserFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(engine::Prefs::GetInt("PORTED_OLD_DINO_USER", 0), 1);
    auto record = MintaloomUserRecordFile::Decode(ReadFile(UserFile()));
    ASSERT_TRUE(record.has_value());
    const MintaloomUser& user = std::get<MintaloomUser>(*record);
    EXPECT_EQ(user.UUID, Mintaloom::MintaloomAnalyticsManager::GetUUID());
    EXPECT_TRUE(user.Email.empty());
    EXPECT_EQ(user.eLoginType, MintaloomLoginType::None);
}

TEST_F(UserRecordTest, ASaveThatDiesBeforeTheRenameLeavesTheOldFileWhole) {
    // Called for its effect: it puts a first file in place to compare with.
    DinoLoginHandler::IsLoggedIn();
    const std::string before = ReadFile(UserFile());
    auto manager = DinoLoginHandler::MLLoginManager();
    manager->User().Email = "grown-up@example.com";
    // Stops one write only, so the second save below goes through. The e-mail stays in memory
    // after the failure, which is why that save needs no new assignment.
    engine::AtomicFile::StopNextWriteBeforeRename();
    ClearCaptured();
    EXPECT_FALSE(manager->SaveUserData());
    EXPECT_EQ(ReadFile(UserFile()), before);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "[MintaloomLoginManager/SaveUserData] : The user record could not be saved"));
    EXPECT_TRUE(manager->SaveUserData());
    EXPECT_EQ(std::get<MintaloomUser>(*MintaloomUserRecordFile::Decode(ReadFile(UserFile()))).Email,
              "grown-up@example.com");
}

TEST_F(UserRecordTest, AnOldRecordIsMigratedOnceWithItsSixValues) {
    DinoUser old("fedcba9876543210fedcba9876543210", "teacher@example.com", MintaloomLoginType::Teacher);
    old.IsPendingAPICall = false;
    old.IsDebugUser = true;
    WriteRecord(*MintaloomUserRecordFile::Encode(old));
    // The missing mark shows that no login call has loaded a record yet.
    ASSERT_FALSE(engine::Prefs::HasKey("PORTED_OLD_DINO_USER"));

    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn());
    EXPECT_EQ(DinoLoginHandler::UserEmail(), "teacher@example.com");
    EXPECT_TRUE(DinoLoginHandler::IsUserADebugUser());
    EXPECT_EQ(engine::Prefs::GetInt("PORTED_OLD_DINO_USER", 0), 1);
    auto record = MintaloomUserRecordFile::Decode(ReadFile(UserFile()));
    ASSERT_TRUE(record.has_value());
    const auto* user = std::get_if<MintaloomUser>(&*record);
    ASSERT_NE(user, nullptr) << "written back in the current type";
    EXPECT_EQ(user->UUID, "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(user->Email, "teacher@example.com");
    EXPECT_EQ(user->eLoginType, MintaloomLoginType::Teacher);
    EXPECT_FALSE(user->DidSkipLogin);
    EXPECT_FALSE(user->IsPendingAPICall);
    EXPECT_TRUE(user->IsDebugUser);
    // Nothing was pending in the old record, so migrating it must not register the user again.
    EXPECT_EQ(Registrations(), 0u);
}

TEST_F(UserRecordTest, TheFileDecidesItsTypeWhateverThePreferenceSays) {
    // A current record whose mark was lost with the preferences: read as it is, not rewritten.
    const std::string current = *MintaloomUserRecordFile::Encode(SampleUser());
    WriteRecord(current);
    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn());
    EXPECT_EQ(engine::Prefs::GetInt("PORTED_OLD_DINO_USER", 0), 1);
    EXPECT_EQ(ReadFile(UserFile()), current);

    // An old record although the mark is set: still migrated.
    NextRun();
    // Planted after NextRun, since the run before still held the first record in memory.
    WriteRecord(*MintaloomUserRecordFile::Encode(DinoUser("id", "old@example.com", MintaloomLoginType::Parent)));
    EXPECT_EQ(DinoLoginHandler::UserEmail(), "old@example.com");
    auto migrated = MintaloomUserRecordFile::Decode(ReadFile(UserFile()));
    ASSERT_TRUE(migrated.has_value());
    EXPECT_NE(std::get_if<MintaloomUser>(&*migrated), nullptr);
}

TEST_F(UserRecordTest, AnUnreadableFileIsReportedKeptAndSetAsideAtTheNextSave) {
    const std::string corrupt = "{\"$type\":\"System.Diagnostics.Process\"}";
    WriteRecord(corrupt);
    engine::Prefs::SetInt("PORTED_OLD_DINO_USER", 1);

    EXPECT_FALSE(DinoLoginHandler::IsLoggedIn());
    EXPECT_EQ(CountLogs(LogLevel::Warning, kUnreadable), 1u);
    EXPECT_EQ(ReadFile(UserFile()), corrupt) << "reading never writes over it";
    EXPECT_EQ(DinoLoginHandler::MLLoginManager()->User().UUID, Mintaloom::MintaloomAnalyticsManager::GetUUID());

    // The next save (a skip) moves the file aside first.
    DinoLoginHandler::MLLoginManager()->OnSkipClicked();
    const std::filesystem::path aside = UserFile().string() + ".corrupt-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ReadFile(aside), corrupt);
    auto record = MintaloomUserRecordFile::Decode(ReadFile(UserFile()));
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(std::get<MintaloomUser>(*record).DidSkipLogin);

    // Later saves simply replace the good file.
    DinoLoginHandler::MLLoginManager()->SaveUserData();
    // Setting aside is for an unreadable file only; a second numbered copy would mean that a good
    // file had been moved.
    EXPECT_FALSE(std::filesystem::exists(UserFile().string() + ".corrupt-2"));
}

TEST_F(UserRecordTest, ClearingTheUserDataDeletesOnlyTheFile) {
    DinoLoginHandler::SetUserForTests("grown-up@example.com", false);
    ASSERT_TRUE(std::filesystem::exists(UserFile()));
    Mintaloom::MintaloomLoginManager::ClearUserData();
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
    EXPECT_TRUE(DinoLoginHandler::IsLoggedIn()) << "what the run holds stays";
    // Clearing again with no file there must pass quietly.
    Mintaloom::MintaloomLoginManager::ClearUserData();
}

}  // namespace
