/*
 * Walks the loaded game scene and gathers a plain-text message for each reference, template name,
 * component, tag or list length that is not as the gameplay code expects. One collector is passed
 * through a series of area checks (tower, ball, skins, colours, screens, shop, adverts, sign-in
 * and so on). Each appends its messages and carries on where it can, so one run reports many
 * problems at once. The wake and start ranks come from the scene description instead of live
 * objects, and their messages join the same list. The scene's objects and templates must already
 * be in the engine's World when the checks run. The final list is logged and also returned, and an
 * empty list means that nothing was found.
 */
#include "scene/scene_check.h"

#include <typeindex>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LocalizedText.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/Debug.h"
#include "gameplay/ActiveSkinEffect.h"
#include "gameplay/BaseManager.h"
#include "gameplay/HellStage.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"
#include "gameplay/SkinsListInfo.h"
#include "gameplay/colorManager.h"
#include "gameplay/test.h"
#include "progression/Acitivity7DayInit.h"
#include "progression/Activity7dayConfig.h"
#include "progression/BuyConfig.h"
#include "progression/Coin_Boost.h"
#include "progression/FreeSkinTip.h"
#include "progression/GiftShopConfig.h"
#include "progression/LevelRewardControlB.h"
#include "progression/M_7dayShowCheck.h"
#include "progression/M_ChanceToGetReviveShowCheck.h"
#include "progression/RewardUIControl.h"
#include "progression/ShopShowControll.h"
#include "progression/ShowSkin.h"
#include "progression/SkinSetting.h"
#include "progression/SkinSettingType1.h"
#include "progression/SkinTagHandle.h"
#include "progression/WithDrawDesposit.h"
#include "progression/adcoin200.h"
#include "progression/addGiftItem.h"
#include "progression/daycoin.h"
#include "progression/freeSkin.h"
#include "progression/seeAdGetRevive.h"
#include "scene/game_scene.h"
#include "services/ADButton.h"
#include "services/FrameRateCollecte.h"
#include "services/UIInfoData.h"
#include "ui/DelayHide.h"
#include "ui/DelayShow.h"
#include "ui/NewAddCoreText.h"
#include "ui/NewAddNanGuaReward.h"
#include "ui/ShakFocus.h"
#include "ui/TiliAddChild.h"
#include "ui/UIManager.h"
#include "ui/startGameWithAnimation.h"

namespace scene {

namespace {

// Shared by the area checks of one run. Its helpers record a problem and return normally, so a
// failed check never stops the caller. The price is that a caller must test a value again before
// it dereferences it, even right after a helper has reported it as unset.
class Checker {
public:
    // Messages in the order the checks ran. Nothing is merged or removed here, so two checks that
    // find the same gap leave two entries.
    std::vector<std::string> problems;

    // Takes the text by value and moves it into the list, so the temporary strings built by the
    // callers are not copied.
    void fail(std::string what) { problems.push_back(std::move(what)); }

