/*
 * Checks where SystemUtil takes its device and package values from. By default they come from the
 * engine, and when the Android bridge offers the utility class, the values read from it replace
 * them. The tests set up the fakes first and place the component last, because it collects
 * everything while being added and logs a summary line that the fixture records.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "framework/qzutil/SystemUtil.h"
#include "tests/framework/world_fixture.h"

namespace {

// The maker's Android utility as a fake object.
class FakeUtil : public engine::AndroidJavaObject {
public:
    // Answers by method name and ignores the arguments. The SDK level and the version code are
    // integers and the others strings, as the reader expects them typed; an unknown name gives an
    // empty value.
    engine::AndroidJavaValue Invoke(const std::string& method, const engine::AndroidJavaArgs&) override {
        if (method == "getBuildModel") return std::string("Pixel Test");
        if (method == "getBuildSDKLevel") return 26;
        if (method == "getPackageName") return std::string("org.example.tower");
        if (method == "getPackageVersion") return std::string("2.3");
        if (method == "getPackageVersionCode") return 12;
        if (method == "getAndroidHashID") return std::string("hash-1");
        if (method == "getInstallerPackageName") return std::string("store");
        return {};
    }
};

class SystemUtilTest : public WorldTest {
protected:
    // The fakes are global, and the installed class handler refers to locals of the test body,
    // which have ended by now. They are removed first, so that nothing can call them while the
    // world shuts down.
    void TearDown() override {
        engine::AndroidBridge::RemoveAll();
        engine::SystemInfo::ClearOverride();
        WorldTest::TearDown();
    }
    qzutil::SystemUtil* place() {
        return engine::GameObject::Create("SystemUtil")->AddComponent<qzutil::SystemUtil>();
    }
};

TEST_F(SystemUtilTest, WithoutTheAndroidUtilityTheEngineValuesStand) {
    engine::SystemInfo::Override({"Desk 1", "desk", engine::DeviceType::Desktop, "Linux"});
    qzutil::SystemUtil* util = place();
    EXPECT_TRUE(consoleHas("[SystemUtil] Initialize starting ..."));
    // The bundle code is padded to four digits, so 0 reads "0000" here and 12 reads "0012" in the
    // Android test.
    const std::string summary = "[SystemUtil] Android (Info):(" + engine::Application::identifier() +
                                ") version : " + engine::Application::version() + ", bundle : 0000, SDK : 0";
    EXPECT_EQ(consoleCount(engine::log::Level::Info, summary), 1);
    EXPECT_EQ(util->BUILD_MODEL(), "Desk 1");
    EXPECT_EQ(util->packageBundleCode(), 0);
    EXPECT_EQ(util->deviceID(), "");
    EXPECT_EQ(qzutil::SystemUtil::Singleton(), util);
}

TEST_F(SystemUtilTest, AndroidUtilityValuesOverwriteTheEngineOnes) {
    // Two objects of the same fake type: the first counts by its identity alone, the second
    // answers the queries.
    auto activity = std::make_shared<FakeUtil>();
    auto utility = std::make_shared<FakeUtil>();
    engine::AndroidJavaObjectPtr passed;
    // No static methods are needed here, just the field from which the current activity is read.
    engine::AndroidBridge::InstallClass(engine::AndroidBridge::kPlayerClass,
                                        {nullptr, {{"currentActivity", activity}}});
    engine::AndroidBridge::InstallClass(
        qzutil::SystemUtil::kAndroidUtilClass,
        {[&](const std::string& method, const engine::AndroidJavaArgs& args) -> engine::AndroidJavaValue {
             // Any other method name or argument count yields no utility object, and the values
             // expected below would then not appear.
             if (method != "getSingletonAndCreate" || args.size() != 1) return {};
             passed = engine::AndroidValueAs<engine::AndroidJavaObjectPtr>(args[0]);
             return engine::AndroidJavaObjectPtr(utility);
         },
         {}});
    qzutil::SystemUtil* util = place();
    // Both must point to the same object: the activity read from the player class is the one
    // handed to the utility.
    EXPECT_EQ(passed, activity);
    EXPECT_EQ(consoleCount(
                  engine::log::Level::Info,
                  "[SystemUtil] Android (Info):(org.example.tower) version : 2.3, bundle : 0012, SDK : 26"),
              1);
    EXPECT_EQ(util->BUILD_MODEL(), "Pixel Test");
    EXPECT_EQ(util->SDK_LEVEL(), 26);
    EXPECT_EQ(util->packageName(), "org.example.tower");
    EXPECT_EQ(util->packageVersion(), "2.3");
    EXPECT_EQ(util->packageBundleCode(), 12);
    EXPECT_EQ(util->deviceID(), "hash-1");
}

}  // namespace
