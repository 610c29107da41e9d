// The skin screen's second tab: the prize-draw page "backgroundSkin1" with a
// grid of the prize skins, their owned and not-owned pictures, the coin draw
// and, beside its price, the video for 200 more coins.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/CSV.h"
#include "data/Config.h"
#include "engine/render/texture.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/CSCell.h"
#include "progression/SkinChooseOnClick.h"
#include "progression/SkinSettingType1.h"
#include "progression/SkinTagHandle.h"
#include "scene/FitGridHeight.h"
#include "scene/OnEnableCall.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ADButton.h"
#include "services/ClickMinBtn.h"
#include "services/ShowSdkData.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

constexpr const char* kDrawCell = "SkinDrawCell";
constexpr Vector2 kCellSize{200, 232};
constexpr int kPictureSize = 165;
constexpr float kIconY = 28;
const Color kCellColor{0.96f, 0.96f, 0.99f, 1};
const Color kLockedIcon{0.7f, 0.72f, 0.78f, 1};
const Color kNight{0.16f, 0.18f, 0.27f, 1};
const Color kLock{0.86f, 0.88f, 0.93f, 1};

float circleDistance(float x, float y, float cx, float cy, float r) {
    return Length(x - cx, y - cy) - r;
}

float boxDistance(float x, float y, float cx, float cy, float halfW, float halfH, float r) {
    const float qx = std::fabs(x - cx) - halfW + r, qy = std::fabs(y - cy) - halfH + r;
    return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

// A padlock centred on the picture: its body, the shackle's arch and legs,
// and the keyhole cut out of the body.
float lockDistance(float x, float y, float c) {
    const float bodyY = c - 16;
    float body = boxDistance(x, y, c, bodyY, 29, 22, 7);
    body = std::max(
        body, -std::min(circleDistance(x, y, c, bodyY + 4, 6), boxDistance(x, y, c, bodyY - 5, 2.5f, 8, 1)));
    const float archY = c + 10;
    float arch = std::max(std::fabs(Length(x - c, y - archY) - 18) - 4.5f, archY - y);
    arch = std::min(arch, boxDistance(x, y, c - 18, archY - 2, 4.5f, 4, 0));
    arch = std::min(arch, boxDistance(x, y, c + 18, archY - 2, 4.5f, 4, 0));
    return std::min(body, arch);
}

// A prize skin's ball: shaded in the skin's colour once owned; before that a
// dark silhouette with a padlock, only tinted by the colour to come.
std::shared_ptr<engine::Sprite> makePicture(const Color& color, bool owned) {
    const int size = kPictureSize;
    const float c = static_cast<float>(size) / 2, radius = c - 2;
    const engine::Vector3 light = engine::Normalized(engine::Vector3(-0.45f, 0.55f, 0.7f));
    const Color base = owned ? color : Mix(color, kNight, 0.78f);
    return PixelSprite(owned ? "prizeOwned" : "prizeLocked", size, size, [=](int col, int row) {
        const float x = static_cast<float>(col) + 0.5f, y = static_cast<float>(row) + 0.5f;
        const float alpha = Coverage(circleDistance(x, y, c, c, radius));
        const float nx = (x - c) / radius, ny = (y - c) / radius;
        const float nz = std::sqrt(std::max(0.f, 1 - nx * nx - ny * ny));
        const float lambert = std::max(0.f, nx * light.x + ny * light.y + nz * light.z);
        Color shade = base * (owned ? 0.5f + 0.55f * lambert : 0.75f + 0.35f * lambert);
        if (owned) shade = Mix(shade, {1, 1, 1, 1}, 0.75f * std::pow(lambert, 24.f));
        // A darker rim keeps the ball round on the light cell.
        shade = Mix(shade, base * 0.55f, Coverage(radius - 4 - Length(x - c, y - c)) * 0.8f);
        if (!owned) shade = Mix(shade, kLock, Coverage(lockDistance(x, y, c)));
        shade.a = alpha;
        return engine::ToColor32(shade);
    });
}

// The pictures are the same on every load: made once per colour.
std::shared_ptr<engine::Sprite> picture(const Color& color, bool owned) {
    static std::map<std::tuple<uint8_t, uint8_t, uint8_t, bool>, std::shared_ptr<engine::Sprite>> cache;
    const engine::Color32 key = engine::ToColor32(color);
    auto& slot = cache[{key.r, key.g, key.b, owned}];
    if (!slot) slot = makePicture(color, owned);
    return slot;
}

GameObject* drawCell(const engine::Ref<ClickMinBtn>& stats) {
    GameObject* cell = Node(kDrawCell, nullptr, {0, 0}, kCellSize);
    // Laid out by the grid from its top edge.
    engine::RectTransform::Of(cell->transform())->setPivot({0.5f, 1});
    Panel(cell, kCellColor, 26);
    auto* fields = cell->AddComponent<CSCell>();
    fields->skintype = 1;
    auto* relay = cell->AddComponent<SkinChooseOnClick>();
    cell->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(relay, [ref = engine::Ref<GameObject>(cell)](SkinChooseOnClick& r) { r.OnClickSkin(ref.get()); }));
    if (ClickMinBtn* k = stats.get()) Bind(cell, On(k, [](ClickMinBtn& c) { c.ClickedSkin(); }));
    Transform* t = cell->transform();

    const float side = static_cast<float>(kPictureSize);
    GameObject* icon = Node("icon", t, {0, kIconY}, {side, side});
    QuietImage(icon, CircleSprite(kPictureSize), {1, 1, 1, 1});
    engine::Text* name = Label("iname", t, {0, -72}, {192, 30}, 24, {}, palette::kTextDark);
    engine::Text* desc = Label("desc", t, {0, -100}, {192, 34}, 15, {}, palette::kGrey);

    // The worn mark: a green disc with a tick.
    GameObject* selected = Node("selected", t, {72, 92}, {44, 44});
    QuietImage(selected, CircleSprite(44), palette::kGreen);
    GameObject* shortStroke = Node("a", selected->transform(), {-7, -3}, {7, 17});
    QuietImage(shortStroke, RoundedSprite(7, 17, 3), palette::kText);
    shortStroke->transform()->setLocalRotation(engine::Euler(0, 0, 45));
    GameObject* longStroke = Node("b", selected->transform(), {5, 2}, {7, 27});
    QuietImage(longStroke, RoundedSprite(7, 27, 3), palette::kText);
    longStroke->transform()->setLocalRotation(engine::Euler(0, 0, -40));
    selected->SetActive(false);

    fields->icon = icon;
    fields->iname = name->gameObject();
    fields->desc = desc->gameObject();
    fields->selected = selected;
    return cell;
}

