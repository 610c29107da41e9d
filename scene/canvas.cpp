// The interface canvas: portrait reference of 720x1280, the screen
// controller on it, and its screens in drawing order (later is on top).
#include "engine/ui/canvas.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/generated_sounds.h"
#include "engine/ui/font.h"
#include "gameplay/LevelManager.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ClickMinBtn.h"
#include "ui/UIManager.h"

namespace scene::detail {

// Fills b.canvas and b.ui before any screen is built, since the builders take the UIManager from
// b. b.level is read here and must be set by then.
void BuildCanvas(Built& b) {
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->setReferenceResolution({720, 1280});
    // At 0 the scale follows the width alone: a screen 1080 wide scales by 1.5 whatever its
    // height.
    scaler->setMatchWidthOrHeight(0);
    b.canvas = canvas;
    b.ui = canvas->AddComponent<UIManager>();
    UIManager& ui = *b.ui;
    ui._mc = b.level;
    ui.TipTemplate = kTipTemplate;
    ui.sdkTemplate = kSdkTemplate;
    ui.cnFont = engine::Font::Find(engine::Font::kSimplifiedChineseName);
    auto* click = canvas->AddComponent<engine::AudioSource>();
    click->setClip(engine::audio::sounds::Click());
    click->setPlayOnAwake(false);
    ui.click = click;
    // The buttons' event reports.
    canvas->AddComponent<ClickMinBtn>();

    engine::Transform* t = canvas->transform();
    // The main screen comes first: the advert offers and the cash entry attach to ui->mainScence
    // and are left out while it is null.
    BuildMainScreen(b, t);
    BuildHud(b, t);
    BuildFinishMenu(b, t);
    BuildReviveMenu(b, t);
    BuildAdvertOffers(b, t);
    BuildSettings(b, t);
    BuildHellBox(b, t);
    BuildSignIn(b, t);
    BuildOverlays(b, t);
    // Built after the overlays, so the cash screen is drawn above them.
    BuildCashScreen(b, t);
    BuildCoinBoost(b, t);
    BuildDebugButtons(b, t);
}

}  // namespace scene::detail
