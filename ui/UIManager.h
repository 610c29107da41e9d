#pragma once
// The screen controller on the interface canvas: it holds the scene's
// references to the panels, labels and buttons that other parts toggle, and
// refreshes the currency labels.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/SingletonManager.h"
#include "ui/UI_Callback.h"

class LevelManager;
class ShopShowControll;
class addGiftItem;

class UIManager : public SingletonManager<UIManager> {
public:
    // Screens and HUD panels.
    engine::Ref<engine::GameObject> gameScence;
    engine::Ref<engine::GameObject> InfoBox;
    engine::Ref<engine::GameObject> HelInfoBox;
    engine::Ref<engine::GameObject> progressBox;
    engine::Ref<engine::GameObject> depthBox;
    // The HUD's stage title (an object with a text).
    engine::Ref<engine::GameObject> stageText;
    // The title's text, on the object or one of its children; null without one.
    engine::Text* stageTitle() const;

    // Currency.
    engine::Ref<engine::GameObject> UICoin;
    engine::Ref<engine::Text> UICoinCount;
    engine::Ref<engine::GameObject> ReviveCount;
    engine::Ref<engine::GameObject> skinTag2Coin;
    engine::Ref<engine::Text> hellTickets;
    // The overlay that fades in before the next stage.
    engine::Ref<engine::Image> TipsBG;

    // Read and toggled by the ball: hell-stage counters, the panels hidden
    // when play begins, the skin-material tip.
    engine::Ref<engine::Text> HELLCURRENTTEXT;
    engine::Ref<engine::Text> HELLREMAINTEXT;
    engine::Ref<engine::GameObject> UIButton;
    engine::Ref<engine::GameObject> UIFreeSkin;
    engine::Ref<engine::GameObject> UIFreeSkinTip;
    // Hides the free-skin panel and shows its tip exactly while the offer
    // stands (the ball and the tower input call it when play begins).
    void closeFreeSkin();
    // Skin ids whose unlock level is reached: the free-skin candidates.
    std::vector<int> LevSkinList;

    // ---- skin screen and its condition page (UIManager_skins.cpp) --------
    // The condition page (carries SkinSetting) and the skin screen in the
    // secondary container (carries a DelayShow).
    engine::Ref<engine::GameObject> skinBox;
    engine::Ref<engine::GameObject> skinUI;
    // Badges announcing that a skin can be claimed.
    engine::Ref<engine::GameObject> UISkinTip;
    engine::Ref<engine::GameObject> UISkinTipBIG;
    // The skin screen's tab bar (carries SkinTagHandle).
    engine::Ref<engine::GameObject> skinTag;
    // Rebuilds the condition page when the scene has one.
    void SKCellsUpdate(bool notice, int type);
    void OpenSkinBox();
    void CloseSkinBox();
    void UpdateSkinBox();

    // ---- skin boxes and the free-skin offer (UIManager_skinshow.cpp,
    // UIManager_freeskin.cpp) ---------------------------------------------
    engine::Ref<engine::GameObject> skinChanceBox;
    engine::Ref<engine::GameObject> skillInfoBox;
    // Shown / hidden while the single-skin preview is open.
    std::vector<engine::Ref<engine::GameObject>> SKINSHOWLIST;
    std::vector<engine::Ref<engine::GameObject>> SKINHIDELIST;
    // The preview's models, indexed by skin id.
    std::vector<engine::Ref<engine::GameObject>> SKINSLIST;
    // Set by the grid rebuild when a skin unlocks exactly at the current level.
    bool showFSkin = false;
    // The offer stands: panel closed, a candidate, a skin chosen, a video ready.
    bool freeSkinOffered();
    void closeSkinShow();
    void showSkinChance();
    void closeSkinChance();
    void showSkillInfoBox();
    void closeSkillInfoBox();
    void showFreeSkin();
    // The panel's take button: a rewarded video that grants unlockSkin.
    void UnlockSkin();
    void showSkinGot();
    // Fills the single-skin preview and opens it.
    void showSkin(int skinid, int type, int now, int need, const std::string& text);
    // Shakes gameobj for a while through a ShakObject on this object.
    void ShakIt(engine::GameObject* gameobj, float time, float level, int count);
    engine::Ref<engine::GameObject> skinText;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::GameObject> skinTip;
    // How long the material tip stands.
    float skinTipTime = 2.6f;
    // Sprite 0 is the locked skin's picture; the tip shows skins 6 and 7 as 7 and 8.
    std::vector<std::shared_ptr<engine::Sprite>> icons;

    // Never set: the coin label always refreshes.
    bool inCount = false;

    void updateDataCoin(bool count);
    void updateRivive();
    void updateDataCurrency();

