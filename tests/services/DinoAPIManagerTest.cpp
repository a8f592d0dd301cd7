/*
 * Sends login and feedback posts through the API client and checks the bytes on the wire, the
 * retries, the tracked failures and the results given to listeners. SetUp points the client at a
 * loopback server and collects results in vectors, so a test sets up an answer, sends, and steps
 * frames until a result arrives. A call gets up to three attempts: a failed attempt is tracked as
 * an APIFailed event, while listeners hear just the final outcome. The timeout tests measure
 * engine time, not wall-clock time.
 */
#include "tests/services/ServicesFixture.h"

#include "engine/core/Time.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "services/DinoNetworkConfig.h"
#include "tests/support/ListenerOwner.h"
#include "tests/support/LoopbackServer.h"

#include <memory>
#include <optional>

using namespace Zentor::Dino;
using Mintaloom::MintaloomLoginType;
using engine::LogLevel;

namespace {

class DinoAPIManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The base URL is replaced before the client is fetched and used, so the posts of these
        // tests reach the loopback server instead of the configured host.
        DinoAPIManager::SetAPIBaseURL(m_server.Url(""));
        m_api = DinoAPIManager::Instance();
        engine::GameObject* listener = testing_support::NewListenerOwner();
        m_api->OnLoginAPIFinished.Subscribe(listener, [this](bool success) { m_loginResults.push_back(success); });
        m_api->OnFeedbackAPIFinished.Subscribe(
            listener, [this](bool success, const std::string& text) { m_feedbackResults.push_back({success, text}); });
    }

    void SendLogin(const std::string& a_strEmail) {
        m_api->RequestSendLoginAPI(Mintaloom::MintaloomAnalyticsManager::GetUUID(), a_strEmail, "Headless",
                                   "Headless Tablet", MintaloomLoginType::Parent);
    }

    // Spells out the expected body as text, which fixes the member order as well as the values.
    // The address is pasted in without escaping, so pass one that JSON can hold as it is.
    std::string LoginBody(const std::string& a_strEmail) const {
        return "{\"installationId\":\"" + Mintaloom::MintaloomAnalyticsManager::GetUUID() + "\",\"email\":\"" +
               a_strEmail + "\",\"deviceName\":\"Headless\",\"deviceModel\":\"Headless Tablet\",\"loginType\":\"Parent\"}";
    }

    std::string FailureEvent(const std::string& a_strKind, const std::string& a_strMessage,
                             const std::string& a_strSent) const {
        // The ordered type keeps members in the order they are added. The plain json type would
        // sort them by name and move data_sent to second place, and the comparison as text would
        // then fail.
        nlohmann::ordered_json json;
        json["api_call_type"] = a_strKind;
        json["server_message"] = a_strMessage;
        json["uuid"] = Mintaloom::MintaloomAnalyticsManager::GetUUID();
        // The body goes in as a string, not as a nested object, so its quotes come out escaped in
        // the event.
        json["data_sent"] = a_strSent;
        return json.dump();
    }

    testsupport::LoopbackServer m_server;
    DinoAPIManager* m_api = nullptr;
    // Gets one entry per finished call, not per attempt: three failed attempts leave a single
    // false here.
    std::vector<bool> m_loginResults;
    std::vector<std::pair<bool, std::string>> m_feedbackResults;
};

TEST_F(DinoAPIManagerTest, LoginRegistrationPostsItsBodyByteForByte) {
    m_server.Answer("POST", DinoAPIManager::LOGIN_API_PATH, {201, "{}"});
    SendLogin("parent@example.com");
    ASSERT_TRUE(StepUntil([&] { return !m_loginResults.empty(); }, 30));

    auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/stage/dino-app-login");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, LoginBody("parent@example.com"));
    EXPECT_EQ(m_loginResults, std::vector<bool>{true});
    EXPECT_TRUE(Tracked("APIFailed").empty());
    // The try counter is back at zero once the call has ended, and the failing test expects the
    // same after its third attempt.
    EXPECT_EQ(m_api->m_iLoginTriesAttempted, 0);
}

