/*
 * Fills the device and package fields in two passes, engine values first and then answers from a
 * Java helper object, and logs a summary. The activity, helper class and helper object stay in
 * members after initialisation.
 */
#include "framework/qzutil/SystemUtil.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"

namespace qzutil {

bool SystemUtil::OnInitialize() {
    SingletonManager::OnInitialize();
    engine::log::info("[SystemUtil] Initialize starting ...");
    _BUILD_MODEL = engine::SystemInfo::deviceModel();
    _packageName = engine::Application::identifier();
    _packageVersion = engine::Application::version();
    _packageBundleCode = 0;

    engine::AndroidJavaClass player(engine::AndroidBridge::kPlayerClass);
    // Fetched before the helper because getSingletonAndCreate takes the activity as its argument.
    _currentActivity = player.GetStatic<engine::AndroidJavaObjectPtr>("currentActivity");
    _androidUtilClass = std::make_unique<engine::AndroidJavaClass>(kAndroidUtilClass);
    _androidUtil = _androidUtilClass->CallStatic<engine::AndroidJavaObjectPtr>("getSingletonAndCreate",
                                                                               _currentActivity);
    // Without a helper, the model, package name and version keep the engine's values, the bundle
    // code stays 0, and the SDK level, device ID and installer name are left untouched.
    if (_androidUtil) {
        _BUILD_MODEL = _androidUtil->Call<std::string>("getBuildModel");
        _SDK_LEVEL = _androidUtil->Call<int>("getBuildSDKLevel");
        _packageName = _androidUtil->Call<std::string>("getPackageName");
        _packageVersion = _androidUtil->Call<std::string>("getPackageVersion");
        _packageBundleCode = _androidUtil->Call<int>("getPackageVersionCode");
        _deviceID = _androidUtil->Call<std::string>("getAndroidHashID");
        _installerPackageName = _androidUtil->Call<std::string>("getInstallerPackageName");
    }
    engine::log::info("[SystemUtil] Android (Info):(" + _packageName + ") version : " + _packageVersion +
                      ", bundle : " + engine::fmt::D(_packageBundleCode, 4) +
                      ", SDK : " + engine::fmt::Int(_SDK_LEVEL));
    // Succeeds whether or not the helper was there, so callers cannot tell the two cases apart
    // from the result.
    return true;
}

}  // namespace qzutil
