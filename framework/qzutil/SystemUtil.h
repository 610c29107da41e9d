#pragma once
// Device and package details, read once when the component initialises:
// first from the engine, then, where the maker's Android utility class
// answers, from it. One summary line goes to the console.
#include <memory>
#include <string>

#include "engine/platform/android_bridge.h"
#include "framework/qzutil/SingletonManager.h"

namespace qzutil {

class SystemUtil : public SingletonManager<SystemUtil> {
public:
    // The maker's Android-side utility class.
    static constexpr const char* kAndroidUtilClass = "org.zandorin.qzutil.QZSystemUtil";

    const std::string& BUILD_MODEL() const { return _BUILD_MODEL; }
    const std::string& packageName() const { return _packageName; }
    const std::string& packageVersion() const { return _packageVersion; }
    int packageBundleCode() const { return _packageBundleCode; }
    const std::string& deviceID() const { return _deviceID; }
    int SDK_LEVEL() const { return _SDK_LEVEL; }

protected:
    bool OnInitialize() override;

private:
    std::string _BUILD_MODEL;
    std::string _packageName;
    std::string _packageVersion;
    int _packageBundleCode = 0;
    std::string _deviceID;
    std::string _installerPackageName;
    int _SDK_LEVEL = 0;

    engine::AndroidJavaObjectPtr _currentActivity;
    std::unique_ptr<engine::AndroidJavaClass> _androidUtilClass;
    engine::AndroidJavaObjectPtr _androidUtil;
};

}  // namespace qzutil
