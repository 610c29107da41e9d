// Web requests against a real HTTP server on 127.0.0.1: round trips, HTTP
// errors, transport failures with texts free of the address, the timeout,
// the body limit, and requests awaited by routines that may die first.
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include "engine/core/engine.h"
#include "tests/support/http_server.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::HttpReply;
using testsupport::HttpServer;
using testsupport::SilentServer;

namespace {

// Counts routines that got past their co_await. It is a global so that it can still be read after
// the component and its routine are gone.
int gResumed = 0;
// Read by the fetchers in Start, so a test must set it before the step that starts them.
std::string gUrl;

class WebRequestTest : public testsupport::WorldTest {
protected:
    // The timeout is shared by all requests and some tests change it, so each test begins from the
    // default.
    void SetUp() override {
        gResumed = 0;
        WebRequest::setTimeout(WebRequest::kDefaultTimeoutSeconds);
    }
    // Frames until the condition holds; the wall-clock limit only guards a hang.
    bool pumpUntil(const std::function<bool()>& condition, double wallSeconds = 20) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        // The condition is tested before the first step, so one that already holds costs no frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            // Gives the server real time to answer; frames alone could spin through before any
            // bytes arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool finish(const WebRequest& r) {
        return pumpUntil([&] { return r.isDone(); });
    }
};

// Looks for the whole address, the host and the query's id separately, since a text could leak one
// part without the others.
void expectNoAddressIn(const std::string& error, const std::string& url) {
    EXPECT_EQ(error.find(url), std::string::npos) << error;
    EXPECT_EQ(error.find("127.0.0.1"), std::string::npos) << error;
    EXPECT_EQ(error.find("secret-device-id"), std::string::npos) << error;
}

TEST_F(WebRequestTest, GetRoundTrip) {
    HttpServer server;
    server.reply("/hello", 200, "{\"a\":1}", "application/json");
    WebRequest r = WebRequest::Get(server.url("/hello?x=1"));
    // No frame has run yet, so a request that goes to the network must still be open.
    EXPECT_FALSE(r.isDone());
    ASSERT_TRUE(finish(r));
    EXPECT_FALSE(r.isError()) << r.error();
    EXPECT_EQ(r.responseCode(), 200);
    EXPECT_EQ(r.text(), "{\"a\":1}");
    EXPECT_EQ(r.error(), "");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].path, "/hello");
    EXPECT_EQ(reqs[0].param("x"), "1");
    EXPECT_EQ(WebRequest::activeCount(), 0);
}

TEST_F(WebRequestTest, PostSendsEncodedFormFields) {
    HttpServer server;
    server.route("/form", [](const testsupport::HttpRequestRecord& rec) {
        return HttpReply{200, "got " + rec.param("name"), "text/plain"};
    });
    // Holds the characters that separate or encode form fields, plus a ready-made %20 that must
    // not be decoded twice.
    const std::string hostile = "a&b=c d+e%20/#?\xC3\xA9";
    WebRequest r = WebRequest::Post(server.url("/form"), {{"name", hostile}, {"n", "2"}});
    ASSERT_TRUE(finish(r));
    EXPECT_FALSE(r.isError()) << r.error();
    EXPECT_EQ(r.text(), "got " + hostile);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(reqs[0].param("name"), hostile);
    EXPECT_EQ(reqs[0].param("n"), "2");
    // Exactly two fields: an unescaped ampersand in the value would have split off a third.
    EXPECT_EQ(reqs[0].params.size(), 2u);
}

// An HTTP error still delivers a response, so status and body stay readable beside the error. No
// route is set for /missing, which makes the test server answer 404 by itself.
TEST_F(WebRequestTest, HttpErrorStatusIsAnErrorWithTheBodyKept) {
    HttpServer server;
    server.reply("/boom", 500, "server broke");
    struct Case {
        std::string path;
        long code;
        std::string body;
    } cases[] = {{"/missing", 404, "not found"}, {"/boom", 500, "server broke"}};
    for (const auto& c : cases) {
        const std::string url = server.url(c.path + "?id=secret-device-id");
        WebRequest r = WebRequest::Get(url);
        ASSERT_TRUE(finish(r));
        EXPECT_TRUE(r.isError());
        EXPECT_EQ(r.responseCode(), c.code);
        EXPECT_EQ(r.text(), c.body);
        EXPECT_EQ(r.error(), "HTTP error " + std::to_string(c.code));
        expectNoAddressIn(r.error(), url);
    }
}

