// The screen controller's set-up on every scene load, the switching between
// the main screen and the secondary panels, the settings panel, the hell-stage
// box and the advert notices.
#include <locale>

#include "data/LanguageManager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/saturating.h"
#include "engine/platform/haptics.h"
#include "engine/platform/plexora.h"
#include "engine/platform/social.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/qzutil/SingletonManager.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/addGiftItem.h"
#include "services/ApplicationManager.h"
#include "services/UIInfoData.h"
#include "ui/DelayHide.h"
#include "ui/TiliUpdate.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::PlayerPrefs;
using uihelpers::localized;
using uihelpers::setActive;
using uihelpers::textOf;

namespace {

// Sets the screen up from saved preferences and the device model, then moves between panels by
// switching objects on and off. Awake fits the canvas before Start applies sound, vibration and
// layout and handles a pending crazyStat. OpenSecondBox hides mainScence, and CloseSecondBox
// brings it back only while the state is WAITTING. The sound and vibration switches live in
// PlayerPrefs as 1 or 0, which Start, the settings panel and the click handlers all read.
void playClick(UIManager& ui) {
    if (ui.click) ui.click->Play();
}

// A missing key counts as on; a stored value only when it is 1.
bool switchOn(const char* key) {
    return !PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) == 1;
}

bool chineseShown() {
    return LanguageManager::CurrentLanguageIndex() == LanguageManager::kSimplifiedChinese;
}

// Looks on the first child and below it, inactive objects included, so labels in a box that is
// still hidden are found too.
engine::Text* firstChildText(engine::GameObject* go) {
    if (!go || go->transform()->childCount() == 0) return nullptr;
    return go->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// Both advert notices share these two lines, one for each of their labels.
constexpr const char* kNoticeLine1 = "游戏中有赞助商广告支撑我们后续开发";
constexpr const char* kNoticeLine2 = "感谢您的理解与支持";

}  // namespace

void UIManager::Awake() {
    qzutil::SingletonManager<ApplicationManager>::SingletonAndCreate(false, true);

    // If the path is not found, _textLoadingAds is not assigned, so its users must test it first.
    if (ADBox)
        if (engine::Transform* t = ADBox->transform()->Find("revive2/ADLOAD"))
            _textLoadingAds = t->gameObject()->GetComponent<engine::Text>();

    // Keep the whole reference frame on screen: match the tighter side.
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
        const engine::Vector2 ref = scaler->referenceResolution();
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        // For a 1080x1920 reference, a 1125x2436 screen has ratios of about 1.04 and 1.27 and
        // matches width (0). A 1536x2048 screen has about 1.42 and 1.07 and matches height (1).
        // The check on ref keeps a zero size out of the division.
        if (ref.x > 0 && ref.y > 0) scaler->setMatchWidthOrHeight(w / ref.x > h / ref.y ? 1.f : 0.f);
    }

    setActive(skinTag2.get(), false);
}

void UIManager::Start() {
    if (engine::Plexora* sdk = engine::Plexora::Instance()) {
        // Adverts bought away stay away: no banner is even preloaded.
        if (!BaseManager::isNoAds) sdk->preloadBannerAd(ApplicationManager::BANNER_UNIT_ID());
        // These two load even when isNoAds is set; only the banner depends on it.
        sdk->loadInterstitialAd(ApplicationManager::initUnitId);
        sdk->loadRewardedAd(ApplicationManager::rewardedUnitId);
    }

    // The listener's volume covers all game audio, so one value mutes everything without touching
    // single sources.
    engine::AudioListener::setVolume(switchOn("soundsOn") ? 1.f : 0.f);
    BaseManager::vibrateOn = switchOn("vibrateOn") ? 1 : 0;

    // UIRevive moves into the place of UISpirit, which is then switched off. If either is missing,
    // both stay as the scene has them.
    if (UISpirit && UIRevive) {
        UIRevive->transform()->setLocalPosition(UISpirit->transform()->localPosition());
        if (auto* feed = UISpirit->GetComponent<TiliUpdate>()) feed->setEnabled(false);
        UISpirit->SetActive(false);
    }

    // With the classic locale, later C++ streams write a decimal point and no digit grouping,
    // whatever region the device is set to.
    std::locale::global(std::locale::classic());

    BaseManager::crazyStat = PlayerPrefs::GetInt("crazyStat", 0);
    if (BaseManager::crazyStat > 0) {
        showHellModeBox();
        // crazyStat is a one-time request. Both the static and the stored copy are cleared, or the
        // next scene load would open the box again.
        BaseManager::crazyStat = 0;
        PlayerPrefs::SetInt("crazyStat", 0);
    }

    if (engine::Transform* waiting = transform()->Find("WAITTING")) waiting->gameObject()->SetActive(false);

    // layoutForDevice uses UITopBanner without a test of its own, so this check is its
    // precondition.
    if (UITopBanner) layoutForDevice(engine::SystemInfo::deviceModel());
    ChangeFont2CN();
}