// A coin and a price, side by side, centred at pos.
void priceTag(Transform* parent, Vector2 pos, int price, const Color& textColor, const Color& coinColor) {
    GameObject* tag = Node("price", parent, pos, {200, 40});
    QuietImage(Node("coinIcon", tag->transform(), {-44, 0}, {30, 30}), CircleSprite(30), coinColor);
    GameObject* rim = Node("rim", tag->transform(), {-44, 0}, {30, 30});
    QuietImage(rim, RingSprite(30, 3), {0.85f, 0.55f, 0.05f, 1});
    Label("Text", tag->transform(), {18, 0}, {100, 40}, 30, {}, textColor)->setText(std::to_string(price));
}

// The prize skins: the rows of the skin table that belong to this page.
std::vector<int> prizeSkins() {
    std::vector<int> ids;
    CSV* table = Config::Instance()->skindata();
    for (int row = 1; table && row <= table->length; ++row)
        if (table->getInt(row, "use") != 0 && table->getInt(row, "type") == 1 &&
            table->getInt(row, "skinid") >= 0)
            ids.push_back(table->getInt(row, "skinid"));
    return ids;
}

// The screen controller's 200-coin video, beside the draw's price: shown
// while a video is ready online and today's three are not all claimed.
void coinVideo(UIManager* ui, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* holder = Node("Add200Coin", parent, pos, size);
    GameObject* button = ButtonNode("Add200CoinBtn", holder->transform(), {0, 0}, size, palette::kGreen,
                                    "+200", On(ui, [](UIManager& u) { u.Add200Coin(); }), 40, true);
    Transform* t = button->transform();
    if (auto* amount = engine::RectTransform::Of(t->Find("Text"))) {
        amount->setAnchoredPosition({40, 0});
        amount->setSizeDelta({150, 80});
    }
    PlayIcon(t, {-92, 0}, 56, palette::kText, palette::kGreen);
    QuietImage(Node("coin", t, {-38, 0}, {36, 36}), CircleSprite(36), palette::kAccent);
    button->AddComponent<ShowSdkData>()->isTalkShowNub = 6;
    auto* gate = holder->AddComponent<ADButton>();
    gate->obj = button;
    gate->daycoin = true;
    button->SetActive(false);
}

}  // namespace

