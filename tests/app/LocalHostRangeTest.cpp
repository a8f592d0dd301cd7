#include "app/LocalHost.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A client resuming a download asks for the rest: it gets that part as a partial answer,
// never a partial body under a status that claims the whole.
TEST(LocalHostRangeTest, ARangeRequestGetsThatRangeAsAPartialAnswer) {
    const std::filesystem::path records =
        std::filesystem::path(::testing::TempDir()) / ("local-host-range-" + std::to_string(::getpid()));
    LocalHost host(std::filesystem::path(DINOGLOBE_CONTENT_DIR) / "bundles", records);
    ASSERT_TRUE(host.Start()) << host.Error();
    httplib::Client client(host.BaseUrl());
    auto whole = client.Get("/Android/Android");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    ASSERT_GT(whole->body.size(), 20u);

    auto part = client.Get("/Android/Android", {{"Range", "bytes=10-19"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, whole->body.substr(10, 10));
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 10-19/" + std::to_string(whole->body.size()));
    host.Stop();
    std::filesystem::remove_all(records);
}

}  // namespace