TEST_F(DinoAPIManagerTest, FeedbackBodyIsWrittenByTheJsonWriter) {
    m_server.Answer("POST", DinoAPIManager::FEEDBACK_API_PATH, {200, "ok"});
    // Quotes, a backslash, a control character and text that is not valid UTF-8.
    m_api->RequestSendFeedbackAPI("a\"b@example.com", "Line \"one\"\n\\ \x01 caf\xc3\xa9 \xff");
    ASSERT_TRUE(StepUntil([&] { return !m_feedbackResults.empty(); }, 30));

    auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/stage/dino-feedback");
    EXPECT_EQ(requests[0].body,
              "{\"email\":\"a\\\"b@example.com\",\"feedback\":\"Line \\\"one\\\"\\n\\\\ \\u0001 caf\xc3\xa9 \xef\xbf\xbd\"}");
    EXPECT_TRUE(m_feedbackResults[0].first);
    EXPECT_TRUE(HasLog(LogLevel::Info, "Data sent :: Response done : True"));
}

TEST_F(DinoAPIManagerTest, EachFailedAttemptIsReportedAndRetriedUpToThreeTimes) {
    m_server.Answer("POST", DinoAPIManager::LOGIN_API_PATH, {500, "boom"});
    SendLogin("parent@example.com");
    ASSERT_TRUE(StepUntil([&] { return !m_loginResults.empty(); }, 60));
    // A few more frames after the result would give a fourth attempt or a second result the chance
    // to show up before the counts are checked.
    StepFrames(5);

    EXPECT_EQ(m_server.RequestCount(), 3u);
    std::string sent = LoginBody("parent@example.com");
    EXPECT_EQ(Tracked("APIFailed"), std::vector<std::string>(3, FailureEvent("Login", "boom", sent)));
    EXPECT_EQ(m_loginResults, std::vector<bool>{false});
    EXPECT_EQ(m_api->m_iLoginTriesAttempted, 0);
    // Response texts stay out of the log for ordinary users.
    EXPECT_FALSE(HasLog(LogLevel::Info, "Login API failed : boom :: "));
}

TEST_F(DinoAPIManagerTest, FailureFailureSuccessReportsSuccessOnce) {
    int calls = 0;
    m_server.Handle("POST", DinoAPIManager::FEEDBACK_API_PATH, [&](const testsupport::LoopbackRequest&) {
        ++calls;
        // Both 404 and 500 lead to a retry, and 201 ends the call as a success on the third and
        // last attempt.
        return calls == 1 ? testsupport::LoopbackAnswer(404, "missing")
               : calls == 2 ? testsupport::LoopbackAnswer(500, "down")
                            : testsupport::LoopbackAnswer(201, "made");
    });
    m_api->RequestSendFeedbackAPI("parent@example.com", "Great app");
    ASSERT_TRUE(StepUntil([&] { return !m_feedbackResults.empty(); }, 60));
    StepFrames(5);

    std::string sent = "{\"email\":\"parent@example.com\",\"feedback\":\"Great app\"}";
    EXPECT_EQ(Tracked("APIFailed"), (std::vector<std::string>{FailureEvent("Feedback", "missing", sent),
                                                               FailureEvent("Feedback", "down", sent)}));
    ASSERT_EQ(m_feedbackResults.size(), 1u);
    // The text handed to listeners is the feedback that was sent, not the server's answer, which
    // was "made".
    EXPECT_EQ(m_feedbackResults[0], std::make_pair(true, std::string("Great app")));
    EXPECT_EQ(m_api->m_iFeedbackTriesAttempted, 0);
    // The line appears for each of the three attempts, including those answered with 404 and 500,
    // so its "True" tells that the request finished and not that it was accepted.
    EXPECT_EQ(CountLogs(LogLevel::Info, "Data sent :: Response done : True"), 3u);
}

