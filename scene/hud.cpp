// The in-game HUD: the level bar at the top, the coin and revive-coin
// counters, the stage title, the hell-stage box, the depth label of dig mode,
// and the floating text feed.
#include "engine/ui/image.h"
#include "gameplay/LevelManager.h"
#include "gameplay/test.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "ui/DelayHide.h"
#include "ui/LvProgress.h"
#include "ui/NewAddCoreText.h"
#include "ui/NewAddNanGuaReward.h"
#include "ui/UIManager.h"
#include "ui/uicoin.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

constexpr Vector2 kTop{0.5f, 1.f};

// The level bar: current level in a disc, the progress bar, the next level.
void buildInfoBox(Built& b, engine::Transform* hud) {
    GameObject* info = Node("InfoBox", hud, {0, -350}, {560, 90}, kTop);
    engine::Transform* t = info->transform();
    GameObject* track = PanelNode("progressTrack", t, {0, 0}, {380, 26}, {1, 1, 1, 0.35f}, 13);
    GameObject* fill = PanelNode("progression", track->transform(), {0, 0}, {380, 26}, palette::kAccent, 13);
    auto* bar = fill->GetComponent<engine::Image>();
    bar->setType(engine::Image::Type::Filled);
    bar->setFillMethod(engine::Image::FillMethod::Horizontal);
    bar->setFillOrigin(engine::Image::Left);
    bar->setFillAmount(0);
    b.level->progression = bar;
    auto disc = [&](const char* name, float x, const Color& color) {
        GameObject* d = Node(std::string(name) + "Disc", t, {x, 0}, {86, 86});
        Panel(d, color, 43);
        return Label(name, d->transform(), {0, 0}, {86, 86}, 38, "1", palette::kTextDark);
    };
    b.level->levelFrom = disc("levelFrom", -230, palette::kAccent);
    // The store SDK's level events carry the level this disc shows.
    b.level->levelFrom->gameObject()->AddComponent<test>()->fds = b.level->levelFrom;
    b.level->levelTo = disc("levelTo", 230, palette::kPanelLight);
    b.ui->InfoBox = info;
}

// The stage being played in a hell stage: its index and the layers left.
void buildHellInfoBox(Built& b, engine::Transform* hud) {
    GameObject* box = PanelNode("HelInfoBox", hud, {0, -410}, {460, 110}, palette::kPanel, 30, kTop);
    b.ui->HELLCURRENTTEXT =
        Label("HELLCURRENTTEXT", box->transform(), {0, 22}, {420, 50}, 40, "0", palette::kAccent);
    b.ui->HELLREMAINTEXT = Label("HELLREMAINTEXT", box->transform(), {0, -26}, {420, 40}, 30, "REMAIN: 0");
    box->SetActive(false);
    b.ui->HelInfoBox = box;
}

void buildCurrency(Built& b, engine::Transform* hud) {
    GameObject* coin = Node("UICoin", hud, {-150, -120}, {64, 64}, {1, 1});
    Panel(coin, palette::kAccent, 32);
    Label("symbol", coin->transform(), {0, 0}, {64, 64}, 38, "$", palette::kTextDark);
    auto* pop = coin->AddComponent<uicoin>();
    pop->setEnabled(false);
    b.ui->UICoin = coin;
    b.ui->UICoinCount = Label("UICoinCount", hud, {-60, -120}, {120, 60}, 40, "0", palette::kText,
                              engine::TextAnchor::MiddleLeft, {1, 1});

    // The spirit display's place; the revive coins take it at start.
    GameObject* spirit = PanelNode("UISpirit", hud, {110, -120}, {180, 64}, palette::kPanel, 32, {0, 1});
    PanelNode("icon", spirit->transform(), {-58, 0}, {48, 48}, palette::kBlue, 24);
    Label("count", spirit->transform(), {30, 0}, {100, 56}, 36, "0");
    b.ui->UISpirit = spirit;
    GameObject* revive = PanelNode("UIRevive", hud, {110, -200}, {180, 64}, palette::kPanel, 32, {0, 1});
    PanelNode("icon", revive->transform(), {-58, 0}, {48, 48}, palette::kRed, 24);
    GameObject* count = Node("ReviveCount", revive->transform(), {30, 0}, {100, 56});
    Label("Text", count->transform(), {0, 0}, {100, 56}, 36, "0");
    b.ui->UIRevive = revive;
    b.ui->ReviveCount = count;
}

}  // namespace

