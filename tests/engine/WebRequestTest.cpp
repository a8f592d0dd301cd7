/*
 * Sends web requests and pumps them frame by frame, checking outcome, error text, transcript lines
 * and the number of pumps. A request is created, configured and sent, and its end shows only after
 * a later pump, which is why many tests assert both before and after pumping. One group exchanges
 * real bytes with servers on loopback; the other installs a scripted transport whose delays are
 * counted in pumps. Transport, clock, reachability and frame bound are static state shared by all
 * requests, so the fixture resets them around each test.
 */
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/HeadlessDeviceInfo.h"
#include "engine/log/Transcript.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebUrl.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RawLoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using testsupport::LoopbackAnswer;
using testsupport::LoopbackServer;
using testsupport::RawLoopbackServer;

namespace {

// Pumps here may wait as long as a loopback answer takes, so it always arrives in the next
// one; tests of the frame's own bound set it themselves.
constexpr double kPatientWaitBound = 10;

class WebRequestTest : public ::testing::Test {
protected:
    // The reset comes first because the wait bound is static state too: set before the reset, it
    // could be lost again.
    void SetUp() override {
        StaticResets::ResetAll();
        WebRequest::SetFrameWaitBound(kPatientWaitBound);
        m_sink = Transcript::AddSink([this](const std::string& line) {
            // rfind with position 0 is a prefix test. Lines of other parts of the engine are
            // dropped, so tests can compare m_lines as a whole or look at its last entry.
            if (line.rfind("web ", 0) == 0) m_lines.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this, so it has to go before the fixture does; a line logged later
        // would otherwise be written into a destroyed vector.
        Transcript::RemoveSink(m_sink);
        StaticResets::ResetAll();
    }

    // Call this before sending. The reference is taken before the move, and moving the unique_ptr
    // leaves the object where it is, so the reference holds for as long as WebRequest keeps this
    // transport.
    FakeWebTransport& InstallFake() {
        auto fake = std::make_unique<FakeWebTransport>();
        FakeWebTransport& ref = *fake;
        WebRequest::SetTransport(std::move(fake));
        return ref;
    }

    // Pumps until the request ends; the number of pumps it took, or -1.
    static int PumpsUntilDone(const WebRequestPtr& request, int maxPumps, double dt = 1.0 / 30) {
        for (int pump = 1; pump <= maxPumps; ++pump) {
            // The clock moves before the pump, so a time-out measured on the engine clock already
            // sees this frame's time.
            Time::AdvanceFrame(dt);
            WebRequest::PumpAll();
            if (request->IsDone()) return pump;
        }
        return -1;
    }

    LoopbackServer m_server;
    // The captured lines in the order they were logged, starting empty for each test.
    std::vector<std::string> m_lines;
    int m_sink = 0;
};

TEST_F(WebRequestTest, PostedJsonArrivesByteForByteAndTheAnswerCompletesInTheNextPump) {
    m_server.Answer("POST", "/stage/dino-app-login", {200, R"({"ok":true})"});
    // Over 1 KiB, escapes and UTF-8: the body must neither be held back nor re-encoded.
    std::string body = R"({"installationId":"id-1","email":"a\"b\\c@x.org","deviceName":"Pixel \u00e9 ☃")" +
                       std::string(R"(,"pad":")") + std::string(3000, 'p') + R"("})";
    auto request = WebRequest::Post(m_server.Url("/stage/dino-app-login?trace=1"), body);
    auto operation = request->Send();
    EXPECT_FALSE(operation->IsDone());

    // A single pump is enough because the bound from SetUp lets it wait up to 10 s for the
    // loopback answer.
    WebRequest::PumpAll();

    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), R"({"ok":true})");
    EXPECT_EQ(request->Error(), "");
    auto received = m_server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // The server gets the query, while the transcript lines checked below carry the path alone.
    EXPECT_EQ(received[0].target, "/stage/dino-app-login?trace=1");
    EXPECT_EQ(received[0].body, body);
    // The test sets no header, so Post itself supplies this type.
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(m_lines, (std::vector<std::string>{"web POST /stage/dino-app-login", "web done /stage/dino-app-login 200"}));
}

TEST_F(WebRequestTest, RequestsNameTheAppAndItsVersion) {
    m_server.Answer("GET", "/Android/Android", {200, "m"});
    HeadlessDeviceInfo::Device().SetAppVersion("2.4.1");
    auto request = WebRequest::Get(m_server.Url("/Android/Android"));
    request->Send();
    EXPECT_EQ(PumpsUntilDone(request, 5), 1);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    // The version given to the device above comes back after the slash.
    EXPECT_EQ(m_server.Requests()[0].Header("User-Agent"), "dinoglobe/2.4.1");
}

// A host with a certificate from its own CA: refused until that CA is given, and only
// that CA, not a switch that turns checks off.
TEST_F(WebRequestTest, AHostWithItsOwnCaIsTrustedThroughTheCaFile) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    // Removing it first clears what an earlier process with the same id may have left.
    const fs::path dir = fs::path(::testing::TempDir()) / ("private-ca-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string make = "cd '" + dir.string() +
                             "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 "
                             "-subj /CN=TestCA && openssl req -newkey rsa:2048 -nodes -keyout host.key -out host.csr "
                             "-subj /CN=127.0.0.1 && printf 'subjectAltName=IP:127.0.0.1\\n' > ext.txt && openssl x509 "
                             "-req -in host.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out host.pem -days 2 "
                             "-extfile ext.txt";
    ASSERT_EQ(std::system((make + " > /dev/null 2>&1").c_str()), 0) << "needs openssl (scripts/install-deps)";
    httplib::SSLServer server((dir / "host.pem").c_str(), (dir / "host.key").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/hello", [](const httplib::Request&, httplib::Response& out) { out.set_content("hi", "text/plain"); });
    // Binding before the thread starts makes the port known here for the URL. The thread then only
    // runs the accept loop, and the wait below lasts until that loop is up.
    const int port = server.bind_to_any_port("127.0.0.1");
    // From here to the join the checks are EXPECT and not ASSERT: an early return would destroy a
    // joinable std::thread, which terminates the process.
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/hello";

    // This request has to run before the CA file is set; afterwards the same URL is accepted.
    auto untrusted = WebRequest::Get(url);
    untrusted->Send();
    EXPECT_EQ(PumpsUntilDone(untrusted, 5), 1);
    EXPECT_EQ(untrusted->Error(), "tls error");

    CurlTransport::SetCaFile(dir / "ca.pem");
    auto trusted = WebRequest::Get(url);
    trusted->Send();
    EXPECT_EQ(PumpsUntilDone(trusted, 5), 1);
    // The CA file is a static setting that would outlive this request, so it goes back to an empty
    // path before the directory is deleted.
    CurlTransport::SetCaFile({});
    EXPECT_EQ(trusted->Error(), "");
    EXPECT_EQ(trusted->Text(), "hi");

    // stop() ends the accept loop, which lets join() return. The certificate files go last, when
    // no server uses them.
    server.stop();
    serving.join();
    fs::remove_all(dir);
}

TEST_F(WebRequestTest, ABaseAndAPathJoinWithOneSlash) {
    // The four pairs put no slash, one on either side, or two at the seam. The base keeps its own
    // path, unlike in the usual resolving of relative URLs, where a leading slash replaces it.
    for (const char* base : {"https://h.example/stage-root", "https://h.example/stage-root/"}) {
        for (const char* path : {"stage/x", "/stage/x"}) {
            EXPECT_EQ(WebUrl::Join(base, path), "https://h.example/stage-root/stage/x") << base << " + " << path;
        }
    }
    EXPECT_EQ(WebUrl::Join("http://127.0.0.1:9/", "/stage/dino-app-login"), "http://127.0.0.1:9/stage/dino-app-login");
}

TEST_F(WebRequestTest, EveryFinishedExchangeIsDoneAndOnlyTwoHundredsSucceed) {
    struct Case {
        int status;
        bool success;
    };
    for (Case c : {Case{200, true}, Case{204, true}, Case{299, true}, Case{404, false}, Case{500, false}}) {
        SCOPED_TRACE(c.status);
        m_lines.clear();
        // Each round scripts the same path again, and the newest answer is the one served. HTTP
        // allows no body with a 204, hence the empty text.
        m_server.Answer("GET", "/status", {c.status, c.status == 204 ? "" : "server says"});
        auto request = WebRequest::Get(m_server.Url("/status"));
        request->Send();
        WebRequest::PumpAll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->IsSuccess(), c.success);
        EXPECT_EQ(request->ResponseCode(), c.status);
        // Error() tells whether the exchange broke down, not what the server thought of it: a 404
        // or 500 arrived whole, so the error stays empty and the answer's text can be read.
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Text(), c.status == 204 ? "" : "server says");
        EXPECT_EQ(m_lines.back(), "web done /status " + std::to_string(c.status));
    }
}

