/*
 * A button press becomes one request in three steps. GetUIInfoData gathers the values, EventUrl
 * builds the address from its arguments alone, and the report coroutine sends it.
 */
#include "services/UIInfoData.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"

std::string UIInfoData::EventUrl(std::string_view baseAddress, std::string_view deviceId, int level,
                                 std::string_view version, std::string_view event) {
    // Works on a copy because the view cannot be edited. "1.2.3" is sent as "123", so "1.12" and
    // "11.2" both arrive as "112".
    std::string bare(version);
    std::erase(bare, '.');
    return engine::BuildUrl(baseAddress, kEventPath,
                            {{"id", std::string(deviceId)},
                             {"channel", kChannel},
                             {"level", std::to_string(level)},
                             {"version", bare},
                             {"event", std::string(event)}});
}

void UIInfoData::GetUIInfoData(const std::string& btnName) {
    if (LevelManager::isOffline()) return;
    // The level as it is at the press.
    StartCoroutine(report(EventUrl(engine::Settings::GetString(engine::Settings::kStatsServerUrl),
                                   engine::SystemInfo::deviceUniqueIdentifier(),
                                   engine::SatAdd(BaseManager::currentLevel, 1),
                                   engine::Application::version(), btnName)));
    Debug::Log(btnName);
}

// Takes the address by value, since the coroutine can outlive the temporary string it was started
// with.
engine::Routine UIInfoData::report(std::string url) {
    // EventUrl's empty answer ends here, before a request is made.
    if (url.empty()) co_return;
    engine::WebRequest www = engine::WebRequest::Get(url);
    co_await www;
}