TEST_F(WebRequestTest, RefusedConnectionFailsWithoutNamingTheAddress) {
    const std::string url =
        "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/api?id=secret-device-id";
    WebRequest r = WebRequest::Get(url);
    ASSERT_TRUE(finish(r));
    EXPECT_TRUE(r.isError());
    // No HTTP response arrived, so there is no status to report and the code stays 0.
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_EQ(r.text(), "");
    EXPECT_EQ(r.error(), "Cannot connect to destination host");
    expectNoAddressIn(r.error(), url);
}

TEST_F(WebRequestTest, ServerThatNeverAnswersEndsAtTheTimeout) {
    SilentServer silent;
    WebRequest::setTimeout(1.0);
    const std::string url = silent.url("/api?id=secret-device-id");
    WebRequest r = WebRequest::Get(url);
    step(30);
    // Still open after thirty frames, which shows that the error below comes from the timeout and
    // not from an early failure.
    EXPECT_FALSE(r.isDone());
    ASSERT_TRUE(finish(r));
    EXPECT_TRUE(r.isError());
    EXPECT_EQ(r.error(), "Request timeout");
    expectNoAddressIn(r.error(), url);
}

// A huge or endless timeout once made every request fail at once.
TEST_F(WebRequestTest, HugeTimeoutsStillLetRequestsThrough) {
    HttpServer server;
    server.reply("/hello", 200, "ok");
    const double timeouts[] = {1e16, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 1e300};
    for (double seconds : timeouts) {
        SCOPED_TRACE(seconds);
        WebRequest::setTimeout(seconds);
        // A stored NaN would fail this check and the next, because every ordered comparison with
        // NaN is false.
        EXPECT_GT(WebRequest::timeout(), 0);
        EXPECT_LE(WebRequest::timeout(), WebRequest::kMaxTimeoutSeconds);
        WebRequest r = WebRequest::Get(server.url("/hello"));
        ASSERT_TRUE(finish(r));
        EXPECT_FALSE(r.isError()) << r.error();
        EXPECT_EQ(r.text(), "ok");
    }
}

// The limit is inclusive: a body of exactly kBodyLimit bytes passes and one byte more is refused.
TEST_F(WebRequestTest, BodyOverTheLimitIsAnError) {
    HttpServer server;
    const std::string atLimit(WebRequest::kBodyLimit, 'x');
    const std::string over(WebRequest::kBodyLimit + 1, 'x');
    server.reply("/fits", 200, atLimit);
    server.reply("/big", 200, over);
    server.route("/stream", [&](const testsupport::HttpRequestRecord&) {
        return HttpReply{200, over, "text/plain", true};
    });

    WebRequest fits = WebRequest::Get(server.url("/fits"));
    ASSERT_TRUE(finish(fits));
    EXPECT_FALSE(fits.isError()) << fits.error();
    EXPECT_EQ(fits.text().size(), WebRequest::kBodyLimit);

    // With a declared length and streamed without one.
    for (const char* path : {"/big", "/stream"}) {
        WebRequest r = WebRequest::Get(server.url(path));
        ASSERT_TRUE(finish(r));
        EXPECT_TRUE(r.isError()) << path;
        EXPECT_EQ(r.error(), "Response body too large") << path;
        // Nothing of an oversized body is handed out, unlike an HTTP error, which keeps its text.
        EXPECT_EQ(r.text(), "") << path;
    }
}

