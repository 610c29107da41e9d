// The prize-draw page: its cells, the coin draw and the grant of a drawn skin.
#include "progression/SkinSettingType1.h"

#include <string>
#include <vector>

#include "data/CSV.h"
#include "data/Config.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "gameplay/LevelManager.h"
#include "progression/skin_cells.h"
#include "services/UIInfoData.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using namespace skincells;
using uihelpers::localized;
using uihelpers::setActive;

namespace {

constexpr const char* kDrawEvent = "Event_SkinSgin_choujiang";
constexpr float kIconSize = 165;

void report(const std::string& event) {
    if (UIInfoData* info = UIInfoData::Instance()) info->GetUIInfoData(event);
}

void playDiamond() {
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->diamond) lm->diamond->Play();
}

}  // namespace

// GetList runs here for its side effect alone and its result is dropped: with every prize skin
// owned, the draw buttons are hidden from the start. No cells are made; that takes Refresh or
// Load.
void SkinSettingType1::Start() {
    GetList();
}

// Works the pool out afresh from hasGotSkin on each call, so a skin granted a moment ago is
// already left out. The buttons are only switched off here, never back on.
std::vector<int> SkinSettingType1::GetList() {
    std::vector<int> pool;
    for (const Type1SkinInfo& info : infos)
        if (!BaseManager::hasGotSkin(info.id)) pool.push_back(info.id);
    if (pool.empty()) {
        setActive(paybtn.get(), false);
        setActive(payadbtn.get(), false);
    }
    return pool;
}

// Clearing has to come first: ClearAllItem destroys whatever children the list holds at that
// moment, which would include cells Load had just made.
void SkinSettingType1::Refresh() {
    ClearAllItem();
    Load();
}

void SkinSettingType1::ClearAllItem() {
    if (engine::GameObject* list = itemList.get())
        for (engine::Transform* child : list->transform()->children()) engine::Destroy(child->gameObject());
}

void SkinSettingType1::Load() {
    engine::GameObject* list = itemList.get();
    CSV* table = Config::Instance()->skindata();
    if (!list || !table) return;
    UIManager* ui = UIManager::Instance();
    // Rows run from 1 up to and including length, and a row whose first column is empty is passed
    // over.
    for (int row = 1; row <= table->length; ++row) {
        if (table->getString(row, 0).empty()) continue;
        const int skinid = table->getInt(row, "skinid");
        const int use = table->getInt(row, "use");
        const int open = table->getInt(row, "open");
        const int type = table->getInt(row, "type");
        const std::string name = table->getString(row, "name");
        const std::string desc = table->getString(row, "desc");
        if (use == 0 || type != 1) continue;

        CSCell* cell = make(itemCell, list, "SkinSettingType1");
        if (!cell) return;
        setActive(cell->selected.get(), false);
        setActive(cell->coin.get(), false);
        cell->id = skinid;
        cell->need = 0;
        cell->now = 0;
        cell->open = open > 0;

        if (auto* button = cell->GetComponent<engine::Button>()) {
            // Old listeners go first, so a click runs just the handler added below. That handler
            // holds a Ref and checks it before refreshing, because the page may be gone by the
            // time of the click; the skin is still worn in that case.
            button->onClick().RemoveAllListeners();
            engine::Ref<SkinSettingType1> page(this);
            button->onClick().AddListener([page, skinid] {
                // Only an owned prize skin can be worn from here.
                if (!BaseManager::hasGotSkin(skinid)) return;
                BaseManager::UISetSkin(skinid);
                playDiamond();
                if (SkinSettingType1* p = page.get()) p->RefreshData();
            });
        }

        const bool owned = BaseManager::hasGotSkin(skinid);
        // An open skin gets its picture here. Not owned, it needs at least one sprite for index 0;
        // owned, at least two for index 1; with fewer, the icon keeps the sprite it has. For the
        // rest showLocked decides, and when it returns true the cell skips the texts and state
        // below.
        if (skinid >= 0 && cell->open) {
            const Type1SkinInfo* info = getInfoByID(skinid);
            if (engine::Image* icon = iconOf(*cell)) {
                if (info && info->sprites.size() > (owned ? 1u : 0u))
                    icon->setSprite(info->sprites[owned ? 1 : 0]);
                icon->setEnabled(true);
                if (auto* rect = engine::RectTransform::Of(cell->icon->transform()))
                    rect->setSizeDelta({kIconSize, kIconSize});
            }
        } else if (showLocked(*cell, ui)) {
            continue;
        }

        cell->active = owned;
        showTexts(*cell, name, desc);
        for (auto& part : cell->notGetList) setActive(part.get(), false);
        showState(*cell);
    }
}

