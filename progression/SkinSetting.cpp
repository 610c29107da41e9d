// The condition page: the grid rebuild, the cell click, the scroll to the
// worn skin and the level sweep.
#include "progression/SkinSetting.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "gameplay/LevelManager.h"
#include "gameplay/NowSkinIndex.h"
#include "progression/SkinTagHandle.h"
#include "progression/skin_cells.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using namespace skincells;
using uihelpers::localized;
using uihelpers::setActive;
using uihelpers::setText;
using uihelpers::textOf;

namespace {

// The content never gets shorter than this, so a short grid still scrolls
// from the top.
constexpr float kMinContentHeight = 800;
// The worn skin's row sits this many rows below the top after the scroll,
// so the row above it shows too.
constexpr int kScrollLeadRows = 1;
// Taken off the scroll offset, so a strip of 10 units above the target row stays in view.
constexpr float kScrollMargin = 10;
// Fills below this still show a sliver of progress.
constexpr float kMinFill = 0.1f;
const engine::Color kPriceGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kPriceYellow{1, 235.f / 255.f, 4.f / 255.f, 1};

// Puts the values in for "{0}", "{1}", ... of a localised text.
std::string formatted(std::string text, const std::vector<std::string>& values) {
    // With the values 300 and Fox, "{0}" becomes 300 and "{1}" becomes Fox. A placeholder without
    // a value stays in the text.
    for (size_t i = 0; i < values.size(); ++i) {
        LanguageManager::ReplaceAll(text, "{" + std::to_string(i) + "}", values[i]);
    }
    return text;
}

// need must be above 0, which the callers check first. The result has a floor but no ceiling: 0 of
// 10 gives 0.1, 3 of 10 gives 0.3 and 15 of 10 gives 1.5, so callers test for at least 1, not for
// equality.
float fillOf(int now, int need) {
    return std::max(static_cast<float>(now) / static_cast<float>(need), kMinFill);
}

// The page's badges light up when a skin can be claimed.
void lightBadges(UIManager* ui) {
    if (!ui) return;
    setActive(ui->UISkinTip.get(), true);
    setActive(ui->UISkinTipBIG.get(), true);
}

// After a purchase or an unlock: the preview and the box close.
void closeBoxes(UIManager* ui) {
    if (!ui) return;
    ui->closeSkinShow();
    ui->CloseMessageBox(0);
}

// A Yes/No box for skin id: Yes wears it and marks it owned once pay agrees,
// then closes the preview and the box; No closes the box.
void confirmSkin(UIManager* ui, const std::string& text, int id, std::function<bool()> pay) {
    // The answers come after this function has returned, so the callbacks hold a Ref and copies
    // instead of the raw pointer and check the Ref before using it.
    engine::Ref<UIManager> screens(ui);
    ui->MessageBoxYes_No(
        text, "",
        [screens, id, pay] {
            // pay runs first: when it refuses, the skin is neither worn nor marked owned, yet the
            // boxes still close.
            if (pay()) {
                BaseManager::UISetSkin(id);
                BaseManager::SetSkinData(id, true);
            }
            closeBoxes(screens.get());
        },
        [screens] {
            if (UIManager* u = screens.get()) u->CloseMessageBox(0);
        },
        -1);
}

SkinTagHandle* tabsOf(UIManager* ui) {
    return ui && ui->skinTag ? ui->skinTag->GetComponent<SkinTagHandle>() : nullptr;
}

}  // namespace

// Takes a snapshot of what rebuild draws from. UpdateCells compares it with the previous one to
// decide whether the cells can stay, so a new value used in rebuild must be added here too, or the
// grid will keep showing the old one.
SkinSetting::Inputs SkinSetting::readInputs(const engine::GameObject* list, const std::string& itemCell) {
    Inputs in;
    in.strSkin = BaseManager::strSkin;
    in.currentSkin = BaseManager::currentSkin;
    in.currentLevel = BaseManager::currentLevel;
    in.currentDepth = BaseManager::currentDepth;
    in.loginDays = BaseManager::loginDays;
    in.language = LanguageManager::CurrentLanguageIndex();
    for (size_t i = 0; i < in.materials.size(); ++i)
        in.materials[i] = BaseManager::getMaterialData(static_cast<int>(i));
    in.list = list;
    in.itemCell = itemCell;
    if (CSV* table = Config::Instance()->skindata()) {
        static const char* const kColumns[] = {"skinid", "use",  "open",     "type", "level",
                                               "dig",    "days", "material", "coin"};
        for (int row = 1; row <= table->length; ++row) {
            for (const char* column : kColumns) in.rows.push_back(table->getInt(row, column));
            const int coin = table->getInt(row, "coin");
            // Records whether the price is covered, not the coin count itself. With a price of
            // 300, going from 100 to 200 coins leaves the snapshot equal, while going from 299 to
            // 300 changes it and forces a rebuild.
            in.rows.push_back(coin > 0 && BaseManager::currentCoin >= coin);
            in.texts.push_back(table->getString(row, "name"));
            in.texts.push_back(table->getString(row, "desc"));
        }
    }
    return in;
}

