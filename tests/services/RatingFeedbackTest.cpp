/*
 * Covers the rating popup, the feedback form and the game selection screen, which share the rule
 * that leaving for a store or sending feedback may first need the parental gate. The fixture
 * points the web API at a loopback server, creates one feedback manager and records its two
 * events. Tests then press controls by name and compare those records with the tracked events, the
 * log, the requests received and the links opened. Results are raised during the press itself,
 * while a request reaches the server later and has to be waited for.
 */
#include "tests/services/ServicesFixture.h"

#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/Scene.h"
#include "engine/device/HeadlessLinks.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/DinoFeedbackManager.h"
#include "services/DinoFeedbackUIHandler.h"
#include "services/DinoRatingUIHandler.h"
#include "services/MintaloomParentalManager.h"
#include "tests/support/ListenerOwner.h"
#include "tests/support/LoopbackServer.h"

#include <tuple>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class RatingFeedbackTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The address is redirected after the base set-up and before a test can send anything, so
        // feedback goes to the local server.
        DinoAPIManager::SetAPIBaseURL(m_server.Url(""));
        m_server.Answer("POST", DinoAPIManager::FEEDBACK_API_PATH, {200, "ok"});
        m_manager = DinoFeedbackManager::Create();
        engine::GameObject* listener = testing_support::NewListenerOwner();
        m_manager->OnRatingFinished.Subscribe(listener, [this](bool given, bool toStore) {
            // Each popup is gone before its event.
            EXPECT_FALSE(m_manager->ratingUIHandler.IsAlive());
            m_ratings.emplace_back(given, toStore);
        });
        m_manager->OnFeedbackFinished.Subscribe(listener, [this](bool sent) {
            EXPECT_FALSE(m_manager->m_refGOFeedbackUI.IsAlive());
            m_feedbacks.push_back(sent);
        });
    }

    // Names what the star is playing on track 0. The rating popup has to be open and the star must
    // already have an animation on that track, as nothing here checks for null.
    static std::string StarAnim(int a_iStar) {
        auto* graphic = FindOne("Star" + std::to_string(a_iStar))->GetComponent<engine::skeletal::SkeletonGraphic>();
        return std::string(graphic->AnimationState()->GetCurrent(0)->Animation().Name());
    }

    static engine::InputField* Field(const std::string& a_strName) {
        return FindOne(a_strName)->GetComponent<engine::InputField>();
    }

    // Passing true for a_bSkipParental lets a submit go straight through; with false the submit
    // opens the gate first.
    void OpenFeedback(const std::string& a_strPrefill, bool a_bSkipParental) {
        m_manager->ShowFeedbackUI(a_strPrefill, a_bSkipParental);
        StepFrames(1);
    }

    testsupport::LoopbackServer m_server;
    DinoFeedbackManager* m_manager = nullptr;
    // Each pair holds whether a rating was given and whether it leads to the store, in that order.
    std::vector<std::pair<bool, bool>> m_ratings;
    std::vector<bool> m_feedbacks;
};

TEST_F(RatingFeedbackTest, ARatingEndsWithWhetherItGoesToTheStore) {
    struct Case {
        int stars;  // 0: closed
        // Four or five stars lead to the store, one or three do not, and closing the popup gives
        // false for both.
        std::pair<bool, bool> result;
    };
    // Tracked events are not cleared between cases, so the expected list grows along with them:
    // after the second case it holds the clicks for 4 and then 5. Closing adds nothing.
    std::vector<std::string> clicks;
    for (Case c : {Case{4, {true, true}}, Case{5, {true, true}}, Case{3, {true, false}}, Case{1, {true, false}},
                   Case{0, {false, false}}}) {
        SCOPED_TRACE(c.stars);
        m_ratings.clear();
        m_manager->ShowRatingUI(true);
        StepFrames(1);
        // Submitting stays impossible until a star is chosen, so a rating of zero cannot be sent.
        EXPECT_FALSE(FindOne("SubmitButton")->GetComponent<engine::Button>()->Interactable());
        if (c.stars == 0) {
            ASSERT_TRUE(Press("CloseButton"));
        } else {
            ASSERT_TRUE(Press("Star" + std::to_string(c.stars)));
            ASSERT_TRUE(Press("SubmitButton"));
            clicks.push_back("{\"StarsClicked\":" + std::to_string(c.stars) + "}");
            EXPECT_EQ(Tracked("RatingStarsClicked"), clicks);
        }
        std::vector<std::pair<bool, bool>> expected{c.result};
        EXPECT_EQ(m_ratings, expected);
        // Lets the old popup's objects disappear, so the next case finds the stars and buttons of
        // its own popup.
        StepFrames(1);
        EXPECT_FALSE(IsShown("Star1"));
    }
}