TEST_F(DinoAPIManagerTest, OverlappingCallsKeepTheirOwnAttemptsAndAnswers) {
    // Both calls use the same path, so the handler tells them apart by the address in the body.
    // That holds however their attempts interleave.
    m_server.Handle("POST", DinoAPIManager::LOGIN_API_PATH, [](const testsupport::LoopbackRequest& request) {
        return request.body.find("fail@") != std::string::npos ? testsupport::LoopbackAnswer(500, "no")
                                                               : testsupport::LoopbackAnswer(200, "yes");
    });
    std::vector<bool> first;
    std::vector<bool> second;
    std::string uuid = Mintaloom::MintaloomAnalyticsManager::GetUUID();
    m_api->RequestSendLoginAPI(uuid, "fail@example.com", "Headless", "Headless Tablet", MintaloomLoginType::Parent,
                               [&](bool ok) { first.push_back(ok); });
    // Sent before any frame has passed since the first call, so the two are under way together.
    // The callback passed here gets just this call's result, while the shared event reports both
    // calls.
    m_api->RequestSendLoginAPI(uuid, "ok@example.com", "Headless", "Headless Tablet", MintaloomLoginType::Teacher,
                               [&](bool ok) { second.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !first.empty() && !second.empty(); }, 60));
    StepFrames(5);

    size_t failing = 0;
    // The comparison adds 0 or 1 per request. Three failing attempts and one success give the 4
    // requests expected below.
    for (const auto& request : m_server.Requests()) failing += request.body.find("fail@") != std::string::npos;
    EXPECT_EQ(failing, 3u);
    EXPECT_EQ(m_server.RequestCount(), 4u);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(m_loginResults.size(), 2u);
    EXPECT_EQ(Tracked("APIFailed").size(), 3u);
}

TEST_F(DinoAPIManagerTest, ASilentHostEndsEachAttemptAfterTenSecondsOfFramesWhileFramesRun) {
    testsupport::LoopbackAnswer silent(200, "late");
    // The delay is far longer than the attempts together may take, so no answer arrives before the
    // call gives up.
    silent.delaySeconds = 120;
    m_server.Answer("POST", DinoAPIManager::LOGIN_API_PATH, silent);
    // Frames pace themselves while the host is silent; a short bound keeps 30 s of them quick.
    engine::WebRequest::SetFrameWaitBound(0.002);
    double start = engine::Time::UnscaledTime();
    SendLogin("parent@example.com");
    ASSERT_TRUE(StepUntil([&] { return !m_loginResults.empty(); }, 2000));

    double elapsed = engine::Time::UnscaledTime() - start;
    // Three attempts of 10 seconds make 30. The half second above that leaves room for attempts
    // ending on frame boundaries, but not for a pause of any length between attempts.
    EXPECT_GE(elapsed, 30.0);
    EXPECT_LT(elapsed, 30.5);
    EXPECT_EQ(m_server.RequestCount(), 3u);
    // No response came, so the server message in the events is empty.
    EXPECT_EQ(Tracked("APIFailed"), std::vector<std::string>(3, FailureEvent("Login", "", LoginBody("parent@example.com"))));
    EXPECT_EQ(m_loginResults, std::vector<bool>{false});
    m_server.Stop();
}

TEST_F(DinoAPIManagerTest, EachAttemptEndsAfterTenSecondsOfFrames) {
    auto fake = std::make_unique<engine::FakeWebTransport>();
    // Stalls the login path before the transport is handed over, because the move gives the fake
    // away and leaves the local pointer null. This repeats the timing check without a real socket.
    fake->Stall(engine::WebMethod::Post, DinoAPIManager::LOGIN_API_PATH);
    engine::WebRequest::SetTransport(std::move(fake));
    double start = engine::Time::UnscaledTime();
    SendLogin("parent@example.com");
    ASSERT_TRUE(StepUntil([&] { return !m_loginResults.empty(); }, 2000));

    double elapsed = engine::Time::UnscaledTime() - start;
    EXPECT_GE(elapsed, 30.0);
    EXPECT_LT(elapsed, 30.5);
    EXPECT_EQ(Tracked("APIFailed").size(), 3u);
    EXPECT_EQ(m_loginResults, std::vector<bool>{false});
}

