/*
 * Posts logins to the local host over HTTP and checks the JSON records it leaves on disk,
 * including when writing a record fails. Each test runs on a freshly created folder, and the host
 * is stopped before that folder is removed.
 */
#include "app/LocalHost.h"
#include "engine/core/StaticResets.h"
#include "engine/storage/AtomicFile.h"
#include "services/DinoAPIManager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LocalHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "bundles");
        engine::StaticResets::ResetAll();
        ASSERT_TRUE(host.Start()) << host.Error();
    }

    void TearDown() override {
        host.Stop();
        engine::StaticResets::ResetAll();
        fs::remove_all(m_dir);
    }

    int PostLogin(const std::string& a_strBody) {
        httplib::Client client(host.BaseUrl());
        auto answer = client.Post(Zentor::Dino::DinoAPIManager::LOGIN_API_PATH, a_strBody, "application/json");
        // Gives -1 when no response came at all, which cannot be mistaken for an HTTP status.
        return answer ? answer->status : -1;
    }

    fs::path Records() const { return m_dir / "local-host"; }

    fs::path m_dir = fs::temp_directory_path() / ("dinoglobe-localhost-" + std::to_string(::getpid()));
    // Members are built in declaration order, so m_dir has to stay above the host, whose paths
    // come from it.
    LocalHost host{m_dir / "bundles", m_dir / "local-host"};
};

TEST_F(LocalHostTest, ACallIsRecordedWholeOrNotAtAll) {
    ASSERT_EQ(PostLogin(R"({"email":"a@example.com"})"), 200);
    engine::AtomicFile::FailNext(engine::AtomicFile::Fault::Write, 12);
    // The caller still gets 200, so a record that could not be written does not fail the call.
    ASSERT_EQ(PostLogin(R"({"email":"b@example.com"})"), 200);
    engine::AtomicFile::FailNext(engine::AtomicFile::Fault::FileSync);
    ASSERT_EQ(PostLogin(R"({"email":"c@example.com"})"), 200);
    ASSERT_EQ(PostLogin(R"({"email":"d@example.com"})"), 200);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Records())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The failed calls used up numbers 2 and 3, so the fourth call is stored as 0004.
    EXPECT_EQ(names, (std::vector<std::string>{"0001-dino-app-login.json", "0004-dino-app-login.json"}))
        << "no record, and no temp file, from the failed writes";
    EXPECT_EQ(engine::AtomicFile::Read(Records() / "0004-dino-app-login.json"),
              "{\n  \"method\": \"POST\",\n  \"path\": \"/stage/dino-app-login\",\n"
              "  \"body\": \"{\\\"email\\\":\\\"d@example.com\\\"}\"\n}\n");
    EXPECT_EQ(fs::status(Records() / "0001-dino-app-login.json").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