TEST_F(RatingFeedbackTest, ChosenStarsAnimateUpToTheChoice) {
    // The first use of the configuration loads the text tables, as start-up does.
    GameConfig::GameConfigData();
    m_manager->ShowRatingUI(true);
    StepFrames(2);
    std::string title = FindOne("Title")->GetComponent<engine::Text>()->GetText();
    // Checked before the comparison, because two empty texts from an unloaded table would be equal
    // and prove nothing.
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title, LanguageManager::GetUIContentFromKey("rating_title"));
    EXPECT_EQ(StarAnim(1), "star_outline");
    ASSERT_TRUE(Press("Star2"));
    // The later choice replaces the earlier one. With 5 chosen, stars 1 to 4 play star_body and
    // the chosen star plays the animation numbered after it, 05_star.
    ASSERT_TRUE(Press("Star5"));
    StepFrames(1);
    for (int star = 1; star <= 4; ++star) EXPECT_EQ(StarAnim(star), "star_body") << star;
    EXPECT_EQ(StarAnim(5), "05_star");
    // Lowering the choice from 5 to 3 has to undo the stars above it: star 3 gets 03_star and star
    // 4 goes back to its outline.
    ASSERT_TRUE(Press("Star3"));
    StepFrames(1);
    EXPECT_EQ(StarAnim(3), "03_star");
    EXPECT_EQ(StarAnim(4), "star_outline");

    // The first popup was never submitted or closed, so this request is refused with a warning.
    m_manager->ShowRatingUI(true);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "One instance of rating UI is already loaded. Unload that, or let it finish "
                                           "it work before you call me again"),
              1u);
}

TEST_F(RatingFeedbackTest, InvalidInputStaysOnTheFormWithItsMessage) {
    struct Case {
        std::string feedback;
        std::string email;
        std::string message;
        bool feedbackBorder;
        bool emailBorder;
        std::string warning;
    };
    // Spaces alone count as empty feedback; a missing dot or a space inside the address makes it
    // malformed. When both fields are wrong both borders light up, but the message and the single
    // warning speak of the feedback.
    const std::vector<Case> cases = {
        {"   ", "parent@example.com", "Feedback cannot be empty", true, false, "Feedback is empty"},
        {"Nice app", "parent@example", "Incorrect format", false, true, "Email is in incorrect format"},
        {"Nice app", "a b@c.d", "Incorrect format", false, true, "Email is in incorrect format"},
        {"", "nobody", "Feedback cannot be empty", true, true, "Feedback is empty"},
    };
    // The form is opened once for all cases, so each starts with the errors of the one before.
    // That is how a border left lit shows up: the first case lights the feedback border and the
    // second expects it off.
    OpenFeedback("", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feedback + "|" + c.email);
        ClearCaptured();
        Field("FeedbackInputField")->SetText(c.feedback);
        Field("EmailInputField")->SetText(c.email);
        ASSERT_TRUE(Press("SubmitButton"));
        StepFrames(2);
        EXPECT_EQ(FindOne("ErrorText")->GetComponent<engine::Text>()->GetText(), c.message);
        EXPECT_EQ(IsShown("FeedbackErrorBorder"), c.feedbackBorder);
        EXPECT_EQ(IsShown("EmailErrorBorder"), c.emailBorder);
        EXPECT_TRUE(IsShown("ErrorHolder"));
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(CountTranscript("audio play feedback-email-error volume 1 loop 0"), 1u);
    }
    EXPECT_TRUE(m_feedbacks.empty());
    EXPECT_TRUE(Tracked("Feedback").empty());
    // Only spaces are treated as blank, so a line break passes as text.
    EXPECT_FALSE(DinoFeedbackUIHandler::IsFeedbackEmpty("\n"));
    EXPECT_TRUE(DinoFeedbackUIHandler::IsFeedbackEmpty(""));
}