TEST_F(DinoAPIManagerTest, ResponseTextsAreLoggedForDebugTestersOnlyAndCapped) {
    // Marks the signed-in user as a debug tester, which is what lets response texts into the log
    // here.
    DinoLoginHandler::SetUserForTests("qa@example.com", true);
    // That is 102400 characters, well beyond the cap, so the full text would be found in neither
    // the log nor the event.
    std::string huge(100 * 1024, 'x');
    m_server.Answer("POST", DinoAPIManager::LOGIN_API_PATH, {500, huge});
    m_server.Answer("POST", DinoAPIManager::FEEDBACK_API_PATH, {200, "thanks"});
    SendLogin("qa@example.com");
    m_api->RequestSendFeedbackAPI("qa@example.com", "Hi");
    ASSERT_TRUE(StepUntil([&] { return !m_loginResults.empty() && !m_feedbackResults.empty(); }, 60));

    std::string capped(DinoAPIManager::MAX_SERVER_MESSAGE_BYTES, 'x');
    EXPECT_EQ(CountLogs(LogLevel::Info, "Login API failed : " + capped + " :: "), 3u);
    EXPECT_TRUE(HasLog(LogLevel::Info, "Feedback API successfully sent : thanks"));
    auto failures = engine::AnalyticsClient::Tracked();
    ASSERT_FALSE(failures.empty());
    // The cap applies to the tracked event as well as to the log line. The feedback call succeeds,
    // so the first tracked event comes from the failing login.
    EXPECT_EQ(engine::AnalyticsClient::ToJson(failures[0].properties)["server_message"], capped);
}

TEST_F(DinoAPIManagerTest, APlainHttpHostIsRefusedAndCountsAsAFailure) {
    DinoAPIManager::SetAPIBaseURL("http://api.example.com");
    SendLogin("parent@example.com");
    ASSERT_TRUE(StepUntil([&] { return !m_loginResults.empty(); }, 30));

    EXPECT_EQ(m_server.RequestCount(), 0u);
    // A refused address takes the ordinary failure path: three tracked attempts and then one false
    // result, with nothing reaching the server.
    EXPECT_EQ(Tracked("APIFailed").size(), 3u);
    EXPECT_EQ(m_loginResults, std::vector<bool>{false});
}

TEST_F(DinoAPIManagerTest, TheFirstClientStaysAcrossLoadsAndALaterCopyRemovesItself) {
    engine::GameObject* copy = engine::GameObject::Create("DinoAPIManager");
    copy->AddComponent<DinoAPIManager>();
    EXPECT_EQ(DinoAPIManager::Instance(), m_api);
    // Checked before any frame is stepped, so the later copy has to remove itself as soon as it is
    // added.
    EXPECT_TRUE(copy->IsDestroyed());

    // The client has to outlive the change of scene, and the frames stepped next let the load take
    // effect.
    engine::SceneManager::LoadScene("DinoAppSetup");
    StepFrames(2);
    EXPECT_EQ(DinoAPIManager::Instance(), m_api);
}

TEST_F(DinoAPIManagerTest, TheBuiltInConfigurationNamesSecureHosts) {
    // Takes back the loopback address from SetUp, so that the links below are built on the base
    // URL of the configuration resource.
    DinoAPIManager::SetAPIBaseURL("");
    auto config = engine::Resources::Load<DinoNetworkConfig>(DinoNetworkConfig::RESOURCE_PATH);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(DinoAPIManager::LOGIN_API_LINK(), config->APIBaseURL + "/stage/dino-app-login");
    EXPECT_EQ(DinoAPIManager::FEEDBACK_API_LINK(), config->APIBaseURL + "/stage/dino-feedback");
    EXPECT_EQ(engine::WebRequest::CheckUrl(DinoAPIManager::LOGIN_API_LINK()), "");
    // With an empty list the loop below would pass without having checked a host.
    ASSERT_FALSE(config->RemoteHostURLs.empty());
    for (const auto* list : {&config->RemoteHostURLs, &config->DevHostURLs}) {
        for (const RemoteHostConfig& host : *list) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(host.URL.rfind("https://", 0), 0u) << host.URL;
        }
    }
    RemoteHostConfig host{"x", "https://h/c/", true, false};
    EXPECT_EQ(host.GetModdedURL("Android", 3), "https://h/c/Android/V3");
    host.IsVersioned = false;
    EXPECT_EQ(host.GetModdedURL("Android", 3), "https://h/c/Android");
    host.UseExact = true;
    EXPECT_EQ(host.GetModdedURL("Android", 3), "https://h/c/");
}

}  // namespace
