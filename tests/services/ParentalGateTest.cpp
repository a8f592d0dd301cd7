/*
 * Checks the picture gate through simulated fingers and stepped time: two required pictures must
 * be held for three seconds and complete within half a second of each other. A test creates a
 * manager, subscribes to its solved and closed events, asks it to show the gate and then reads the
 * counters, the transcript and the picture items. A real solve also opens a 300 second window,
 * shared between managers, in which skippable requests are answered without a screen. Hold timing
 * advances with stepped time, whereas the window is tested by moving real time directly.
 */
#include "tests/services/ServicesFixture.h"

#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceInfo.h"
#include "services/DinoParentalDinoItem.h"
#include "services/DinoParentalUIHandler.h"
#include "services/ServiceObject.h"
#include "tests/support/ListenerOwner.h"

#include <optional>

using namespace Zentor::Dino;
using Mintaloom::MintaloomParentalManager;
using engine::LogLevel;

namespace {

// The gate as an asking screen uses it: one manager, both answers counted.
class ParentalGateTest : public ServicesFixture {
protected:
    // Both events feed counters of the fixture, not of the gate, so a test with several gates sees
    // their sum and has to reset it or compare with an earlier value.
    MintaloomParentalManager* NewGate() {
        MintaloomParentalManager* gate = MintaloomParentalManager::Create();
        engine::GameObject* listener = testing_support::NewListenerOwner();
        gate->ParentalSolved.Subscribe(listener, [this] { ++m_iSolved; });
        gate->ParentalClosed.Subscribe(listener, [this] { ++m_iClosed; });
        return gate;
    }

    // Opens the gate and lets its screen start.
    MintaloomParentalManager* OpenGate(bool a_bShowClose = true, bool a_bSkippable = false) {
        MintaloomParentalManager* gate = NewGate();
        gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), a_bShowClose, a_bSkippable, true);
        StepFrames(1);
        return gate;
    }

    // Solves a gate by holding both required pictures together.
    void SolveByHolding() {
        // Both fingers go down in the same frame, so the holds complete together, and 3.2 s takes
        // them past the 3 s they need. The last frame lets the screen react to the release.
        FingerDown(0, "ParentalDino1");
        FingerDown(1, "ParentalDino4");
        StepSeconds(3.2);
        FingerUp(0);
        FingerUp(1);
        StepFrames(1);
    }

    // Gives null when no such object is present or it lacks the component, so callers that use the
    // result directly need an open gate.
    static DinoParentalDinoItem* Item(const std::string& a_strName) {
        engine::GameObject* found = FindOne(a_strName);
        return found != nullptr ? found->GetComponent<DinoParentalDinoItem>() : nullptr;
    }

    int m_iSolved = 0;
    int m_iClosed = 0;
};

TEST_F(ParentalGateTest, HoldingBothRequiredPicturesTogetherSolvesTheGate) {
    auto gate = OpenGate();
    EXPECT_TRUE(HasTranscript("template dino-parental-phone"));
    EXPECT_TRUE(gate->IsParentalUIShown());

    FingerDown(0, "ParentalDino1");
    FingerDown(1, "ParentalDino4");
    // 2.9 s is just short of the 3 s hold; the next 0.3 s brings it to 3.2 s and over the line.
    StepSeconds(2.9);
    EXPECT_EQ(m_iSolved, 0);
    StepSeconds(0.3);

    EXPECT_EQ(m_iSolved, 1);
    EXPECT_EQ(m_iClosed, 0);
    EXPECT_TRUE(HasLog(LogLevel::Info, "All pressed"));
    EXPECT_FALSE(gate->IsParentalUIShown());
    // The manager reports the gate as gone at once, while the pictures themselves are looked for
    // only after two more frames.
    StepFrames(2);
    EXPECT_FALSE(IsShown("ParentalDino1"));
    EXPECT_EQ(CountTranscript("audio play parental-success volume 1 loop 0"), 1u);
}

