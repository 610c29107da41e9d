/*
 * Draws one day cell and pays its reward. The sign-in day in BaseManager::rewardsTimes and two
 * stored values, the claimed day and the date of the last loop claim, decide what a cell shows and
 * whether a tap pays. A claim writes its stored value first, then grants the bundle, then redraws
 * the panel, so the redraw already sees the claim.
 */
#include "progression/Acitivity7DayInit.h"

#include <charconv>
#include <string>

#include "data/LanguageManager.h"
#include "engine/core/launch_state.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "progression/Activity7dayConfig.h"
#include "progression/initGiftItem1.h"
#include "ui/ui_helpers.h"

using uihelpers::child;
using uihelpers::localized;
using uihelpers::setActive;
using uihelpers::textOf;

// Raised by the day 7 cell while it draws a ready loop reward, and lowered by claimLoop.
bool Acitivity7DayInit::loopGet = false;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept = engine::launch::Keep(Acitivity7DayInit::loopGet);

namespace {

constexpr int kDays = 7;
// The loop reward's entry in the table, after the seven days.
constexpr size_t kLoopEntry = 7;

// Whether the loop reward was last taken before today; a date that cannot be
// read keeps the reward closed.
bool loopReady() {
    const std::string last = engine::PlayerPrefs::GetString("SignLoopDate", "");
    // No stored date means the loop reward was never taken, so it is open.
    if (last.empty()) return true;
    const auto date = engine::DateTime::Parse(last);
    if (!date) {
        Debug::LogWarning("[Acitivity7DayInit] \"SignLoopDate\" holds no date: \"" + last + "\"");
        return false;
    }
    // Calendar days count, not 24 hours: a claim late in the evening opens again after midnight. A
    // stored date in the future keeps the reward closed until that day has passed.
    return *date < engine::DateTime::Today();
}

// Stores a day number instead of a flag, so a claim lapses by itself: 3 stored on day 3 means
// claimed, and on day 4 it no longer matches.
bool dayClaimed() {
    return engine::PlayerPrefs::GetInt(Acitivity7DayInit::kDayClaimedKey, 0) == BaseManager::rewardsTimes;
}

// Hands out a bundle of the table, as the gift shop hands out its items.
void grant(size_t entry) {
    // The entry counts from 0 while the warning counts from 1, so the loop reward is reported as
    // bundle 8.
    Activity7dayConfig* config = Activity7dayConfig::instance();
    if (!config || entry >= config->_7dayConfig.size()) {
        Debug::LogWarning("[Acitivity7DayInit] no sign-in bundle " + std::to_string(entry + 1) + " to grant");
        return;
    }
    const GiftItem bundle = config->_7dayConfig[entry];
    initGiftItem1::getItems(bundle, false);
}

// Every cell of the panel shows the claim.
void refreshPanel() {
    if (engine::GameObject* panel = engine::GameObject::Find("7day"))
        for (Acitivity7DayInit* cell : panel->GetComponentsInChildren<Acitivity7DayInit>(true)) cell->init();
}

}  // namespace

void Acitivity7DayInit::Start() {
    init();
}

void Acitivity7DayInit::refreshUI() {
    init();
}

int Acitivity7DayInit::getDayNum() const {
    engine::Transform* parent = transform()->parent();
    if (!parent) return 0;
    const std::string& name = parent->gameObject()->name();
    int day = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), day);
    // from_chars stops at the first character that is no digit, so "7 (1)" would pass as 7 without
    // the test on end. A name like "-1" does parse; the callers' range checks turn it away.
    if (ec != std::errc() || end != name.data() + name.size()) {
        Debug::LogWarning("[Acitivity7DayInit] the cell's parent \"" + name + "\" is not a day number");
        return 0;
    }
    return day;
}

void Acitivity7DayInit::init() {
    const int day = getDayNum();
    if (day < 1 || day > kDays) return;
    engine::Transform* t = transform();

    // Stays 0 when the table has no entry for the day, and the cell then shows "x0".
    int revive = 0;
    Activity7dayConfig* config = Activity7dayConfig::instance();
    if (config && day - 1 < static_cast<int>(config->_7dayConfig.size()))
        revive = config->_7dayConfig[static_cast<size_t>(day - 1)].Count(GiftItemType::Revive);
    else
        Debug::LogWarning("[Acitivity7DayInit] no sign-in bundle for day " + std::to_string(day));
    if (engine::Text* count = textOf(child(t, "count"))) count->setText("x" + std::to_string(revive));

    const std::string title = localized(day == kDays ? "7_DAY" : "X_DAY", day);
    for (const char* path : {"Text_has_get", "HasNotGet/Text_has_not_get"})
        if (engine::Text* label = textOf(child(t, path))) {
            label->setText(title);
            LanguageManager::change2FontCN(label);
        }

    // All three marks are cleared first, because init runs again on cells that still show an
    // earlier state.
    setActive(child(t, "mengban"), false);
    setActive(child(t, "picHasGot"), false);
    setActive(child(t, "nice"), false);
    const int signedDays = BaseManager::rewardsTimes;
    // With sign-in day 3, cell 2 is covered and ticked, cell 3 shows "nice" until it is claimed,
    // and cell 4 is only covered.
    if (day < signedDays) {
        setActive(child(t, "mengban"), true);
        setActive(child(t, "picHasGot"), true);
    } else if (day == signedDays) {
        const bool got = dayClaimed();
        setActive(child(t, "mengban"), got);
        setActive(child(t, "picHasGot"), got);
        setActive(child(t, "nice"), !got);
    } else {
        setActive(child(t, "mengban"), true);
    }

    // From day 8 on the branch above has drawn day 7 as got; the rest replaces that look when the
    // loop reward is ready.
    if (day != kDays || signedDays < 8) return;
    engine::Image* button = nullptr;
    if (engine::GameObject* panel = engine::GameObject::Find("7day"))
        if (engine::Transform* b = panel->transform()->Find("C/button"))
            button = b->gameObject()->GetComponent<engine::Image>();
    if (button) button->setColor({1, 1, 1, 1});
    if (loopReady()) {
        setActive(child(t, "nice"), true);
        setActive(child(t, "mengban"), false);
        setActive(child(t, "picHasGot"), false);
        loopGet = true;
    } else if (button) {
        // Greys the button once today's loop reward is taken; the white set above undoes this on a
        // later redraw.
        button->setColor({137.f / 255, 137.f / 255, 137.f / 255, 1});
    }
}

void Acitivity7DayInit::claimDay() {
    const int day = getDayNum();
    // This must come before the day check, which would reject cell 7 as soon as the sign-in day is
    // past 7.
    if (day == kDays && BaseManager::rewardsTimes > kDays) {
        claimLoop();
        return;
    }
    if (day < 1 || day != BaseManager::rewardsTimes || dayClaimed()) return;
    // Marked first: a claim is never paid twice, whatever happens after.
    engine::PlayerPrefs::SetInt(kDayClaimedKey, BaseManager::rewardsTimes);
    grant(static_cast<size_t>(day - 1));
    refreshPanel();
}

void Acitivity7DayInit::claimLoop() {
    if (BaseManager::rewardsTimes <= kDays || !loopReady()) return;
    // loopReady must be able to parse this text again, otherwise the reward stays closed.
    engine::PlayerPrefs::SetString("SignLoopDate", engine::DateTime::Now().ToString());
    loopGet = false;
    grant(kLoopEntry);
    refreshPanel();
}