TEST_F(RatingFeedbackTest, GoodFeedbackGoesToAnalyticsAndTheWebAPI) {
    OpenFeedback("", true);
    // Only spaces count as blank: a tab is text, and the text goes as typed.
    Field("FeedbackInputField")->SetText("\t ");
    Field("EmailInputField")->SetText("parent@example.com");
    ASSERT_TRUE(Press("SubmitButton"));

    EXPECT_TRUE(HasLog(LogLevel::Info, "Good to go"));
    // The tab is sent as a JSON escape, a backslash and a t, followed by the space that was typed.
    // Analytics names the field feedback_text, while the web API body calls it feedback.
    EXPECT_EQ(Tracked("Feedback"), std::vector<std::string>{"{\"email\":\"parent@example.com\",\"feedback_text\":\"\\t \"}"});
    EXPECT_EQ(m_feedbacks, std::vector<bool>{true});
    // The form has already finished with true; the request travels on its own and needs more steps
    // to arrive.
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount() == 1; }, 30));
    EXPECT_EQ(m_server.Requests()[0].body, "{\"email\":\"parent@example.com\",\"feedback\":\"\\t \"}");
}

TEST_F(RatingFeedbackTest, APrefilledAddressIsLockedAndAnEmptyOneIsNot) {
    OpenFeedback("parent@example.com", true);
    EXPECT_EQ(Field("EmailInputField")->GetText(), "parent@example.com");
    // TypeText stands for the user typing and returns false when the field refuses it, so both the
    // result and the unchanged text are checked.
    EXPECT_FALSE(Field("EmailInputField")->TypeText("other@example.com"));
    EXPECT_EQ(Field("EmailInputField")->GetText(), "parent@example.com");
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(m_feedbacks, std::vector<bool>{false});
    StepFrames(1);

    OpenFeedback("", true);
    EXPECT_TRUE(Field("EmailInputField")->TypeText("other@example.com"));
    EXPECT_EQ(Field("EmailInputField")->GetText(), "other@example.com");
}

TEST_F(RatingFeedbackTest, WithoutSkipTheFeedbackWaitsForTheGate) {
    // A tester's gate has a skip button, which spares this test the long hold.
    DinoLoginHandler::SetUserForTests("qa@example.com", true);
    OpenFeedback("", false);
    Field("FeedbackInputField")->SetText("Great app");
    Field("EmailInputField")->SetText("parent@example.com");
    ASSERT_TRUE(Press("SubmitButton"));
    StepFrames(1);
    ASSERT_TRUE(IsShown("ParentalDino1"));

    // Closed: nothing is sent and the form stays.
    ASSERT_TRUE(Press("dino-parental-phone/Panel/CloseButton"));
    StepFrames(1);
    EXPECT_TRUE(IsShown("FeedbackInputField"));
    EXPECT_TRUE(Tracked("Feedback").empty());
    EXPECT_TRUE(m_feedbacks.empty());

    // Nothing is typed again: closing the gate kept both texts, and this submit asks for a new
    // gate.
    ASSERT_TRUE(Press("SubmitButton"));
    StepFrames(1);
    ASSERT_TRUE(Press("SkipButton"));
    // A single event after two submits shows that the first was dropped when its gate closed, not
    // held back for later.
    EXPECT_EQ(Tracked("Feedback").size(), 1u);
    EXPECT_EQ(m_feedbacks, std::vector<bool>{true});
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount() == 1; }, 30));
}

