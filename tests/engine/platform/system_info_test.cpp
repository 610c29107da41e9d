// The device: an identifier made once per installation and kept in the data
// folder, a damaged identifier file moved aside, and the system's own names.
#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Takes the device identifier through creation, re-reading, a change of data folder and a damaged
// file, then checks the system names with and without an override. The identifier tests work
// through one file under tw.dataDir(): they let deviceUniqueIdentifier() write it, or plant its
// contents before the first call. The last test replaces the names and clears the override before
// it ends.
class SystemInfoTest : public testsupport::WorldTest {};

// The length check makes an empty string fail, since find_first_not_of alone would accept it.
// Upper-case hex digits fail too.
bool isId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(SystemInfoTest, IdentifierIsMadeOnceAndKept) {
    const fs::path file = tw.dataDir() / SystemInfo::kDeviceIdFile;
    ASSERT_FALSE(fs::exists(file));
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(isId(id)) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    ASSERT_TRUE(fs::exists(file));
    std::string stored;
    // Extraction with >> stops at whitespace, so the comparison holds whether or not the file ends
    // with a newline.
    std::ifstream(file) >> stored;
    EXPECT_EQ(stored, id);

    // Another installation (data folder) gets its own; coming back finds the first again.
    testsupport::TempDir other;
    // The folder changes within one process, so an identifier remembered without regard to its
    // folder would fail the check below.
    paths::setDataDir(other.path());
    std::string otherId = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(isId(otherId));
    EXPECT_NE(otherId, id);
    paths::setDataDir(tw.dataDir());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(SystemInfoTest, StoredIdentifierIsReadBack) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // identifier is asked for. The trailing newline must not come back as part of the identifier.
    std::ofstream(tw.dataDir() / SystemInfo::kDeviceIdFile) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
}

TEST_F(SystemInfoTest, DamagedIdentifierFileIsMovedAside) {
    testsupport::LogCapture log;
    std::ofstream(tw.dataDir() / SystemInfo::kDeviceIdFile) << "not an id";
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(isId(id));
    EXPECT_TRUE(log.contains("is damaged"));
    int aside = 0;
    for (auto& e : fs::directory_iterator(tw.dataDir()))
        if (e.path().filename().string().rfind("device-id.corrupt-", 0) == 0) {
            ++aside;
            std::string kept;
            // getline takes the whole line, where >> would stop at "not".
            std::getline(std::ifstream(e.path()), kept);
            EXPECT_EQ(kept, "not an id");
        }
    EXPECT_EQ(aside, 1);
}

TEST_F(SystemInfoTest, SystemDescribesTheDesktopAndTestsCanReplaceIt) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Desktop);
    EXPECT_EQ(SystemInfo::deviceTypeName(), "Desktop");
    EXPECT_NE(SystemInfo::operatingSystem().find("Linux"), std::string::npos);

    // The order is model, name, type, operating system.
    SystemInfo::Override({"iPhone11,8", "phone", DeviceType::Handheld, "iOS 12"});
    EXPECT_EQ(SystemInfo::deviceModel(), "iPhone11,8");
    EXPECT_EQ(SystemInfo::deviceName(), "phone");
    EXPECT_EQ(SystemInfo::deviceTypeName(), "Handheld");
    EXPECT_EQ(SystemInfo::operatingSystem(), "iOS 12");
    SystemInfo::ClearOverride();
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Desktop);
}

}  // namespace