TEST_F(WebRequestTest, AHostThatNeverAnswersFailsWithTimeoutWithinBoundedPumps) {
    LoopbackAnswer never(200, "late");
    never.delaySeconds = 120;
    m_server.Answer("GET", "/slow", never);
    auto request = WebRequest::Get(m_server.Url("/slow"));
    // The 0.3 s lie far below both the 120 s delay and the 10 s a pump may wait, so they can run
    // out within the first pump. Three pumps move the engine clock by only 0.1 s, so over real
    // sockets the time-out must run on real time.
    request->SetTimeout(0.3);
    request->Send();

    int pumps = PumpsUntilDone(request, 3);

    ASSERT_NE(pumps, -1);
    EXPECT_LE(pumps, 2);
    EXPECT_FALSE(request->IsSuccess());
    EXPECT_EQ(request->Error(), "timeout");
    // With no answer there is no status either, and 0 stands for that.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Text(), "");
    EXPECT_EQ(m_lines.back(), "web failed /slow timeout");
}

TEST_F(WebRequestTest, APumpWaitsForASilentHostNoLongerThanTheFrameWaitBound) {
    LoopbackAnswer never(200, "late");
    never.delaySeconds = 120;
    m_server.Answer("GET", "/silent", never);
    auto request = WebRequest::Get(m_server.Url("/silent"));
    request->SetTimeout(20);
    request->Send();
    // Three pumps of at most about 0.01 s come to some 0.03 s, nowhere near the 20 s time-out, so
    // the request has to be still open after them.
    WebRequest::SetFrameWaitBound(0.01);

    for (int pump = 0; pump < 3; ++pump) WebRequest::PumpAll();

    EXPECT_FALSE(request->IsDone()) << "each pump gave up after the bound while the transfer goes on";
    // Abort ends the request without waiting for the silent host; the pump that follows reports
    // it.
    request->Abort();
    WebRequest::PumpAll();
    EXPECT_EQ(request->Error(), "aborted");
}

