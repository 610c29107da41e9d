// The skin screen in the secondary container: the condition page's scrolling
// grid of skin cells, its tab bar and close button, and the templates of the
// cell and of each skin's icon.
#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSAddItems.h"
#include "gameplay/CSCell.h"
#include "gameplay/IMA.h"
#include "progression/SkinChooseOnClick.h"
#include "progression/SkinSetting.h"
#include "progression/SkinTagHandle.h"
#include "progression/SkinUIHandle.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ClickMinBtn.h"
#include "services/ShowSdkData.h"
#include "ui/DelayShow.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

// One string serves as the template's registered name, the root object's name and SkinSetting's
// itemCell, so the grid finds the template only while all three agree.
constexpr const char* kSkinCell = "SkinCell";
// Skin i's icon template is this prefix plus i, as in "SkinIcon7". skinCell and registerTemplates
// each build the name, so both must form it the same way.
constexpr const char* kSkinIconPrefix = "SkinIcon";
// Two columns fill the 640-wide view exactly: 12 + 300 + 16 + 300 + 12 = 640. A wider cell needs a
// change to the view, the spacing or the padding too.
constexpr Vector2 kCellSize{300, 270};
constexpr float kIconSize = 110;
constexpr float kIconY = 62;
const Color kCellColor{0.96f, 0.96f, 0.99f, 1};
const Color kBarBack{0.78f, 0.8f, 0.86f, 1};

// A skin's icon: its ball with a shade and a highlight.
GameObject* skinIcon(const std::string& name, const Color& color) {
    // The ball's radius is 55. The shade's far edge lies about 11 + 42 = 53 from the centre and
    // the highlight's about 33 + 15 = 48, so neither pokes out past the rim.
    GameObject* icon = Node(name, nullptr, {0, 0}, {kIconSize, kIconSize});
    icon->AddComponent<IMA>();
    QuietImage(icon, CircleSprite(static_cast<int>(kIconSize)), color);
    GameObject* shade = Node("shade", icon->transform(), {8, -8}, {84, 84});
    // Mixing 0.18 towards black keeps 82% of each colour channel: a red of 1.0 becomes 0.82.
    QuietImage(shade, CircleSprite(84), Mix(color, {0, 0, 0, 1}, 0.18f));
    GameObject* shine = Node("shine", icon->transform(), {-22, 24}, {30, 30});
    QuietImage(shine, CircleSprite(30), {1, 1, 1, 0.7f});
    return icon;
}

// A panel that lets presses through to what lies beneath. The node must already have its size,
// because Panel reads it to shape the corners.
engine::Image* quietPanel(GameObject* go, const Color& color, int radius) {
    engine::Image* image = Panel(go, color, radius);
    image->setRaycastTarget(false);
    return image;
}