// Each remembered cell must still exist and still hang directly under the list. A list with no
// remembered cells counts as intact, which suits a table that yields no rows for this page.
bool SkinSetting::cellsIntact() const {
    const engine::GameObject* list = itemList.get();
    if (!list) return false;
    for (const auto& ref : cells_) {
        const CSCell* cell = ref.get();
        if (!cell || cell->transform()->parent() != list->transform()) return false;
    }
    return true;
}

// Avoids rebuilding the grid when nothing it shows has changed. If the snapshot matches, the last
// build finished and the cells still stand, only the shared outputs are put back; otherwise
// rebuild starts from nothing.
void SkinSetting::UpdateCells(bool /*notice*/, int /*type*/, bool notify) {
    BaseManager* tower = BaseManager::Instance();
    Inputs in = readInputs(itemList.get(), itemCell);
    // The test switch that owns every skin rewrites the inputs as it builds.
    const bool reuse = built_ && !(tower && tower->getAllSkin) && in == lastInputs_ && cellsIntact();
    if (!reuse) {
        rebuild(notify);
        // A build that stopped early leaves built_ false, so its snapshot is not kept and the next
        // call builds again.
        if (built_) lastInputs_ = std::move(in);
        return;
    }
    UIManager* ui = UIManager::Instance();
    SkinTagHandle* tabs = tabsOf(ui);
    // The badges and the skin list belong to UIManager and can have changed since the last build,
    // so the reuse path restores what that build left there.
    if (ui) {
        setActive(ui->UISkinTip.get(), lastOutputs_.skinTip);
        setActive(ui->UISkinTipBIG.get(), lastOutputs_.skinTipBig);
        ui->LevSkinList = lastOutputs_.levSkinList;
        // A build writes showFSkin only when it adds a skin to LevSkinList, so with an empty list
        // the current value is left alone here as well.
        if (!ui->LevSkinList.empty()) ui->showFSkin = lastOutputs_.showFSkin;
    }
    if (tabs) {
        setActive(tabs->tip1.get(), lastOutputs_.tip1);
        setActive(tabs->tip2.get(), false);
    }
    // The snapshot holds only whether a price is covered, so the coin count kept in coin cells can
    // be out of date and is refreshed here.
    for (const auto& ref : cells_)
        if (CSCell* cell = ref.get(); cell && cell->type == 5) cell->now = BaseManager::currentCoin;
    // Matches rebuild, which sets isChange only when it makes a cell.
    if (!cells_.empty()) isChange = notify;
}

