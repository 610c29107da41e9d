// The next skin still to reach: the same walk over the skin table as the
// automatic unlock, looking for conditions not yet reached.
#include <gtest/gtest.h>

#include "tests/progression/skins_fixture.h"

using skinstest::SkinsTest;

namespace {

TEST_F(SkinsTest, TheNextGoalIsTheRowOfTheFirstConditionStillAhead) {
    struct Case {
        const char* what;
        const char* rows;
        // material6 is the count collected for skin 6, the only skin with a material condition in
        // these rows.
        int level, depth, material6;
        // Rows count from 1 in table order and are not ids: with levels 8 and 5 still ahead, the
        // second row is nearer and the answer is 2. No goal gives -1.
        int row;
    } cases[] = {
        {"the smallest level ahead", "1,1,1,0,8,0,0,0,0,0,a,b\n2,1,1,0,5,0,0,0,0,0,a,b\n", 3, 0, 0, 2},
        {"equal levels: the earlier row", "4,1,1,0,5,0,0,0,0,0,a,b\n3,1,1,0,5,0,0,0,0,0,a,b\n", 0, 0, 0, 1},
        {"a reached level is no goal", "3,1,1,0,5,0,0,0,0,0,a,b\n", 5, 0, 0, -1},
        {"one level short is still ahead", "3,1,1,0,5,0,0,0,0,0,a,b\n", 4, 0, 0, 1},
        {"any level counts, however high", "3,1,1,0,20000,0,0,0,0,0,a,b\n", 0, 0, 0, 1},
        {"a level goal before a depth goal", "8,1,1,0,0,50,0,0,0,0,a,b\n2,1,1,0,5,0,0,0,0,0,a,b\n", 0, 0, 0,
         2},
        {"depth before material", "6,1,1,0,0,0,0,9,0,0,a,b\n8,1,1,0,0,50,0,0,0,0,a,b\n", 0, 0, 0, 2},
        {"a reached level lets the row's depth count", "9,1,1,0,3,10,0,0,0,0,a,b\n", 3, 0, 0, 1},
        {"a reached depth is no goal", "8,1,1,0,0,50,0,0,0,0,a,b\n", 0, 50, 0, -1},
        {"materials still short", "6,1,1,0,0,0,0,3,0,0,a,b\n", 0, 0, 1, 1},
        {"materials complete", "6,1,1,0,0,0,0,3,0,0,a,b\n", 0, 0, 3, -1},
        {"placeholder, owned and unused rows are skipped",
         "-1,1,1,0,9,0,0,0,0,0,,\n0,1,1,0,9,0,0,0,0,0,a,b\n5,0,1,0,9,0,0,0,0,0,a,b\n", 0, 0, 0, -1},
        {"an empty table", "", 0, 0, 0, -1},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skinTable(c.rows);
        // Ownership is reset for each case; the default string already owns skin 0, which the case
        // of the skipped rows depends on.
        BaseManager::strSkin = BaseManager::kDefaultSkinString;
        BaseManager::currentLevel = c.level;
        BaseManager::currentDepth = c.depth;
        BaseManager::skinMaterial.fill(0);
        BaseManager::skinMaterial[6] = c.material6;
        // A level ahead wins over depth, and depth over materials, wherever the rows stand: depth
        // 50 in row 1 loses to level 5 in row 2.
        EXPECT_EQ(mc->nextSkinByIndex(), c.row);
    }
}

}  // namespace