// Builds one cell in its not-owned look and hands its parts to CSCell by pointer. Either ref may
// come up empty: without stats the cell has one click listener fewer, and without ui the advert
// badge gets no covering panels to check.
GameObject* skinCell(int skinCount, const engine::Ref<UIManager>& ui, const engine::Ref<ClickMinBtn>& stats) {
    GameObject* cell = Node(kSkinCell, nullptr, {0, 0}, kCellSize);
    // Laid out by the grid from its top edge.
    engine::RectTransform::Of(cell->transform())->setPivot({0.5f, 1});
    // Panel leaves the raycast flag alone, while every picture and label added below turns its own
    // off, so a press anywhere on the cell goes to the cell's button.
    Panel(cell, kCellColor, 28);
    auto* fields = cell->AddComponent<CSCell>();
    auto* relay = cell->AddComponent<SkinChooseOnClick>();
    // The handler receives the cell's own object, which tells it which cell of the grid was
    // pressed.
    cell->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(relay, [ref = engine::Ref<GameObject>(cell)](SkinChooseOnClick& r) { r.OnClickSkin(ref.get()); }));
    // Bind looks for an existing Button and does nothing without one, so this has to follow the
    // line that adds it.
    if (ClickMinBtn* k = stats.get()) Bind(cell, On(k, [](ClickMinBtn& c) { c.ClickedSkin(); }));
    Transform* t = cell->transform();

    GameObject* icon = Node("icon", t, {0, kIconY}, {kIconSize, kIconSize});
    QuietImage(icon, LockedPicture(), engine::Color::white());

    // The not-owned cover: the icon dimmed, with a padlock.
    GameObject* mask = Node("mask", t, {0, kIconY}, {kIconSize, kIconSize});
    QuietImage(mask, CircleSprite(static_cast<int>(kIconSize)), {0.1f, 0.1f, 0.16f, 0.5f});
    // The ring spans y -3 to 27 and the lock body -21 to 9. The wider body, made second, covers
    // the ring's foot and leaves an arch showing.
    GameObject* shackle = Node("shackle", mask->transform(), {0, 12}, {30, 30});
    engine::Image* ring = shackle->AddComponent<engine::Image>();
    ring->setSprite(RingSprite(30, 6));
    ring->setRaycastTarget(false);
    quietPanel(Node("lock", mask->transform(), {0, -6}, {40, 30}), palette::kText, 6);

    engine::Text* name = Label("iname", t, {0, -15}, {280, 40}, 30, {}, palette::kTextDark);
    engine::Text* desc = Label("desc", t, {0, -48}, {284, 32}, 21, {}, palette::kGrey);

    GameObject* bar = Node("pbar", t, {0, -78}, {230, 18});
    quietPanel(bar, kBarBack, 9);
    GameObject* fill = Node("process", bar->transform(), {0, 0}, {230, 18});
    engine::Image* process = quietPanel(fill, palette::kGreen, 9);
    // Progress shows through the fill amount, not the width: 0.5 draws the left 115 of the 230
    // units, and the bar keeps its size.
    process->setType(engine::Image::Type::Filled);
    process->setFillMethod(engine::Image::FillMethod::Horizontal);
    process->setFillOrigin(engine::Image::Left);

    engine::Text* descbak = Label("descbak", t, {0, -108}, {284, 30}, 21, {}, palette::kTextDark);

    // The price sits at the same height as the progress bar, so the two overlap if both are shown.
    // Both start hidden.
    GameObject* coin = Node("coin", t, {0, -78}, {200, 40});
    GameObject* coinIcon = Node("coinIcon", coin->transform(), {-60, 0}, {30, 30});
    QuietImage(coinIcon, CircleSprite(30), palette::kAccent);
    engine::Text* price =
        Label("coinText", coin->transform(), {16, 0}, {140, 40}, 28, {}, palette::kTextDark);

    // Badges: claimable, advert unlock, worn.
    GameObject* unlock = Node("unlock", t, {-112, 100}, {48, 48});
    QuietImage(unlock, CircleSprite(48), palette::kAccent);
    Label("mark", unlock->transform(), {0, 0}, {48, 48}, 34, {}, palette::kTextDark)->setText("!");
    // This badge and the worn mark below share the top right corner (x 62 to 138 against 82 to
    // 134), so showing both would stack them.
    GameObject* ads = Node("ads", t, {100, 102}, {76, 40});
    quietPanel(ads, palette::kBlue, 20);
    Label("label", ads->transform(), {0, 0}, {76, 40}, 26, {}, palette::kText)->setText("AD");
    // Seen while the page shows; a return to the game under the free-skin
    // panel or a message box is no look at it.
    auto* seen = ads->AddComponent<ShowSdkData>();
    seen->isTalkShowNub = 5;
    // The panels are read when a cell is built, not when the template is registered, so panels
    // assigned to the manager in between are still picked up.
    if (UIManager* u = ui.get()) seen->obj = {u->UIFreeSkin, u->messagebox};
    GameObject* selected = Node("selected", t, {108, 100}, {52, 52});
    QuietImage(selected, CircleSprite(52), palette::kGreen);
    // Two bars turned 45 and -40 degrees meet near (-3, -11) to form a tick.
    GameObject* shortStroke = Node("a", selected->transform(), {-8, -4}, {8, 20});
    quietPanel(shortStroke, palette::kText, 4);
    shortStroke->transform()->setLocalRotation(engine::Euler(0, 0, 45));
    GameObject* longStroke = Node("b", selected->transform(), {6, 2}, {8, 32});
    quietPanel(longStroke, palette::kText, 4);
    longStroke->transform()->setLocalRotation(engine::Euler(0, 0, -40));

    fields->icon = icon;
    fields->iname = name->gameObject();
    fields->desc = desc->gameObject();
    fields->descbak = descbak->gameObject();
    fields->selected = selected;
    fields->pbar = bar;
    fields->process = process;
    fields->unlock = unlock;
    fields->coin = coin;
    fields->coinText = price;
    fields->mask = mask;
    fields->ads = ads;
    fields->notGetList = {descbak->gameObject()};
    // Entry i names the icon of the model at index i in the ball's skin list. Three skins give
    // SkinIcon0 to SkinIcon2, the same names registerTemplates registers.
    for (int i = 0; i < skinCount; ++i) fields->iconList.push_back(kSkinIconPrefix + std::to_string(i));
    // What depends on the skin's state starts off. The icon, cover, name and both descriptions
    // stay on, so a cell not yet filled in reads as locked.
    for (GameObject* part : {selected, bar, unlock, coin, ads}) part->SetActive(false);
    return cell;
}

// The templates read the models' colours of the scene being built.
void registerTemplates(const std::vector<Color>& colors, UIManager* ui, ClickMinBtn* clicks) {
    engine::World& world = engine::World::Get();
    const int count = static_cast<int>(colors.size());
    // The builder outlives this call, so it holds refs that skinCell tests, not bare pointers.
    // With no models the count is 0 and the cell is still registered, with an empty icon list.
    world.RegisterPrefab(kSkinCell,
                         [count, ref = engine::Ref<UIManager>(ui), stats = engine::Ref<ClickMinBtn>(clicks)] {
                             return skinCell(count, ref, stats);
                         });
    for (int i = 0; i < count; ++i) {
        const std::string name = kSkinIconPrefix + std::to_string(i);
        // Name and colour are captured by value because the builder can run after the loop and the
        // colour list are gone.
        world.RegisterPrefab(
            name, [name, color = colors[static_cast<size_t>(i)]] { return skinIcon(name, color); });
    }
}

}  // namespace