// Clears the shared outputs and the old cells, then makes one cell for each usable row and records
// the resulting outputs for later reuse. built_ turns true only at the very end, so a missing
// list, table or cell leaves the page marked as not built.
void SkinSetting::rebuild(bool notify) {
    built_ = false;
    cells_.clear();
    UIManager* ui = UIManager::Instance();
    SkinTagHandle* tabs = tabsOf(ui);
    if (ui) {
        setActive(ui->UISkinTip.get(), false);
        setActive(ui->UISkinTipBIG.get(), false);
        ui->LevSkinList.clear();
    }
    if (tabs) {
        setActive(tabs->tip1.get(), false);
        setActive(tabs->tip2.get(), false);
    }
    engine::GameObject* list = itemList.get();
    if (!list) return;
    for (engine::Transform* child : list->transform()->children()) engine::Destroy(child->gameObject());

    CSV* table = Config::Instance()->skindata();
    if (!table) return;
    BaseManager* tower = BaseManager::Instance();
    for (int row = 1; row <= table->length; ++row) {
        const int skinid = table->getInt(row, "skinid");
        const int use = table->getInt(row, "use");
        const int open = table->getInt(row, "open");
        const int type = table->getInt(row, "type");
        const int level = table->getInt(row, "level");
        const int dig = table->getInt(row, "dig");
        const int days = table->getInt(row, "days");
        const int material = table->getInt(row, "material");
        const int coin = table->getInt(row, "coin");
        const std::string name = table->getString(row, "name");
        const std::string desc = table->getString(row, "desc");
        // This page shows only rows in use whose type is 0.
        if (use == 0 || type != 0) continue;

        CSCell* cell = make(itemCell, list, "SkinSetting");
        if (!cell) return;
        cells_.emplace_back(cell);
        // After the loop this is the last cell made, from whose position mUpdate works out the
        // height of the content.
        copyLast = cell->gameObject();
        isChange = notify;
        setActive(cell->selected.get(), false);
        setActive(cell->pbar.get(), false);
        setActive(cell->unlock.get(), false);
        setActive(cell->coin.get(), false);
        setActive(cell->ads.get(), false);
        // Every cell starts masked and without progress, price or unlock marks; the branches below
        // switch on what applies to the row.
        setActive(cell->mask.get(), true);
        cell->type = -1;
        cell->now = 0;
        cell->need = 0;
        cell->id = skinid;
        cell->open = open > 0;
        cell->skintype = 0;
        if (engine::Text* price = cell->coinText.get()) price->setText("FREE");
        LanguageManager::change2FontCN(textOf(cell->desc.get()));
        LanguageManager::change2FontCN(textOf(cell->iname.get()));

        if (skinid >= 0 && cell->open) {
            if (engine::Image* icon = iconOf(*cell)) icon->setEnabled(false);
            if (skinid < static_cast<int>(cell->iconList.size()))
                engine::Instantiate(cell->iconList[static_cast<size_t>(skinid)], cell->icon->transform());
        } else if (showLocked(*cell, ui)) {
            // The cell stays in the grid and in cells_, but gets no texts, progress or final state
            // from the steps below.
            continue;
        }

        // Must come before the ownership test below, which is meant to see every skin as owned
        // while the switch is on.
        if (tower && tower->getAllSkin) BaseManager::strSkin = std::string(50, '1');
        cell->active = BaseManager::hasGotSkin(skinid);
        setActive(cell->mask.get(), !cell->active);
        showTexts(*cell, name, desc);

        if (cell->active) {
            setText(cell->desc.get(), "");
            for (auto& part : cell->notGetList) setActive(part.get(), false);
        } else {
            // A row with several conditions calls this more than once, and the last call wins for
            // the kind, the numbers and both texts. With level 10 and coin 300 the cell ends as
            // kind 5 with need 300, and onClickCell then treats it as a purchase.
            auto progress = [&](int kind, int now, int need, const char* longKey, const char* shortKey) {
                cell->type = kind;
                cell->now = now;
                cell->need = need;
                setText(cell->desc.get(), localized(longKey, need));
                setText(cell->descbak.get(), localized(shortKey, need));
            };
            auto fill = [&](float value) {
                if (engine::Image* bar = cell->process.get()) bar->setFillAmount(value);
            };
            if (level > 0) {
                progress(0, BaseManager::currentLevel, level, "GETBYLEVELS", "GETBYLEVEL");
                const float f = fillOf(cell->now, cell->need);
                fill(f);
                const bool reached = f >= 1;
                setActive(cell->pbar.get(), true);
                setActive(cell->unlock.get(), reached);
                setActive(cell->desc.get(), false);
                if (reached) {
                    lightBadges(ui);
                    if (tabs) setActive(tabs->tip1.get(), true);
                    // More than decoration: onClickCell reads whether this object is active to
                    // choose the direct unlock.
                    setActive(cell->ads.get(), true);
                    if (ui) {
                        ui->LevSkinList.push_back(skinid);
                        // Overwritten by each reached skin, so the last one in the table decides:
                        // with the player at level 12, a last reached skin that needs 10 gives
                        // false and one that needs 12 gives true.
                        ui->showFSkin = level == BaseManager::currentLevel;
                    }
                }
            }
            if (dig > 0) {
                progress(1, BaseManager::currentDepth, dig, "GETBYDEEPTHS", "GETBYDEEPTH");
                const float f = fillOf(cell->now, cell->need);
                fill(f);
                setActive(cell->pbar.get(), true);
                setActive(cell->desc.get(), false);
                if (f >= 1) lightBadges(ui);
            }
            // Unlike the other conditions, this one leaves the long description visible beside the
            // bar.
            if (days > 0) {
                progress(2, BaseManager::loginDays, days, "GETBYDAYSS", "GETBYDAYS");
                const float f = fillOf(cell->now, cell->need);
                fill(f);
                setActive(cell->pbar.get(), true);
                setActive(cell->unlock.get(), f >= 1);
                if (f >= 1) lightBadges(ui);
            }
            if (coin > 0) {
                progress(5, BaseManager::currentCoin, coin, "GETBYCOINS", "GETBYCOIN");
                if (engine::Text* price = cell->coinText.get()) {
                    price->setText("$" + std::to_string(coin));
                    price->setColor(kPriceGrey);
                }
                setActive(cell->coin.get(), true);
                setActive(cell->unlock.get(), false);
                setActive(cell->desc.get(), false);
                // A covered price lifts the mask although the skin is not owned yet, and turns the
                // price from grey to yellow.
                if (BaseManager::currentCoin >= coin) {
                    setActive(cell->mask.get(), false);
                    if (engine::Text* price = cell->coinText.get()) price->setColor(kPriceYellow);
                    lightBadges(ui);
                }
            }
            if (material > 0) {
                // Material progress is looked up by skin id, and the bar disappears once the
                // amount is reached.
                progress(4, BaseManager::getMaterialData(skinid), material, "GETBYMATERIALS",
                         "GETBYMATERIAL");
                const float f = fillOf(cell->now, cell->need);
                fill(f);
                setActive(cell->pbar.get(), f < 1);
                setActive(cell->unlock.get(), f >= 1);
                setActive(cell->desc.get(), false);
                if (f >= 1) lightBadges(ui);
            }
        }

        showState(*cell);
    }

    built_ = true;
    // Reads back the state the objects ended in, so the reuse path in UpdateCells can repeat it
    // without going through the rows again.
    lastOutputs_ = {};
    if (ui) {
        lastOutputs_.levSkinList = ui->LevSkinList;
        lastOutputs_.showFSkin = ui->showFSkin;
        lastOutputs_.skinTip = ui->UISkinTip && ui->UISkinTip->activeSelf();
        lastOutputs_.skinTipBig = ui->UISkinTipBIG && ui->UISkinTipBIG->activeSelf();
    }
    lastOutputs_.tip1 = tabs && tabs->tip1 && tabs->tip1->activeSelf();
}

