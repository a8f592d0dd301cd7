#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Runs the built `dinoglobe` command (beside this test program) as a user would: arguments,
// standard input, and what comes back on standard output and error with the exit status.
class DriverFixture : public ::testing::Test {
protected:
    struct Result {
        int status = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override;
    void TearDown() override;

    // Scripts from launch: to the language screen (the splash, then the grown-up's gate), and
    // through set-up and the globe check to the home screen, in English.
    static const std::string kToLanguages;
    static const std::string kToHome;

    Result Run(const std::vector<std::string>& args, const std::string& input = "");
    // Writes a file under the test's folder and gives its path.
    std::string Write(const std::string& name, const std::string& text);
    static std::vector<std::string> Lines(const std::string& text);

    std::filesystem::path dir;
};
