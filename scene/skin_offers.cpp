// The skin offers: the free-skin panel with its tip on the menu, the
// single-skin preview, the skin-trial and skill info boxes, and the
// background cells that rise behind the tower.
#include "gameplay/LevelManager.h"
#include "gameplay/TikToCells.h"
#include "progression/FreeSkinTip.h"
#include "progression/HideSkinUI.h"
#include "progression/ShowSkin.h"
#include "progression/freeSkin.h"
#include "scene/effects.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ShowSdkData.h"
#include "ui/UIManager.h"
#include "ui/maskmove.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

// One flat preview per skin id, all hidden: a ball in the skin's colour
// with a highlight. Pictures rather than models keep a hundred of them cheap.
std::vector<engine::Ref<GameObject>> skinPreviews(const std::vector<Color>& colors, Transform* parent,
                                                  float size) {
    std::vector<engine::Ref<GameObject>> previews;
    const int diameter = static_cast<int>(size);
    for (size_t i = 0; i < colors.size(); ++i) {
        GameObject* ball = Node("Skin" + std::to_string(i), parent, {0, 0}, {size, size});
        ball->AddComponent<engine::Image>()->setSprite(CircleSprite(diameter));
        ball->GetComponent<engine::Image>()->setColor(colors[i]);
        GameObject* shine =
            Node("shine", ball->transform(), {-size * 0.2f, size * 0.2f}, {size * 0.28f, size * 0.28f});
        shine->AddComponent<engine::Image>()->setSprite(CircleSprite(diameter / 4));
        shine->GetComponent<engine::Image>()->setColor({1, 1, 1, 0.45f});
        previews.emplace_back(Hidden(ball));
    }
    return previews;
}

// A dimmed full-screen root with a centred panel, opaque so the menu does
// not show through the skin.
GameObject* modal(const std::string& name, Transform* parent, Vector2 size, GameObject** panel) {
    GameObject* root = FullScreen(name, parent);
    Panel(root, palette::kDim, 0);
    Color solid = palette::kPanel;
    solid.a = 1;
    *panel = PanelNode("panel", root->transform(), {0, 40}, size, solid, 40);
    return Hidden(root);
}

void buildFreeSkin(Built& b, Transform* canvas, const std::vector<Color>& colors) {
    UIManager* ui = b.ui;
    GameObject* panel = nullptr;
    GameObject* root = modal("UIFreeSkin", canvas, {580, 700}, &panel);
    Transform* t = panel->transform();
    KeyLabel("title", t, {0, 280}, {540, 80}, 54, "FREE_SKIN_TITLE", palette::kAccent);
    GameObject* stage = PanelNode("stage", t, {0, 90}, {270, 270}, palette::kPanelLight, 135);
    auto* offer = root->AddComponent<freeSkin>();
    offer->Skins = skinPreviews(colors, stage->transform(), 210);
    KeyLabel("text", t, {0, -100}, {520, 90}, 32, "FREE_SKIN_TEXT");
    GameObject* take = ButtonNode("take", t, {0, -200}, {380, 100}, palette::kGreen, "WATCH_AD",
                                  On(ui, [](UIManager& u) { u.UnlockSkin(); }), 36);
    if (auto* label = engine::RectTransform::Of(take->transform()->Find("Text"))) {
        label->setAnchoredPosition({30, 0});
        label->setSizeDelta({290, 80});
    }
    PlayIcon(take->transform(), {-145, 0}, 52, palette::kText, palette::kGreen);
    take->AddComponent<ShowSdkData>()->isTalkShowNub = 5;
    // It hides the panel it sits in; the menu's tip check brings the tip back.
    GameObject* close = ButtonNode("close", t, {0, -300}, {260, 76}, palette::kGrey, "CLOSE", nullptr, 30);
    auto* hide = close->AddComponent<HideSkinUI>();
    Bind(close, On(hide, [](HideSkinUI& h) { h.OnClick(); }));
    ui->UIFreeSkin = root;
}

