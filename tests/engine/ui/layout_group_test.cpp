// Vertical and grid layout: slots, padding, spacing, alignment, and that
// layout runs after destruction and before the next frame reads it.
#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// The shared list is 500 by 800 units, and the expected positions are worked out from that size.
// Tests add the layout group themselves, so each one chooses its kind.
class LayoutTest : public UITest {
protected:
    RectTransform* list = nullptr;
    void SetUp() override {
        UITest::SetUp();
        list = rect("list", root, {0, 0}, {500, 800});
    }
    // Cells join the list in the order of the calls, which is also their slot order. They start at
    // (0, 0), so any other position found later was written by the layout.
    RectTransform* cell(const std::string& name, Vector2 size = {100, 100}) {
        return rect(name, list, {0, 0}, size);
    }
};

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->setCellSize({100, 150});
    grid->setSpacing({10, 20});
    // The order is left, right, top, bottom: 5 on the left and 7 at the top, as the expected
    // positions show.
    grid->setPadding({5, 0, 7, 0});
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(cell("c" + std::to_string(i), {40, 40}));
    step();
    // The first centre is at x = 5 + 50 and y = -(7 + 75). Columns are 100 + 10 apart and rows 150
    // + 20, so the fourth cell starts the second row at y = -82 - 170 = -252.
    const Vector2 expected[] = {{55, -82}, {165, -82}, {275, -82}, {55, -252}, {165, -252}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells[i]->anchoredPosition(), expected[i]) << i;
        // The grid overrides the 40 by 40 the cells were made with, and pins their anchors to the
        // parent's top-left corner, which is why the y values are negative.
        EXPECT_EQ(cells[i]->sizeDelta(), Vector2(100, 150));
        EXPECT_EQ(cells[i]->anchorMin(), Vector2(0, 1));
        EXPECT_EQ(cells[i]->anchorMax(), Vector2(0, 1));
    }
    // The scroll fit reads the last cell: height minus its (negative) anchored y.
    EXPECT_EQ(cells[4]->rect().height - cells[4]->anchoredPosition().y, 402);
}