// The first matching case wins: an owned skin is worn, an active ads mark unlocks at once, a
// covered price or a reached level asks for confirmation, and anything else shows what is still
// needed. Closed cells ignore the click.
void SkinSetting::onClickCell(CSCell* thiscell) {
    if (!thiscell || !thiscell->open) return;
    UIManager* ui = UIManager::Instance();
    const int id = thiscell->id;
    if (thiscell->active) {
        SetSkin(id);
        // The worn skin is part of the snapshot, so a change of it redraws the grid. Passing false
        // for notify leaves isChange off, so an unforced mUpdate does not scroll the page away
        // from the tapped cell.
        UpdateCells(false, -1, false);
        if (LevelManager* lm = LevelManager::Instance(); lm && lm->diamond) lm->diamond->Play();
        return;
    }
    if (!ui) return;
    if (thiscell->ads && thiscell->ads->activeSelf()) {
        ui->unlockSkin = id;
        ui->UnlockSkin();
        ui->closeSkinShow();
        ui->CloseMessageBox(0);
        return;
    }
    // Compares with the live coin count, not the cell's now, which is only as recent as the last
    // update.
    if (thiscell->type == 5 && BaseManager::currentCoin >= thiscell->need) {
        // Copied by value because a rebuild can destroy the cell before the player answers.
        const int price = thiscell->need;
        engine::Text* shownName = textOf(thiscell->iname.get());
        const std::string text =
            formatted(localized("USECOIN_BUYSKIN"),
                      {std::to_string(price), shownName ? shownName->text() : std::string()});
        confirmSkin(ui, text, id, [price] {
            // The coins must still cover the price when Yes comes.
            return LevelManager::setPrefs("coin", engine::SatSub(BaseManager::currentCoin, price));
        });
        return;
    }
    if (thiscell->type == 0 && BaseManager::currentLevel >= thiscell->need) {
        confirmSkin(ui, localized("USELEVEL_UNLOCKSKIN", BaseManager::currentLevel), id, [] { return true; });
        return;
    }
    // The level limit is shown one higher than it is stored: a need of 9 reads as 10. Other kinds
    // show their number unchanged, so 300 reads as 300.
    const std::string limit =
        thiscell->type == 0 ? formatted(localized("LEVEL_UNLOCK_LIMIT"), {std::to_string(thiscell->need + 1)})
                            : formatted(localized("COIN_UNLOCK_LIMIT"), {std::to_string(thiscell->need)});
    ui->MessageBox(limit, "", nullptr);
    ui->ShakIt(ui->messagebox.get(), 0.1f, 2.0f, 3);
}

