/*
 * Checks that statics held in StaticState or tied to a StaticReset return to their starting values
 * at each Platform::Boot, and that StaticResets::ResetAll works through them from newest to
 * oldest. VisitLog plays the part of a service: its counters, flag and event are changed, then
 * inspected after a boot. Early and Late log their own resets into g_resets, where the second test
 * reads the order. The fixture gives Boot a scratch data directory and resets the statics after
 * each test.
 */
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticResets.h"
#include "engine/core/StaticState.h"
#include "engine/runtime/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A static service as a new one is written: its state's declaration, and nothing that lists it.
class VisitLog {
public:
    static void Visit(const std::string& place) {
        ++State().count;
        State().places.push_back(place);
    }
    static int Count() { return State().count; }
    static const std::vector<std::string>& Places() { return State().places; }
    static void Announce(const std::string& place) { visited.Invoke(place); }

    // A class's own static value and event, read and written as they are.
    static inline StaticState<bool> firstVisit{true};
    static inline Event<VisitLog, const std::string&> visited;

private:
    struct Visits {
        int count = 0;
        std::vector<std::string> places;
    };
    static Visits& State() {
        static StaticState<Visits> state;
        return *state;
    }
};

// The event takes part in the resets through this object; the StaticState values in VisitLog need
// no such companion.
const StaticReset kVisited(VisitLog::visited);

// Two states whose resets say when they run, first used in the order the test picks.
std::vector<std::string> g_resets;

// A plain int that no reset touches, so it can show whether Hear was still subscribed after a
// boot.
int g_heard = 0;
void Hear(const std::string&) { ++g_heard; }

int& Early() {
    static StaticState<int> state([](int& value) {
        value = 0;
        g_resets.push_back("early");
    });
    return *state;
}

int& Late() {
    static StaticState<int> state([](int& value) {
        value = 0;
        g_resets.push_back("late");
    });
    return *state;
}

class StaticStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        m_dir = fs::temp_directory_path() / ("dinoglobe-static-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        m_settings.persistentDataPath = m_dir;
    }
    void TearDown() override {
        StaticResets::ResetAll();
        fs::remove_all(m_dir);
    }

    PlatformSettings m_settings;
    fs::path m_dir;
};

TEST_F(StaticStateTest, ANewStaticServiceStartsEveryBootFreshWithNothingBesideItsDeclaration) {
    g_heard = 0;
    VisitLog::visited.Subscribe(&Hear);
    VisitLog::Visit("museum");
    VisitLog::Visit("park");
    VisitLog::firstVisit = false;
    VisitLog::Announce("park");
    ASSERT_EQ(g_heard, 1);

    Platform::Boot(m_settings);
    EXPECT_EQ(VisitLog::Count(), 0);
    EXPECT_TRUE(VisitLog::Places().empty());
    EXPECT_TRUE(VisitLog::firstVisit) << "back to its initial value";
    VisitLog::Announce("zoo");
    EXPECT_EQ(g_heard, 1) << "a run starts with no listeners";

    VisitLog::Visit("zoo");
    Platform::Boot(m_settings);
    EXPECT_EQ(VisitLog::Count(), 0) << "and so at every boot";
}

TEST_F(StaticStateTest, StatesAreResetNewestFirst) {
    // First use constructs each function-local state, so this order makes Late the newer one and
    // the expected reset order late, then early.
    Early() = 1;
    Late() = 2;
    g_resets.clear();
    StaticResets::ResetAll();
    EXPECT_EQ(g_resets, (std::vector<std::string>{"late", "early"}));
    EXPECT_EQ(Early(), 0);
    EXPECT_EQ(Late(), 0);
}

}  // namespace
}  // namespace engine