TEST_F(ParentalGateTest, RequiredHoldsMustCompleteWithinHalfASecondOfEachOther) {
    struct Case {
        double gap;
        bool solved;
    };
    // Both cases end 3.55 s after the first press, since the gap cancels out. With a 0.4 s gap the
    // second hold completes at 3.4 s, inside the limit of 3.5 s; with 0.6 s it would complete at
    // 3.6 s, when the wait is already over.
    for (Case c : {Case{0.4, true}, Case{0.6, false}}) {
        SCOPED_TRACE(c.gap);
        // The counter and the captured output belong to the fixture, so the previous case would
        // otherwise leak into this one.
        m_iSolved = 0;
        ClearCaptured();
        auto gate = OpenGate();
        FingerDown(0, "ParentalDino1");
        StepSeconds(c.gap);
        FingerDown(1, "ParentalDino4");
        // The first hold completes after 3 s; the wait for the second ends half a second later.
        StepSeconds(3.0 - c.gap + 0.55);

        EXPECT_EQ(m_iSolved, c.solved ? 1 : 0);
        if (!c.solved) {
            auto* handler = gate->m_refGOParentalUI.Get()->GetComponent<DinoParentalUIHandler>();
            // A hold that completed alone must not stay counted, or the user could solve the gate
            // one picture at a time.
            for (const auto& [index, done] : handler->m_dictIndexToCorrectDictionary) EXPECT_FALSE(done) << index;
            engine::Color wrong = Helper::GetColorFromHex("#FF5500");
            // Running out of time marks all four pictures as wrong, including the two that were
            // never touched.
            for (const char* name : {"ParentalDino1", "ParentalDino2", "ParentalDino3", "ParentalDino4"}) {
                EXPECT_EQ(Item(name)->m_refRadialTimerImage.Get()->GetColor(), wrong) << name;
            }
            EXPECT_GE(CountTranscript("audio play parental-dino-error volume 1 loop 0"), 1u);
        }
        FingerUp(0);
        FingerUp(1);
        StepFrames(1);
        // Needed after the unsolved case, whose gate is still open. After a solved one the gate
        // has already gone and the call finds nothing to remove.
        gate->RemoveParentalUI();
        StepFrames(1);
    }
}

TEST_F(ParentalGateTest, AnEarlyReleaseFadesOutAndAWrongPictureFlashesAlone) {
    OpenGate();
    DinoParentalDinoItem* first = Item("ParentalDino1");
    DinoParentalDinoItem* second = Item("ParentalDino2");

    FingerDown(0, "ParentalDino1");
    StepSeconds(2.9);
    EXPECT_GT(first->m_refRadialTimerImage.Get()->FillAmount(), 0.9f);
    FingerUp(0);
    // The fade ends within 0.4 s and leaves the selection at scale 0 but fully opaque, so the next
    // press can grow it again without restoring its alpha.
    StepSeconds(0.4);
    EXPECT_FALSE(first->m_bIsPressedForEntireDuration);
    EXPECT_EQ(first->m_refRadialTimerImage.Get()->FillAmount(), 0);
    EXPECT_EQ(first->m_refSelectionImage.Get()->GetTransform()->LocalScale().x, 0);
    EXPECT_EQ(first->m_refSelectionImage.Get()->GetColor().a, 1);

    // A required and a wrong picture complete together: only the wrong one flashes.
    FingerDown(0, "ParentalDino1");
    FingerDown(1, "ParentalDino2");
    // At 3.1 s both holds have completed, but the half second for the second required picture is
    // still running. The first picture therefore keeps its completed state and its normal colour.
    StepSeconds(3.1);
    EXPECT_TRUE(first->m_bIsPressedForEntireDuration);
    EXPECT_EQ(second->m_refSelectionImage.Get()->GetColor(), Helper::GetColorFromHex("#FF5500"));
    EXPECT_EQ(first->m_refSelectionImage.Get()->GetColor(), Helper::GetColorFromHex("#FFE000"));
    EXPECT_EQ(Item("ParentalDino3")->m_refSelectionImage.Get()->GetColor(), Helper::GetColorFromHex("#FFE000"));
    EXPECT_EQ(CountTranscript("audio play parental-dino-error volume 1 loop 0"), 1u);
    EXPECT_EQ(m_iSolved, 0);
}

TEST_F(ParentalGateTest, TheCloseButtonClosesWithoutSolving) {
    auto hidden = OpenGate(false);
    EXPECT_FALSE(IsShown("CloseButton"));
    // The first gate is taken down so that the next CloseButton found by name belongs to the
    // second one.
    hidden->RemoveParentalUI();
    StepFrames(1);

    auto gate = OpenGate(true);
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(m_iClosed, 1);
    EXPECT_EQ(m_iSolved, 0);
    EXPECT_FALSE(gate->IsParentalUIShown());
    // A close is no solve: the next skippable request still shows the gate.
    auto next = OpenGate(true, true);
    EXPECT_TRUE(next->IsParentalUIShown());
}