TEST_F(WebRequestTest, HostileQueryValuesArriveIntact) {
    HttpServer server;
    server.reply("/api/VQ/Event.aspx", 200, "ok");
    // Left unescaped, this value would end the id and add a second event parameter; the count of
    // three below rules that out.
    const std::string id = "x&event=forged";
    const std::string event = "a b#c?d/e%f+g=h\xC3\xA9";
    WebRequest r = WebRequest::Get(BuildUrl(server.baseUrl(), "/api/VQ/Event.aspx",
                                            {{"id", id}, {"channel", "google"}, {"event", event}}));
    ASSERT_TRUE(finish(r));
    EXPECT_FALSE(r.isError()) << r.error();
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].path, "/api/VQ/Event.aspx");
    EXPECT_EQ(reqs[0].params.size(), 3u);
    EXPECT_EQ(reqs[0].param("id"), id);
    EXPECT_EQ(reqs[0].param("channel"), "google");
    EXPECT_EQ(reqs[0].param("event"), event);
    // Checks the raw request target: a bare # would start a fragment and a bare space would end
    // the target in the request line.
    EXPECT_EQ(reqs[0].target.find('#'), std::string::npos);
    EXPECT_EQ(reqs[0].target.find(' '), std::string::npos);
}

TEST_F(WebRequestTest, NoServerAddressFailsAtOnceWithoutARequest) {
    // BuildUrl returns an empty string for an empty base, and Get then finishes on the spot,
    // without a single step.
    WebRequest r = WebRequest::Get(BuildUrl("", "/api/vq/getdata.aspx", {{"id", "1"}}));
    EXPECT_TRUE(r.isDone());
    EXPECT_TRUE(r.isError());
    EXPECT_EQ(r.error(), "No server address configured");
    EXPECT_EQ(WebRequest::activeCount(), 0);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSpoken) {
    WebRequest r = WebRequest::Get("file:///etc/passwd");
    ASSERT_TRUE(finish(r));
    EXPECT_TRUE(r.isError());
    // The empty text shows that no file content came through, whatever the error says.
    EXPECT_EQ(r.text(), "");
    EXPECT_EQ(r.error(), "Unsupported protocol");
}

// Follows the count of live requests through the ways one can end: leaving scope, Abort, and being
// assigned over. The silent server never answers, so none of them ends by completing.
TEST_F(WebRequestTest, AbortAndDestructionEndTheTransfer) {
    SilentServer silent;
    WebRequest a = WebRequest::Get(silent.url("/a"));
    {
        WebRequest b = WebRequest::Get(silent.url("/b"));
        step(2);
        EXPECT_EQ(WebRequest::activeCount(), 2);
    }
    // b went out of scope while its transfer was open, which leaves only a.
    EXPECT_EQ(WebRequest::activeCount(), 1);
    a.Abort();
    EXPECT_TRUE(a.isDone());
    EXPECT_TRUE(a.isError());
    EXPECT_EQ(a.error(), "Request aborted");
    EXPECT_EQ(WebRequest::activeCount(), 0);

    WebRequest moved = WebRequest::Get(silent.url("/c"));
    // Moving hands over the transfer: the count stays at 1, and the emptied source does not abort
    // it.
    WebRequest target = std::move(moved);
    EXPECT_EQ(WebRequest::activeCount(), 1);
    target = WebRequest();  // replacing a live request aborts it
    EXPECT_EQ(WebRequest::activeCount(), 0);
    // A default-made request counts as failed, with its own text, rather than as pending.
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.error(), "No request");
}

// ---- awaited from routines ----------------------------------------------

struct Fetcher : Behaviour {
    // Kept in the component, so it outlives the routine and tests can inspect it after the routine
    // has been stopped.
    WebRequest www;
    // Both frame numbers stay at -1 until the routine reaches the line that sets them.
    int startFrame = -1;
    int endFrame = -1;
    std::string reply;

    // The address is taken by value, so the coroutine keeps its own copy across the suspension.
    Routine fetch(std::string url) {
        www = WebRequest::Get(url);
        startFrame = Time::frameCount();
        co_await www;
        ++gResumed;
        endFrame = Time::frameCount();
        reply = www.isError() ? "error: " + www.error() : www.text();
    }
    void Start() override { StartCoroutine(fetch(gUrl)); }
};

