// Developers' buttons, only in builds without NDEBUG: the four cohort
// buttons on the menu (each erases the store and reloads) and a button on
// the HUD that breaks the current layer for free.
#include "gameplay/LevelManager.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"

namespace scene::detail {

using namespace scene::ui;

void BuildDebugButtons([[maybe_unused]] Built& b, [[maybe_unused]] engine::Transform* canvas) {
#ifndef NDEBUG
    LevelManager* lm = b.level;
    GameObject* cohorts = Node("debugCohorts", canvas->Find("mainScence"), {0, -330}, {680, 60}, {0.5f, 1});
    struct Cohort {
        const char* label;
        void (LevelManager::*start)();
    };
    const Cohort buttons[] = {{"Base", &LevelManager::StartBase},
                              {"World", &LevelManager::StartWorld},
                              {"Short", &LevelManager::StartShort},
                              {"Anim", &LevelManager::StartAnimations}};
    float x = -255;
    for (const Cohort& c : buttons) {
        ButtonNode(std::string("debug") + c.label, cohorts->transform(), {x, 0}, {160, 56}, palette::kGrey,
                   c.label, On(lm, [start = c.start](LevelManager& l) { (l.*start)(); }), 26, true);
        x += 170;
    }
    ButtonNode("debugDestroyCurrent", canvas->Find("gameScence"), {-90, -240}, {150, 60}, palette::kGrey,
               "Break", On(lm, [](LevelManager& l) { l.destroyCurrent(); }), 26, true, {1, 1});
#endif
}

}  // namespace scene::detail