void BuildHud(Built& b, engine::Transform* canvas) {
    GameObject* hud = FullScreen("gameScence", canvas);
    engine::Transform* t = hud->transform();
    buildInfoBox(b, t);
    buildHellInfoBox(b, t);
    buildCurrency(b, t);

    // The five steps of the current group of five levels.
    GameObject* steps = Node("progressBox", t, {0, -425}, {300, 30}, kTop);
    auto* bar = steps->AddComponent<LvProgress>();
    bar->notyet = RingSprite(28, 5);
    bar->finish = CircleSprite(28);
    engine::Ref<GameObject>* slots[5] = {&bar->lv1, &bar->lv2, &bar->lv3, &bar->lv4, &bar->lv5};
    for (int i = 0; i < 5; ++i) {
        GameObject* step = Node("lv" + std::to_string(i + 1), steps->transform(),
                                {-120.f + 60.f * static_cast<float>(i), 0}, {28, 28});
        step->AddComponent<engine::Image>()->setSprite(bar->notyet);
        *slots[i] = step;
    }
    b.ui->progressBox = steps;

    // The best score, hidden at the first layer passed.
    GameObject* best = Node("bestUI", t, {0, -470}, {500, 50}, kTop);
    b.level->best = Label("best", best->transform(), {0, 0}, {500, 50}, 32, {}, palette::kText);
    b.level->bestUI = best;

    // The material tip of a pumpkin box's skin outcome.
    GameObject* tip = PanelNode("skinTip", t, {0, -620}, {520, 110}, palette::kPanel, 36, kTop);
    b.ui->skinIcon = QuietImage(Node("skinIcon", tip->transform(), {-200, 0}, {80, 80}), LockedPicture(),
                                engine::Color::white());
    b.ui->skinText = Label("skinText", tip->transform(), {40, 0}, {400, 90}, 30)->gameObject();
    // Each showing stands for the tip's time, then the tip goes.
    auto* countdown = tip->AddComponent<DelayHide>();
    countdown->obj = tip;
    countdown->delayTime = b.ui->skinTipTime;
    tip->SetActive(false);
    b.ui->skinTip = tip;

    GameObject* depth = Node("depthBox", t, {0, -350}, {500, 80}, kTop);
    Label("Text", depth->transform(), {0, 0}, {500, 80}, 48, {}, palette::kText);
    depth->SetActive(false);
    b.ui->depthBox = depth;

    // Above the level bar, clear of the best score and the ball.
    GameObject* stage = Node("stageText", t, {0, -245}, {640, 80}, kTop);
    Label("Text", stage->transform(), {0, 0}, {640, 80}, 52, {}, palette::kAccent);
    stage->SetActive(false);
    b.ui->stageText = stage;

    // Floating lines rise from the middle of the screen.
    GameObject* feed = Node("CoreTextFeed", t, {0, 120}, {600, 400});
    auto* lines = feed->AddComponent<NewAddCoreText>();
    lines->_template = kCoreTextLine;
    b.level->m_newAddCoreText = lines;

    // The pumpkin boxes' outcomes, as icons along the right edge.
    GameObject* icons = Node("NanGuaFeed", t, {-70, 0}, {100, 400}, {1, 0.5f});
    auto* pumpkins = icons->AddComponent<NewAddNanGuaReward>();
    pumpkins->_template = kPumpkinIcon;
    // boost, flash, spirit, revivemoney, frank, lihua, vampire, jsxn
    for (const Color& c :
         {palette::kAccent, Color{0.4f, 0.9f, 1, 1}, palette::kBlue, palette::kRed, palette::kGreen,
          Color{1, 0.6f, 0.9f, 1}, Color{0.6f, 0.2f, 0.3f, 1}, Color{0.95f, 0.95f, 0.95f, 1}})
        pumpkins->m_SpriteList.push_back(Tinted(CircleSprite(72), c));
    b.level->m_newAddNanGuaReward = pumpkins;

    hud->SetActive(false);
    b.ui->gameScence = hud;
}

}  // namespace scene::detail
