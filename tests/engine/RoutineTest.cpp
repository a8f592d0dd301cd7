/*
 * Pins down when coroutines started on a component begin, wait, resume and die. Runner's routines
 * append a word to its log at each stage, and the tests step frames by hand and compare that log
 * with the expected sequence. Where a routine must be gone, and not just silent, they also ask
 * RoutineScheduler how many are left. The fixture resets engine statics around each test, so frame
 * numbers start afresh and the first step is frame 1.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    int64_t resumedFrame = -1;

    Routine Seconds(double s) {
        log.push_back("begin");
        // Everything before this line runs inside StartCoroutine, so "begin" is logged even if the
        // wait never ends.
        co_await WaitForSeconds(s);
        resumedFrame = Time::FrameCount();
        log.push_back("end");
    }
    Routine Realtime(double s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Inner() {
        log.push_back("inner begin");
        co_await NextFrame();
        log.push_back("inner end");
    }
    Routine Outer() {
        co_await Inner();
        log.push_back("outer after inner");
    }
    Routine StopsItself() {
        // Stopping does not cut off the step in progress. The code runs on to the next co_await
        // and is not resumed from there.
        StopAllCoroutines();
        log.push_back("step continues");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine DestroysOwnObject() {
        Destroy(GetGameObject());
        // log belongs to the component being destroyed, so this line relies on Destroy leaving it
        // alive until the running step is over.
        log.push_back("after destroy");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine EndOfFrameThenNext() {
        co_await EndOfFrame();
        log.push_back("eof " + std::to_string(Time::FrameCount()));
        // Already at the end of a frame, this second wait has to last until the end of the
        // following frame and not finish at once.
        co_await EndOfFrame();
        log.push_back("eof " + std::to_string(Time::FrameCount()));
    }
    Routine Until(bool* flag) {
        // The flag is read through the pointer at each check, so the caller's variable must
        // outlive the wait.
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Operation(AsyncOperationPtr op) {
        co_await op;
        log.push_back("op");
    }
};

class Helper : public Component {
public:
    // Runs Helper's code but writes to a Runner, so one component can start the routine while
    // another supplies its body.
    Routine Work(Runner* into) {
        co_await NextFrame();
        into->log.push_back("helper resumed");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        // Created after the reset, so the object belongs to the fresh state. The pointer is not
        // owned here, and tests that destroy the object must not use it afterwards.
        runner = GameObject::Create("r")->AddComponent<Runner>();
    }
    void TearDown() override { StaticResets::ResetAll(); }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndZeroSecondsStillYieldsAFrame) {
    runner->StartCoroutine(runner->Seconds(0));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
    int64_t started = Time::FrameCount();
    Application::StepFrame();
    // Zero seconds is still a wait: the routine resumes in the next frame, not inside
    // StartCoroutine.
    EXPECT_EQ(runner->resumedFrame, started + 1);
}

TEST_F(RoutineTest, SecondsResumeOnFirstFrameAtOrPastTheDeadline) {
    runner->StartCoroutine(runner->Seconds(0.1));
    // Two steps of 1/30 give about 0.067 s, short of 0.1. The third reaches the deadline, hence
    // frame 3.
    for (int i = 0; i < 2; ++i) Application::StepFrame(1.0 / 30);
    EXPECT_EQ(runner->log.size(), 1u);
    Application::StepFrame(1.0 / 30);
    EXPECT_EQ(runner->resumedFrame, 3);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0);
    runner->StartCoroutine(runner->Seconds(0.5));
    runner->StartCoroutine(runner->Realtime(0.5));
    // Thirty steps of 1/30 add up to one second, well past both 0.5 s waits, yet only the realtime
    // one ends because scaled time stood still.
    for (int i = 0; i < 30; ++i) Application::StepFrame(1.0 / 30);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1);
    // Sixteen steps give about 0.53 s of scaled time. The full 0.5 s is still due here, since
    // nothing accrued while the scale was 0.
    for (int i = 0; i < 16; ++i) Application::StepFrame(1.0 / 30);
    EXPECT_EQ(runner->log.back(), "end");
}

TEST_F(RoutineTest, OwnerDestroyedMidWaitNeverResumes) {
    runner->StartCoroutine(runner->Seconds(0.1));
    Destroy(runner->GetGameObject());
    for (int i = 0; i < 10; ++i) Application::StepFrame();
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
    runner->StartCoroutine(runner->Seconds(0.1));
    runner->SetEnabled(false);
    for (int i = 0; i < 5; ++i) Application::StepFrame();
    EXPECT_EQ(runner->log.back(), "end");
    runner->SetEnabled(true);
    runner->StartCoroutine(runner->Seconds(0.1));
    // Switching off and straight back on, with no frame between, is enough to stop the routine,
    // and reactivation does not revive it. That is why the third "begin" below has no "end".
    runner->GetGameObject()->SetActive(false);
    runner->GetGameObject()->SetActive(true);
    for (int i = 0; i < 5; ++i) Application::StepFrame();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "end", "begin"}));
    EXPECT_TRUE(runner->StartCoroutine(runner->Seconds(0))) ;
    runner->GetGameObject()->SetActive(false);
    // The handle tests false when nothing was started, so callers can detect the refusal.
    EXPECT_FALSE(runner->StartCoroutine(runner->Seconds(0))) << "inactive owner runs nothing";
}

TEST_F(RoutineTest, NestedRoutineResumesItsAwaiterAtOnce) {
    runner->StartCoroutine(runner->Outer());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner begin"}));
    Application::StepFrame();
    // Both lines appear after a single step: the awaiting routine continues in the frame its inner
    // one finishes, with no extra frame lost.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner begin", "inner end", "outer after inner"}));
}

TEST_F(RoutineTest, StopFromInsideFinishesTheStepAndDiesAtTheNextWait) {
    runner->StartCoroutine(runner->StopsItself());
    Application::StepFrame();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"step continues"}));
    // The log alone cannot tell a dead routine from one still waiting; the count shows it has left
    // the scheduler.
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
    runner->StartCoroutine(runner->DestroysOwnObject());
    for (int i = 0; i < 3; ++i) Application::StepFrame();
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, RoutineDiesWithTheComponentWhoseCodeItRuns) {
    Helper* helper = GameObject::Create("h")->AddComponent<Helper>();
    runner->StartCoroutine(helper->Work(runner));
    // The runner that started the routine stays alive. Only the object whose member function is
    // suspended goes away, and that must be enough to end it, or Work would resume on a destroyed
    // Helper.
    Destroy(helper->GetGameObject());
    Application::StepFrame();
    Application::StepFrame();
    EXPECT_TRUE(runner->log.empty());
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
    runner->StartCoroutine(runner->EndOfFrameThenNext());
    Application::StepFrame();
    Application::StepFrame();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"eof 1", "eof 2"}));
}

TEST_F(RoutineTest, ConditionAndOperationWaitsAreCheckedFromTheNextFrame) {
    bool flag = true;
    auto op = std::make_shared<AsyncOperation>();
    // Both conditions already hold before the routines start, yet neither may continue until the
    // next frame.
    op->Complete();
    runner->StartCoroutine(runner->Until(&flag));
    runner->StartCoroutine(runner->Operation(op));
    EXPECT_TRUE(runner->log.empty());
    Application::StepFrame();
    // The two resume in the order they were started.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"until", "op"}));
}

TEST_F(RoutineTest, StoppingRoutinesOfOneOwnerLeavesTheOthersRunning) {
    Runner* other = GameObject::Create("other")->AddComponent<Runner>();
    bool flag = false;
    runner->StartCoroutine(runner->Until(&flag));
    runner->StartCoroutine(runner->Until(&flag));
    other->StartCoroutine(other->Until(&flag));
    RoutineHandle stopped = other->StartCoroutine(other->Until(&flag));
    other->StopCoroutine(stopped);
    EXPECT_FALSE(RoutineScheduler::IsRunning(stopped));
    runner->StopAllCoroutines();
    // Four were started: one stopped by handle and two through their owner, which leaves one.
    EXPECT_EQ(RoutineScheduler::Count(), 1u);
    flag = true;
    Application::StepFrame();
    EXPECT_TRUE(runner->log.empty());
    EXPECT_EQ(other->log, (std::vector<std::string>{"until"}));
    // A routine that runs to its end is removed from the scheduler without being stopped.
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace
