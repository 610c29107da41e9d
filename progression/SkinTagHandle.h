#pragma once
// The skin screen's tabs: whenever the screen opens, the condition tab is
// shown and its page rebuilt.
#include <vector>

#include "engine/core/engine.h"

class SkinSetting;

class SkinTagHandle : public engine::Behaviour {
public:
    // Tab backgrounds and badges.
    engine::Ref<engine::GameObject> bg1;
    engine::Ref<engine::GameObject> bg2;
    engine::Ref<engine::GameObject> tip1;
    engine::Ref<engine::GameObject> tip2;
    engine::Ref<SkinSetting> type0_skin_setting;
    // The tab panels; entry 0 is the condition page's.
    std::vector<engine::Ref<engine::GameObject>> gos;

    void OnEnable() override { OpenTag(0); }
    // Every type opens the condition tab.
    void OpenTag(int type);
    void CloseAllSkinUI();
};
