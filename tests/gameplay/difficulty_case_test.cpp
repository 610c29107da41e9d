/*
 * Checks how GetBaseData settles the difficulty case kept in BaseManager's static fields: from
 * stored preferences, from the reply of a configured server, or from local defaults when no usable
 * reply comes. Most tests start a local HTTP server, point the settings at it, call GetBaseData
 * and step frames until BaseManager::updated is no longer zero. The server address has to be set
 * before GetBaseData, and updated has to be zero both in memory and in the store, or no request is
 * made. Once settled, the case is stored and later loads read it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "engine/storage/player_prefs.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/support/http_server.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

// Must equal the path that CaseUrl appends to the server's base address, or the test servers would
// not answer the request.
constexpr const char* kPath = "/api/vq/getdata.aspx";

// Filled by position in the tables below, so the order of the fields matters. Some reply keys have
// other names than the fields: compare fills casevalue, adtime fills adRestTime, ai fills useai
// and coin fills usecoin.
struct Expect {
    int gradeCase;
    float casevalue, addvalue;
    int slevel, adRestTime, useai, usecoin, infinity;
    float gravity;
    int uhelix, roll;
};

class CaseTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        scene = gameplaytest::BuildTowerScene();
    }
    // Reloading the settings drops the address that useServer set, so it does not carry over into
    // the next test.
    void TearDown() override {
        engine::Settings::Load();
        TowerTest::TearDown();
    }
    // An empty base stands for no configured server. The ASSERT ends only this helper, not the
    // test that called it.
    void useServer(const std::string& base) {
        ASSERT_TRUE(engine::Settings::Set(engine::Settings::kConfigServerUrl, base));
    }
    // Frames until the case is settled; the wall-clock limit only guards a hang.
    bool settle() {
        // Returns false when the limit passes, so callers wrap it in ASSERT_TRUE and do not go on
        // to check a case that never settled.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (BaseManager::updated == 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            tw.step(1);
            // Steps advance game time only; the network exchange needs real time, which this sleep
            // gives it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Checks the fields in memory first, then the stored copies that a later load depends on. The
    // text in what names the table row in a failure message.
    void expectCase(const Expect& e, const std::string& what) {
        EXPECT_EQ(BaseManager::gradeCase, e.gradeCase) << what;
        EXPECT_FLOAT_EQ(BaseManager::casevalue, e.casevalue) << what;
        EXPECT_FLOAT_EQ(BaseManager::addvalue, e.addvalue) << what;
        EXPECT_EQ(BaseManager::slevel, e.slevel) << what;
        EXPECT_EQ(BaseManager::adRestTime, e.adRestTime) << what;
        EXPECT_EQ(BaseManager::useai, e.useai) << what;
        EXPECT_EQ(BaseManager::usecoin, e.usecoin) << what;
        EXPECT_EQ(BaseManager::infinity, e.infinity) << what;
        EXPECT_FLOAT_EQ(BaseManager::gravity, e.gravity) << what;
        EXPECT_EQ(BaseManager::uhelix, e.uhelix) << what;
        EXPECT_EQ(BaseManager::roll, e.roll) << what;
        // The mark must be set in both places: the static stops a late answer in this run, and the
        // stored one makes a later load skip the request.
        EXPECT_EQ(BaseManager::updated, 1) << what;
        EXPECT_EQ(PlayerPrefs::GetInt("updated"), 1) << what;
        // Everything stored is what a later load reads back.
        EXPECT_EQ(PlayerPrefs::GetInt("gradeCase"), e.gradeCase) << what;
        // The local case does not store these three; a later load falls back to the same.
        EXPECT_EQ(PlayerPrefs::GetInt("slevel", 10), e.slevel) << what;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("casevalue", 0.8f), e.casevalue) << what;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("addvalue", 0.f), e.addvalue) << what;
        EXPECT_EQ(PlayerPrefs::GetInt("roll"), e.roll) << what;
    }
    gameplaytest::TowerScene scene;
};

// The local case with the defaults of a language other than 6.
const Expect kLocal{0, 0.8f, 0.f, 10, -1, 0, 0, 0, 0.f, 0, 1};

// One server answer and the case that must come out of it; what labels the row in failure
// messages.
struct Reply {
    const char* what;
    int status;
    const char* body;
    Expect expect;
};

// Missing keys take the reply defaults, which differ from the local ones: casevalue 1 and slevel 5
// instead of 0.8 and 10. If gradeCase is 0 or not a number, adRestTime is -1 and roll is 1 by
// default, otherwise both are 0. A value out of range counts as missing, but an integer key that
// is present and does not parse gives 0, as slevel null does. The number 3.0 passes as an integer
// while the text "2.0" does not. Key names are case-sensitive, so "Roll" does not replace "roll".
const Reply kReplies[] = {
    {"case 3 with compare as text",
     200,
     R"({"gradeCase":3,"compare":"0.7"})",
     {3, 0.7f, 0.f, 5, 0, 0, 0, 0, 0.f, 0, 0}},
    {"case 0 keeps the reply's slevel",
     200,
     R"({"gradeCase":0,"slevel":3})",
     {0, 1.f, 0.f, 3, -1, 0, 0, 0, 0.f, 0, 1}},
    {"case that is not a number", 200, R"({"gradeCase":"x"})", {0, 1.f, 0.f, 5, -1, 0, 0, 0, 0.f, 0, 1}},
    {"every key",
     200,
     R"({"gradeCase":7,"compare":0.9,"addvalue":"0.25","slevel":3.0,"adtime":120,"ai":1,"coin":"1","infinity":1,)"
     R"("gravity":2.5,"uhelix":1,"roll":1,"extra":"ignored","Roll":0})",
     {7, 0.9f, 0.25f, 3, 120, 1, 1, 1, 2.5f, 1, 1}},
    {"non-finite numbers count as missing",
     200,
     R"({"gradeCase":2,"compare":"NaN","gravity":"Infinity","addvalue":"-1e400"})",
     {2, 1.f, 0.f, 5, 0, 0, 0, 0, 0.f, 0, 0}},
    {"a number beyond range breaks the whole reply", 200, R"({"gradeCase":2,"compare":1e400})", kLocal},
    {"a text beyond range counts as missing",
     200,
     R"({"gradeCase":2,"gravity":"1e999"})",
     {2, 1.f, 0.f, 5, 0, 0, 0, 0, 0.f, 0, 0}},
    {"null and fractions do not parse",
     200,
     R"({"gradeCase":4,"slevel":null,"ai":1.5,"coin":"2.0","roll":true})",
     {4, 1.f, 0.f, 0, 0, 0, 0, 0, 0.f, 0, 0}},
    {"a gravity no ball could play with is absent",
     200,
     R"({"gradeCase":3,"compare":0.7,"gravity":1e30})",
     {3, 0.7f, 0.f, 5, 0, 0, 0, 0, 0.f, 0, 0}},
    {"values outside their ranges take the reply defaults",
     200,
     R"({"gradeCase":5,"compare":2.5,"addvalue":"-7","slevel":102,"gravity":-1,"roll":1})",
     {5, 1.f, 0.f, 5, 0, 0, 0, 0, 0.f, 0, 1}},
    {"the ends of each range play",
     200,
     R"({"gradeCase":5,"compare":0,"addvalue":-2,"slevel":101,"gravity":"10","roll":1})",
     {5, 0.f, -2.f, 101, 0, 0, 0, 0, 10.f, 0, 1}},
    {"an array", 200, "[1,2,3]", kLocal},
    {"not json", 200, "<html>busy</html>", kLocal},
    {"empty", 200, "", kLocal},
    {"server error", 500, R"({"gradeCase":3})", kLocal},
};

}  // namespace

TEST_F(CaseTest, ReplyTable) {
    for (const Reply& r : kReplies) {
        SCOPED_TRACE(r.what);
        // A new server for each row starts with no requests, so the count of exactly one below
        // holds row by row.
        testsupport::HttpServer server;
        server.reply(kPath, r.status, r.body, "application/json");
        useServer(server.baseUrl());
        // The previous row left a settled case in the store and in the static field. Both must be
        // cleared, or GetBaseData would read that case back and never ask the server.
        PlayerPrefs::DeleteAll();
        BaseManager::updated = 0;
        scene.tower->GetBaseData();
        ASSERT_TRUE(settle());
        expectCase(r.expect, r.what);
        // Has to stop the test when there is no request, because the next line reads the first
        // one.
        ASSERT_EQ(server.requestCount(), 1u);
        const testsupport::HttpRequestRecord req = server.requests()[0];
        EXPECT_EQ(req.path, kPath);
        EXPECT_EQ(req.param("action"), "firstdata");
        EXPECT_EQ(req.param("id"), engine::SystemInfo::deviceUniqueIdentifier());
        // The language sent is 0, which fits kLocal: it holds the defaults for languages other
        // than 6.
        EXPECT_EQ(req.param("lang"), "0");
        // A later load reads the settled case back and asks nothing more.
        scene.tower->GetBaseData();
        // 60 frames are twice the half-second delay, which leaves time for a wrong second request
        // to show up.
        tw.step(60);
        EXPECT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(BaseManager::roll, r.expect.roll);
        // Also holds for the local case, which stores no slevel: the load falls back to 10, the
        // value kLocal expects.
        EXPECT_EQ(BaseManager::slevel, r.expect.slevel);
    }
}

TEST_F(CaseTest, EachValueOutsideItsRangeWarnsOnceNamingIt) {
    testsupport::HttpServer server;
    // One bad value for each checked key: not a number, above the range, below the range and far
    // too large. The valid gradeCase keeps the reply as a whole usable.
    server.reply(kPath, 200, R"({"gradeCase":3,"compare":"NaN","addvalue":9,"slevel":-4,"gravity":1e30})",
                 "application/json");
    useServer(server.baseUrl());
    PlayerPrefs::DeleteAll();
    BaseManager::updated = 0;
    // Must exist before GetBaseData runs, so that it catches the warnings.
    testsupport::LogCapture log;
    scene.tower->GetBaseData();
    ASSERT_TRUE(settle());
    for (const char* key : {"compare", "addvalue", "slevel", "gravity"})
        EXPECT_EQ(log.count(std::string("case reply ") + key + " "), 1) << key;
    // One warning for each key and four in total means that nothing else in the reply was
    // complained about.
    EXPECT_EQ(log.count("case reply"), 4);
    EXPECT_FLOAT_EQ(BaseManager::gravity, 0.f);
}

// A stored value that no ball could play with reads as its load default,
// once: the next load finds the default without a word.
TEST_F(CaseTest, StoredValuesOutsideTheirRangesReadAsTheirDefaults) {
    struct Stored {
        const char* key;
        float value;
    };
    // Each row stores a single key. The other two are absent and read as their defaults, so the
    // same three checks fit all rows.
    const Stored cases[] = {
        {"gravity", 1e30f},   {"gravity", std::numeric_limits<float>::quiet_NaN()},  {"gravity", 10.5f},
        {"casevalue", -0.1f}, {"casevalue", std::numeric_limits<float>::infinity()}, {"addvalue", 2.5f}};
    for (const Stored& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        PlayerPrefs::DeleteAll();
        // Marks the case as settled, so GetBaseData reads the store instead of asking a server.
        PlayerPrefs::SetInt("updated", 1);
        PlayerPrefs::SetFloat(c.key, c.value);
        // A new capture for each row keeps the counts apart.
        testsupport::LogCapture log;
        scene.tower->GetBaseData();
        EXPECT_FLOAT_EQ(BaseManager::gravity, 0.f);
        EXPECT_FLOAT_EQ(BaseManager::casevalue, 0.8f);
        EXPECT_FLOAT_EQ(BaseManager::addvalue, 0.f);
        EXPECT_EQ(log.count(std::string("stored ") + c.key), 1);
        scene.tower->GetBaseData();
        // Still 1 after the second load, because the first one left nothing in the store to warn
        // about.
        EXPECT_EQ(log.count(std::string("stored ") + c.key), 1);
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("updated", 1);
    PlayerPrefs::SetInt("slevel", 500);
    PlayerPrefs::SetFloat("gravity", 2.f);
    // Zero is a valid casevalue at the end of its range and must not be mistaken for a missing
    // one, which would read as 0.8. The slevel of 500 is too high and reads as 10.
    PlayerPrefs::SetFloat("casevalue", 0.f);
    scene.tower->GetBaseData();
    EXPECT_EQ(BaseManager::slevel, 10);
    EXPECT_FLOAT_EQ(BaseManager::gravity, 2.f);
    EXPECT_FLOAT_EQ(BaseManager::casevalue, 0.f);
}

TEST_F(CaseTest, TheReplyIsAppliedHalfASecondAfterItArrives) {
    testsupport::HttpServer server;
    server.reply(kPath, 200, R"({"gradeCase":3})", "application/json");
    useServer(server.baseUrl());
    scene.tower->GetBaseData();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits only until the request has reached the server, so that the frame count taken next lies
    // before the answer is handled.
    while (server.requestCount() == 0 && std::chrono::steady_clock::now() < end) {
        tw.step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.requestCount(), 1u);
    const int asked = engine::Time::frameCount();
    // The delay of half a second starts when the answer arrives, which is after the frame noted
    // above, so 30 frames are a lower bound and network time can only add to them.
    ASSERT_TRUE(settle());
    // The answer came after the request: at least 30 frames of 1/60 s before it counts.
    EXPECT_GE(engine::Time::frameCount() - asked, 30);
    EXPECT_EQ(BaseManager::gradeCase, 3);
}

TEST_F(CaseTest, ARefusedConnectionSettlesTheLocalCaseAndLogsNoAddress) {
    // Nothing listens on this port, so the connection fails quickly instead of timing out.
    const std::string base = "http://127.0.0.1:" + std::to_string(testsupport::closedPort());
    useServer(base);
    testsupport::LogCapture log;
    scene.tower->GetBaseData();
    ASSERT_TRUE(settle());
    expectCase(kLocal, "refused");
    bool logged = false;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(engine::SystemInfo::deviceUniqueIdentifier()), std::string::npos) << line;
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        // At least one line must be logged, or the two checks above would pass on an empty log and
        // prove nothing.
        logged = logged || !line.empty();
    }
    EXPECT_TRUE(logged);
}

TEST_F(CaseTest, NoConfiguredServerSettlesTheLocalCaseWithoutARequest) {
    useServer("");
    const int before = engine::WebRequest::activeCount();
    scene.tower->GetBaseData();
    // With an empty base CaseUrl returns an empty string, and no request becomes active. The case
    // is still open at this point, because the failure goes through the same half-second wait as
    // an answer.
    EXPECT_EQ(engine::WebRequest::activeCount(), before);
    EXPECT_EQ(BaseManager::updated, 0);
    // 40 frames are about 0.67 s, just past that wait.
    tw.step(40);  // the half second after the (failed) request
    expectCase(kLocal, "no server");
}

TEST_F(CaseTest, FromLevel5TheLocalCaseSettlesAtOnce) {
    testsupport::HttpServer server;
    // Offers case 3, so the local case 0 below shows that this reply was not used.
    server.reply(kPath, 200, R"({"gradeCase":3})");
    useServer(server.baseUrl());
    PlayerPrefs::SetInt("currentLevel", 5);
    scene.tower->GetBaseData();
    // No frame has run yet: the case must be settled inside GetBaseData itself.
    expectCase(kLocal, "level 5");
    tw.step(30);
    EXPECT_EQ(server.requestCount(), 0u);
}

// A load that finds the case still open sends its own request, so two are on the way at once.
// Whichever answer is applied first sets updated, and the later one must then change nothing.
TEST_F(CaseTest, TwoLoadsWhileWaitingAskTwiceAndTheFirstAnswerSettles) {
    testsupport::HttpServer server;
    int n = 0;
    server.route(kPath, [&](const testsupport::HttpRequestRecord&) {
        ++n;
        return testsupport::HttpReply{200, n == 1 ? R"({"gradeCase":3})" : R"({"gradeCase":8})",
                                      "application/json"};
    });
    useServer(server.baseUrl());
    scene.tower->GetBaseData();
    scene.tower->GetBaseData();
    ASSERT_TRUE(settle());
    // Gives the second answer time to arrive and be ignored.
    tw.step(60);
    EXPECT_EQ(server.requestCount(), 2u);
    // The two answers may come back in either order, so both results are allowed; what matters is
    // that the first one stays.
    EXPECT_TRUE(BaseManager::gradeCase == 3 || BaseManager::gradeCase == 8);
    const int settled = BaseManager::gradeCase;
    tw.step(60);
    EXPECT_EQ(BaseManager::gradeCase, settled);
    EXPECT_EQ(PlayerPrefs::GetInt("gradeCase"), settled);
}

TEST_F(CaseTest, AReloadEndsAWaitingRequestWithoutSettling) {
    testsupport::SilentServer silent;
    useServer("http://127.0.0.1:" + std::to_string(silent.port()));
    scene.tower->GetBaseData();
    tw.step(5);
    // The world goes away while the request is still waiting. Neither the static nor the stored
    // mark may be set, so that the next load asks again.
    tw.world().Shutdown();
    EXPECT_EQ(BaseManager::updated, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("updated"), 0);
}

// CaseUrl is static and needs no scene, so this test uses no fixture. In the id, "&" becomes %26,
// a space %20 and "=" %3D, so it cannot break up the query. A slash at the end of the base is not
// doubled, and an empty base gives an empty URL.
TEST(CaseUrlTest, QueryValuesArePercentEncoded) {
    EXPECT_EQ(BaseManager::CaseUrl("http://cfg.example", "abc123", 6),
              "http://cfg.example/api/vq/getdata.aspx?action=firstdata&id=abc123&lang=6");
    EXPECT_EQ(BaseManager::CaseUrl("http://cfg.example/", "a&b c=d", 0),
              "http://cfg.example/api/vq/getdata.aspx?action=firstdata&id=a%26b%20c%3Dd&lang=0");
    EXPECT_EQ(BaseManager::CaseUrl("", "abc", 0), "");
}
