/*
 * Covers two debug access settings, a tester suffix and an account address, which come from option
 * values or from a JSON file in the data folder. Each test prepares the file first and then calls
 * Load, because the checks that follow look at what Load took in. The suffix is observed through
 * the login manager or a whole login on screen, the address through IsDebugAccount. Captured log
 * lines and warnings show what was reported about the file.
 */
#include "services/DebugAccessSettings.h"
#include "tests/services/AccountFixture.h"

using namespace Zentor::Dino;
using Mintaloom::MintaloomLoginManager;
using Mintaloom::MintaloomLoginSource;

namespace {

const std::string kSuffix = ".qa-7f3";
const std::string kAccount = "room-debug@example.com";

class DebugAccessSettingsTest : public AccountFixture {
protected:
    static void WriteSettings(const std::string& a_strText) {
        ASSERT_TRUE(engine::AtomicFile::Write(DebugAccessSettings::FilePath(), a_strText));
    }

    // Matches by substring, so a value buried inside a longer message counts as a leak too.
    bool LogsMention(const std::string& a_strText) const {
        for (const auto& line : logLines) {
            if (line.text.find(a_strText) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(DebugAccessSettingsTest, TheDataFoldersSettingsMakeATesterAtLoginAndAreNeverLogged) {
    WriteSettings(R"({"debugTesterSuffix": ".qa-7f3", "debugAccountAddress": "room-debug@example.com"})");
    DebugAccessSettings::Load({});
    DinoLoginHandler::ShowLogin(MintaloomLoginSource::Settings, true, false);
    StepFrames(1);
    SolveGate();
    LogInOnScreen("tester@example.com" + kSuffix);
    EXPECT_EQ(DinoLoginHandler::UserEmail(), "tester@example.com");
    EXPECT_TRUE(GameConfig::IsDebugBuild()) << "developer options and the gate's skip open";
    EXPECT_TRUE(DebugAccessSettings::IsDebugAccount(kAccount));
    EXPECT_FALSE(LogsMention(kSuffix));
    EXPECT_FALSE(LogsMention(kAccount));
}

TEST_F(DebugAccessSettingsTest, OptionsWinOverTheFileAndEmptyGrantsNothing) {
    struct Case {
        const char* name;
        std::string file;  // empty: no file
        // An unset member falls back to the file, while a member set to empty text overrides the
        // file and switches that access off.
        DebugAccessSettings::Values options;
        bool tester;
        bool account;
    };
    const Case cases[] = {
        {"nothing set", "", {}, false, false},
        {"options alone", "", {kSuffix, kAccount}, true, true},
        {"the file alone", R"({"debugTesterSuffix": ".qa-7f3", "debugAccountAddress": "room-debug@example.com"})", {},
         true, true},
        {"options emptied", R"({"debugTesterSuffix": ".qa-7f3", "debugAccountAddress": "room-debug@example.com"})",
         {std::string(), std::string()}, false, false},
        {"one member each", R"({"debugAccountAddress": "room-debug@example.com"})", {kSuffix, std::nullopt}, true,
         true},
        {"set empty in the file", R"({"debugTesterSuffix": "", "debugAccountAddress": ""})", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the file of the previous case, which would otherwise still supply values to a case
        // that has none.
        std::filesystem::remove(DebugAccessSettings::FilePath());
        if (!c.file.empty()) WriteSettings(c.file);
        DebugAccessSettings::Load(c.options);
        EXPECT_EQ(MintaloomLoginManager::HasDebugTesterSuffix("tester@example.com" + kSuffix), c.tester);
        EXPECT_EQ(DebugAccessSettings::IsDebugAccount(kAccount), c.account);
        EXPECT_FALSE(DebugAccessSettings::IsDebugAccount("")) << "empty never matches";
        EXPECT_FALSE(DebugAccessSettings::IsDebugAccount("Room-Debug@example.com")) << "exact only";
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(DebugAccessSettingsTest, AnInvalidFileIsReportedWithoutItsValuesAndSetsNothing) {
    // The last two texts hold a valid address beside a wrong type or a misspelt member, and that
    // address must not be taken over either.
    const std::string files[] = {
        "{ not json",
        R"(["room-debug@example.com"])",
        R"({"debugTesterSuffix": 7, "debugAccountAddress": "room-debug@example.com"})",
        R"({"debugTesterSufix": ".qa-7f3", "debugAccountAddress": "room-debug@example.com"})",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ClearCaptured();
        WriteSettings(file);
        DebugAccessSettings::Load({});
        // Comparing the whole list proves there is exactly one warning, which names the path and
        // the expected members but none of the values found.
        EXPECT_EQ(Warnings(), std::vector<std::string>{
                                  "Settings file " + DebugAccessSettings::FilePath().string() +
                                  " is not an object of text members debugTesterSuffix and debugAccountAddress; its "
                                  "settings are not used."});
        EXPECT_FALSE(DebugAccessSettings::IsDebugAccount(kAccount));
        EXPECT_FALSE(MintaloomLoginManager::HasDebugTesterSuffix("tester@example.com" + kSuffix));
    }
}

}  // namespace