// Works on the cells in place: ownership and currentSkin are read again to set the icon, the
// active flag and the worn mark, while names and descriptions stay as Load wrote them. Children
// without a CSCell are passed over.
void SkinSettingType1::RefreshData() {
    engine::GameObject* list = itemList.get();
    if (!list) return;
    for (engine::Transform* child : list->transform()->children()) {
        CSCell* cell = child->gameObject()->GetComponent<CSCell>();
        if (!cell) continue;
        const bool owned = BaseManager::hasGotSkin(cell->id);
        // Placeholders and skins not released keep the locked icon they were given.
        if (cell->id >= 0 && cell->open) {
            const Type1SkinInfo* info = getInfoByID(cell->id);
            if (engine::Image* icon = iconOf(*cell)) {
                if (info && info->sprites.size() > (owned ? 1u : 0u))
                    icon->setSprite(info->sprites[owned ? 1 : 0]);
                icon->setEnabled(true);
            }
        }
        cell->active = owned;
        setActive(cell->selected.get(), cell->id == BaseManager::currentSkin);
    }
}

// Because of the fallback, a skin without an entry is drawn with the first entry's pictures, so a
// non-null result does not prove that the id was found.
const Type1SkinInfo* SkinSettingType1::getInfoByID(int nID) const {
    for (const Type1SkinInfo& info : infos)
        if (info.id == nID) return &info;
    return infos.empty() ? nullptr : &infos.front();
}

void SkinSettingType1::ChouJiang(bool useAD) {
    // Checked before any payment, so no coins are taken once every prize skin is owned.
    if (GetList().empty()) return;
    if (!useAD) {
        // At a price of 1000, a balance of 1000 pays and leaves 0, while 999 gets the refusal tip.
        // The payment is stored before the draw, which still has a skin to give because the pool
        // was found non-empty above.
        if (BaseManager::currentCoin >= price) {
            LevelManager::setPrefs("coin", engine::SatSub(BaseManager::currentCoin, price));
            PrizeDrawSkin();
            report(kDrawEvent);
        } else {
            UIManager::ShowRefusalTip(localized("LESSCOINS", price));
        }
        return;
    }
    if (LevelManager::isOffline()) {
        UIManager::ShowRefusalTip(localized("NONETWORK"));
        return;
    }
    const int half = price / 2;
    if (BaseManager::currentCoin >= half)
        report(kDrawEvent);
    else
        UIManager::ShowRefusalTip(localized("LESSCOINS", half));
}

void SkinSettingType1::PrizeDrawSkin() {
    const std::vector<int> pool = GetList();
    if (pool.empty()) return;
    // A pool of 3 asks for Range(0, 3) and needs an index from 0 to 2, so this relies on Range
    // leaving out its upper bound. The return above keeps that bound from being 0.
    getSkin(pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

void SkinSettingType1::getSkin(int id) {
    engine::log::info("skin=" + std::to_string(id));
    // Ownership is recorded before RefreshData runs, since that reads hasGotSkin to pick the owned
    // picture.
    BaseManager::SetSkinData(id, true);
    // Worn before the cells are brought up to date, so the worn mark moves
    // to the new skin at once.
    BaseManager::UISetSkin(id);
    RefreshData();
}

int SkinSettingType1::GetHasCount() const {
    int count = 0;
    // Each entry adds 0 or 1, so an id listed twice in infos would be counted twice.
    for (const Type1SkinInfo& info : infos) count += BaseManager::hasGotSkin(info.id);
    return count;
}

void SkinSettingType1::PrizeDrawSkinWithAD() {
    if (GetList().empty()) return;
    // Integer division: a price of 1000 gives 500, and 1001 gives 500 as well. The coins go only
    // after both the pool and the balance have been checked.
    const int half = price / 2;
    if (BaseManager::currentCoin < half) return;
    LevelManager::setPrefs("coin", engine::SatSub(BaseManager::currentCoin, half));
    PrizeDrawSkin();
}