// Sizes the content to the grid and scrolls to the worn skin. Until the cells are laid out it
// returns early with isChange still set, so a later call tries again; the request is cleared only
// after the scroll has been applied.
void SkinSetting::mUpdate(bool Force) {
    if (!Force && !isChange) return;
    engine::GameObject* last = copyLast.get();
    if (!last) return;
    engine::Transform* layout = transform()->Find("layout");
    auto* content = engine::RectTransform::Of(layout);
    auto* cell = engine::RectTransform::Of(last->transform());
    if (!content || !cell) return;
    // Cells not laid out yet still sit at 0.
    const float y = cell->anchoredPosition().y;
    if (y == 0) return;
    const float cellHeight = cell->rect().height;
    // Cells lie below the top at negative y. A last cell at -1500 with a height of 200 gives 1700;
    // one at -300 gives 500, which is raised to 800.
    const float height = std::max(cellHeight - y, kMinContentHeight);
    content->setSizeDelta({content->sizeDelta().x, height});
    // Counted in rows of the grid: a row holds several skins, and the worn
    // skin's place is its cell's, not its id (other pages' skins have none).
    int columns = 1;
    float rowPitch = cellHeight;
    // Without a grid, or with one that does not fix its column count, each cell counts as a row of
    // its own.
    if (auto* grid = layout->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
        if (grid->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount)
            columns = grid->constraintCount();
        rowPitch = grid->cellSize().y + grid->spacing().y;
    }
    int place = -1;
    for (size_t i = 0; i < cells_.size() && place < 0; ++i)
        if (const CSCell* c = cells_[i].get(); c && c->id == BaseManager::currentSkin)
            place = static_cast<int>(i);
    // With 3 columns, place 13 is in row 4 and d becomes 3; at a row pitch of 220 the offset is 3
    // * 220 - 10 = 650. Place 2 is in row 0, so d is -1 and the page stays at the top, as it does
    // when the worn skin is not on this page.
    const int d = place < 0 ? 0 : place / columns - kScrollLeadRows;
    float offset = d >= 1 ? rowPitch * static_cast<float>(d) - kScrollMargin : 0;
    // No further than the content's end, where the view would spring back from.
    auto* scroll = GetComponent<engine::ScrollRect>();
    // With a content height of 1700 and a view of 1000 the offset stops at 700. Content shorter
    // than the view gives a limit of 0, not a negative one.
    if (engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr)
        offset = std::min(offset, std::max(0.f, height - view->rect().height));
    // An offset of 0 places the content at minus its height, and each unit of offset raises it by
    // one: 650 with a height of 1700 gives -1050.
    content->setAnchoredPosition3D({0, offset - height, 0});
    // Movement left from an earlier drag would carry the content away from the new position.
    if (scroll) scroll->StopMovement();
    isChange = false;
}

// Goes through the whole table, not only this page's rows, and marks as owned each skin in use
// whose level the player has reached. Skins already owned are passed over, so they are neither
// saved nor announced again.
void SkinSetting::CheckSkin() {
    CSV* table = Config::Instance()->skindata();
    UIManager* ui = UIManager::Instance();
    for (int row = 1; table && row <= table->length; ++row) {
        const int skinid = table->getInt(row, "skinid");
        // strSkin holds one character per skin, indexed by id. The sweep never lengthens it, so an
        // id beyond its end is skipped.
        if (skinid < 0 || skinid >= static_cast<int>(BaseManager::strSkin.size())) continue;
        if (table->getInt(row, "use") == 0 || BaseManager::currentLevel < table->getInt(row, "level"))
            continue;
        if (BaseManager::hasGotSkin(skinid)) continue;
        BaseManager::strSkin[static_cast<size_t>(skinid)] = '1';
        engine::PlayerPrefs::SetString("strSkin", BaseManager::strSkin);
        if (ui) {
            engine::Ref<UIManager> screens(ui);
            // The box drops a request while one is open: only the first shows.
            ui->MessageBox(localized("GETSKIN"), "", [screens] {
                if (UIManager* u = screens.get()) u->OpenSkinBox();
            });
        }
    }
    // strSkin is part of the snapshot, so a skin granted above leads to a rebuild, while a sweep
    // that grants nothing can keep the cells.
    UpdateCells(false, -1, false);
}

void SkinSetting::SetSkin(int id) {
    // Its holder, made when missing, starts from model 0 and outlives loads.
    BaseManager::wearSkin(id, 0, true, true);
}

// Reads the same model 0 holder that SetSkin works through. A result of 0 can mean skin 0 or that
// there is no holder.
int SkinSetting::GetSkin() {
    NowSkinIndex* holder = NowSkinIndex::FindOrCreate(0, true);
    return holder ? holder->NowIndex : 0;
}