// On the menu, so it goes with it; its checker rides on the menu too and
// keeps it in step with the video's readiness.
void buildFreeSkinTip(Built& b, Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* menu = ui->mainScence ? ui->mainScence.get() : canvas->gameObject();
    GameObject* tip =
        ButtonNode("UIFreeSkinTip", menu->transform(), {-105, 190}, {180, 96}, palette::kAccent, "FORFREE",
                   On(ui, [](UIManager& u) { u.showFreeSkin(); }), 30, false, {1, 0.5f});
    if (auto* label = engine::RectTransform::Of(tip->transform()->Find("Text"))) {
        label->setAnchoredPosition({22, 0});
        label->setSizeDelta({120, 80});
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            text->setColor(palette::kTextDark);
    }
    GameObject* ball = PanelNode("ball", tip->transform(), {-56, 0}, {46, 46}, palette::kRed, 23);
    PanelNode("shine", ball->transform(), {-9, 9}, {14, 14}, {1, 1, 1, 0.5f}, 7);
    // A light sweeping across the tip now and then.
    GameObject* sweep = PanelNode("sweep", tip->transform(), {-70, 0}, {18, 76}, {1, 1, 1, 0.35f}, 9);
    auto* slide = tip->AddComponent<maskmove>();
    slide->maskobj = sweep;
    slide->startPos = {-70, 0, 0};
    slide->endPos = {70, 0, 0};
    slide->speedTime = 280;
    slide->delayTime = 1.5f;
    menu->AddComponent<FreeSkinTip>();
    ui->UIFreeSkinTip = Hidden(tip);
}

void buildPreview(Built& b, Transform* canvas, const std::vector<Color>& colors) {
    UIManager* ui = b.ui;
    GameObject* panel = nullptr;
    GameObject* root = modal("UISKINSHOW", canvas, {600, 860}, &panel);
    Transform* t = panel->transform();
    auto* show = root->AddComponent<ShowSkin>();

    ButtonNode("info", t, {-240, 370}, {70, 70}, palette::kBlue, "?",
               On(ui, [](UIManager& u) { u.showSkillInfoBox(); }), 40, true);
    GameObject* stage = PanelNode("stage", t, {0, 170}, {320, 320}, palette::kPanelLight, 160);
    ui->SKINSLIST = skinPreviews(colors, stage->transform(), 250);
    // The lock on a skin still out of reach; a tap tells how to get it.
    GameObject* lock = ButtonNode("UNLOCKICON", t, {110, 60}, {96, 96}, palette::kGrey, "",
                                  On(ui, [](UIManager& u) { u.showSkinChance(); }), 20, true);
    lock->GetComponent<engine::Image>()->setSprite(CircleSprite(96));
    PanelNode("shackle", lock->transform(), {0, 14}, {40, 40}, palette::kText, 0)
        ->GetComponent<engine::Image>()
        ->setSprite(RingSprite(40, 7));
    PanelNode("body", lock->transform(), {0, -10}, {50, 36}, palette::kText, 8);
    show->UNLOCKICON = lock;

    show->TEXT = Label("TEXT", t, {0, -40}, {540, 90}, 34);
    GameObject* bar = PanelNode("BAR", t, {0, -130}, {440, 40}, palette::kGrey, 20);
    GameObject* fill = PanelNode("BARIMG", bar->transform(), {0, 0}, {440, 40}, palette::kAccent, 20);
    auto* fillImage = fill->GetComponent<engine::Image>();
    fillImage->setType(engine::Image::Type::Filled);
    fillImage->setFillMethod(engine::Image::FillMethod::Horizontal);
    show->BAR = bar;
    show->BARIMG = fillImage;
    show->RATETEXT = Label("RATETEXT", t, {0, -130}, {440, 40}, 28, "0/0", palette::kTextDark);

    GameObject* claim = ButtonNode("GOTBTN", t, {0, -250}, {380, 100}, palette::kGreen, "COLLECT",
                                   On(show, [](ShowSkin& s) { s.gotskin(); }), 38);
    GameObject* adIcon = Node("ADICON", claim->transform(), {-145, 0}, {52, 52});
    PlayIcon(adIcon->transform(), {0, 0}, 52, palette::kText, palette::kGreen);
    show->GOTBTN = claim;
    show->ADICON = adIcon;
    ButtonNode("close", t, {0, -360}, {260, 80}, palette::kGrey, "CLOSE",
               On(ui, [](UIManager& u) { u.closeSkinShow(); }), 32);

    // The preview brings its own coin count in the corner where the menu's
    // count sits.
    GameObject* coins =
        Hidden(PanelNode("skinShowCoin", canvas, {-130, -70}, {200, 64}, palette::kPanel, 32, {1, 1}));
    PanelNode("icon", coins->transform(), {-66, 0}, {48, 48}, palette::kAccent, 24);
    show->COIN = Label("COIN", coins->transform(), {24, 0}, {130, 56}, 36, "0");
    ui->SKINSHOWLIST = {coins};
    if (ui->mainScence)
        if (Transform* menuCoins = ui->mainScence->transform()->Find("menuCoins"))
            ui->SKINHIDELIST = {menuCoins->gameObject()};
    ui->UISKINSHOW = root;
}