TEST_F(WebRequestTest, ATransferMayTakeAsLongAsItKeepsReceivingAndFailsAfterAStretchWithout) {
    const std::string body(120 * 1024, 'b');
    // Twelve pieces over 1.1 s: more than twice the stall limit in all, never that long apart.
    LoopbackAnswer trickle(200, body, "application/octet-stream");
    trickle.pieceBytes = 10 * 1024;
    trickle.pieceDelaySeconds = 0.1;
    LoopbackAnswer stops = trickle;
    // Half of 120 KiB is 60 KiB, so this answer stops after six of its twelve pieces. The gaps of
    // 0.1 s until then are allowed, and only the silence after them reaches the 0.5 s limit.
    stops.silentAfterBytes = body.size() / 2;
    m_server.Answer("GET", "/trickle", trickle);
    m_server.Answer("GET", "/stops", stops);
    auto receiving = WebRequest::Get(m_server.Url("/trickle"));
    auto stopping = WebRequest::Get(m_server.Url("/stops"));
    for (const auto& request : {receiving, stopping}) {
        request->SetStallTimeout(0.5);
        request->Send();
    }

    // Both transfers run side by side in the same pumps. The limit of 1000 keeps a request that
    // never ends from hanging the test.
    for (int pump = 0; pump < 1000 && !(receiving->IsDone() && stopping->IsDone()); ++pump) WebRequest::PumpAll();

    EXPECT_TRUE(receiving->IsSuccess()) << receiving->Error();
    EXPECT_EQ(receiving->Text().size(), body.size());
    ASSERT_TRUE(stopping->IsDone());
    EXPECT_EQ(stopping->Error(), "timeout");
    // The 60 KiB that did arrive are not handed out: a failed request has no text.
    EXPECT_EQ(stopping->Text(), "");
}

