// The 7-day sign-in panel "7day": six day cells in a grid, day 7 wide below
// them with the loop reward's badge beside it, the roll-over and the table
// on an object shown from the load, and the menu's way into the panel. A tap
// on today's cell claims its bundle; the badge claims the loop reward.
#include <string>

#include "progression/Acitivity7DayInit.h"
#include "progression/Activity7dayConfig.h"
#include "progression/M_7dayShowCheck.h"
#include "scene/OnEnableCall.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

constexpr const char* kSignInTable = "sign_in_7day";
constexpr Vector2 kDayCell{190, 230};
constexpr Vector2 kSeventhCell{430, 200};
const Color kCard{0.24f, 0.25f, 0.36f, 1.f};
const Color kStrip{0.36f, 0.3f, 0.62f, 1.f};
const Color kCover{0.05f, 0.05f, 0.1f, 0.6f};
const Color kInactive{137.f / 255, 137.f / 255, 137.f / 255, 1.f};

// A white cross of two bars, for the revive icon and the gift's ribbon.
void cross(Transform* parent, float length, float width, const Color& color) {
    PanelNode("bar", parent, {0, 0}, {length, width}, color, 0)
        ->GetComponent<engine::Image>()
        ->setRaycastTarget(false);
    PanelNode("bar", parent, {0, 0}, {width, length}, color, 0)
        ->GetComponent<engine::Image>()
        ->setRaycastTarget(false);
}

// The got mark: a tick of two bars on a green disc.
GameObject* gotMark(Transform* parent, Vector2 pos) {
    GameObject* mark = Node("picHasGot", parent, pos, {84, 84});
    auto* disc = mark->AddComponent<engine::Image>();
    disc->setSprite(CircleSprite(84));
    disc->setColor(palette::kGreen);
    disc->setRaycastTarget(false);
    GameObject* shortBar = PanelNode("tickShort", mark->transform(), {-14, -6}, {30, 11}, palette::kText, 5);
    shortBar->transform()->setLocalRotation(engine::Euler(0, 0, -45));
    GameObject* longBar = PanelNode("tickLong", mark->transform(), {9, 2}, {50, 11}, palette::kText, 5);
    longBar->transform()->setLocalRotation(engine::Euler(0, 0, 50));
    return mark;
}

// One day: the holder carries the day number as its name; the cell draws the
// ready glow first, then the card, title, revive icon and count, and over
// them the cover, the title again (readable on the cover) and the got mark.
Acitivity7DayInit* dayCell(Transform* parent, int day, Vector2 pos, Vector2 size) {
    GameObject* holder = Node(std::to_string(day), parent, pos, size);
    GameObject* cell = Node("cell", holder->transform(), {0, 0}, size);
    Transform* t = cell->transform();
    PanelNode("nice", t, {0, 0}, size + Vector2(14, 14), palette::kAccent, 30);
    PanelNode("bg", t, {0, 0}, size, kCard, 24);
    const float top = size.y / 2 - 28;
    GameObject* strip = PanelNode("HasNotGet", t, {0, top}, {size.x - 16, 44}, kStrip, 18);
    Label("Text_has_not_get", strip->transform(), {0, 0}, {size.x - 24, 44}, 26);
    const bool wide = size.x > kDayCell.x;
    const Vector2 iconAt = wide ? Vector2(-45, -22) : Vector2(0, -4);
    GameObject* icon = Node("icon", t, iconAt, {76, 76});
    auto* disc = icon->AddComponent<engine::Image>();
    disc->setSprite(CircleSprite(76));
    disc->setColor(palette::kRed);
    disc->setRaycastTarget(false);
    cross(icon->transform(), 40, 12, palette::kText);
    Label("count", t, wide ? Vector2(75, -22) : Vector2(0, -74), {140, 48}, 36, "x0", palette::kText,
          wide ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
    PanelNode("mengban", t, {0, 0}, size, kCover, 24);
    Label("Text_has_get", t, {0, top}, {size.x - 24, 44}, 26);
    gotMark(t, wide ? Vector2(130, -22) : Vector2(0, -4));
    auto* init = cell->AddComponent<Acitivity7DayInit>();
    cell->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(init, [](Acitivity7DayInit& c) { c.claimDay(); }));
    return init;
}

}  // namespace

void BuildSignIn(Built& b, engine::Transform* canvas) {
    // The table and the roll-over live from the load, whether or not the panel opens.
    GameObject* check = Node("7dayCheck", canvas, {0, 0}, {0, 0});
    check->AddComponent<Activity7dayConfig>()->text =
        ShippedTableText(kSignInTable, "SignIn", "the days show no items");
    check->AddComponent<M_7dayShowCheck>();

    GameObject* root = FullScreen("7day", canvas);
    Panel(root, palette::kDim, 0);
    Transform* t = root->transform();
    PanelNode("panel", t, {0, 40}, {640, 960}, palette::kPanel, 40);
    KeyLabel("title", t, {0, 455}, {580, 80}, 52, "SIGN_IN", palette::kAccent);
    GameObject* days = Node("days", t, {0, 170}, {600, 480});
    for (int day = 1; day <= 6; ++day) {
        const int col = (day - 1) % 3, row = (day - 1) / 3;
        dayCell(days->transform(), day, {-205.f + 205.f * col, 122.f - 245.f * row}, kDayCell);
    }
    GameObject* seventh = Node("C", t, {0, -205}, {600, 220});
    Acitivity7DayInit* lastDay = dayCell(seventh->transform(), 7, {-80, 0}, kSeventhCell);
    // The loop reward's badge: a wrapped gift, grey until the loop starts.
    // The badge's own colour is gold, so the white of an open loop shows it as drawn.
    GameObject* gift = Node("button", seventh->transform(), {225, 0}, {130, 130});
    auto* badge = gift->AddComponent<engine::Image>();
    badge->setSprite(Tinted(RoundedSprite(130, 130, 22), palette::kAccent));
    badge->setColor(kInactive);
    cross(gift->transform(), 130, 16, palette::kRed);
    gift->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(lastDay, [](Acitivity7DayInit& c) { c.claimLoop(); }));
    ButtonNode(
        "close", t, {0, -375}, {300, 96}, palette::kGrey, "CLOSE",
        [ref = engine::Ref<GameObject>(root)] {
            if (ref) ref->SetActive(false);
        },
        36);
    // Each opening shows the days as they stand.
    auto* refresh = root->AddComponent<scene::OnEnableCall>();
    for (Acitivity7DayInit* cell : root->GetComponentsInChildren<Acitivity7DayInit>(true))
        refresh->calls.push_back(On(cell, [](Acitivity7DayInit& c) { c.refreshUI(); }));
    root->SetActive(false);

    if (UIManager* ui = b.ui; ui && ui->mainScence)
        ButtonNode("signInButton", ui->mainScence->transform(), {200, 322}, {180, 84}, palette::kBlue,
                   "SIGN_IN",
                   [ref = engine::Ref<GameObject>(root)] {
                       if (ref) ref->SetActive(true);
                   },
                   28, false, {0.5f, 0.f});
}

}  // namespace scene::detail