// Needs the manager and the tower in b, as both are written to at the end. The canvas may be null,
// which only drops the extra click listeners. The ball's skins must be built first, or there are
// no colours and so no icon templates.
void BuildSkinScreen(Built& b, engine::Transform* secondary) {
    UIManager* ui = b.ui;
    const std::vector<Color> colors = SkinModelColors(b);
    registerTemplates(colors, ui, b.canvas ? b.canvas->GetComponent<ClickMinBtn>() : nullptr);

    GameObject* screen = FullScreen("skinUI", secondary);
    Panel(screen, palette::kDim, 0);
    GameObject* page = PanelNode("skinPage", screen->transform(), {0, 50}, {680, 1080}, palette::kPanel, 40);
    Transform* t = page->transform();

    // The tab bar: the condition page's tab; the prize-draw page adds the second.
    GameObject* tabs = Node("skinTag", t, {0, 460}, {620, 90});
    auto* handle = tabs->AddComponent<SkinTagHandle>();
    // The tab covers x -305 to -5 of the 620-wide bar, which leaves the right half free for a
    // second one.
    GameObject* tab = PanelNode("tab1", tabs->transform(), {-155, 0}, {300, 84}, palette::kAccent, 42);
    KeyLabel("Text", tab->transform(), {0, 0}, {280, 76}, 40, "SKINS", palette::kTextDark);
    GameObject* tabCover = PanelNode("bg1", tab->transform(), {0, 0}, {300, 84}, {0, 0, 0, 0.35f}, 42);
    GameObject* tabBadge = PanelNode("tip1", tab->transform(), {138, 32}, {34, 34}, palette::kRed, 17);
    // Tag 0 is this page: it matches type0_skin_setting and the first entry of gos set below.
    tab->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(handle, [](SkinTagHandle& h) { h.OpenTag(0); }));
    if (auto* clicks = b.canvas ? b.canvas->GetComponent<ClickMinBtn>() : nullptr)
        Bind(tab, On(clicks, [](ClickMinBtn& k) { k.UISkin_Old(); }));

    // The condition page: a vertical scroll view whose content is the grid.
    GameObject* view = Node("backgroundSkin", t, {0, -20}, {640, 840});
    Panel(view, {1, 1, 1, 0.06f}, 30);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    GameObject* content = Node("layout", view->transform(), {0, 0}, {0, 800});
    auto* rect = engine::RectTransform::Of(content->transform());
    // Hung from the view's top edge; the page's scroll fit sets its height
    // and moves it by its bottom.
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({1, 1});
    rect->setPivot({0.5f, 0});
    rect->setSizeDelta({0, 800});
    rect->setAnchoredPosition({0, -800});
    content->AddComponent<CSAddItems>();
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->setCellSize(kCellSize);
    grid->setSpacing({16, 16});
    grid->setPadding({12, 12, 12, 12});
    // The column count is fixed, so more skins only add rows of 270 plus 16 spacing. Fifty cells
    // make 25 rows: 25 * 270 + 24 * 16 + 24 = 7158 high.
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(2);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    scroll->setContent(rect);
    auto* setting = view->AddComponent<SkinSetting>();
    setting->itemList = content;
    setting->itemCell = kSkinCell;

    handle->bg1 = tabCover;
    handle->tip1 = tabBadge;
    handle->type0_skin_setting = setting;
    // This assignment replaces the whole list, so it has to come before the draw page is built
    // with the same handle; anything added to the list earlier would be lost.
    handle->gos = {view};
    // Same position and size as the condition view, so the two pages take up the same area under
    // the tabs.
    BuildSkinDrawPage(b, t, handle, {0, -20}, {640, 840}, colors);

    // Back to the menu, or to the HUD were a run going; the screen closes itself.
    GameObject* close = ButtonNode("close", t, {0, -490}, {300, 90}, palette::kGrey, "CLOSE",
                                   On(ui, [](UIManager& u) { u.CloseSkinBox(); }), 36);
    auto* closer = screen->AddComponent<SkinUIHandle>();
    // The root is the whole screen, dim backdrop included, not just the page.
    closer->SkinGoRoot = screen;
    Bind(close, On(closer, [](SkinUIHandle& h) { h.ColseSkinUI(); }));

    // The page pops in as the screen opens.
    auto* delay = screen->AddComponent<DelayShow>();
    delay->delayTime = 0.05f;
    delay->isTween = true;
    delay->tweenTime = 0.25f;
    // Only the page is listed, so the backdrop takes no part in the pop.
    delay->objs = {page};

    ui->skinUI = screen;
    ui->skinBox = view;
    ui->skinTag = tabs;
    b.tower->m_Skin_UI = screen;
    Hidden(tabBadge);
    // Hidden last, once everything is wired. The manager and the tower both keep the pointer
    // needed to show it again.
    Hidden(screen);
}

}  // namespace scene::detail
