#pragma once
// Button-event reports to the maker's statistics server: one GET per event,
// only while the network is reachable, never retried, the reply unread.
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "framework/SingletonManager.h"

class UIInfoData : public SingletonManager<UIInfoData> {
public:
    static constexpr const char* kEventPath = "/api/VQ/Event.aspx";
    static constexpr const char* kChannel = "google";

    // Sends the report for btnName when online and names it in the game's log.
    void GetUIInfoData(const std::string& btnName);

    // The report's address: every value percent-encoded, the version without
    // its dots; empty when no server is configured.
    static std::string EventUrl(std::string_view baseAddress, std::string_view deviceId, int level,
                                std::string_view version, std::string_view event);

private:
    engine::Routine report(std::string url);
};
