#pragma once
// The parts of the game scene's builder, one per family of objects. Each
// part adds its objects and fills the references the others need.
#include <functional>
#include <string>

#include "engine/core/engine.h"

class BaseManager;
class LevelManager;
class UIManager;
class colorManager;
class MainCamera;

namespace scene::detail {

struct Built {
    engine::GameObject* camera = nullptr;
    MainCamera* follow = nullptr;
    engine::GameObject* towerRoot = nullptr;
    BaseManager* tower = nullptr;
    engine::GameObject* ball = nullptr;
    LevelManager* level = nullptr;
    colorManager* colors = nullptr;
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
};

// tower.cpp: sky, camera, colour schemes, the tower, the ball, effect holders.
void BuildWorld(Built& b);
// skins.cpp: the skin models on the ball, one shown at a time.
void BuildSkins(Built& b);
// canvas.cpp: the interface canvas with the screen controller.
void BuildCanvas(Built& b);
// hud.cpp: the in-game HUD.
void BuildHud(Built& b, engine::Transform* canvas);
// screens.cpp: the main screen, the finish menu, the revive menu, overlays.
void BuildMainScreen(Built& b, engine::Transform* canvas);
void BuildSettings(Built& b, engine::Transform* canvas);
void BuildHellBox(Built& b, engine::Transform* canvas);
void BuildFinishMenu(Built& b, engine::Transform* canvas);
void BuildReviveMenu(Built& b, engine::Transform* canvas);
// overlays.cpp: secondary panels, message box, advert boxes, fade, hint.
void BuildOverlays(Built& b, engine::Transform* canvas);
// services.cpp: the probes and reporters that live on scene objects.
void BuildServices(Built& b);

// templates.cpp: the templates the scene's components create at run time.
void RegisterSceneTemplates();

// A button binding to a component: skipped once the component is gone.
template <class T, class F>
std::function<void()> On(T* target, F f) {
    return [ref = engine::Ref<T>(target), f] {
        if (T* t = ref.get()) f(*t);
    };
}

// Template names.
inline constexpr const char* kCoreTextLine = "CoreTextLine";
inline constexpr const char* kTipTemplate = "CenterTip";
inline constexpr const char* kPumpkinIcon = "PumpkinIcon";
inline constexpr const char* kSdkTemplate = "PlexoraSDK";

}  // namespace scene::detail
