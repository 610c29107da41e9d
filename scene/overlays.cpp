// What lies above the screens: the secondary panels' container, the message
// box, the advert boxes and notices, the fade, the tutorial hint.
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "ui/DelayHide.h"
#include "ui/RightLeftBeginerDone.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

// Skins with a picture in the screen controller's icons: the material skins
// 6 and 7 and those before them.
constexpr size_t kSkinPictures = 8;

void buildSecondary(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    // The secondary panels (skins, shop, gifts) live here; opening one hides
    // the others. Their pages fill these frames.
    GameObject* second = FullScreen("secondFuncBox", canvas);
    engine::Transform* t = second->transform();
    BuildGiftShop(b, t);
    ui->CoinBox = Hidden(PanelNode("CoinBox", t, {0, 0}, {640, 1000}, palette::kPanel, 40));
    BuildSkinScreen(b, t);
    ui->secondFuncBox = second;

    // The skin page's coin tag and preview, the free-skin offer and its tip,
    // the reward pop-ups.
    GameObject* tag =
        Hidden(PanelNode("skinTag2", canvas, {-130, -160}, {200, 64}, palette::kPanel, 32, {1, 1}));
    ui->skinTag2 = tag;
    GameObject* tagCoin = Node("skinTag2Coin", tag->transform(), {0, 0}, {200, 64});
    Label("Text", tagCoin->transform(), {20, 0}, {150, 56}, 34, "0");
    ui->skinTag2Coin = tagCoin;
    // Above the menu's hint buttons, below the reward pop-ups.
    BuildSkinOffers(b, canvas);
    BuildRewardPopups(b, canvas);
}

void buildMessageBox(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* root = FullScreen("messagebox", canvas);
    GameObject* dim = FullScreen("messageBG", root->transform());
    Panel(dim, palette::kDim, 0);
    dim->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(ui, [](UIManager& u) { u.CloseMessageBox(1); }));
    GameObject* panel = PanelNode("panel", root->transform(), {0, 40}, {600, 520}, palette::kPanelLight, 40);
    engine::Transform* t = panel->transform();
    GameObject* title = Node("messageTitle", t, {0, 200}, {540, 70});
    Label("Text", title->transform(), {0, 0}, {540, 70}, 44, {}, palette::kTextDark);
    title->SetActive(false);
    GameObject* icon = PanelNode("messageICON", t, {0, 110}, {100, 100}, palette::kAccent, 0);
    icon->SetActive(false);
    GameObject* text = Node("messageText", t, {0, 10}, {540, 200});
    Label("Text", text->transform(), {0, 0}, {540, 200}, 36, {}, palette::kTextDark);
    ui->messageYes =
        Hidden(ButtonNode("messageYes", t, {-130, -180}, {220, 96}, palette::kGreen, "Yes", nullptr, 38));
    ui->messageNo =
        Hidden(ButtonNode("messageNo", t, {130, -180}, {220, 96}, palette::kGrey, "No", nullptr, 38));
    ui->messageClose = ButtonNode("messageClose", t, {0, -180}, {260, 96}, palette::kBlue, "OK",
                                  On(ui, [](UIManager& u) { u.CloseMessageBox(0); }), 38, true);
    ui->messagebox = Hidden(root);
    ui->messageBG = dim;
    ui->messageTitle = title;
    ui->messageText = text;
    ui->messageICON = icon;
    // Sprite 0 is a skin not yet owned; sprite 1 + id is skin id (the
    // pumpkin boxes' material tip shows skins 6 and 7 as sprites 7 and 8).
    ui->icons = {LockedPicture()};
    const std::vector<Color> colors = SkinModelColors(b);
    for (size_t id = 0; id < colors.size() && id < kSkinPictures; ++id)
        ui->icons.push_back(BallPicture(colors[id]));
}

void buildAdverts(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    // The wait for an advert.
    GameObject* box = FullScreen("ADBox", canvas);
    Panel(box, palette::kDim, 0);
    GameObject* inner = PanelNode("revive2", box->transform(), {0, 0}, {520, 200}, palette::kPanel, 40);
    Label("ADLOAD", inner->transform(), {0, 0}, {480, 160}, 36, "...");
    ui->ADBox = Hidden(box);

    // The advert notices: two lines each; the interstitial's hides itself.
    auto notice = [&](const char* name, engine::Ref<engine::Text>& one, engine::Ref<engine::Text>& two) {
        GameObject* n = PanelNode(name, canvas, {0, 200}, {640, 150}, palette::kPanel, 36, {0.5f, 0});
        one = Label("TXT1", n->transform(), {0, 30}, {600, 50}, 30);
        two = Label("TXT2", n->transform(), {0, -30}, {600, 50}, 26, {}, palette::kGrey);
        return Hidden(n);
    };
    ui->ADSTIP = notice("ADSTIP", ui->ADSTIPTXT1, ui->ADSTIPTXT2);
    ui->IADSTIP = notice("IADSTIP", ui->IADSTIPTXT1, ui->IADSTIPTXT2);
    auto* countdown = ui->IADSTIP->AddComponent<DelayHide>();
    countdown->obj = ui->IADSTIP;
    countdown->delayTime = 3;
    countdown->setEnabled(false);
}

}  // namespace

void BuildOverlays(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    buildSecondary(b, canvas);

    // The first-play hint: drag to turn the tower; the first touch closes it.
    GameObject* hint = Node("RightLeftBeginer", canvas, {0, -380}, {600, 150});
    Panel(hint, palette::kPanel, 40);
    KeyLabel("Text", hint->transform(), {0, 0}, {560, 120}, 40, "DRAG_TO_TURN");
    hint->AddComponent<RightLeftBeginerDone>();
    b.tower->m_Beginer_RightLeft = Hidden(hint);

    // The fade before the next stage; its alpha is the coin fly-in's.
    GameObject* fade = FullScreen("TipsBG", canvas);
    ui->TipsBG = Panel(fade, {0.05f, 0.05f, 0.1f, 163.f / 255.f}, 0);
    fade->SetActive(false);

    buildAdverts(b, canvas);
    buildMessageBox(b, canvas);

    // Shown while the scene loads; the screen controller's start hides it.
    GameObject* waiting = FullScreen("WAITTING", canvas);
    Panel(waiting, {0.08f, 0.08f, 0.12f, 1}, 0);
    KeyLabel("Text", waiting->transform(), {0, 0}, {600, 100}, 44, "LOADING");
}

}  // namespace scene::detail