    // Counts the label from one number to the other over CountTime seconds
    // with a bounce ease; the label shows bare numbers (formatText and audio
    // are not used).
    void CountUINumber(engine::Text* text, int fromNumber, int toNumber, float CountTime,
                       const std::string& formatText, engine::AudioSource* audio);

    // ---- reward dispatcher (UIManager_rewards.cpp) ------------------------
    // The code being dispatched, 0 at rest.
    int ADRESULT = 0;
    int ADTYPE = 0;
    bool _showAds = false;
    bool ADREWARDED = false;
    // The advert waiting box and its loading label.
    engine::Ref<engine::GameObject> ADBox;
    engine::Ref<engine::Text> _textLoadingAds;
    // The finish screen's x5 button; the level-milestone pop-up.
    engine::Ref<engine::GameObject> coinx5btn;
    engine::Ref<engine::GameObject> UILevelReward;
    // The skin that the free-skin advert (code 12) grants, -1 for none.
    int unlockSkin = -1;
    // Grants what a rewarded advert earned (code 0: only the bookkeeping).
    void CloseNOADBox(int adresult);
    void x5Coin();
    void Add200Coin();
    void forced2018_11_30_closeAdsUI();

    // ---- advert offers (progression/Coin_Boost.cpp) ------------------------
    // The offline coin boost panel, closed by its payout button.
    engine::Ref<engine::GameObject> UICoinBoost;

    // ---- revive dialog (UIManager_revive.cpp) -----------------------------
    // The last price shown; Revive works its own price out.
    int _reviveMoneyCount = 0;
    engine::Ref<engine::GameObject> reviveCountText;
    engine::Ref<LevelManager> _mc;
    // Played by most handlers.
    engine::Ref<engine::AudioSource> click;
    void ShowRevive(float fPerCompelete);
    void ShowReviveGuild(float fPerCompelete);
    // instance true: a free (advert) revive. Only a dead player revives.
    void Revive(bool instance);
    // "yyyy-MM-dd   HH:mm:ss".
    static std::string toString(const engine::DateTime& time);

    // ---- floating tips (UIManager_tips.cpp) -------------------------------
    // The prefab of one tip: a text label with a CenterTip.
    std::string TipTemplate;
    // A zero start or target stands for the usual (0, -666, 0) and (0, 163, 0).
    void ShowTip(const std::string& text, const engine::Color& color, int size, float standTime, float speed,
                 const engine::Vector3& startPos, bool bg, const engine::Vector3& targetPos, float scaler);
    // The game's two tip looks, on the screen controller if there is one:
    // yellow for what the player gets (big for the grant that closes a
    // screen), small and red for a refusal.
    enum class TipSize { Small, Big };
    static void ShowRewardTip(const std::string& text, TipSize size = TipSize::Big);
    static void ShowRefusalTip(const std::string& text);

    // ---- message boxes (UIManager_messagebox.cpp) -------------------------
    engine::Ref<engine::GameObject> messagebox;
    engine::Ref<engine::GameObject> messageText;
    engine::Ref<engine::GameObject> messageTitle;
    engine::Ref<engine::GameObject> messageYes;
    engine::Ref<engine::GameObject> messageNo;
    engine::Ref<engine::GameObject> messageClose;
    engine::Ref<engine::GameObject> messageBG;
    engine::Ref<engine::GameObject> messageICON;
    // The icon's sprites are `icons` above.
    // 0 an OK box, 1 a Yes/No box.
    int messageboxType = 0;
    // The OK box's close callback, run once.
    UI_Callback::Click _callback;
    // One box at a time: a request while one is open is dropped.
    void MessageBox(const std::string& text, const std::string& title, UI_Callback::Click callback);
    void MessageBoxYes_No(const std::string& text, const std::string& title, UI_Callback::Click yesCallback,
                          UI_Callback::Click noCallback, int iconid);
    // ctype 1 is a dismissal that a Yes/No box ignores.
    void CloseMessageBox(int ctype);

    // ---- game start from the menu (UIManager_gamestart.cpp) ----------------
    engine::Ref<engine::GameObject> mainScence;
    engine::Ref<engine::GameObject> hellModeBox;
    // Keeps the tower from reading drags while shown.
    engine::Ref<engine::GameObject> ShopBox;
    // Starts GamePlaying (a next-level load skips the menu this way).
    void GamePlay();
    // Hides the menu and starts the run at once, then ends a frame later.
    engine::Routine GamePlaying();
    void showMainMenu();