    // Tests the reference through its conversion to bool and adds " is not set" to the given
    // label. It returns nothing, so code that goes on to use the reference needs its own null
    // test.
    template <class T>
    void ref(const engine::Ref<T>& r, const std::string& what) {
        if (!r) fail(what + " is not set");
    }
    // The same test for resources held by shared_ptr rather than by engine::Ref, with the same
    // wording in the message.
    template <class T>
    void ptr(const std::shared_ptr<T>& p, const std::string& what) {
        if (!p) fail(what + " is not set");
    }
    // Distinguishes a field left blank from one with a wrong name. The empty test comes first, so
    // a blank field gets its own message instead of being looked up as an unknown template. The
    // lookup needs the templates to be registered in the World beforehand.
    void prefab(const std::string& name, const std::string& what) {
        if (name.empty())
            fail(what + " names no template");
        else if (!engine::World::Get().HasPrefab(name))
            fail(what + " names the unknown template \"" + name + "\"");
    }
    // An empty list is a problem in itself. Otherwise each entry is tested and labelled with its
    // zero-based index, so a blank third entry of BaseManager.easy reads "BaseManager.easy[2]
    // names no template".
    void prefabs(const std::vector<std::string>& names, const std::string& what) {
        if (names.empty()) fail(what + " is empty");
        for (size_t i = 0; i < names.size(); ++i) prefab(names[i], what + "[" + std::to_string(i) + "]");
    }
    // The object by name, active or not.
    engine::GameObject* object(const std::string& name) {
        // The walk has no early exit. The !found test makes the first match win, and later objects
        // of the same name are passed over without a message.
        engine::GameObject* found = nullptr;
        engine::World::Get().ForEachObject([&](engine::GameObject* go) {
            if (!found && go->name() == name) found = go;
        });
        // A missing object is recorded here, so callers can test the result for null and return
        // without adding a second message.
        if (!found) fail("no scene object \"" + name + "\"");
        return found;
    }
    // Finds a component by type anywhere in the scene and records its absence under the label in
    // what. Call it where the absence should be reported. Checks that only need the object again
    // call FindObjectOfType directly, which keeps the list free of repeats.
    template <class T>
    T* component(const std::string& what) {
        T* c = engine::FindObjectOfType<T>(true);
        if (!c) fail("no " + what + " in the scene");
        return c;
    }
};

// Linear search in which the first entry for a type wins. A type that is not listed has rank 0, so
// with LevelManager listed at -10 and BaseManager not listed, the ranks compare as -10 against 0.
// Two unlisted types tie.
int rankOf(const std::vector<std::pair<std::type_index, int>>& order, std::type_index type) {
    for (const auto& [t, rank] : order)
        if (t == type) return rank;
    return 0;
}

void checkTower(Checker& c) {
    BaseManager* tower = c.component<BaseManager>("BaseManager");
    // What follows reads fields of the tower, so without it this check ends, with the one message
    // that component() has just recorded.
    if (!tower) return;
    if (tower->gameObject()->transform()->parent()) c.fail("BaseManager is not on a root object");
    // The empty test must stay on the left: front() on an empty vector is undefined, and the ||
    // stops before it is reached.
    if (tower->platforms.empty() || !tower->platforms.front())
        c.fail("BaseManager.platforms lacks the top platform");
    c.ref(tower->firstPlatform, "BaseManager.firstPlatform");
    c.ref(tower->mainBranch, "BaseManager.mainBranch");
    c.ref(tower->BGEffect, "BaseManager.BGEffect");
    c.ref(tower->m_Skin_UI, "BaseManager.m_Skin_UI");
    c.ref(tower->m_Beginer_RightLeft, "BaseManager.m_Beginer_RightLeft");
    // Zero and negative values both count as unset. The three values share one message, so it does
    // not tell which of them failed.
    if (tower->rotateSpeed <= 0 || tower->maxRotSpeed <= 0 || tower->minSwipeDistX <= 0)
        c.fail("BaseManager's drag values (rotateSpeed, maxRotSpeed, minSwipeDistX) are not set");
    // The six difficulty lists hold template names. Each must have at least one entry, and each
    // entry must name a registered template.
    c.prefabs(tower->begin, "BaseManager.begin");
    c.prefabs(tower->easy, "BaseManager.easy");
    c.prefabs(tower->mid, "BaseManager.mid");
    c.prefabs(tower->hard, "BaseManager.hard");
    c.prefabs(tower->harder, "BaseManager.harder");
    c.prefabs(tower->hell, "BaseManager.hell");
    c.prefab(tower->finish, "BaseManager.finish");
    c.prefab(tower->UnitGeom, "BaseManager.UnitGeom");
    c.prefab(tower->boost, "BaseManager.boost");
    c.prefab(tower->flash, "BaseManager.flash");
    c.prefab(tower->coin, "BaseManager.coin");
    // Goes through pointers to the six lists, so none is copied. The lists only have to be
    // non-empty; the message does not say which one failed, and two empty lists give the same
    // message twice.
    for (auto* list : {&tower->beginCount, &tower->easyCount, &tower->midCount, &tower->hardCount,
                       &tower->harderCount, &tower->hellCount})
        if (list->empty()) c.fail("BaseManager has an empty helix count list");
}

void checkBall(Checker& c) {
    LevelManager* lm = c.component<LevelManager>("LevelManager");
    if (!lm) return;
    // The ball is taken to be the object that carries LevelManager. The physics parts below must
    // therefore sit on that same object, not on a child.
    engine::GameObject* ball = lm->gameObject();
    if (!ball->CompareTag("mc")) c.fail("the ball is not tagged \"mc\"");
    // CompareTag's result is added as 0 or 1, which makes this a count of the tagged objects. The
    // count alone would accept a tag placed on one wrong object; together with the test above, it
    // proves that the ball is the sole bearer.
    int tagged = 0;
    engine::World::Get().ForEachObject([&](engine::GameObject* go) { tagged += go->CompareTag("mc"); });
    if (tagged != 1) c.fail("the tag \"mc\" is not on exactly one object");
    if (!ball->GetComponent<engine::Rigidbody>()) c.fail("the ball has no Rigidbody");
    auto* sphere = ball->GetComponent<engine::SphereCollider>();
    // The collider is tested before its material, so a ball without a collider gets one message
    // and not two.
    if (!sphere)
        c.fail("the ball has no SphereCollider");
    else if (!sphere->sharedMaterial())
        c.fail("the ball's collider has no PhysicMaterial");
    c.ref(lm->colorSchemen, "LevelManager.colorSchemen");
    c.ref(lm->m_newAddCoreText, "LevelManager.m_newAddCoreText");
    // ref() above has only recorded a missing reference, so it is tested again before the template
    // name is read through it.
    if (lm->m_newAddCoreText) c.prefab(lm->m_newAddCoreText->_template, "NewAddCoreText._template");
    c.ref(lm->crown, "LevelManager.crown");
    c.ref(lm->diamond, "LevelManager.diamond");
    c.ref(lm->wEffS, "LevelManager.wEffS");
    c.prefab(lm->dropMoney, "LevelManager.dropMoney");
    c.prefab(lm->wMoneyEffect, "LevelManager.wMoneyEffect");
    c.prefabs(lm->endScenceEffect, "LevelManager.endScenceEffect");
    c.prefabs(lm->randomScenceEffect, "LevelManager.randomScenceEffect");
    // Slots 1 to 5 are needed, which takes a size of 6 because slot 0 counts towards it. With four
    // entries this reports the shortage, and the loop below still checks slots 1, 2 and 3.
    if (lm->wScenceEffect.size() < 6) c.fail("LevelManager.wScenceEffect lacks the effects 1 to 5");
    // Starts at 1, so slot 0 may stay blank without a message.
    for (size_t i = 1; i < lm->wScenceEffect.size(); ++i)
        c.prefab(lm->wScenceEffect[i], "LevelManager.wScenceEffect[" + std::to_string(i) + "]");
    if (lm->startDrag <= 0 || lm->finalDrag <= 0) c.fail("LevelManager.startDrag and finalDrag are not set");
    c.ptr(lm->mat, "LevelManager.mat");
    // Compares pointers, not values: a separate material with identical settings still fails. Both
    // sides must be set for the comparison to run, since a missing collider or material has
    // already been reported above.
    if (auto* sphere = ball->GetComponent<engine::SphereCollider>();
        sphere && lm->mat && sphere->sharedMaterial() != lm->mat)
        c.fail("LevelManager.mat is not the ball's physics material");
    c.ref(lm->_infoCollector, "LevelManager._infoCollector");
    c.ref(lm->best, "LevelManager.best");
    c.ref(lm->levelFrom, "LevelManager.levelFrom");
    c.ref(lm->levelTo, "LevelManager.levelTo");
    // A missing label and a label whose fds is unset give the same message. The test on the left
    // of the || keeps fds from being read through a null pointer.
    if (test* label = engine::FindObjectOfType<test>(true); !label || !label->fds)
        c.fail("no level label (test) copies the HUD's level text");
    c.ref(lm->progression, "LevelManager.progression");
    c.ref(lm->bestUI, "LevelManager.bestUI");
    c.ref(lm->finishMenu, "LevelManager.finishMenu");
    c.ref(lm->finishLevelText, "LevelManager.finishLevelText");
    c.ref(lm->finishTimeText, "LevelManager.finishTimeText");
    c.ref(lm->finishSkinText, "LevelManager.finishSkinText");
    c.ref(lm->finishSkinIcon, "LevelManager.finishSkinIcon");
    c.ref(lm->finishSkinBar, "LevelManager.finishSkinBar");
    c.ref(lm->finishNoInternet, "LevelManager.finishNoInternet");
    c.ref(lm->finishSpirit, "LevelManager.finishSpirit");
    c.ref(lm->finishGoON, "LevelManager.finishGoON");
    c.ref(lm->finishCoin, "LevelManager.finishCoin");
    c.ref(lm->finishMoreCoin, "LevelManager.finishMoreCoin");
    c.ref(lm->finishCoins, "LevelManager.finishCoins");
    c.ref(lm->finishMoreCoins, "LevelManager.finishMoreCoins");
    c.ref(lm->coinFinishMenu, "LevelManager.coinFinishMenu");
    c.ref(lm->restartMenu, "LevelManager.restartMenu");
    c.ref(lm->restartBTN, "LevelManager.restartBTN");
    c.ref(lm->restartADBTN, "LevelManager.restartADBTN");
    c.ref(lm->reviveBTN, "LevelManager.reviveBTN");
    c.ref(lm->progressUI, "LevelManager.progressUI");
    c.ref(lm->newRecord, "LevelManager.newRecord");
    c.ref(lm->nowScore, "LevelManager.nowScore");
    c.ref(lm->bestScore, "LevelManager.bestScore");
    // Pairs the address of each sound field with its name, so the loop reads the live reference
    // and can still build a readable label. The first element spells out std::pair to fix the
    // list's element type, which lets the others be plain braces. A new sound must have the same
    // field type to fit in.
    for (auto [sound, name] : {std::pair{&lm->openg, "openg"},
                               {&lm->death, "death"},
                               {&lm->pass, "pass"},
                               {&lm->splash, "splash"},
                               {&lm->gbreak, "gbreak"},
                               {&lm->sbreak, "sbreak"}})
        c.ref(*sound, std::string("LevelManager.") + name);
    c.ref(lm->psGlow, "LevelManager.psGlow");
    c.ref(lm->psSplash, "LevelManager.psSplash");
    c.ref(lm->extraSplash, "LevelManager.extraSplash");
    c.ref(lm->CollectCoinEffect, "LevelManager.CollectCoinEffect");
    c.ref(lm->wPlatforms, "LevelManager.wPlatforms");
    c.ref(lm->wEffM, "LevelManager.wEffM");
    c.ref(lm->tikto, "LevelManager.tikto");
    c.ref(lm->m_newAddNanGuaReward, "LevelManager.m_newAddNanGuaReward");
    // The template and sprite tests read through the reference, so they are skipped when it is
    // unset; the line above has then already reported it. Eight sprites is the minimum, and more
    // are accepted.
    if (lm->m_newAddNanGuaReward) {
        c.prefab(lm->m_newAddNanGuaReward->_template, "NewAddNanGuaReward._template");
        if (lm->m_newAddNanGuaReward->m_SpriteList.size() < 8)
            c.fail("NewAddNanGuaReward.m_SpriteList lacks sprites");
    }
    if (lm->frontScenceEffect.empty()) c.fail("LevelManager.frontScenceEffect is empty");
    // The DelayShow must be on the menu object itself, because GetComponent does not look into
    // children.
    if (lm->restartMenu && !lm->restartMenu->GetComponent<DelayShow>())
        c.fail("LevelManager.restartMenu has no DelayShow");
    if (lm->finishMenu && !lm->finishMenu->GetComponent<DelayShow>())
        c.fail("LevelManager.finishMenu has no DelayShow");
    // Here the text may sit on a child of the label object, so the search goes downwards. An unset
    // label is skipped because it was reported earlier.
    for (auto [label, name] : {std::pair{&lm->finishLevelText, "finishLevelText"},
                               {&lm->finishTimeText, "finishTimeText"},
                               {&lm->finishSkinText, "finishSkinText"}})
        if (*label && !(*label)->GetComponentInChildren<engine::Text>(true))
            c.fail(std::string("LevelManager.") + name + " carries no text");
}

void checkSkins(Checker& c) {
    engine::GameObject* list = c.object(SkinsListInfo::kObjectName);
    // Keeps the two causes apart. If the list object is missing, object() has reported it and the
    // next line stays silent; if only the component is missing, the next line reports that. Either
    // way info is null and the check ends.
    auto* info = list ? list->GetComponent<SkinsListInfo>() : nullptr;
    if (list && !info) c.fail("\"SkinsList\" has no SkinsListInfo");
    if (!info) return;
    // A wrong count is reported but does not end the check. The loop runs to the actual count, so
    // a list of 48 models gives this message and still has its 48 models examined.
    if (info->count() != 50) c.fail("\"SkinsList\" does not hold 50 skin models");
    for (int i = 0; i < info->count(); ++i) {
        engine::GameObject* model = info->skin(i);
        auto* fx = model ? model->GetComponent<ActiveSkinEffect>() : nullptr;
        if (!fx) {
            c.fail("skin model " + std::to_string(i) + " is missing or has no ActiveSkinEffect");
            // The lines below read through fx, so a model without it must be left here.
            continue;
        }
        // The shield is read every frame; the event effects are made from
        // templates named like their slot objects.
        if (!fx->_ReviveEffect) c.fail("skin model " + std::to_string(i) + " has no shield (_ReviveEffect)");
        // These slots are optional: an empty one is passed over. A filled one must share its name
        // with a registered template, so a slot object called "Pot" needs a template called "Pot".
        for (auto* slot :
             {&fx->_littlePot, &fx->_largePot, &fx->_GloalColor, &fx->_FinishEffect, &fx->_BoomEffect})
            if (*slot) c.prefab((*slot)->name(), "skin model " + std::to_string(i) + " effect");
    }
}

void checkSchemes(Checker& c) {
    colorManager* cm = c.component<colorManager>("colorManager");
    if (!cm) return;
    if (cm->gameObject()->name() != "colorScheme") c.fail("the colour manager is not on \"colorScheme\"");
    // The platform list sets the number of schemes, and the other lists are parallel to it by
    // index. Adding a scheme to platform means extending each list tested below.
    const size_t n = cm->platform.size();
    if (n < 7) c.fail("colorManager has fewer than seven colour schemes");
    // Longer lists pass and shorter ones fail. With seven platform entries, a skyboxUP of eight is
    // accepted and one of six is reported. The lambda captures n by reference, so the expected
    // length is not repeated in the calls.
    auto atLeast = [&](size_t size, const char* what) {
        if (size < n) c.fail(std::string("colorManager.") + what + " is shorter than colorManager.platform");
    };
    atLeast(cm->baseCylinder.size(), "baseCylinder");
    atLeast(cm->badass.size(), "badass");
    atLeast(cm->skyboxUP.size(), "skyboxUP");
    atLeast(cm->skyboxDown.size(), "skyboxDown");
    atLeast(cm->skyExponent.size(), "skyExponent");
    atLeast(cm->SPAC1.size(), "SPAC1");
    atLeast(cm->SPAC2.size(), "SPAC2");
    atLeast(cm->SPBC1.size(), "SPBC1");
    atLeast(cm->SPBC2.size(), "SPBC2");
    atLeast(cm->tikto.size(), "tikto");
    atLeast(cm->tiktospARates.size(), "tiktospARates");
    atLeast(cm->tiktospBRates.size(), "tiktospBRates");
    // These three hold template names, so they get two tests: the names must be known, and further
    // down the lists must be long enough. An empty list can therefore appear twice, as empty and
    // as too short.
    c.prefabs(cm->tiktoAPrbs, "colorManager.tiktoAPrbs");
    c.prefabs(cm->tiktoBPrbs, "colorManager.tiktoBPrbs");
    c.prefabs(cm->BGEffects, "colorManager.BGEffects");
    atLeast(cm->tiktoAPrbs.size(), "tiktoAPrbs");
    atLeast(cm->tiktoBPrbs.size(), "tiktoBPrbs");
    atLeast(cm->BGEffects.size(), "BGEffects");
    c.ptr(cm->baseCylinderRef, "colorManager.baseCylinderRef");
    c.ptr(cm->badassRef, "colorManager.badassRef");
    c.ptr(cm->skyboxRef, "colorManager.skyboxRef");
    c.ptr(cm->platformRef, "colorManager.platformRef");
}

void checkScreens(Checker& c) {
    // This is where a missing UIManager is reported. Several later checks look it up silently and
    // return when it is null, relying on this check having run.
    UIManager* ui = c.component<UIManager>("UIManager");
    if (!ui) return;
    if (!ui->GetComponent<engine::Canvas>()) c.fail("UIManager is not on a canvas");
    if (!ui->GetComponent<engine::CanvasScaler>()) c.fail("UIManager's canvas has no CanvasScaler");
    c.ref(ui->gameScence, "UIManager.gameScence");
    c.ref(ui->InfoBox, "UIManager.InfoBox");
    c.ref(ui->HelInfoBox, "UIManager.HelInfoBox");
    c.ref(ui->progressBox, "UIManager.progressBox");
    c.ref(ui->depthBox, "UIManager.depthBox");
    c.ref(ui->stageText, "UIManager.stageText");
    c.ref(ui->UICoin, "UIManager.UICoin");
    c.ref(ui->UICoinCount, "UIManager.UICoinCount");
    c.ref(ui->ReviveCount, "UIManager.ReviveCount");
    c.ref(ui->hellTickets, "UIManager.hellTickets");
    c.ref(ui->TipsBG, "UIManager.TipsBG");
    c.ref(ui->HELLCURRENTTEXT, "UIManager.HELLCURRENTTEXT");
    c.ref(ui->HELLREMAINTEXT, "UIManager.HELLREMAINTEXT");
    c.ref(ui->UIButton, "UIManager.UIButton");
    c.ref(ui->UIFreeSkin, "UIManager.UIFreeSkin");
    c.ref(ui->UIFreeSkinTip, "UIManager.UIFreeSkinTip");
    c.ref(ui->skinText, "UIManager.skinText");
    c.ref(ui->skinIcon, "UIManager.skinIcon");
    c.ref(ui->skinTip, "UIManager.skinTip");
    if (ui->icons.empty()) c.fail("UIManager.icons is empty");
    c.ref(ui->ADBox, "UIManager.ADBox");
    // The path goes through two levels: a child "revive2" that has a child "ADLOAD". Renaming or
    // moving either object breaks the lookup.
    if (ui->ADBox && !ui->ADBox->transform()->Find("revive2/ADLOAD"))
        c.fail("UIManager.ADBox lacks \"revive2/ADLOAD\"");
    c.ref(ui->coinx5btn, "UIManager.coinx5btn");
    c.ref(ui->UILevelReward, "UIManager.UILevelReward");
    c.ref(ui->reviveCountText, "UIManager.reviveCountText");
    c.ref(ui->_mc, "UIManager._mc");
    c.ref(ui->click, "UIManager.click");
    c.prefab(ui->TipTemplate, "UIManager.TipTemplate");
    c.ref(ui->messagebox, "UIManager.messagebox");
    c.ref(ui->messageText, "UIManager.messageText");
    c.ref(ui->messageTitle, "UIManager.messageTitle");
    c.ref(ui->messageYes, "UIManager.messageYes");
    c.ref(ui->messageNo, "UIManager.messageNo");
    c.ref(ui->messageClose, "UIManager.messageClose");
    c.ref(ui->messageBG, "UIManager.messageBG");
    c.ref(ui->messageICON, "UIManager.messageICON");
    // The label must be child 0; a Text further down the child list does not count. childCount is
    // tested first so that GetChild(0) is not asked of a button without children.
    for (auto [button, name] : {std::pair{&ui->messageYes, "messageYes"}, {&ui->messageNo, "messageNo"}})
        if (*button && ((*button)->transform()->childCount() == 0 ||
                        !(*button)->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()))
            c.fail(std::string("UIManager.") + name + " has no label as its first child");
    c.ref(ui->mainScence, "UIManager.mainScence");
    c.ref(ui->hellModeBox, "UIManager.hellModeBox");
    c.ref(ui->ShopBox, "UIManager.ShopBox");
    c.ref(ui->secondFuncBox, "UIManager.secondFuncBox");
    c.ref(ui->CoinBox, "UIManager.CoinBox");
    c.ref(ui->settingBox, "UIManager.settingBox");
    c.ref(ui->soundoff, "UIManager.soundoff");
    c.ref(ui->vibrateoff, "UIManager.vibrateoff");
    c.ref(ui->soundButton, "UIManager.soundButton");
    c.ref(ui->shopButton, "UIManager.shopButton");
    c.ref(ui->storeButton, "UIManager.storeButton");
    c.ref(ui->skinTag2, "UIManager.skinTag2");
    // The skin screen and its condition page.
    c.ref(ui->skinUI, "UIManager.skinUI");
    c.ref(ui->skinBox, "UIManager.skinBox");
    c.ref(ui->skinTag, "UIManager.skinTag");
    c.ref(ui->UISkinTip, "UIManager.UISkinTip");
    c.ref(ui->UISkinTipBIG, "UIManager.UISkinTipBIG");
    if (ui->skinUI && !ui->skinUI->GetComponent<DelayShow>()) c.fail("UIManager.skinUI has no DelayShow");
    if (ui->skinTag && !ui->skinTag->GetComponent<SkinTagHandle>())
        c.fail("UIManager.skinTag has no SkinTagHandle");
    // page is null in two cases, when skinBox is unset and when it lacks the component. The else
    // branch tests skinBox again so that only the second case is reported there, the first having
    // been caught by ref() above.
    if (SkinSetting* page = ui->skinBox ? ui->skinBox->GetComponent<SkinSetting>() : nullptr) {
        if (ui->skinBox->name() != "backgroundSkin")
            c.fail("the condition page is not named \"backgroundSkin\"");
        if (!ui->skinBox->transform()->Find("layout"))
            c.fail("the condition page lacks its content \"layout\"");
        c.ref(page->itemList, "SkinSetting.itemList");
        c.prefab(page->itemCell, "SkinSetting.itemCell");
    } else if (ui->skinBox) {
        c.fail("UIManager.skinBox has no SkinSetting");
    }
    c.ref(ui->skinTag2Coin, "UIManager.skinTag2Coin");
    c.ref(ui->UISKINSHOW, "UIManager.UISKINSHOW");
    c.ref(ui->UISpirit, "UIManager.UISpirit");
    c.ref(ui->UIRevive, "UIManager.UIRevive");
    c.ref(ui->ADSTIP, "UIManager.ADSTIP");
    c.ref(ui->IADSTIP, "UIManager.IADSTIP");
    c.ref(ui->ADSTIPTXT1, "UIManager.ADSTIPTXT1");
    c.ref(ui->ADSTIPTXT2, "UIManager.ADSTIPTXT2");
    c.ref(ui->IADSTIPTXT1, "UIManager.IADSTIPTXT1");
    c.ref(ui->IADSTIPTXT2, "UIManager.IADSTIPTXT2");
    if (ui->IADSTIP && !ui->IADSTIP->GetComponent<DelayHide>()) c.fail("UIManager.IADSTIP has no DelayHide");
    c.ref(ui->skinsComingSoon, "UIManager.skinsComingSoon");
    c.ref(ui->UITap2Start, "UIManager.UITap2Start");
    c.ptr(ui->cnFont, "UIManager.cnFont");
    c.ref(ui->UIReward, "UIManager.UIReward");
    c.prefab(ui->sdkTemplate, "UIManager.sdkTemplate");
    if (!ui->transform()->Find("WAITTING")) c.fail("the canvas has no child \"WAITTING\"");
    // stageTitle() is asked only once stageText is known to be set, so an unset field yields one
    // message.
    if (ui->stageText && !ui->stageTitle()) c.fail("UIManager.stageText carries no text");
    if (ui->depthBox && !ui->depthBox->GetComponentInChildren<engine::Text>(true))
        c.fail("UIManager.depthBox carries no text");
    if (ui->ReviveCount && !ui->ReviveCount->GetComponentInChildren<engine::Text>(true))
        c.fail("UIManager.ReviveCount carries no text");
}

void checkGiftShop(Checker& c) {
    // Looks the manager up directly instead of through component(), because checkScreens has
    // already reported it if it is missing.
    UIManager* ui = engine::FindObjectOfType<UIManager>(true);
    if (!ui) return;
    c.ref(ui->shopShowControll, "UIManager.shopShowControll");
    c.ref(ui->_giftShop, "UIManager._giftShop");
    if (ui->UIIMGS.size() < 3) c.fail("UIManager.UIIMGS lacks the shop cell backgrounds");
    if (ui->_giftShop && !ui->_giftShop->transform()->Find("content/background/layout"))
        c.fail("the gift shop has no \"content/background/layout\"");
    // The pointer is null when the reference is unset, which was recorded a few lines up, so the
    // block is simply skipped.
    if (ShopShowControll* opener = ui->shopShowControll.get()) {
        c.ref(opener->giftBt, "ShopShowControll.giftBt");
        c.ref(opener->shopObj, "ShopShowControll.shopObj");
        if (!opener->GetComponent<DelayShow>()) c.fail("the gift shop has no DelayShow");
    }
    // component() both finds the object and records its absence, so no else branch is needed.
    if (GiftShopConfig* config = c.component<GiftShopConfig>("GiftShopConfig")) {
        c.prefab(config->_T1_Item, "GiftShopConfig._T1_Item");
        if (config->text.empty()) c.fail("GiftShopConfig.text is empty");
    }
    c.ref(ui->UINoSpirit, "UIManager.UINoSpirit");
    c.ref(ui->UINoSpiritTip, "UIManager.UINoSpiritTip");
    if (TiliAddChild* packs = c.component<TiliAddChild>("TiliAddChild")) {
        c.prefab(packs->ItemCell, "TiliAddChild.ItemCell");
        if (!packs->GetComponent<BuyConfig>()) c.fail("TiliAddChild has no BuyConfig");
        // The cells live under the second child, which must hold at least one. The count is tested
        // before GetChild(1), so a single child already fails on the left side. The first child is
        // not looked at.
        if (packs->transform()->childCount() < 2 || packs->transform()->GetChild(1)->childCount() == 0)
            c.fail("TiliAddChild has no cell container");
    }
}

void checkObjects(Checker& c) {
    // Looks the camera up by name. The MainCamera test further down goes the other way, from
    // script to object name, so the two together tie the name, the tag, the Camera and the follow
    // script to one object.
    if (engine::GameObject* cam = c.object("Main Camera")) {
        if (!cam->CompareTag("MainCamera")) c.fail("\"Main Camera\" is not tagged \"MainCamera\"");
        if (!cam->GetComponent<engine::Camera>()) c.fail("\"Main Camera\" has no Camera");
    }
    if (engine::GameObject* start = c.object(startGameWithAnimation::kObjectName)) {
        if (!start->GetComponent<engine::Button>()) c.fail("\"mainstart\" cannot be tapped");
        auto* s = start->GetComponent<startGameWithAnimation>();
        if (!s) {
            c.fail("\"mainstart\" has no startGameWithAnimation");
        } else {
            c.ref(s->_cameraScript, "startGameWithAnimation._cameraScript");
            c.ref(s->anim, "startGameWithAnimation.anim");
            // The clip is looked up by the constant kClip, while the message spells the name out.
            // If the constant changes, the text here has to be changed with it.
            if (s->anim && !s->anim->state(startGameWithAnimation::kClip))
                c.fail("startGameWithAnimation.anim has no clip \"MainCameraTap\"");
        }
    }
    if (MainCamera* follow = c.component<MainCamera>("MainCamera")) {
        if (follow->gameObject()->name() != "Main Camera") c.fail("MainCamera is not on \"Main Camera\"");
        c.ref(follow->mc, "MainCamera.mc");
        if (follow->Yoffset <= 0) c.fail("MainCamera.Yoffset is not set");
    }
    // object() reports a missing "FrameRate", so the condition adds a message only when the object
    // exists without its component.
    if (engine::GameObject* rate = c.object("FrameRate"); rate && !rate->GetComponent<FrameRateCollecte>())
        c.fail("\"FrameRate\" has no FrameRateCollecte");
    // The result is dropped on purpose: the call matters for the message it records when the
    // component is absent.
    c.component<UIInfoData>("UIInfoData");
}

// The prize-draw page: the skin screen's second tab, its cells, buttons and
// a pair of pictures for every prize skin of the table.
void checkSkinDrawPage(Checker& c) {
    UIManager* ui = engine::FindObjectOfType<UIManager>(true);
    // Any missing link in this chain gives null and ends the check without a message. checkScreens
    // reports the missing manager, the unset skinTag and the absent SkinTagHandle.
    auto* tabs = ui && ui->skinTag ? ui->skinTag->GetComponent<SkinTagHandle>() : nullptr;
    if (!tabs) return;
    c.ref(tabs->bg1, "SkinTagHandle.bg1");
    c.ref(tabs->bg2, "SkinTagHandle.bg2");
    c.ref(tabs->tip1, "SkinTagHandle.tip1");
    c.ref(tabs->tip2, "SkinTagHandle.tip2");
    // The page is entry 1, so the list needs at least two entries. The size test comes first to
    // keep the index within range.
    if (tabs->gos.size() < 2 || !tabs->gos[1]) {
        c.fail("SkinTagHandle.gos lacks the prize-draw page");
        return;
    }
    engine::GameObject* view = tabs->gos[1].get();
    auto* page = view->GetComponent<SkinSettingType1>();
    if (!page) {
        c.fail("SkinTagHandle.gos[1] has no SkinSettingType1");
        return;
    }
    if (view->name() != "backgroundSkin1") c.fail("the prize-draw page is not named \"backgroundSkin1\"");
    c.ref(page->itemList, "SkinSettingType1.itemList");
    c.prefab(page->itemCell, "SkinSettingType1.itemCell");
    c.ref(page->paybtn, "SkinSettingType1.paybtn");
    if (page->infos.empty()) c.fail("SkinSettingType1.infos is empty");
    // Each entry needs exactly two pictures. The size is compared before indexing, so a shorter
    // list ends the test without reading past its end.
    for (const Type1SkinInfo& info : page->infos)
        if (info.sprites.size() != 2 || !info.sprites[0] || !info.sprites[1])
            c.fail("the prize skin " + std::to_string(info.id) + " lacks its two pictures");
    // The other direction: from the table's rows to the page's entries. Rows are numbered from 1
    // and length is included. The table test sits in the loop condition, so a null table means
    // that no row is visited and nothing is reported.
    CSV* table = Config::Instance()->skindata();
    for (int row = 1; table && row <= table->length; ++row) {
        // Only rows in use (use not 0) and of type 1 need pictures. A row with use 1, type 1 and
        // skinid 12 goes on; the same row with type 2 is skipped.
        if (table->getInt(row, "use") == 0 || table->getInt(row, "type") != 1) continue;
        const int id = table->getInt(row, "skinid");
        // A negative id is passed over without a message.
        if (id < 0) continue;
        // found stays true once an entry matches. For skinid 12 and entries 10 and 11 it ends
        // false, and skin 12 is reported.
        bool found = false;
        for (const Type1SkinInfo& info : page->infos) found = found || info.id == id;
        if (!found)
            c.fail("the prize skin " + std::to_string(id) + " has no pictures on the prize-draw page");
    }
}

// The skin offers: the free-skin panel with a model per skin, its tip on
// the menu kept in step, the preview with its parts, the two info boxes and
// the background cells.
void checkSkinOffers(Checker& c) {
    UIManager* ui = engine::FindObjectOfType<UIManager>(true);
    if (!ui) return;
    // An unset UIFreeSkin was reported by checkScreens, so this only looks inside a panel that
    // exists.
    if (ui->UIFreeSkin) {
        auto* panel = ui->UIFreeSkin->GetComponent<freeSkin>();
        if (!panel)
            c.fail("UIManager.UIFreeSkin has no freeSkin");
        else if (panel->Skins.empty())
            c.fail("freeSkin.Skins is empty");
    }
    // Both references are needed for the comparison. The tip may sit at any depth below the main
    // screen, not just directly under it.
    if (ui->UIFreeSkinTip && ui->mainScence &&
        !ui->UIFreeSkinTip->transform()->IsChildOf(ui->mainScence->transform()))
        c.fail("UIManager.UIFreeSkinTip is not on the main screen");
    c.component<FreeSkinTip>("FreeSkinTip");
    if (ui->UISKINSHOW) {
        // The parts are read only when the component exists; the else branch reports its absence
        // once instead of listing each part.
        if (auto* show = ui->UISKINSHOW->GetComponent<ShowSkin>()) {
            c.ref(show->COIN, "ShowSkin.COIN");
            c.ref(show->TEXT, "ShowSkin.TEXT");
            c.ref(show->RATETEXT, "ShowSkin.RATETEXT");
            c.ref(show->BAR, "ShowSkin.BAR");
            c.ref(show->BARIMG, "ShowSkin.BARIMG");
            c.ref(show->GOTBTN, "ShowSkin.GOTBTN");
            c.ref(show->UNLOCKICON, "ShowSkin.UNLOCKICON");
            c.ref(show->ADICON, "ShowSkin.ADICON");
        } else {
            c.fail("UIManager.UISKINSHOW has no ShowSkin");
        }
    }
    if (ui->SKINSLIST.empty()) c.fail("UIManager.SKINSLIST is empty");
    c.ref(ui->skinChanceBox, "UIManager.skinChanceBox");
    c.ref(ui->skillInfoBox, "UIManager.skillInfoBox");
    // LevelManager is looked up silently, as checkBall reports it when missing.
    if (LevelManager* lm = engine::FindObjectOfType<LevelManager>(true))
        c.prefab(lm->TiktoCell, "LevelManager.TiktoCell");
}

// The hell-stage list: inside the hell box, with its cells' holder and template.
void checkHellStages(Checker& c) {
    // Found by name first and then asked for its component, so a missing object and a missing
    // component give different messages.
    engine::GameObject* go = c.object(HellStage::kObjectName);
    if (!go) return;
    auto* stages = go->GetComponent<HellStage>();
    if (!stages) {
        c.fail("\"HellStage\" has no HellStage");
        return;
    }
    c.ref(stages->itemList, "HellStage.itemList");
    c.prefab(stages->itemCell, "HellStage.itemCell");
    UIManager* ui = engine::FindObjectOfType<UIManager>(true);
    // Runs only when both the manager and its hell box exist, since either gap is already reported
    // by checkScreens.
    if (ui && ui->hellModeBox && !go->transform()->IsChildOf(ui->hellModeBox->transform()))
        c.fail("\"HellStage\" is not inside UIManager.hellModeBox");
}

// The advert offers: the menu's coin button and revive notice, the advert
// revive on the revive menu, the boost panel.
void checkAdvertOffers(Checker& c) {
    if (adcoin200* coins = c.component<adcoin200>("adcoin200"))
        c.ref(coins->UIManager, "adcoin200.UIManager");
    if (daycoin* left = c.component<daycoin>("daycoin")) c.ref(left->lefttimes, "daycoin.lefttimes");
    // One ADButton with its daycoin flag set is enough. The loop combines the flags with |=, so a
    // scene with no ADButton at all also ends false and is reported.
    bool coinLimit = false;
    for (ADButton* gate : engine::World::Get().FindObjectsOfType<ADButton>(true)) coinLimit |= gate->daycoin;
    if (!coinLimit) c.fail("no ADButton keeps the daily limit of coin adverts");
    // The condition combines a lookup that reports with a test that runs only on success, so a
    // missing component gives one message and a missing child another.
    if (auto* offer = c.component<M_ChanceToGetReviveShowCheck>("M_ChanceToGetReviveShowCheck");
        offer && !offer->transform()->Find(M_ChanceToGetReviveShowCheck::kOfferName))
        c.fail("M_ChanceToGetReviveShowCheck has no child \"AnChanceToGetRevive\"");
    // Silent when LevelManager or its button is absent; checkBall covers both.
    if (LevelManager* lm = engine::FindObjectOfType<LevelManager>(true);
        lm && lm->restartADBTN && !lm->restartADBTN->GetComponent<seeAdGetRevive>())
        c.fail("LevelManager.restartADBTN has no seeAdGetRevive");
    if (engine::GameObject* holder = c.object("UIDontDestroy"); holder && !holder->GetComponent<Coin_Boost>())
        c.fail("\"UIDontDestroy\" has no Coin_Boost");
    if (UIManager* ui = engine::FindObjectOfType<UIManager>(true))
        c.ref(ui->UICoinBoost, "UIManager.UICoinBoost");
}

// The level-reward dialog and icon, and the coin reward pop-up.
void checkRewardPopups(Checker& c) {
    UIManager* ui = engine::FindObjectOfType<UIManager>(true);
    if (!ui) return;
    // Checks the parts that the two pop-ups have in common through their RewardPopup base. The
    // prefix passed in tells the messages apart, as in "RewardUIControl.sunburst is not set". A
    // part added to the base class needs just one line here to be checked for both.
    auto popupParts = [&](RewardPopup* p, const std::string& what) {
        c.ref(p->animatedGiftBox, what + ".animatedGiftBox");
        c.ref(p->congrats, what + ".congrats");
        c.ref(p->congratsText, what + ".congratsText");
        c.ref(p->sunburst, what + ".sunburst");
        c.ref(p->reward, what + ".reward");
        c.ref(p->rewardText, what + ".rewardText");
    };
    if (ui->UILevelReward) {
        if (!ui->UILevelReward->GetComponent<DelayShow>()) c.fail("UIManager.UILevelReward has no DelayShow");
        if (auto* p = ui->UILevelReward->GetComponent<LevelRewardControlB>()) {
            popupParts(p, "LevelRewardControlB");
            c.ref(p->rewardicon, "LevelRewardControlB.rewardicon");
            c.ref(p->getButton, "LevelRewardControlB.getButton");
            c.ref(p->closeButton, "LevelRewardControlB.closeButton");
        } else {
            c.fail("UIManager.UILevelReward has no LevelRewardControlB");
        }
    }
    if (ui->UIReward) {
        if (auto* p = ui->UIReward->GetComponent<RewardUIControl>()) {
            popupParts(p, "RewardUIControl");
            if (!ui->UIReward->GetComponent<engine::Button>()) c.fail("UIManager.UIReward has no Button");
            // congratsText was tested in popupParts, so an unset one is skipped here. The
            // LocalizedText must be on the text object itself.
            if (p->congratsText && !p->congratsText->GetComponent<LocalizedText>())
                c.fail("RewardUIControl.congratsText has no LocalizedText");
        } else {
            c.fail("UIManager.UIReward has no RewardUIControl");
        }
    }
    c.ref(ui->UILevRwdIcon, "UIManager.UILevRwdIcon");
    c.ref(ui->UILevRwdTip, "UIManager.UILevRwdTip");
    c.ref(ui->UILevRwdText, "UIManager.UILevRwdText");
    c.ref(ui->UILevRwdRedTip, "UIManager.UILevRwdRedTip");
    c.ref(ui->UILevelRewardText, "UIManager.UILevelRewardText");
    c.ref(ui->UILevelRewardCount, "UIManager.UILevelRewardCount");
    c.ref(ui->UILevelRewardIcon, "UIManager.UILevelRewardIcon");
    // The icon needs both components, and the shared message does not say which is missing.
    if (ui->UILevRwdIcon &&
        (!ui->UILevRwdIcon->GetComponent<DelayHide>() || !ui->UILevRwdIcon->GetComponent<ShakFocus>()))
        c.fail("UIManager.UILevRwdIcon lacks its DelayHide or ShakFocus");
    if (ui->UILevRwdTip && !ui->UILevRwdTip->GetComponent<DelayHide>())
        c.fail("UIManager.UILevRwdTip has no DelayHide");
    // The count's text may be on a child, whereas the Image of the reward icon below must be on
    // the object itself.
    if (ui->UILevelRewardCount && !ui->UILevelRewardCount->GetComponentInChildren<engine::Text>(true))
        c.fail("UIManager.UILevelRewardCount carries no text");
    if (ui->UILevelRewardIcon && !ui->UILevelRewardIcon->GetComponent<engine::Image>())
        c.fail("UIManager.UILevelRewardIcon has no Image");
    // Only the length is tested: the entries themselves are not looked at, and longer lists pass.
    if (ui->UIRewardIcon.size() < 2) c.fail("UIManager.UIRewardIcon needs the revive-coin and coin sprites");
}

void checkCashScreen(Checker& c) {
    WithDrawDesposit* cash = c.component<WithDrawDesposit>("WithDrawDesposit");
    if (!cash) return;
    c.ref(cash->coinText, "WithDrawDesposit.coinText");
    c.ref(cash->tipText, "WithDrawDesposit.tipText");
    c.ref(cash->cashUI, "WithDrawDesposit.cashUI");
    c.ref(cash->completeTip, "WithDrawDesposit.completeTip");
    // The button list is matched against the number of entries in kTiers and must be exactly as
    // long. The word "four" in the message is fixed text and does not follow the constant.
    if (cash->conversionButtons.size() != WithDrawDesposit::kTiers.size())
        c.fail("WithDrawDesposit.conversionButtons does not hold the four tiers");
    // Runs over the buttons that are there, even after a wrong count. An unset button and one
    // without the child share a message that carries no index, so two bad buttons give two equal
    // lines.
    for (const engine::Ref<engine::Button>& button : cash->conversionButtons)
        if (!button || !button->transform()->Find("Image"))
            c.fail("a WithDrawDesposit tier button has no child \"Image\"");
}

// The sign-in panel: seven day cells under holders named 1 to 7, each with
// the parts it toggles, the loop badge, the table and the roll-over.
void checkSignIn(Checker& c) {
    // If the panel is missing, object() reports it and the day cells are skipped as a group, but
    // the table and roll-over checks below still run.
    if (engine::GameObject* panel = c.object("7day")) {
        engine::Transform* badge = panel->transform()->Find("C/button");
        if (!badge || !badge->gameObject()->GetComponent<engine::Image>())
            c.fail("\"7day\" has no image \"C/button\"");
        // Indexed by day number, so slots 1 to 7 are used and slot 0 stays idle.
        bool day[8] = {};
        for (Acitivity7DayInit* cell : panel->GetComponentsInChildren<Acitivity7DayInit>(true)) {
            const int d = cell->getDayNum();
            // Must come before day[d] is written, because a number outside 1 to 7 could fall
            // outside the array. The cell is reported and its parts are not examined.
            if (d < 1 || d > 7) {
                c.fail("a sign-in cell's holder is not named by a day");
                continue;
            }
            // Marks the day as covered even if parts are missing below. Several cells for one day
            // set the same flag, and each of them has its parts checked.
            day[d] = true;
            for (const char* part :
                 {"count", "Text_has_get", "HasNotGet/Text_has_not_get", "mengban", "picHasGot", "nice"})
                if (!cell->transform()->Find(part))
                    c.fail("sign-in day " + std::to_string(d) + " lacks \"" + part + "\"");
        }
        // Reports the days no cell claimed. With cells for days 1 to 6, the one message is about
        // day 7.
        for (int d = 1; d <= 7; ++d)
            if (!day[d]) c.fail("\"7day\" has no cell for day " + std::to_string(d));
    }
    if (auto* config = c.component<Activity7dayConfig>("Activity7dayConfig")) {
        // Looks at the state in the hierarchy, so an object that is switched on under a hidden
        // parent fails too.
        if (!config->gameObject()->activeInHierarchy()) c.fail("Activity7dayConfig is hidden at load");
        if (config->text.empty()) c.fail("Activity7dayConfig.text is empty");
    }
    if (auto* check = c.component<M_7dayShowCheck>("M_7dayShowCheck");
        check && !check->gameObject()->activeInHierarchy())
        c.fail("M_7dayShowCheck is hidden at load");
}

}  // namespace

// Works on the description alone and touches no World, so it can be called without a loaded scene.
// Returns the violations, or an empty list when the three rules hold.
std::vector<std::string> CheckOrders(const engine::SceneDesc& desc) {
    std::vector<std::string> problems;
    auto wake = [&](std::type_index t) { return rankOf(desc.wakeOrder, t); };
    auto start = [&](std::type_index t) { return rankOf(desc.startOrder, t); };
    // Turned into type_index once, because the order lists use that type as their key and it
    // compares by value.
    const std::type_index level(typeid(LevelManager)), ui(typeid(UIManager)), tower(typeid(BaseManager)),
        colors(typeid(colorManager));
    // Needs a strictly lower rank. Equal ranks fail, including the case where neither type is
    // listed and both are 0. With LevelManager and UIManager at -5 and BaseManager unlisted, -5 <
    // 0 holds for both; the two managers have no rule between themselves.
    if (!(wake(level) < wake(tower))) problems.push_back("LevelManager does not wake before BaseManager");
    if (!(wake(ui) < wake(tower))) problems.push_back("UIManager does not wake before BaseManager");
    // Uses the start list, which is ranked apart from the wake list. An entry in wakeOrder has no
    // effect on this test.
    if (!(start(colors) < start(tower))) problems.push_back("colorManager does not start before BaseManager");
    return problems;
}

// Runs the area checks on one collector. checkBall and checkScreens have to stay in the series,
// because other checks skip a missing LevelManager or UIManager quietly and count on these two to
// report it.
std::vector<std::string> CheckGameScene() {
    Checker c;
    checkTower(c);
    checkBall(c);
    checkSkins(c);
    checkSchemes(c);
    checkScreens(c);
    checkGiftShop(c);
    checkObjects(c);
    checkAdvertOffers(c);
    checkCashScreen(c);
    checkSkinOffers(c);
    checkSkinDrawPage(c);
    checkHellStages(c);
    checkSignIn(c);
    checkRewardPopups(c);
    // The order messages are added after the scene messages. The loop variable is a non-const
    // reference, so each string can be moved out of the temporary list, which lives until the loop
    // ends.
    for (std::string& p : CheckOrders(GameSceneDesc())) c.fail(std::move(p));
    // The list is moved out of the collector, which must not be used for further checks after this
    // point.
    std::vector<std::string> problems = std::move(c.problems);
    // Logged as errors one by one, while the caller receives the same texts without the
    // "[SceneCheck] " prefix.
    for (const std::string& p : problems) Debug::LogError("[SceneCheck] " + p);
    return problems;
}

}  // namespace scene