// The column count comes from the width: three cells and two gaps take 470 of 500, and a fourth
// would need 630. The third centre is at 2 * 160 + 75 = 395, and the fourth cell wraps to the next
// row.
TEST_F(LayoutTest, GridFlexibleCountsColumnsAndCentresWhenAsked) {
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->setCellSize({150, 100});
    grid->setSpacing({10, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(cell("c" + std::to_string(i)));
    step();
    // 500 wide fits three 150 cells with 10 between.
    EXPECT_EQ(cells[2]->anchoredPosition(), Vector2(395, -50));
    EXPECT_EQ(cells[3]->anchoredPosition(), Vector2(75, -150));

    grid->setChildAlignment(TextAnchor::UpperCenter);
    step();
    EXPECT_EQ(cells[0]->anchoredPosition(), Vector2(90, -50)) << "(500 - 470) / 2 to spare on the left";

    // With the rows fixed at one, the columns follow from the number of cells and no longer from
    // the width. The fourth centre is at 3 * 160 + 75 = 555, beyond the list's 500.
    grid->setConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->setConstraintCount(1);
    grid->setChildAlignment(TextAnchor::UpperLeft);
    step();
    EXPECT_EQ(cells[3]->anchoredPosition(), Vector2(555, -50)) << "one row overflows to the right";
}

// Each child starts where the last one ended plus the spacing. After the top padding of 30, a
// fills 30 to 80, b 90 to 170, and c starts at 180. The positions of a and b are their centres, so
// b is at y = -(90 + 40) and x = 20 + 100.
TEST_F(LayoutTest, VerticalStacksChildrenKeepingTheirSizes) {
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->setSpacing(10);
    v->setPadding({20, 0, 30, 0});
    auto* a = cell("a", {100, 50});
    auto* b = cell("b", {200, 80});
    auto* c = cell("c", {50, 20});
    // With its pivot in the top-left corner, c is placed by that corner, so its position is the
    // start of its slot, (20, -180), with no half size added.
    c->setPivot({0, 1});
    step();
    EXPECT_EQ(a->anchoredPosition(), Vector2(70, -55));
    EXPECT_EQ(b->anchoredPosition(), Vector2(120, -130));
    EXPECT_EQ(c->anchoredPosition(), Vector2(20, -180));
    EXPECT_EQ(b->sizeDelta(), Vector2(200, 80));

    v->setChildAlignment(TextAnchor::MiddleCenter);
    step();
    // 170 of children in 770 of room: 300 above; centred across 480.
    EXPECT_EQ(a->anchoredPosition(), Vector2(20 + 190 + 50, -(30 + 300 + 25)));
}

// Were the hidden cell given a slot, b would sit lower by at least a's height of 50 instead of at
// -25, the centre of the first slot.
TEST_F(LayoutTest, InactiveChildrenTakeNoSlot) {
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto* a = cell("a", {100, 50});
    auto* b = cell("b", {100, 50});
    a->gameObject()->SetActive(false);
    step();
    EXPECT_EQ(b->anchoredPosition(), Vector2(50, -25));
}

// Rebuilds the list in Update: the old cells destroyed, new ones made.
struct Rebuilder : Behaviour {
    RectTransform* list = nullptr;
    bool rebuild = false;
    std::vector<Ref<RectTransform>> made;
    void Update() override {
        if (!rebuild) return;
        rebuild = false;
        // The old cells need not be gone when the new ones are made below; what counts is that
        // they have left the list by the time the layout runs.
        for (Transform* c : list->children()) engine::Destroy(c->gameObject());
        made.clear();
        for (int i = 0; i < 3; ++i) {
            // Create is given RectTransform as its type argument, so the object's transform is one
            // and the static_cast holds.
            auto* rt = static_cast<RectTransform*>(
                GameObject::Create<RectTransform>("new" + std::to_string(i), list)->transform());
            made.emplace_back(rt);
        }
    }
};

TEST_F(LayoutTest, CellsDestroyedAndAddedInOneFrameTakeTheFreedSlots) {
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(1);
    for (int i = 0; i < 3; ++i) cell("old" + std::to_string(i));
    auto* r = GameObject::Create("rebuilder")->AddComponent<Rebuilder>();
    r->list = list;
    // Lets the old cells take their slots first, so that the next step has occupied places to
    // free.
    step();
    r->rebuild = true;
    step();
    // Stops the test if old cells are still in the list. Counted by the layout, they would push
    // the new ones to slots 3 to 5, the first at y = -350 instead of -50.
    ASSERT_EQ(list->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r->made[i]->anchoredPosition(), Vector2(50, -50 - 100.f * i)) << "slot " << i;
}

// The same rebuild, but started from a click listener instead of Update. No further step is asked
// for after the tap, so the destruction and the layout must both be finished when it returns.
TEST_F(LayoutTest, CellsMadeByAClickAreLaidOutInThatFrame) {
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(1);
    for (int i = 0; i < 3; ++i) cell("old" + std::to_string(i));
    std::vector<Ref<RectTransform>> made;
    int clicks = 0;
    // At y = 500 the button covers 450 to 550, clear of the list, which ends at 400.
    Button* b = button("rebuild", root, {0, 500}, {200, 100}, &clicks);
    b->onClick().AddListener([&] {
        for (Transform* c : list->children()) engine::Destroy(c->gameObject());
        for (int i = 0; i < 3; ++i)
            made.emplace_back(
                static_cast<RectTransform*>(GameObject::Create<RectTransform>("new", list)->transform()));
    });
    step();
    tap(screen({0, 500}));
    // Has to be an ASSERT: without the click, made would be empty and the loop below would index
    // past its end.
    ASSERT_EQ(clicks, 1);
    ASSERT_EQ(list->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(made[i]->anchoredPosition().y, -50 - 100.f * i) << "slot " << i;
}

TEST_F(LayoutTest, LayoutIsAppliedByTheNextFrame) {
    // Makes a cell in its first Update and reads its place every frame.
    struct Maker : Behaviour {
        RectTransform* list = nullptr;
        Ref<RectTransform> made;
        std::vector<float> ys;
        void Update() override {
            // An unassigned Ref tests false, so the cell is made in the first Update and only read
            // in later ones.
            if (!made) {
                made =
                    static_cast<RectTransform*>(GameObject::Create<RectTransform>("late", list)->transform());
                made->setSizeDelta({100, 40});
            }
            ys.push_back(made->anchoredPosition().y);
        }
    };
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->setPadding({0, 0, 10, 0});
    auto* maker = GameObject::Create("maker")->AddComponent<Maker>();
    // Set before the first step, because the first Update already creates a child under it.
    maker->list = list;
    step(3);
    // The first value is read in the Update that makes the cell, before any layout, and is still
    // 0. From the second frame on it is -(10 + 20): the top padding plus half the height of 40.
    EXPECT_EQ(maker->ys, (std::vector<float>{0, -30, -30}))
        << "placed after Update, seen from the next frame";
}

}  // namespace
}  // namespace uitest
