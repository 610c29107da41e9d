// The level-reward hint: which milestone row is claimable, or how many
// levels are left to the next one.
#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "gameplay/BaseManager.h"
#include "ui/DelayHide.h"
#include "ui/ShakFocus.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::setActive;

namespace {

template <class T>
void enableOn(engine::GameObject* go, bool enabled) {
    if (!go) return;
    if (T* c = go->GetComponent<T>()) c->setEnabled(enabled);
}

}  // namespace

// Each call first hides the hint and switches its timers and shaking off, then shows only what the
// current state needs, so it can be called again after a level or a claim changes. Without a
// UIManager it still works out LevelRWDID.
void BaseManager::LevelManage() {
    UIManager* ui = UIManager::Instance();
    engine::GameObject* icon = ui ? ui->UILevRwdIcon.get() : nullptr;
    engine::GameObject* tip = ui ? ui->UILevRwdTip.get() : nullptr;
    if (ui) {
        setActive(ui->UIButton, true);
        enableOn<DelayHide>(icon, false);
        enableOn<ShakFocus>(icon, false);
        enableOn<DelayHide>(tip, false);
        setActive(ui->UILevRwdRedTip, false);
        setActive(icon, false);
    }
    // Nothing is offered on the first level.
    if (currentLevel <= 0) return;

    // -1 means that no row can be claimed; only the last line of this method replaces it.
    LevelRWDID = -1;
    CSV* rows = Config::Instance()->levelrewardsdata();
    int row = -1;
    // Row 0 is skipped. The search stops at the first row whose stored value is 0, so later
    // milestones wait until that one is marked.
    for (int r = 1; r < rows->getCount(); ++r) {
        if (GotStrData(r, strLevelRewards) == 0) {
            row = r;
            break;
        }
    }
    if (row < 0) return;

    const int level = rows->getInt(row, "level");
    // For a milestone at level 10, level 7 shows 3 levels left, and level 10 itself already counts
    // as claimable.
    if (level > currentLevel) {
        if (ui && ui->UILevRwdText) {
            LanguageManager* lm = LanguageManager::Singleton();
            const std::string left = std::to_string(level - currentLevel);
            ui->UILevRwdText->setText(lm ? lm->GetString("GIFTLEVEL", left) : left);
        }
        setActive(icon, true);
        setActive(tip, true);
        enableOn<DelayHide>(icon, true);
        enableOn<DelayHide>(tip, true);
        return;
    }
    setActive(icon, true);
    setActive(tip, false);
    if (ui) setActive(ui->UILevRwdRedTip, true);
    enableOn<ShakFocus>(icon, true);
    LevelRWDID = row;
}