    // ---- screens, settings and notices (UIManager_screens.cpp) ------------
    // The container whose children are the secondary panels.
    engine::Ref<engine::GameObject> secondFuncBox;
    engine::Ref<engine::GameObject> CoinBox;
    engine::Ref<engine::GameObject> UITopBanner;
    engine::Ref<engine::GameObject> settingBox;
    engine::Ref<engine::GameObject> soundoff;
    engine::Ref<engine::GameObject> vibrateoff;
    engine::Ref<engine::GameObject> soundButton;
    engine::Ref<engine::GameObject> shopButton;
    engine::Ref<engine::GameObject> storeButton;
    engine::Ref<engine::GameObject> skinTag2;
    engine::Ref<engine::GameObject> UISKINSHOW;
    // The revive-coin display takes the spirit display's place on the HUD.
    engine::Ref<engine::GameObject> UISpirit;
    engine::Ref<engine::GameObject> UIRevive;
    engine::Ref<engine::GameObject> ADSTIP;
    engine::Ref<engine::GameObject> IADSTIP;
    engine::Ref<engine::Text> ADSTIPTXT1;
    engine::Ref<engine::Text> ADSTIPTXT2;
    engine::Ref<engine::Text> IADSTIPTXT1;
    engine::Ref<engine::Text> IADSTIPTXT2;
    engine::Ref<engine::Animator> skinsComingSoon;
    engine::Ref<engine::Text> UITap2Start;
    std::shared_ptr<engine::Font> cnFont;
    engine::Ref<engine::GameObject> UIReward;
    // The store SDK's template, made when no SDK object exists yet.
    std::string sdkTemplate;

    void Awake() override;
    void Start() override;

    void OpenSecondBox();
    void CloseSecondBoxChild();
    // Back to the main screen only while no run is on.
    void CloseSecondBox();
    void OpenGiftBox(int type);
    void CloseGiftBox(int type);
    void closeHellModeBox();
    // Open from level 20; below it the "HELLSTAGELIMIT" box.
    void showHellModeBox();
    void OpenNewSettingBox();
    void CloseNewSettingBox();
    void SoundsClicked();
    void VibrateClicked();
    void SettingsClicked();
    void ShowGC();
    // The ball dropped below a layer; and the skins' coming-soon notice
    // (both UIManager_hud.cpp).
    void Play();
    void ShopClicked();
    void showADSTIPUI();
    void hideADSTIPUI();
    void showINTERADSUI();
    void hideINTERADSUI();
    void updateDataSpirit() {}
    void updateDataCrown() {}
    void updateDataVip() {}
    void OpenADBox() {}
    void seeADGetTickets() {}
    void doubleCoin() {}
    void CloseADBox();
    void ChangeFont2CN();

    // ---- gift shop (progression/ShopShowControll, addGiftItem) ------------
    // The shop panel's opener and its list.
    engine::Ref<ShopShowControll> shopShowControll;
    engine::Ref<addGiftItem> _giftShop;
    // Shop cell backgrounds by the gift table's "img" (0 is the plain one).
    std::vector<std::shared_ptr<engine::Sprite>> UIIMGS;
    // The shop on the list of a resource type, and back.
    void OpenResourceBox(int type);
    void CloseRsourceBox();
    // The no-spirit notice; closing it opens the shop's spirit list.
    engine::Ref<engine::GameObject> UINoSpirit;
    engine::Ref<engine::Text> UINoSpiritTip;
    void showNoSpiritUI();
    void hideNoSpiritUI();

    // ---- level rewards and reward pop-ups (UIManager_level_reward.cpp) ----
    // The menu's level-reward icon (with a DelayHide and a ShakFocus), its
    // levels-left tip (with a DelayHide) and text, and the red mark of a
    // claimable reward.
    engine::Ref<engine::GameObject> UILevRwdIcon;
    engine::Ref<engine::GameObject> UILevRwdTip;
    engine::Ref<engine::Text> UILevRwdText;
    engine::Ref<engine::GameObject> UILevRwdRedTip;
    // The dialog's line, count and icon of what the claimable row gives.
    engine::Ref<engine::Text> UILevelRewardText;
    engine::Ref<engine::GameObject> UILevelRewardCount;
    engine::Ref<engine::GameObject> UILevelRewardIcon;
    // Reward kinds: 0 revive coins, 1 coins.
    std::vector<std::shared_ptr<engine::Sprite>> UIRewardIcon;
    // With no claimable row only the hint comes up.
    void ShowLevelReward();
    // Claims the row at once, without the pop-up's animation.
    void GetLevelReward();
    void HideLevelReward();
    void ShowLevelRewad();
    // The coin pop-up with the given value.
    void ShowRewad(int rewardValue);

private:
    // The notch layout by device model, only with a top banner
    // (UIManager_screens.cpp).
    void layoutForDevice(const std::string& deviceModel);
};
