// The hell-stage list inside the hell-mode box: a scroll view whose cells
// the list component makes from the cell template, one per stage.
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/HellStage.h"
#include "gameplay/StageCell.h"
#include "progression/SkinStageCheck.h"
#include "scene/FitContentHeight.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

constexpr Vector2 kCellSize{600, 150};
constexpr float kCellSpacing = 14;
const Color kCellColor{0.21f, 0.22f, 0.32f, 1.f};
const Color kDescColor{0.74f, 0.76f, 0.84f, 1.f};

// One stage: name and description on the left, best percent and the play
// button on the right; the play button hands the cell to the list.
GameObject* stageCell() {
    GameObject* go = PanelNode(kHellStageCell, nullptr, {0, 0}, kCellSize, kCellColor, 26);
    engine::Transform* t = go->transform();
    auto* cell = go->AddComponent<StageCell>();
    auto* check = go->AddComponent<SkinStageCheck>();
    cell->name =
        Label("name", t, {-85, 30}, {400, 52}, 36, {}, palette::kText, engine::TextAnchor::MiddleLeft);
    cell->desc = Label("desc", t, {-85, -28}, {400, 50}, 21, {}, kDescColor, engine::TextAnchor::MiddleLeft);
    KeyLabel("best", t, {205, 52}, {170, 30}, 22, "BEST_SCORE", kDescColor);
    cell->rate = Label("rate", t, {205, 18}, {170, 44}, 36, "0%", palette::kAccent);
    engine::Ref<StageCell> self = cell;
    ButtonNode("play", t, {205, -38}, {160, 64}, palette::kGreen, "PLAY",
               On(check, [self](SkinStageCheck& c) { c.onClickStageCess(self.get()); }), 30);
    return go;
}

}  // namespace

void RegisterHellStageTemplates() {
    engine::World::Get().RegisterPrefab(kHellStageCell, stageCell);
}

void BuildHellStages(Built& /*b*/, engine::Transform* panel, Vector2 pos, Vector2 size) {
    // The view takes drags on its empty space too and clips the cells.
    GameObject* view = PanelNode(HellStage::kObjectName, panel, pos, size, palette::kClear, 0);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);

    GameObject* list = GameObject::Create<engine::RectTransform>("itemList", view->transform());
    auto* rt = engine::RectTransform::Of(list->transform());
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({1, 1});
    rt->setPivot({0.5f, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
    list->AddComponent<engine::VerticalLayoutGroup>()->setSpacing(kCellSpacing);
    list->AddComponent<scene::FitContentHeight>();
    scroll->setContent(rt);

    auto* stages = view->AddComponent<HellStage>();
    stages->itemList = list;
    stages->itemCell = kHellStageCell;
}

}  // namespace scene::detail
