/*
 * Checks that the engine's clocks and random ranges hold at their numeric edges. The clock test
 * moves time by a frame and by a background step, then feeds both calls negative, NaN and infinite
 * values and compares every clock with its earlier reading. Refusals are seen through a log sink
 * that collects errors. The random test uses fixed seeds to make chosen draws repeatable.
 */
#include "engine/core/Random.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        // Keeps errors and drops other levels, so the exact comparisons below are not upset by
        // ordinary log output.
        m_sink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture and must not outlive it.
        Debug::RemoveSink(m_sink);
        StaticResets::ResetAll();
    }

    std::vector<std::string> errors;

private:
    int m_sink = 0;
};

TEST_F(ClockTest, StepsThatWouldRunTheClocksBackOrTurnThemNaNAreRefused) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    Application::StepFrame(0.5);
    // Background time moves the real-time clock alone: 0.5 + 2 gives the 2.5 expected below, while
    // game and unscaled time stay at 0.5.
    Application::AdvanceBackgroundTime(2);
    const struct {
        double seconds;
        // The text shows the double at full precision, so the message identifies the exact value
        // refused.
        const char* text;
    } cases[] = {{-1.0 / 30, "-0.03333333333333333"}, {kNaN, "nan"}, {kInf, "inf"}, {-kInf, "-inf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        errors.clear();
        Application::StepFrame(c.seconds);
        Application::AdvanceBackgroundTime(c.seconds);
        // Exactly two errors per value, one from each call, in call order.
        EXPECT_EQ(errors, (std::vector<std::string>{
                              std::string("Time: a frame of ") + c.text + " s refused; the clocks did not move.",
                              std::string("Time: a real-time step of ") + c.text + " s refused; the clocks did not move.",
                          }));
        EXPECT_EQ(Time::FrameCount(), 1) << "no frame ran";
        EXPECT_EQ(Time::TimeAsDouble(), 0.5);
        EXPECT_EQ(Time::UnscaledTime(), 0.5);
        EXPECT_EQ(Time::RealtimeSinceStartup(), 2.5);
        EXPECT_EQ(Time::DeltaTime(), 0.5f) << "the last frame's delta stays";
        EXPECT_EQ(Time::Phase(), FramePhase::Idle);
    }

    errors.clear();
    // The scale is still 1 from the reset. Both refusals name that value, so the NaN did not slip
    // in before the infinity was tried.
    Time::SetTimeScale(static_cast<float>(kNaN));
    Time::SetTimeScale(static_cast<float>(kInf));
    EXPECT_EQ(errors, (std::vector<std::string>{"Time: time scale nan refused; it stays 1.",
                                                "Time: time scale inf refused; it stays 1."}));
    // Zero is the lowest step accepted: it counts as a frame and leaves the time unchanged.
    Application::StepFrame(0);
    EXPECT_EQ(Time::FrameCount(), 2) << "a frame of no time is a frame";
    EXPECT_EQ(Time::TimeAsDouble(), 0.5);
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndNeverPassesThem) {
    // This seed's first draw is the top of the range, where float rounding of -3 + 2.2 lands
    // one step above -0.8.
    constexpr uint32_t kTopDrawSeed = 14784396;
    Random::InitState(kTopDrawSeed);
    EXPECT_EQ(Random::Range(-3.0f, -0.8f), -0.8f);
    // Seeding again repeats the same draw. With the ends swapped, the top draw gives the second
    // argument, so the order of the ends is respected.
    Random::InitState(kTopDrawSeed);
    EXPECT_EQ(Random::Range(-0.8f, -3.0f), -3.0f) << "ends given the other way round";

    // Draws inside the range are what they always were.
    Random::InitState(7);
    const float value = Random::Value();
    Random::InitState(7);
    // The same seed yields the same draw, so the result must equal the low end plus the width 2
    // times that draw, with no adjustment away from the ends.
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 2.0f + 2.0f * value);
}

}  // namespace
}  // namespace engine