TEST_F(ParentalGateTest, SkippableRequestsPassForThreeHundredSecondsAfterTheLastRealSolve) {
    // Never solved in this run: the first skippable request shows the gate.
    auto gate = OpenGate(true, true);
    ASSERT_TRUE(gate->IsParentalUIShown());
    std::optional<double> solvedAt;
    engine::GameObject* listener = testing_support::NewListenerOwner();
    // The time is taken inside the event because SolveByHolding steps on past the solve; a later
    // reading would blur the boundary between 300 and 301 seconds.
    gate->ParentalSolved.Subscribe(listener, [&] { solvedAt = engine::Time::RealtimeSinceStartup(); });
    SolveByHolding();
    ASSERT_TRUE(solvedAt.has_value());

    struct Case {
        double sinceSolve;
        bool skippable;
        bool passes;
    };
    // Passes in between do not move the window: 350 s after the solve the gate shows again.
    for (Case c : {Case{10, false, false}, Case{200, true, true}, Case{300, true, true}, Case{301, true, false},
                   Case{350, true, false}}) {
        SCOPED_TRACE(c.sinceSolve);
        // AdvanceRealTime takes a difference, so the target is turned into the distance from now.
        // The cases must stay in rising order, as time only moves forward here.
        engine::Time::AdvanceRealTime(*solvedAt + c.sinceSolve - engine::Time::RealtimeSinceStartup());
        int before = m_iSolved;
        size_t templates = CountTranscript("template dino-parental-phone");
        auto request = NewGate();
        request->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, c.skippable, true);
        // No frame is stepped in between: a pass is answered inside ShowParental, with no template
        // loaded. At 10 s the gate still shows because that request is not skippable, and 300 s
        // exactly still passes.
        EXPECT_EQ(m_iSolved - before, c.passes ? 1 : 0);
        EXPECT_EQ(CountTranscript("template dino-parental-phone") - templates, c.passes ? 0u : 1u);
        request->RemoveParentalUI();
    }
}

TEST_F(ParentalGateTest, SettingTheWallClockBackDoesNotReopenTheWindow) {
    OpenGate(true, true);
    SolveByHolding();
    engine::Time::SetStartTime(engine::DateTime{2025, 3, 14, 10, 0, 0});
    // One second past the window. It is measured from real time since start-up, so moving the wall
    // clock cannot make the old solve look recent.
    engine::Time::AdvanceRealTime(301);
    int before = m_iSolved;
    auto request = NewGate();
    request->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, true, true);
    EXPECT_EQ(m_iSolved, before);
    EXPECT_TRUE(request->IsParentalUIShown());
}

TEST_F(ParentalGateTest, TheSkipButtonIsForDebugTestersAndCountsAsASolve) {
    auto ordinary = OpenGate();
    EXPECT_FALSE(IsShown("SkipButton"));
    ordinary->RemoveParentalUI();
    StepFrames(1);

    // The second argument marks the user as a debug tester, and it has to be set before the gate
    // opens for its skip button to show.
    DinoLoginHandler::SetUserForTests("qa@example.com", true);
    auto gate = OpenGate();
    ASSERT_TRUE(Press("SkipButton"));
    EXPECT_EQ(m_iSolved, 1);
    EXPECT_FALSE(gate->IsParentalUIShown());

    auto request = NewGate();
    // Pressing skip opened the window like a real solve, so this request raises a second solve
    // without showing a screen.
    request->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, true, true);
    EXPECT_EQ(m_iSolved, 2);
    EXPECT_FALSE(request->IsParentalUIShown());
}

TEST_F(ParentalGateTest, ASecondRequestWhileOpenOnlyWarns) {
    auto gate = OpenGate();
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, true, true);
    // The wording is compared in full, so a change to the message has to be made here as well. The
    // refused request raises neither event and loads no second template.
    EXPECT_EQ(CountLogs(LogLevel::Warning, "One instance of parental is already loaded. Unload that, or let it finish "
                                           "it work before you call me again"),
              1u);
    EXPECT_EQ(CountTranscript("template dino-parental-phone"), 1u);
    EXPECT_EQ(m_iSolved + m_iClosed, 0);
}

TEST_F(ParentalGateTest, TheTabletFormOpensOnANarrowScreen) {
    settings.screenWidth = 2048;
    settings.screenHeight = 1536;
    // The sizes are changed after the fixture has booted, so a second Boot() is needed for them to
    // take effect. 2048 by 1536 is 4:3, narrow enough for the tablet template.
    Boot();
    auto gate = NewGate();
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), true, false, true);
    EXPECT_TRUE(HasTranscript("template dino-parental-ipad"));
    EXPECT_TRUE(gate->IsParentalUIShown());
}

TEST_F(ParentalGateTest, AGateDroppedByItsAskerRemovesItsScreenInsteadOfAnswering) {
    engine::Ref<MintaloomParentalManager> gate(OpenGate());
    engine::Ref<engine::GameObject> screen = gate.Get()->m_refGOParentalUI;
    // Only the manager is destroyed. Its screen is still up and takes the press below, but with
    // nobody left to answer it just removes itself, and neither counter moves.
    ServiceObject::Destroy(gate);
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(screen.IsAlive());
    EXPECT_EQ(m_iSolved + m_iClosed, 0);
}

}  // namespace
