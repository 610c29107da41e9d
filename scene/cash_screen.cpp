// The coins-to-cash screen and its entry button on the menu.
#include <string>

#include "engine/ui/button.h"
#include "progression/WithDrawDesposit.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

// One tier: a light plate (the child "Image" that marks the choice) with the
// money and the coins it takes.
engine::Button* tierButton(int index, engine::Transform* parent, Vector2 pos) {
    // The index must be a valid position in kTiers. Node names count from 1, so index 0 becomes
    // "tier1".
    const WithDrawDesposit::Tier& tier = WithDrawDesposit::kTiers[static_cast<size_t>(index)];
    GameObject* node = Node("tier" + std::to_string(index + 1), parent, pos, {250, 120});
    auto* button = node->AddComponent<engine::Button>();
    PanelNode("Image", node->transform(), {0, 0}, {250, 120}, palette::kPanelLight, 30);
    // Integer division gives whole yuan and drops any remainder, so a tier's coins should be a
    // multiple of kCoinsPerYuan for the label to be exact.
    const int yuan = tier.coins / WithDrawDesposit::kCoinsPerYuan;
    Label("money", node->transform(), {0, 18}, {230, 56}, 42, std::to_string(yuan) + "元",
          palette::kTextDark);
    PanelNode("coin", node->transform(), {-70, -30}, {26, 26}, palette::kAccent, 13);
    Label("coins", node->transform(), {14, -30}, {150, 36}, 26, std::to_string(tier.coins),
          palette::kTextDark);
    return button;
}

}  // namespace

// Builds the screen hidden and hands its labels and buttons to the WithDrawDesposit on its root,
// which handles the confirm, close and entry clicks.
void BuildCashScreen(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* root = FullScreen("cashUI", canvas);
    Panel(root, palette::kDim, 0);
    GameObject* panel = PanelNode("panel", root->transform(), {0, 20}, {620, 900}, palette::kPanel, 40);
    engine::Transform* t = panel->transform();
    auto* screen = root->AddComponent<WithDrawDesposit>();
    screen->cashUI = root;

    KeyLabel("title", t, {0, 360}, {560, 80}, 52, "CASH_TITLE", palette::kAccent);
    screen->coinText = Label("coinText", t, {0, 280}, {560, 64}, 40, "0=0元");
    // Two columns and two rows: centres 280 apart with plates 250 wide leave a gap of 30, and 140
    // apart with a height of 120 leave 20.
    const Vector2 places[] = {{-140, 150}, {140, 150}, {-140, 10}, {140, 10}};
    // The buttons are pushed in tier order, so conversionButtons[i] belongs to kTiers[i]. The loop
    // needs four tiers and four places; a new tier has to extend both this count and the places.
    for (int i = 0; i < 4; ++i) screen->conversionButtons.push_back(tierButton(i, t, places[i]));
    screen->tipText = Label("tipText", t, {0, -100}, {560, 50}, 32, {}, palette::kRed);
    GameObject* done =
        KeyLabel("completeTip", t, {0, -165}, {560, 80}, 28, "CASH_DONE", palette::kGreen)->gameObject();
    // Hidden from the start, and handed to the screen as an object so that it can be shown later.
    done->SetActive(false);
    screen->completeTip = done;
    ButtonNode("confirm", t, {0, -270}, {320, 96}, palette::kGreen, "CASH_CONFIRM",
               On(screen, [](WithDrawDesposit& s) { s.Conversion(); }), 40);
    ButtonNode("close", t, {0, -375}, {260, 80}, palette::kGrey, "CLOSE",
               On(screen, [](WithDrawDesposit& s) { s.CloseCashUI(); }), 34);
    // Switched off only once everything is attached; the entry button below still reaches the
    // screen through its component.
    root->SetActive(false);

    // The entry on the menu's left, below the gift offer.
    if (!ui->mainScence) return;
    GameObject* entry =
        ButtonNode("CashButton", ui->mainScence->transform(), {105, 30}, {150, 64}, palette::kAccent, "CASH",
                   On(screen, [](WithDrawDesposit& s) { s.CashButton(); }), 32, false, {0.f, 0.5f});
    // The label is recoloured dark to stand out on the accent plate; true makes the search include
    // inactive children.
    if (auto* label = entry->GetComponentInChildren<engine::Text>(true)) label->setColor(palette::kTextDark);
}

}  // namespace scene::detail