// Here the request is a local of the routine, so it lives in the coroutine's frame and ends when
// that frame is destroyed.
struct LocalFetcher : Behaviour {
    Routine fetch(std::string url) {
        WebRequest www = WebRequest::Get(url);
        co_await www;
        ++gResumed;
    }
    void Start() override { StartCoroutine(fetch(gUrl)); }
};

TEST_F(WebRequestTest, RoutineAwaitsAcrossFramesAndResumesOnTheFrameItFinishes) {
    HttpServer server;
    server.reply("/case", 200, "{\"gradeCase\":3}");
    gUrl = server.url("/case");
    auto* go = GameObject::Create("fetcher");
    auto* f = go->AddComponent<Fetcher>();
    step();
    // One step is enough for Start to run and the routine to reach its co_await.
    ASSERT_NE(f->startFrame, -1);
    EXPECT_EQ(f->endFrame, -1);
    ASSERT_TRUE(pumpUntil([&] {
        // Never resumed early, never left waiting once done.
        EXPECT_EQ(f->www.isDone(), f->endFrame != -1);
        return f->endFrame != -1;
    }));
    EXPECT_GT(f->endFrame, f->startFrame);
    EXPECT_EQ(f->reply, "{\"gradeCase\":3}");
    EXPECT_EQ(gResumed, 1);
}

TEST_F(WebRequestTest, FinishedRequestDoesNotSuspend) {
    gUrl = "";  // no server: done at once
    auto* go = GameObject::Create("fetcher");
    auto* f = go->AddComponent<Fetcher>();
    step();
    // The same frame number on both sides of the co_await shows that a request already done lets
    // the routine run straight on.
    EXPECT_EQ(f->endFrame, f->startFrame);
    EXPECT_EQ(f->reply, "error: No server address configured");
}

TEST_F(WebRequestTest, SceneReloadWhileAwaitingCancelsTheRequest) {
    SilentServer silent;
    gUrl = silent.url("/api/vq/getdata.aspx?id=1");
    World::Get().RegisterScene(
        {"net", [] { GameObject::Create("tower")->AddComponent<LocalFetcher>(); }, {}, {}});
    tw.load("net");
    step(3);
    EXPECT_EQ(WebRequest::activeCount(), 1);

    SceneManager::LoadScene("net");
    step(1);
    // After one step the old scene's routine and its request are gone, and the new fetcher has not
    // yet sent its own.
    EXPECT_EQ(WebRequest::activeCount(), 0);
    // The new scene starts its own request.
    step(5);
    EXPECT_EQ(WebRequest::activeCount(), 1);
    // A cancelled routine is dropped, not resumed with an error.
    EXPECT_EQ(gResumed, 0);

    // Shutdown must cancel the request of the scene that is still running, again without resuming
    // its routine.
    World::Get().Shutdown();
    EXPECT_EQ(WebRequest::activeCount(), 0);
    EXPECT_EQ(gResumed, 0);
}

TEST_F(WebRequestTest, DestroyingTheOwnerWhileAwaitingCancelsTheRequest) {
    SilentServer silent;
    gUrl = silent.url("/x");
    auto* go = GameObject::Create("fetcher");
    go->AddComponent<Fetcher>();
    step(2);
    EXPECT_EQ(WebRequest::activeCount(), 1);
    // Destroying the object takes its component, the routine and the request with it.
    Destroy(go);
    step(2);
    EXPECT_EQ(WebRequest::activeCount(), 0);
    EXPECT_EQ(gResumed, 0);
}

// The component stays alive here, so no destructor of www can end the transfer; stopping the
// routine that awaits it has to.
TEST_F(WebRequestTest, StoppedRoutineAbortsARequestHeldElsewhere) {
    SilentServer silent;
    gUrl = silent.url("/x");
    auto* go = GameObject::Create("fetcher");
    auto* f = go->AddComponent<Fetcher>();
    step(2);
    f->StopAllCoroutines();
    EXPECT_TRUE(f->www.isDone());
    EXPECT_EQ(f->www.error(), "Request aborted");
    EXPECT_EQ(WebRequest::activeCount(), 0);
    // Further frames give a wrongly queued resume the chance to show itself.
    step(2);
    EXPECT_EQ(gResumed, 0);
}

}  // namespace