TEST_F(RatingFeedbackTest, StoreLinksOpenOnlyAfterTheGate) {
    engine::GameObject* screen = GameSelection::LoadGameSelectionScreen();
    ASSERT_NE(screen, nullptr);
    // This app's entry is found whatever the letter case.
    screen->GetComponent<GameSelection>()->currentGameObjName = "dinoGLOBE";
    int played = 0;
    GameSelection::OnPlayButtonClick.Subscribe(testing_support::NewListenerOwner(), [&] { ++played; });
    StepFrames(1);
    EXPECT_EQ(engine::UiQuery::FindVisible("PlayNowButton").size(), 1u);
    EXPECT_EQ(engine::UiQuery::FindVisible("DownloadButton").size(), 2u);
    ASSERT_TRUE(Press("DinoGlobe/PlayNowButton"));
    EXPECT_EQ(played, 1);
    // The log carries the name as it was assigned, not as the entry spells it.
    EXPECT_TRUE(HasLog(LogLevel::Info, "Play now game = dinoGLOBE"));

    ASSERT_TRUE(Press("OceanGlobe/DownloadButton"));
    StepFrames(1);
    // Pressing download opens the gate and no link yet; closing the gate then drops the request.
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());
    ASSERT_TRUE(Press("CloseButton"));
    StepFrames(1);
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());

    DinoLoginHandler::SetUserForTests("qa@example.com", true);
    ASSERT_TRUE(Press("OceanGlobe/DownloadButton"));
    StepFrames(1);
    ASSERT_TRUE(Press("SkipButton"));
    // Exactly one link, although download was pressed twice, so the press whose gate was closed
    // left nothing behind.
    EXPECT_EQ(engine::HeadlessLinks::Device().Opened(), std::vector<std::string>{"https://store.example.com/apps/oceanglobe"});
    EXPECT_TRUE(HasTranscript("link https://store.example.com/apps/oceanglobe"));
    EXPECT_TRUE(HasLog(LogLevel::Info, "Opening link = https://store.example.com/apps/oceanglobe"));

    GameSelection::UnloadGameSelectionScreen();
    StepFrames(1);
    EXPECT_FALSE(IsShown("DinoGlobe"));
}

// The gate is an object of its own, kept across loads, held by the screen that asked: when
// that screen goes, its gate goes, and the gate's screen removes itself instead of answering.
TEST_F(RatingFeedbackTest, AStoreGateGoesWithTheScreenThatAskedForIt) {
    engine::GameObject* screen = GameSelection::LoadGameSelectionScreen();
    ASSERT_NE(screen, nullptr);
    screen->GetComponent<GameSelection>()->currentGameObjName = "DinoGlobe";
    StepFrames(1);
    ASSERT_TRUE(Press("OceanGlobe/DownloadButton"));
    StepFrames(1);
    std::vector<engine::GameObject*> gates;
    // The selection screen does not hand out its gate, so it is looked up among the roots of the
    // kept scene by its component.
    for (engine::GameObject* kept : engine::World::KeptScene()->GetRootGameObjects()) {
        if (kept->GetComponent<Mintaloom::MintaloomParentalManager>() != nullptr) gates.push_back(kept);
    }
    ASSERT_EQ(gates.size(), 1u);
    // A raw pointer could not be asked about the object once it is destroyed; a Ref still can.
    engine::Ref<engine::GameObject> gate(gates[0]);
    ASSERT_TRUE(IsShown("CloseButton"));

    GameSelection::UnloadGameSelectionScreen();
    StepFrames(1);
    EXPECT_FALSE(gate.IsAlive());
    // The gate's own screen outlives both the manager and the asking screen. Its button still
    // works, but it only takes that screen away and opens no link.
    ASSERT_TRUE(Press("CloseButton"));
    StepFrames(1);
    EXPECT_FALSE(IsShown("CloseButton"));
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());
}

}  // namespace
