// The single-skin preview, the skin-trial box and the skill info box.
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/ShowSkin.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::PlayerPrefs;
using uihelpers::setActive;

namespace {

void setAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (const auto& go : list) setActive(go.get(), on);
}

}  // namespace

void UIManager::closeSkinShow() {
    setAll(SKINHIDELIST, true);
    // Undoes the swap made by showSkin. In both methods the hiding pass runs last, so an object
    // that is in both lists ends up hidden.
    setAll(SKINSHOWLIST, false);
    // While a run is on, or has ended in DEAD, the game scene must stay visible behind the closed
    // preview; in the other states it is hidden.
    if (LevelManager::stat != userstat::PLAYING && LevelManager::stat != userstat::DEAD)
        setActive(gameScence.get(), false);
    setActive(mainScence.get(), false);
    // The registered instance closes the free-skin box; this object does it itself only when none
    // is registered.
    if (UIManager* ui = UIManager::Instance())
        ui->closeFreeSkin();
    else
        closeFreeSkin();
    setActive(UISKINSHOW.get(), false);
    if (click) click->Play();
}

void UIManager::showSkinChance() {
    BaseManager::testedSkinStat = 1;
    // Remembers the level at which the trial was offered. Both values go to the statics and to
    // PlayerPrefs, so the two copies agree.
    BaseManager::testSkinLevel = BaseManager::currentLevel;
    PlayerPrefs::SetInt("testedSkinStat", BaseManager::testedSkinStat);
    PlayerPrefs::SetInt("testSkinLevel", BaseManager::testSkinLevel);
    setActive(skinChanceBox.get(), true);
}

void UIManager::closeSkinChance() {
    setActive(skinChanceBox.get(), false);
}

void UIManager::showSkillInfoBox() {
    setActive(skillInfoBox.get(), true);
}

void UIManager::closeSkillInfoBox() {
    setActive(skillInfoBox.get(), false);
}

void UIManager::showSkinGot() {}

void UIManager::showSkin(int skinid, int type, int now, int need, const std::string& text) {
    // The preview is looked up before anything changes, so a missing one leaves both lists as they
    // were.
    ShowSkin* preview = UISKINSHOW ? UISKINSHOW->GetComponent<ShowSkin>() : nullptr;
    if (!preview) return;
    preview->ID = skinid;
    preview->Type = type;
    preview->Current = now;
    preview->Price = need;
    preview->desc = text;
    setAll(SKINSHOWLIST, true);
    setAll(SKINHIDELIST, false);
    // Open comes last, after the fields are filled and the lists swapped, so that it finds this
    // skin's data and not the previous one's.
    preview->Open();
}