void BuildSkinDrawPage(Built& b, engine::Transform* page, SkinTagHandle* tabs, engine::Vector2 pos,
                       engine::Vector2 size, const std::vector<engine::Color>& modelColors) {
    auto* clicks = b.canvas ? b.canvas->GetComponent<ClickMinBtn>() : nullptr;
    engine::World::Get().RegisterPrefab(
        kDrawCell, [stats = engine::Ref<ClickMinBtn>(clicks)] { return drawCell(stats); });

    GameObject* view = Node("backgroundSkin1", page, pos, size);
    Panel(view, {1, 1, 1, 0.06f}, 30);
    auto* setting = view->AddComponent<SkinSettingType1>();

    // The grid of prize skins scrolls inside the upper part of the page.
    const float listHeight = size.y - 200;
    GameObject* list =
        Node("prizeList", view->transform(), {0, (size.y - listHeight) / 2}, {size.x, listHeight});
    Panel(list, {1, 1, 1, 0.02f}, 30);
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    GameObject* content = Node("layout", list->transform(), {0, 0}, {0, listHeight});
    auto* rect = engine::RectTransform::Of(content->transform());
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({1, 1});
    rect->setPivot({0.5f, 1});
    rect->setSizeDelta({0, listHeight});
    rect->setAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->setCellSize(kCellSize);
    grid->setSpacing({12, 12});
    grid->setPadding({8, 8, 8, 8});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    content->AddComponent<scene::FitGridHeight>();
    scroll->setContent(rect);

    const float bottom = -size.y / 2;
    KeyLabel("hint", view->transform(), {0, bottom + 165}, {size.x - 40, 40}, 24, "PRIZE_DRAW_HINT");

    // The coin draw; no advert draw is offered, as no video pays for one.
    const Vector2 buttonSize{290, 104};
    const float buttonY = bottom + 78;
    GameObject* pay =
        ButtonNode("paybtn", view->transform(), {-size.x / 4 + 5, buttonY}, buttonSize, palette::kAccent,
                   "DRAW", On(setting, [](SkinSettingType1& s) { s.ChouJiang(false); }), 34);
    if (clicks) Bind(pay, On(clicks, [](ClickMinBtn& k) { k.Skin_Choujiang(); }));
    if (auto* label = pay->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
        label->setColor(palette::kTextDark);
        engine::RectTransform::Of(label->transform())->setAnchoredPosition({0, 22});
        engine::RectTransform::Of(label->transform())->setSizeDelta({270, 44});
    }
    // A deeper gold keeps the coin apart from the yellow button.
    priceTag(pay->transform(), {0, -22}, setting->price, palette::kTextDark, {0.96f, 0.6f, 0.1f, 1});

    coinVideo(b.ui, view->transform(), {size.x / 4 - 5, buttonY}, buttonSize);

    setting->itemList = content;
    setting->itemCell = kDrawCell;
    setting->paybtn = pay;
    for (int id : prizeSkins()) {
        const Color color =
            id < static_cast<int>(modelColors.size()) ? modelColors[static_cast<size_t>(id)] : kLockedIcon;
        setting->infos.push_back({id, {picture(color, false), picture(color, true)}});
    }
    // The cells are made anew each time the page shows.
    view->AddComponent<scene::OnEnableCall>()->calls.push_back(
        On(setting, [](SkinSettingType1& s) { s.Refresh(); }));

    // Its tab beside the condition page's: it shows this page alone and
    // dims the other tab.
    GameObject* tab = PanelNode("tab2", tabs->transform(), {155, 0}, {300, 84},
                                Mix(palette::kAccent, {0, 0, 0, 1}, 0.35f), 42);
    GameObject* lit = PanelNode("bg2", tab->transform(), {0, 0}, {300, 84}, palette::kAccent, 42);
    KeyLabel("Text", tab->transform(), {0, 0}, {280, 76}, 40, "PRIZE_DRAW", palette::kTextDark);
    GameObject* badge = PanelNode("tip2", tab->transform(), {138, 32}, {34, 34}, palette::kRed, 17);
    auto* button = tab->AddComponent<engine::Button>();
    button->onClick().AddPersistentListener(On(tabs, [](SkinTagHandle& h) {
        h.CloseAllSkinUI();
        if (h.gos.size() > 1 && h.gos[1]) h.gos[1]->SetActive(true);
        if (h.bg1) h.bg1->SetActive(true);
        if (h.bg2) h.bg2->SetActive(true);
    }));
    if (clicks) Bind(tab, On(clicks, [](ClickMinBtn& k) { k.UISkin_Sign(); }));

    tabs->bg2 = lit;
    tabs->tip2 = badge;
    tabs->gos.push_back(view);
    lit->SetActive(false);
    badge->SetActive(false);
    view->SetActive(false);
}

}  // namespace scene::detail
