// The Android bridge reports its classes absent on the desktop and answers
// through installed fakes; sign-in refuses on the next frame.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/social.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

TEST(AndroidBridge, ClassesAreAbsentOnTheDesktop) {
    testsupport::LogCapture log;
    AndroidJavaClass player(AndroidBridge::kPlayerClass);
    EXPECT_FALSE(player.exists());
    // Reading a static from an absent class gives a null pointer, so callers can test the result
    // without asking exists() first.
    EXPECT_EQ(player.GetStatic<AndroidJavaObjectPtr>("currentActivity"), nullptr);
    AndroidJavaClass util("com.maker.QZSystemUtil");
    EXPECT_EQ(util.CallStatic<AndroidJavaObjectPtr>("getSingletonAndCreate", AndroidJavaObjectPtr{}),
              nullptr);
    EXPECT_EQ(util.CallStatic<int>("anything"), 0);
    // Both static calls on `util` fail, yet they add one line between them; `player` accounts for
    // the other.
    EXPECT_EQ(log.count("is not available here"), 2);  // once per class
}

// Serves as both the activity and the util object below. The type of each returned value matters:
// a string or an int is readable only through a Call of that type, and an unknown method gives an
// empty value.
struct FakeUtil : AndroidJavaObject {
    AndroidJavaValue Invoke(const std::string& method, const AndroidJavaArgs&) override {
        if (method == "getBuildModel") return std::string("Pixel 3");
        if (method == "getBuildSDKLevel") return 26;
        if (method == "getPackageVersionCode") return 12;
        return {};
    }
};

TEST(AndroidBridge, InstalledFakesAnswer) {
    auto activity = std::make_shared<FakeUtil>();
    // No call handler here, only a static field, which is all the player class is asked for.
    AndroidBridge::InstallClass(AndroidBridge::kPlayerClass, {nullptr, {{"currentActivity", activity}}});
    AndroidJavaObjectPtr passed;
    // The handler writes to the local `passed` by reference, so it must not be called once this
    // test has returned.
    AndroidBridge::InstallClass(
        "com.maker.QZSystemUtil",
        {[&](const std::string& method, const AndroidJavaArgs& args) -> AndroidJavaValue {
             // Any other method or argument count gives an empty value, which would read as null
             // and stop the test at the ASSERT_NE below.
             if (method != "getSingletonAndCreate" || args.size() != 1) return {};
             passed = AndroidValueAs<AndroidJavaObjectPtr>(args[0]);
             return AndroidJavaObjectPtr(std::make_shared<FakeUtil>());
         },
         {}});

    AndroidJavaClass player(AndroidBridge::kPlayerClass);
    ASSERT_TRUE(player.exists());
    auto current = player.GetStatic<AndroidJavaObjectPtr>("currentActivity");
    EXPECT_EQ(current, activity);
    auto util = AndroidJavaClass("com.maker.QZSystemUtil")
                    .CallStatic<AndroidJavaObjectPtr>("getSingletonAndCreate", current);
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(passed, activity);
    EXPECT_EQ(util->Call<std::string>("getBuildModel"), "Pixel 3");
    EXPECT_EQ(util->Call<int>("getBuildSDKLevel"), 26);
    EXPECT_EQ(util->Call<int>("getPackageVersionCode"), 12);
    // A missing method or a value of another type reads as empty.
    EXPECT_EQ(util->Call<std::string>("getAndroidHashID"), "");
    // "Pixel 3" is held as a string and is not converted, so the int read falls back to 0.
    EXPECT_EQ(util->Call<int>("getBuildModel"), 0);

    // `player` was made while the class was installed, yet it reports the removal: exists()
    // follows the current installs.
    AndroidBridge::RemoveAll();
    EXPECT_FALSE(player.exists());
}

class SocialTest : public testsupport::WorldTest {};

TEST_F(SocialTest, AuthenticateAnswersFalseOnTheNextFrame) {
    EXPECT_FALSE(Social::localUserAuthenticated());
    int calls = 0;
    // Starts as true so that the final false can only have come from the callback.
    bool result = true;
    Social::Authenticate([&](bool ok) {
        ++calls;
        result = ok;
    });
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    // Further frames must not repeat the answer: each request is answered once.
    step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SocialTest, CallbackQueuedInAFrameWaitsForTheNextAndThrowingIsContained) {
    struct Asker : Behaviour {
        int* calls;
        int askedAt = -1;
        void Update() override {
            // Asks in the first Update only; later frames would otherwise queue more callbacks and
            // spoil the count.
            if (askedAt >= 0) return;
            askedAt = Time::frameCount();
            // Copies the pointer, so the callback doesn't depend on the component. It counts
            // before throwing, so the throwing call is included in the total.
            Social::Authenticate([c = calls](bool) {
                ++*c;
                throw std::runtime_error("caller fault");
            });
            // Queued behind the throwing one: the total of 2 is reached only if the exception
            // doesn't stop the rest.
            Social::Authenticate([c = calls](bool) { ++*c; });
        }
    };
    testsupport::LogCapture log;
    int calls = 0;
    auto* a = GameObject::Create("asker")->AddComponent<Asker>();
    // Must be set before the first step, because Update copies this pointer into the callbacks.
    a->calls = &calls;
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("caller fault"));
}

TEST_F(SocialTest, ShutdownDropsPendingCallbacks) {
    int calls = 0;
    Social::Authenticate([&](bool) { ++calls; });
    // Comes before any step, while the request is still waiting; the next frame would have
    // answered it.
    World::Get().Shutdown();
    step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(SocialTest, LeaderboardIsALogLine) {
    testsupport::LogCapture log;
    Social::ShowLeaderboardUI();
    EXPECT_TRUE(log.contains("leaderboards are not available"));
}

}  // namespace