// Models are compared by exact text, so one that is not listed gets the plain layout. The listed
// ones have the banner 60 units lower and the two info boxes 50 units lower.
void UIManager::layoutForDevice(const std::string& deviceModel) {
    static const char* const kNotched[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,6",
                                           "iPhone11,8"};
    // This model keeps the positions set in the scene.
    if (deviceModel == "Nokia X5") return;
    bool notched = false;
    for (const char* model : kNotched) notched = notched || deviceModel == model;
    const float banner = notched ? -1080.f : -1020.f;
    const float info = notched ? -400.f : -350.f;
    const float hellInfo = notched ? -460.f : -410.f;

    if (auto* rt = engine::RectTransform::Of(UITopBanner->transform()))
        rt->setOffsetMax({rt->offsetMax().x, banner});
    // Only y is replaced and x stays. On an unlisted model InfoBox goes to -350 and HelInfoBox to
    // -410; either may be missing.
    for (auto [box, y] : {std::pair{InfoBox.get(), info}, std::pair{HelInfoBox.get(), hellInfo}})
        if (box)
            if (auto* rt = engine::RectTransform::Of(box->transform()))
                rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

// Does nothing unless Simplified Chinese is the current language. cnFont is handed over before the
// loop, so it is registered by the time the labels are switched.
void UIManager::ChangeFont2CN() {
    if (!chineseShown()) return;
    if (cnFont) LanguageManager::setChineseFont(cnFont);
    LevelManager* mc = LevelManager::Instance();
    // Null entries are expected here, since the LevelManager and single labels may be absent; the
    // loop skips them.
    engine::Text* labels[] = {
        UITap2Start.get(),
        textOf(messageText.get()),
        firstChildText(messageYes.get()),
        firstChildText(messageNo.get()),
        stageTitle(),
        textOf(depthBox.get()),
        UINoSpiritTip.get(),
        mc ? mc->best.get() : nullptr,
        mc ? mc->newRecord.get() : nullptr,
        mc ? mc->progressUI.get() : nullptr,
        mc ? mc->finishMoreCoins.get() : nullptr,
        mc ? textOf(mc->finishLevelText.get()) : nullptr,
        mc ? textOf(mc->finishTimeText.get()) : nullptr,
        mc ? textOf(mc->finishSkinText.get()) : nullptr,
        textOf(skinText.get()),
    };
    for (engine::Text* label : labels)
        if (label) LanguageManager::change2FontCN(label);
}

// ---- main screen and secondary panels -------------------------------------

void UIManager::OpenSecondBox() {
    setActive(mainScence.get(), false);
    closeFreeSkin();
    // Closing every child first means a caller that opens one panel afterwards does not get it on
    // top of an earlier one.
    CloseSecondBoxChild();
    playClick(*this);
}

// Only the children are switched off; secondFuncBox itself keeps its state.
void UIManager::CloseSecondBoxChild() {
    if (!secondFuncBox) return;
    for (engine::Transform* child : secondFuncBox->transform()->children())
        child->gameObject()->SetActive(false);
}

void UIManager::CloseSecondBox() {
    CloseSecondBoxChild();
    // GamePlaying calls this and hides mainScence right afterwards. That order matters, because
    // while the state is WAITTING this line shows the menu again.
    if (LevelManager::stat == userstat::WAITTING) setActive(mainScence.get(), true);
}

void UIManager::OpenGiftBox(int /*type*/) {
    OpenSecondBox();
    playClick(*this);
}

// CloseNOADBox also calls this just before a revive. The state is DEAD then, so the panels and the
// gift shop close without the main screen coming up.
void UIManager::CloseGiftBox(int /*type*/) {
    if (LevelManager::stat == userstat::WAITTING) setActive(mainScence.get(), true);
    CloseSecondBox();
    if (_giftShop) _giftShop->Close();
    playClick(*this);
}

// ---- hell-stage box -------------------------------------------------------

void UIManager::closeHellModeBox() {
    setActive(hellModeBox.get(), false);
}

void UIManager::showHellModeBox() {
    // A currentLevel of 18 gives 19 and only the limit message, while 19 gives 20 and opens the
    // box. SatAdd keeps the largest int from wrapping to a negative level.
    if (engine::SatAdd(BaseManager::currentLevel, 1) > 19) {
        // Read again on each opening; a player with no stored value gets 3 tickets.
        BaseManager::currentTickets = PlayerPrefs::GetInt("currentTickets", 3);
        if (hellTickets) hellTickets->setText("x" + std::to_string(BaseManager::currentTickets));
        setActive(hellModeBox.get(), true);
        return;
    }
    MessageBox(localized("HELLSTAGELIMIT"), "", nullptr);
}

// ---- settings -------------------------------------------------------------

void UIManager::OpenNewSettingBox() {
    // Missing keys are stored as 1, in line with switchOn, so the reads below find a value.
    if (!PlayerPrefs::HasKey("vibrateOn")) PlayerPrefs::SetInt("vibrateOn", 1);
    if (!PlayerPrefs::HasKey("soundsOn")) PlayerPrefs::SetInt("soundsOn", 1);

    const bool sound = PlayerPrefs::GetInt("soundsOn") == 1;
    setActive(soundoff.get(), !sound);
    // Any stored value other than 1 counts as off and is written back as 0.
    PlayerPrefs::SetInt("soundsOn", sound ? 1 : 0);
    engine::AudioListener::setVolume(sound ? 1.f : 0.f);

    const bool vibrate = PlayerPrefs::GetInt("vibrateOn") == 1;
    setActive(vibrateoff.get(), !vibrate);
    PlayerPrefs::SetInt("vibrateOn", vibrate ? 1 : 0);

    setActive(settingBox.get(), true);
    playClick(*this);
    if (UIInfoData* stats = UIInfoData::Instance()) stats->GetUIInfoData("UI_btnSetting");
}

void UIManager::CloseNewSettingBox() {
    setActive(settingBox.get(), false);
    playClick(*this);
}

// was is the state before the tap, so each value set here is its opposite. The soundoff mark takes
// was itself, because it shows exactly when sound has just been turned off.
void UIManager::SoundsClicked() {
    const bool was = switchOn("soundsOn");
    PlayerPrefs::SetInt("soundsOn", was ? 0 : 1);
    engine::AudioListener::setVolume(was ? 0.f : 1.f);
    setActive(soundoff.get(), was);
    // After switching off, the volume is already 0, so a click would not be heard.
    if (!was) playClick(*this);
}

void UIManager::VibrateClicked() {
    const bool was = switchOn("vibrateOn");
    // The static flag and the stored value change together; Start reloads the flag from the stored
    // one.
    BaseManager::vibrateOn = was ? 0 : 1;
    PlayerPrefs::SetInt("vibrateOn", BaseManager::vibrateOn);
    playClick(*this);
    setActive(vibrateoff.get(), was);
    // A short tap lets the player feel that vibration is on again.
    if (!was) engine::Haptics::LightImpact();
}

// The visibility of soundButton is the only record of which set is shown: it takes turns with
// shopButton and storeButton. A missing soundButton, or one under a hidden parent, counts as
// hidden.
void UIManager::SettingsClicked() {
    const bool soundShown = soundButton && soundButton->activeInHierarchy();
    setActive(soundButton.get(), !soundShown);
    setActive(shopButton.get(), soundShown);
    setActive(storeButton.get(), soundShown);
    playClick(*this);
}

void UIManager::ShowGC() {
    engine::Social::ShowLeaderboardUI();
    playClick(*this);
}

// ---- advert notices -------------------------------------------------------

void UIManager::showADSTIPUI() {
    // In other languages the labels keep the text they already have.
    if (chineseShown()) {
        if (ADSTIPTXT1) ADSTIPTXT1->setText(kNoticeLine1);
        if (ADSTIPTXT2) ADSTIPTXT2->setText(kNoticeLine2);
    }
    setActive(ADSTIP.get(), true);
}

void UIManager::hideADSTIPUI() {
    setActive(ADSTIP.get(), false);
}

void UIManager::showINTERADSUI() {
    if (chineseShown()) {
        if (IADSTIPTXT1) IADSTIPTXT1->setText(kNoticeLine1);
        if (IADSTIPTXT2) IADSTIPTXT2->setText(kNoticeLine2);
    }
    if (!IADSTIP) return;
    IADSTIP->SetActive(true);
    // This notice can time out through its DelayHide, which showADSTIPUI does not enable for the
    // other one.
    if (auto* countdown = IADSTIP->GetComponent<DelayHide>()) countdown->setEnabled(true);
}

// Besides hiding the notice, this loads the active scene again, so Awake and Start run afresh.
// State held only in scene objects is lost, while statics and PlayerPrefs carry over.
void UIManager::hideINTERADSUI() {
    setActive(IADSTIP.get(), false);
    engine::World& world = engine::World::Get();
    world.LoadScene(world.activeSceneName());
}

void UIManager::CloseADBox() {
    setActive(ADBox.get(), false);
}