TEST_F(WebRequestTest, AnAnswerThatIsNotHttpIsReportedAsAnInvalidResponse) {
    // Three answers for three requests: one without a status line, one whose status is not a
    // number, and one that is the greeting of another protocol.
    RawLoopbackServer raw({"hello there\r\n\r\n", "HTTP/1.1 two hundred\r\n\r\n", "SSH-2.0-OpenSSH_9.2\r\n"});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto request = WebRequest::Get(raw.Url("/odd"));
        request->Send();
        WebRequest::PumpAll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "invalid response");
        EXPECT_EQ(m_lines.back(), "web failed /odd invalid response");
    }
}

TEST_F(WebRequestTest, AConnectionLeftUncleanIsNeverUsedForTheNextRequest) {
    // 65536 bytes, far over the 1024 cap of the second case, so that body is given up with most of
    // it still to come.
    const std::string declared(64 * 1024, 'a');
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(declared.size()) + "\r\n\r\n";
    // The declared length of 6 is exactly the length of "second", so this answer leaves nothing
    // over.
    const std::string second = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecond";
    struct Case {
        const char* what;
        std::string first;
        // The first case keeps the default cap so that its body passes and only the surplus bytes
        // matter.
        size_t cap;
        const char* firstError;
    };
    const Case cases[] = {
        // Read as the answer to the next request on that connection, this would be forged.
        {"bytes past the declared length", head + declared + "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nforged",
         WebRequest::kDefaultResponseCap, ""},
        {"a body refused half way", head + declared, 1024, "response too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawLoopbackServer raw({c.first, second});
        auto first = WebRequest::Get(raw.Url("/first"));
        first->SetResponseCap(c.cap);
        first->Send();
        while (!first->IsDone()) WebRequest::PumpAll();
        // In the first case the request itself succeeds: the body ends at its declared length, and
        // what follows is not part of it.
        EXPECT_EQ(first->Error(), c.firstError);

        auto next = WebRequest::Get(raw.Url("/second"));
        next->Send();
        while (!next->IsDone()) WebRequest::PumpAll();
        EXPECT_TRUE(next->IsSuccess()) << next->Error();
        EXPECT_EQ(next->Text(), "second");
        // Two connections for two requests show that the first one was closed and not kept for
        // reuse.
        EXPECT_EQ(raw.ConnectionCount(), 2u);
    }
}

TEST_F(WebRequestTest, ABodyOverTheCapFailsAndOneAtTheCapPasses) {
    const std::string big(100000, 'b');
    m_server.Answer("GET", "/big", {200, big, "application/octet-stream"});
    struct Case {
        size_t cap;
        bool success;
    };
    // The cap is inclusive: 100000 bytes pass a cap of 100000, and with 99999 the single last byte
    // makes the request fail.
    for (Case c : {Case{big.size(), true}, Case{big.size() - 1, false}, Case{1024, false}}) {
        SCOPED_TRACE(c.cap);
        auto request = WebRequest::Get(m_server.Url("/big"));
        request->SetResponseCap(c.cap);
        request->Send();
        // A body this size may come in several pieces, one pump each.
        for (int pump = 0; pump < 200 && !request->IsDone(); ++pump) WebRequest::PumpAll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->IsSuccess(), c.success);
        EXPECT_EQ(request->Error(), c.success ? "" : "response too large");
        // A body over the cap is dropped whole, not cut to the cap, so the text is empty.
        EXPECT_EQ(request->Text().size(), c.success ? big.size() : 0u);
        EXPECT_EQ(m_lines.back(), c.success ? "web done /big 200" : "web failed /big response too large");
    }
}

