#pragma once

#include "engine/log/Debug.h"
#include "engine/runtime/PlatformSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Boots the headless app for one test: a fresh temporary data folder, the real content,
// seeded clocks and randomness, the log and the transcript captured.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots (again) with the current settings; the data folder is kept, so a second Boot
    // is a second launch of the same install.
    void Boot();
    // Boots and loads the app's first scene.
    void Launch();

    void StepFrames(int frames);
    void StepSeconds(double seconds);
    // Steps until the predicate holds; fails the test (and returns false) instead of hanging.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 3000);

    bool HasLog(engine::LogLevel level, const std::string& text) const;
    bool HasTranscript(const std::string& line) const;
    std::vector<std::string> Warnings() const;
    void ClearCaptured();

    engine::PlatformSettings settings;
    std::filesystem::path dataDir;
    std::vector<LogLine> logLines;
    std::vector<std::string> transcript;

private:
    void Capture();
    void Release();
    int m_logSink = 0;
    int m_transcriptSink = 0;
};

}  // namespace testing_support
