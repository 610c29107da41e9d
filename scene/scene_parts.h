#pragma once
// The parts of the game scene's builder, one per family of objects. Each
// part adds its objects and fills the references the others need.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

class BaseManager;
class LevelManager;
class UIManager;
class colorManager;
class MainCamera;
class SkinTagHandle;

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
// skins.cpp: the skin models on the ball, one shown at a time; and the
// colour of each model by skin id (grey for one without a material), so
// the interface's pictures of the skins match them.
void BuildSkins(Built& b);
std::vector<engine::Color> SkinModelColors(const Built& b);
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
// advert_offers.cpp: the menu's 200-coin button and revive notice; the coin
// boost panel, above the other panels.
void BuildAdvertOffers(Built& b, engine::Transform* canvas);
void BuildCoinBoost(Built& b, engine::Transform* canvas);
// cash_screen.cpp: the coins-to-cash screen and its menu button.
void BuildCashScreen(Built& b, engine::Transform* canvas);
// hell_stages.cpp: the hell-stage list (object "HellStage") in the hell box's panel.
void BuildHellStages(Built& b, engine::Transform* panel, engine::Vector2 pos, engine::Vector2 size);
void RegisterHellStageTemplates();
// sign_in.cpp: the 7-day sign-in panel "7day", its roll-over and the menu button that opens it.
void BuildSignIn(Built& b, engine::Transform* canvas);
// skin_offers.cpp: the free-skin panel and its tip, the skin preview, the
// skin-trial and skill info boxes, the background cells' holder.
void BuildSkinOffers(Built& b, engine::Transform* canvas);
void RegisterSkinOfferTemplates();
// gift_shop.cpp: the gift shop panel ("ShopBox") and the resource shop in the
// secondary panels, their cell and icon templates, the no-spirit notice and the
// menu button that opens the shop.
void BuildGiftShop(Built& b, engine::Transform* secondFuncBox);
// gift_shop.cpp too: a skin's picture, a shaded ball of its colour; and the
// picture of a skin not yet owned, a grey ball under a padlock.
std::shared_ptr<engine::Sprite> BallPicture(const engine::Color& color);
std::shared_ptr<engine::Sprite> LockedPicture();
// skin_screen.cpp: the skin screen "skinUI" with its condition page, in the secondary container.
void BuildSkinScreen(Built& b, engine::Transform* secondary);
// skin_draw_page.cpp: the prize-draw page "backgroundSkin1" at pos in the skin screen's page, with its tab.
void BuildSkinDrawPage(Built& b, engine::Transform* page, SkinTagHandle* tabs, engine::Vector2 pos,
                       engine::Vector2 size, const std::vector<engine::Color>& modelColors);
// reward_popups.cpp: the level-reward dialog, the coin reward pop-up and the
// level-reward icon with its tip among UIButton's menu buttons.
void BuildRewardPopups(Built& b, engine::Transform* canvas);
// debug_buttons.cpp: developers' buttons on the menu and the HUD, only in
// builds without NDEBUG.
void BuildDebugButtons(Built& b, engine::Transform* canvas);
// services.cpp: the probes and reporters that live on scene objects.
void BuildServices(Built& b);

// advert_offers.cpp: the mark of a video on a button, a round plate with a
// play triangle.
void PlayIcon(engine::Transform* parent, engine::Vector2 pos, int diameter, const engine::Color& plate,
              const engine::Color& mark);

// templates.cpp: the templates the scene's components create at run time.
void RegisterSceneTemplates();

// game_scene.cpp: the text of a table shipped in resources/; when it is
// missing, empty with an error line "[owner] ...: loss".
std::string ShippedTableText(const char* name, const char* owner, const char* loss);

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
inline constexpr const char* kHellStageCell = "HellStageCell";

}  // namespace scene::detail