TEST_F(WebRequestTest, UrlsArePlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        const char* problem;
    };
    const Case cases[] = {
        {"https://api.example.com/stage/dino-app-login", ""},
        {"HTTPS://Content.Example.org:8443/Android/V3/Android", ""},
        {"http://127.0.0.1:8080/x", ""},
        {"http://127.200.3.4/x", ""},
        {"http://localhost/x", ""},
        {"http://LocalHost:9000/x", ""},
        {"http://[::1]:9000/x", ""},
        {"http://example.com/x", "insecure url"},
        {"http://128.0.0.1/x", "insecure url"},
        {"http://127.0.0.1.example.com/x", "insecure url"},
        {"http://localhost.example.com/x", "insecure url"},
        {"http://0177.0.0.1/x", "insecure url"},
        {"http://0x7f.0.0.1/x", "insecure url"},
        {"http://2130706433/x", "insecure url"},
        {"http://[::2]/x", "insecure url"},
        {"http://10.0.0.1/x", "insecure url"},
        {"http://127.0.0.1@example.com/x", "invalid url"},
        {"http://example.com\\@127.0.0.1/x", "invalid url"},
        {"http://example.com#@127.0.0.1/x", "insecure url"},
        {"http://127.0.0.1 /x", "invalid url"},
        {"http://127.0.0.1:/x", "invalid url"},
        {"http://127.0.0.1:70000/x", "invalid url"},
        {"http:/127.0.0.1/x", "invalid url"},
        {"file:///etc/passwd", "invalid url"},
        {"ftp://127.0.0.1/x", "unsupported url"},
    };
    // An empty result means the URL may be used; otherwise it is the very text that a request to
    // that URL reports as its error.
    for (const Case& c : cases) EXPECT_EQ(WebRequest::CheckUrl(c.url), c.problem) << c.url;
}

TEST_F(WebRequestTest, ARefusedUrlFailsInTheNextPumpWithoutReachingTheTransport) {
    // The fake is here to record requests: the empty list below shows that the refusal came before
    // the transport.
    FakeWebTransport& fake = InstallFake();
    auto request = WebRequest::Get("http://192.0.2.7/content/Android?v=1");
    request->Send();
    // Send() does not report the refusal at once. It shows after a pump like any other ending, so
    // callers need only one way of handling failures.
    EXPECT_FALSE(request->IsDone());

    WebRequest::PumpAll();

    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "insecure url");
    EXPECT_TRUE(fake.Requests().empty());
    // The opening line is logged even for a refused URL, and both lines leave out the query.
    EXPECT_EQ(m_lines, (std::vector<std::string>{"web GET /content/Android", "web failed /content/Android insecure url"}));
}

TEST_F(WebRequestTest, ARedirectToPlainHttpIsNotFollowed) {
    LoopbackAnswer moved(302, "", "text/plain");
    // The target is a working page on the same server, so following the redirect would succeed;
    // the failure comes from the refusal alone.
    moved.headers = {{"Location", m_server.Url("/target")}};
    m_server.Answer("GET", "/moved", moved);
    m_server.Answer("GET", "/target", {200, "followed"});
    auto request = WebRequest::Get(m_server.Url("/moved"));
    request->Send();
    WebRequest::PumpAll();

    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "redirect refused");
    // One request means /target was never asked for. ASSERT guards the index in the next line.
    ASSERT_EQ(m_server.RequestCount(), 1u);
    EXPECT_EQ(m_server.Requests()[0].path, "/moved");
}

TEST_F(WebRequestTest, OfflineEveryRequestFailsInTheNextPumpWithNoNetwork) {
    m_server.Answer("GET", "/ping", {200, "pong"});
    // The server is running and has an answer ready, so only this setting can make the request
    // fail.
    Reachability::Set(NetworkReachability::NotReachable);
    auto offline = WebRequest::Get(m_server.Url("/ping"));
    offline->Send();
    EXPECT_FALSE(offline->IsDone());
    WebRequest::PumpAll();
    ASSERT_TRUE(offline->IsDone());
    EXPECT_EQ(offline->Error(), "no network");
    EXPECT_EQ(m_lines.back(), "web failed /ping no network");

    // Carrier data counts as a network just as well as a local one.
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    auto online = WebRequest::Get(m_server.Url("/ping"));
    online->Send();
    WebRequest::PumpAll();
    EXPECT_TRUE(online->IsSuccess());
    // Only the second request was received; the offline one never left the app.
    EXPECT_EQ(m_server.RequestCount(), 1u);
}