GameObject* infoBox(Transform* canvas, const std::string& name, const char* title, const char* text,
                    std::function<void()> close) {
    GameObject* panel = nullptr;
    GameObject* box = modal(name, canvas, {540, 460}, &panel);
    Transform* t = panel->transform();
    KeyLabel("title", t, {0, 150}, {500, 80}, 46, title, palette::kAccent);
    KeyLabel("text", t, {0, 20}, {480, 160}, 32, text);
    ButtonNode("close", t, {0, -150}, {260, 90}, palette::kGrey, "CLOSE", std::move(close), 34);
    return box;
}

// The background cells rise behind the tower; their holder rides with the
// camera so they stay in view as the ball goes down.
void buildBackgroundCells(Built& b) {
    LevelManager* lm = b.level;
    if (!lm) return;
    lm->TiktoCell = effects::kTiktoCell;
    if (lm->tikto && b.camera) lm->tikto->transform()->SetParent(b.camera->transform(), false);
}

}  // namespace

void RegisterSkinOfferTemplates() {
    // A background cell: a picture in the scheme's cell colour.
    engine::World::Get().RegisterPrefab(effects::kTiktoCell, [] {
        GameObject* cell = GameObject::Create(effects::kTiktoCell);
        cell->transform()->setLocalScale(engine::Vector3(5.f));
        cell->AddComponent<engine::SpriteRenderer>();
        auto* rise = cell->AddComponent<TikToCells>();
        rise->sprites = {CircleSprite(64), RoundedSprite(64, 64, 14), RingSprite(64, 12)};
        return cell;
    });
}

void BuildSkinOffers(Built& b, Transform* canvas) {
    UIManager* ui = b.ui;
    const std::vector<Color> colors = SkinModelColors(b);
    buildPreview(b, canvas, colors);
    buildFreeSkin(b, canvas, colors);
    buildFreeSkinTip(b, canvas);
    ui->skinChanceBox = infoBox(canvas, "skinChanceBox", "SKIN_CHANCE_TITLE", "SKIN_CHANCE_TEXT",
                                On(ui, [](UIManager& u) { u.closeSkinChance(); }));
    ui->skillInfoBox = infoBox(canvas, "skillInfoBox", "SKILL_INFO_TITLE", "SKILL_INFO_TEXT",
                               On(ui, [](UIManager& u) { u.closeSkillInfoBox(); }));
    buildBackgroundCells(b);
}

}  // namespace scene::detail
