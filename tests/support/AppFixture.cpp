/*
 * Gives each test its own data folder, a fixed clock and seed, and sinks that copy log and
 * transcript lines into the fixture. The sinks are attached in SetUp, ahead of Boot, so lines from
 * booting are captured too. After that, time moves only as the test steps frames, and the query
 * helpers search what has been collected so far.
 */
#include "tests/support/AppFixture.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/log/Transcript.h"
#include "engine/runtime/Application.h"
#include "root/AppRoot.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace testing_support {
namespace {

const std::string kClosedHost = "http://127.0.0.1:9";

// The process id separates parallel runs and the counter separates calls within one process.
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterized tests have slashes in their names, which would otherwise become nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '_');
    auto dir = std::filesystem::temp_directory_path() /
               ("dinoglobe-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

void AppFixture::SetUp() {
    dataDir = FreshFolder();
    settings.persistentDataPath = dataDir;
    settings.startTime = engine::DateTime{2026, 3, 14, 10, 0, 0};
    settings.seed = 7;
    Capture();
}

void AppFixture::TearDown() {
    // Statics are reset while the sinks are still attached and the fixture is alive. The sinks
    // capture this, so they must be removed before it is destroyed.
    engine::StaticResets::ResetAll();
    Release();
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing.
    std::filesystem::remove_all(dataDir, ignored);
}

void AppFixture::Boot() {
    AppRoot::Boot(settings);
    // Tests never reach outside hosts: by default content and API requests go to a closed
    // loopback port and fail at once; a test that wants answers points them at its server.
    AppRoot::ConnectHosts({Zentor::Dino::RemoteHostConfig{"closed", kClosedHost + "/"}}, kClosedHost);
}

void AppFixture::Launch() {
    Boot();
    AppRoot::Launch();
}

void AppFixture::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::StepFrame();
}

void AppFixture::StepSeconds(double seconds) {
    // Unscaled time keeps this moving while the game is paused. The 1e-9 absorbs rounding, so a
    // sum of 0.9999999999 does not cost an extra frame for 1 s.
    double until = engine::Time::UnscaledTime() + seconds - 1e-9;
    while (engine::Time::UnscaledTime() < until) engine::Application::StepFrame();
}

bool AppFixture::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        engine::Application::StepFrame();
    }
    // One more check after the last step, so a condition met by that frame still counts.
    if (predicate()) return true;
    ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
    return false;
}

bool AppFixture::HasLog(engine::LogLevel level, const std::string& text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool AppFixture::HasTranscript(const std::string& line) const {
    return std::find(transcript.begin(), transcript.end(), line) != transcript.end();
}

std::vector<std::string> AppFixture::Warnings() const {
    std::vector<std::string> out;
    for (auto& l : logLines) {
        if (l.level == engine::LogLevel::Warning) out.push_back(l.text);
    }
    return out;
}

void AppFixture::ClearCaptured() {
    logLines.clear();
    transcript.clear();
}

void AppFixture::Capture() {
    m_logSink = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& text) {
        // Engine-level lines are dropped here, so HasLog can never find one.
        if (level != engine::LogLevel::Engine) logLines.push_back({level, text});
    });
    m_transcriptSink = engine::Transcript::AddSink([this](const std::string& line) { transcript.push_back(line); });
}

void AppFixture::Release() {
    engine::Debug::RemoveSink(m_logSink);
    engine::Transcript::RemoveSink(m_transcriptSink);
}

}  // namespace testing_support