TEST_F(WebRequestTest, EscapePathSegmentKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(WebRequest::EscapePathSegment("korean_dino_zentor_01"), "korean_dino_zentor_01");
    EXPECT_EQ(WebRequest::EscapePathSegment("A-z.0~_"), "A-z.0~_");
    // The percent sign is escaped too, so escaping twice changes the text: "a%20b" would become
    // "a%2520b". Pass raw segments only.
    EXPECT_EQ(WebRequest::EscapePathSegment("a b/c?d#e%f"), "a%20b%2Fc%3Fd%23e%25f");
    // Dots are unreserved and stay; escaping the slash is what keeps this a single segment.
    EXPECT_EQ(WebRequest::EscapePathSegment("../x"), "..%2Fx");
    EXPECT_EQ(WebRequest::EscapePathSegment("\xC3\xBC"), "%C3%BC");
    // The length is given because a view made from the literal alone would end at the zero byte
    // and be empty.
    EXPECT_EQ(WebRequest::EscapePathSegment(std::string_view("\0", 1)), "%00");
}

// Adds nothing to the base fixture. Its tests install the fake themselves, and do so before they
// send anything.
class FakeWebTransportTest : public WebRequestTest {};

TEST_F(FakeWebTransportTest, ScriptedAnswersEndAfterTheirDelayInOrderAndTheLastOneStays) {
    FakeWebTransport& fake = InstallFake();
    // The last argument is a delay of two pumps, so the answer comes in the third. Progress counts
    // in thirds on the way: 1/3, then 2/3, then done.
    fake.Respond(WebMethod::Post, "/stage/dino-feedback", 201, "thanks", 2);
    fake.Fail(WebMethod::Get, "/Android", "connection failed");
    // A second answer for the same method and path queues behind the first. The first GET fails,
    // the second gets the manifest, and so does the third, as the last answer is not used up.
    fake.Respond(WebMethod::Get, "/Android", 200, "manifest");

    auto post = WebRequest::Post("https://api.example.com/stage/dino-feedback", R"({"feedback":"hi"})");
    post->SetHeader("X-Trace", "7");
    post->Send();
    WebRequest::PumpAll();
    EXPECT_FALSE(post->IsDone());
    EXPECT_NEAR(post->Progress(), 1.0f / 3, 1e-6);
    WebRequest::PumpAll();
    EXPECT_FALSE(post->IsDone());
    EXPECT_NEAR(post->Progress(), 2.0f / 3, 1e-6);
    WebRequest::PumpAll();
    ASSERT_TRUE(post->IsDone());
    EXPECT_TRUE(post->IsSuccess());
    EXPECT_EQ(post->ResponseCode(), 201);
    EXPECT_EQ(post->Text(), "thanks");

    std::vector<std::string> errors;
    for (int i = 0; i < 3; ++i) {
        // The query differs in each round yet the script still matches, because it goes by path.
        auto get = WebRequest::Get("https://cdn.example.com/Android?x=" + std::to_string(i));
        get->Send();
        WebRequest::PumpAll();
        ASSERT_TRUE(get->IsDone());
        errors.push_back(get->Error().empty() ? get->Text() : get->Error());
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"connection failed", "manifest", "manifest"}));

    auto unscripted = WebRequest::Get("https://cdn.example.com/nothing");
    unscripted->Send();
    WebRequest::PumpAll();
    // A path with no script is answered with 404, which is a finished exchange and not a transport
    // failure.
    EXPECT_EQ(unscripted->ResponseCode(), 404);
    EXPECT_EQ(m_lines.back(), "web done /nothing 404");

    // One POST, three scripted GETs and the unscripted one.
    ASSERT_EQ(fake.Requests().size(), 5u);
    EXPECT_EQ(fake.Requests()[0].method, WebMethod::Post);
    EXPECT_EQ(fake.Requests()[0].path, "/stage/dino-feedback");
    EXPECT_EQ(fake.Requests()[0].body, R"({"feedback":"hi"})");
    // The lower-case name finds the header, so the lookup ignores case.
    EXPECT_EQ(fake.Requests()[0].Header("content-type"), "application/json");
    EXPECT_EQ(fake.Requests()[0].Header("X-Trace"), "7");
}

