// Skin ownership writes and wearing a skin on the ball.
#include "data/CSV.h"
#include "data/Config.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "framework/qzutil/SingletonManager.h"
#include "gameplay/ActiveSkinEffect.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/NowSkinIndex.h"
#include "gameplay/SkinsListInfo.h"
#include "progression/SkinSetting.h"
#include "progression/freeSkin.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {
// Holders made when wearing a skin start from this model.
constexpr int kWearHolderIndex = 24;

// Looks the list up at each call, so no pointer outlives its scene. Null when the object or its
// component is absent, which callers must check.
SkinsListInfo* sceneSkins() {
    engine::GameObject* go = engine::GameObject::Find(SkinsListInfo::kObjectName);
    return go ? go->GetComponent<SkinsListInfo>() : nullptr;
}
}  // namespace

// Changes ownership only. Taking away the skin being worn leaves it on the ball until the next
// GetBaseData, whose ownership check puts the fallback in its place.
void BaseManager::SetSkinData(int index, bool got) {
    if (index >= 0 && index < static_cast<int>(strSkin.size())) {
        strSkin[static_cast<size_t>(index)] = got ? '1' : '0';
        PlayerPrefs::SetString("strSkin", strSkin);
    }
    if (UIManager* ui = UIManager::Instance(); ui && ui->skinBox)
        if (auto* page = ui->skinBox->GetComponent<SkinSetting>()) page->UpdateCells(false, -1, false);
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->diamond) lm->diamond->Play();
}

// Wears the skin and saves the choice. The list is looked for first because wearSkin would
// otherwise create a holder in a scene that has no skins.
void BaseManager::UISetSkin(int id) {
    if (!engine::GameObject::Find(SkinsListInfo::kObjectName)) return;
    wearSkin(id, kWearHolderIndex, false, true);
}

void BaseManager::WearFallbackSkin() {
    // Set here as well because UISetSkin returns early in a scene without the list; the static is
    // then right although nothing was saved.
    currentSkin = kFallbackSkin;
    UISetSkin(kFallbackSkin);
}

void BaseManager::UITestSkin(int id) {
    // A try-on: the ball shows the skin, the saved choice stays.
    wearSkin(id, kWearHolderIndex, false, false);
}

void BaseManager::wearSkin(int id, int holderIndex, bool keepHolder, bool save) {
    NowSkinIndex* holder = NowSkinIndex::FindOrCreate(holderIndex, keepHolder);
    SkinsListInfo* list = sceneSkins();
    // Valid ids run from 0 to count() - 1.
    if (!holder || !list || id < 0 || id >= list->count()) return;
    // The remembered index may come from an older, longer list.
    if (engine::GameObject* old = list->skin(holder->NowIndex)) old->SetActive(false);
    engine::GameObject* worn = list->skin(id);
    if (!worn) return;
    // Shown after the old model is hidden: when id is the skin already worn, both are the same
    // object, and the reverse order would leave it hidden.
    worn->SetActive(true);
    if (auto* effects = worn->GetComponent<ActiveSkinEffect>()) effects->ActiveSkin();
    holder->NowIndex = id;
    if (save) {
        // The static and the store change together, since restoreWornSkin takes a difference
        // between them as a skin that was refused.
        currentSkin = id;
        PlayerPrefs::SetInt("currentSkin", currentSkin);
    }
    if (LevelManager* lm = LevelManager::Instance()) {
        lm->currentCharacter = worn;
        lm->ChangeCharColor(worn);
    }
}

void BaseManager::restoreWornSkin() {
    SkinsListInfo* list = sceneSkins();
    // An owned skin can still be missing from this scene's list: with 30 skins, index 30 falls
    // back. Saving at once makes the comparison below match, so no warning follows.
    if (list && currentSkin >= list->count()) {
        currentSkin = kFallbackSkin;
        PlayerPrefs::SetInt("currentSkin", currentSkin);
    }
    // The load falls back to skin 0 for a stored skin that is not owned (or
    // out of range); wearing it shows the fallback and saves it.
    if (PlayerPrefs::GetInt("currentSkin", 0) != currentSkin) {
        Debug::LogWarning("[BaseManager] stored skin " +
                          std::to_string(PlayerPrefs::GetInt("currentSkin", 0)) +
                          " is not owned or not in the list; skin 0 is worn");
        WearFallbackSkin();
    }
    if (!engine::GameObject::Find(SkinsListInfo::kObjectName)) return;
    if (engine::GameObject* go = engine::GameObject::Find(NowSkinIndex::kObjectName)) {
        // A holder that already names the current skin is left alone; only a different index
        // causes a change of model.
        if (auto* holder = go->GetComponent<NowSkinIndex>(); holder && holder->NowIndex != currentSkin)
            UISetSkin(currentSkin);
        return;
    }
    // Creates the holder from the current skin's index; without this, wearSkin would create it
    // with kWearHolderIndex.
    NowSkinIndex::FindOrCreate(currentSkin, false);
    UISetSkin(currentSkin);
}

// ---- unlock rules and the free-skin offer ----------------------------------

int BaseManager::GetConstellationCount() {
    CSV* table = Config::Instance()->skindata();
    int owned = 0;
    // Rows count from 1 up to and including length. A null table ends the loop at once and gives
    // 0.
    for (int row = 1; table && row <= table->length; ++row)
        if (table->getInt(row, "type") == 1 && hasGotSkin(table->getInt(row, "skinid"))) ++owned;
    return owned;
}

// Offers one random skin from LevSkinList when a reward video is ready. The old offer is cleared
// first, so each early return after that leaves unlockSkin at -1, meaning no offer.
void BaseManager::FreeSkinManage() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->closeFreeSkin();
    ui->unlockSkin = -1;
    ApplicationManager* ads = qzutil::SingletonManager<ApplicationManager>::Singleton();
    if (!ads || !ads->isRewardVideoAdReady() || ui->LevSkinList.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(ui->LevSkinList.size()));
    ui->unlockSkin = ui->LevSkinList[static_cast<size_t>(pick)];
    if (engine::GameObject* panel = ui->UIFreeSkin.get()) {
        // The skin id doubles as the index into Skins: the matching model is shown and the others
        // are hidden.
        if (auto* models = panel->GetComponent<freeSkin>())
            for (size_t i = 0; i < models->Skins.size(); ++i)
                if (engine::GameObject* model = models->Skins[i].get())
                    model->SetActive(static_cast<int>(i) == ui->unlockSkin);
    } else {
        Debug::LogWarning("[BaseManager] no free-skin panel in the scene: skin " +
                          std::to_string(ui->unlockSkin) + " is offered without it");
    }
    if (ui->UIFreeSkin) ui->UIFreeSkin->SetActive(ui->showFSkin);
    if (ui->UIFreeSkinTip) ui->UIFreeSkinTip->SetActive(!ui->showFSkin);
    // The panel is shown once per request; later calls show the tip instead until showFSkin is set
    // again.
    ui->showFSkin = false;
}