TEST_F(FakeWebTransportTest, AStallFailsOnceItsTimeOutPassesOnTheEngineClock) {
    FakeWebTransport& fake = InstallFake();
    fake.Stall(WebMethod::Get, "/stuck");
    auto request = WebRequest::Get("https://cdn.example.com/stuck");
    request->SetTimeout(1.0);
    request->Send();

    int pumps = PumpsUntilDone(request, 100, 0.25);

    // Four frames of 0.25 s make exactly 1.0 s, so the request fails when the time-out is reached
    // and not first when it is exceeded. No real time has to pass.
    EXPECT_EQ(pumps, 4);
    EXPECT_EQ(request->Error(), "timeout");
    // Progress is full once a request has ended, even by failure.
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
}

TEST_F(FakeWebTransportTest, EachPumpWaitsAtMostTheFrameDurationUnlessABoundIsSet) {
    FakeWebTransport& fake = InstallFake();
    // The delay of five pumps keeps the request open through both pumps below, so the transport is
    // asked to wait each time.
    fake.Respond(WebMethod::Get, "/slow", 200, "ok", 5);
    auto request = WebRequest::Get("https://cdn.example.com/slow");
    request->Send();
    // A bound of 0 switches back to the frame's own duration, here 0.05 s, in place of the 10 s
    // from SetUp.
    WebRequest::SetFrameWaitBound(0);
    Time::AdvanceFrame(0.05);
    WebRequest::PumpAll();
    EXPECT_FLOAT_EQ(static_cast<float>(fake.LastWaitBound()), 0.05f);

    WebRequest::SetFrameWaitBound(2.5);
    Time::AdvanceFrame(0.05);
    WebRequest::PumpAll();
    EXPECT_DOUBLE_EQ(fake.LastWaitBound(), 2.5);
}

TEST_F(FakeWebTransportTest, GoingOfflineFailsRequestsInFlightAndAbortFailsInTheNextPump) {
    FakeWebTransport& fake = InstallFake();
    fake.Respond(WebMethod::Get, "/slow", 200, "ok", 5);
    auto inFlight = WebRequest::Get("https://cdn.example.com/slow");
    inFlight->Send();
    WebRequest::PumpAll();
    Reachability::Set(NetworkReachability::NotReachable);
    WebRequest::PumpAll();
    ASSERT_TRUE(inFlight->IsDone());
    EXPECT_EQ(inFlight->Error(), "no network");
    // The transport has let go of the transfer as well, although its script had pumps left to run.
    EXPECT_EQ(fake.ActiveCount(), 0u);

    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto aborted = WebRequest::Get("https://cdn.example.com/slow");
    aborted->Send();
    aborted->Abort();
    EXPECT_FALSE(aborted->IsDone());
    // Abort takes the transfer out of the transport at once, but the request counts as done only
    // after the next pump.
    EXPECT_EQ(fake.ActiveCount(), 0u);
    WebRequest::PumpAll();
    ASSERT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "aborted");
    EXPECT_EQ(m_lines.back(), "web failed /slow aborted");
}

TEST_F(FakeWebTransportTest, TheCapHoldsForAnyTransportAndLaterSendsWaitForTheNextPump) {
    FakeWebTransport& fake = InstallFake();
    // 2048 bytes against the cap of 1024 set below.
    fake.Respond(WebMethod::Get, "/big", 200, std::string(2048, 'x'));
    fake.Respond(WebMethod::Get, "/next", 200, "second");

    auto big = WebRequest::Get("https://cdn.example.com/big");
    big->SetResponseCap(1024);
    auto next = WebRequest::Get("https://cdn.example.com/next");
    // The callback runs inside the pump that ends the first request, and it runs although that
    // request failed. What it sends joins in the following pump, so a chain of requests cannot all
    // run within one frame.
    big->OnCompleted([&] { next->Send(); });
    big->Send();
    WebRequest::PumpAll();

    ASSERT_TRUE(big->IsDone());
    EXPECT_EQ(big->Error(), "response too large");
    EXPECT_FALSE(next->IsDone());
    WebRequest::PumpAll();
    EXPECT_EQ(next->Text(), "second");
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
}

}  // namespace
