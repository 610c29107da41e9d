// Pumpkin boxes: each opened box draws one outcome by weight from "pumpin.csv".
#include <algorithm>
#include <string>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/DelayHide.h"
#include "ui/NewAddNanGuaReward.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localizedTagged;

namespace {

// Materials a skin needs, and its sprite in the screen controller's icons.
struct MaterialSkin {
    // Index into BaseManager::skinMaterial, and the id that hasGotSkin is asked about.
    int skin;
    int total;
    size_t icon;
    const char* feedIcon;
};
constexpr MaterialSkin kFrank{6, 9, 7, "frank"};
// One total for both the tip's decision and its number.
constexpr MaterialSkin kVampire{7, 99, 8, "vampire"};

// The outcome row for a draw d, walking the weights from row 1; 0 when the
// walk runs out of rows.
int outcomeRow(const CSV& table, int d) {
    // With weights 10, 20 and 30 in rows 1 to 3, a draw of 25 passes the running total 10 and
    // stops at 30, giving row 2.
    int total = 0;
    for (int row = 1; row < table.getCount(); ++row) {
        // Negative weights count as 0, matching the sum in pumpin that bounds the draw; the two
        // must treat them alike or the walk and the draw range drift apart.
        total += std::max(0, table.getInt(row, "rate"));
        if (total >= d) return row;
    }
    return 0;
}

}  // namespace

// The box is counted first, whatever it then yields; NextLevel sets the counter back to 0.
void LevelManager::pumpin() {
    engine::PlayerPrefs::SetInt("GotPumpinCount",
                                engine::SatAdd(engine::PlayerPrefs::GetInt("GotPumpinCount", 0), 1));

    CSV* table = Config::Instance()->pumpindata();
    int sum = 0;
    if (table) {
        for (int row = 1; row < table->getCount(); ++row) {
            const int rate = table->getInt(row, "rate");
            if (rate < 0)
                Debug::LogWarning("[LevelManager] pumpin.csv row " + std::to_string(row) + " has rate " +
                                  std::to_string(rate) + "; it counts as 0");
            else
                sum += rate;
        }
    }
    // With no positive weight the draw is 0 and the walk stops at row 1 at the latest. Rows 0 and
    // 1 both reach the default case, so a missing or empty table still pays coins.
    const int d = sum > 0 ? engine::Random::Range(0, sum) : 0;
    const int row = table ? outcomeRow(*table, d) : 0;

    // The cases are row positions in the table, so reordering its rows changes what each weight
    // stands for.
    switch (row) {
        case 2:
            Boost();
            addPumpkinIcon("boost");
            break;
        case 3:
            Flash();
            addPumpkinIcon("flash");
            break;
        case 4:
            BaseManager::AddUserSprite(1, false);
            if (UIManager* ui = UIManager::Instance()) ui->updateDataCurrency();
            break;
        case 5:
            addPumpkinIcon("lihua");
            break;
        case 6:
            // Row 6 works through the skins in order: kFrank until it is owned, then kVampire,
            // then coins. Row 7 starts at kVampire.
            if (!BaseManager::hasGotSkin(kFrank.skin))
                materialOutcome(kFrank.skin);
            else if (!BaseManager::hasGotSkin(kVampire.skin))
                materialOutcome(kVampire.skin);
            else
                coinOutcome();
            break;
        case 7:
            if (!BaseManager::hasGotSkin(kVampire.skin))
                materialOutcome(kVampire.skin);
            else
                coinOutcome();
            break;
        default:
            coinOutcome();
            break;
    }
}

// Also the fallback for skins already owned, so a box is never left without an outcome.
void LevelManager::coinOutcome() {
    AddDropCoin(1, false, 0, 0, true);
    if (crown) crown->Play();
    OnPlayScenceEffect(3, false);
}

void LevelManager::materialOutcome(int skin) {
    const MaterialSkin& s = skin == kFrank.skin ? kFrank : kVampire;
    getSkinMarerial(s.skin);
    addPumpkinIcon(s.feedIcon);
    // Read after getSkinMarerial, so the tip reflects the state this box leaves. With 5 of 9 held
    // it says 4.
    const int remaining = s.total - BaseManager::skinMaterial[static_cast<size_t>(s.skin)];
    // With one or none remaining no tip is raised, though the icon above has already been added.
    if (remaining < 2) return;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (ui->skinText) {
        if (auto* text = ui->skinText->GetComponent<engine::Text>()) {
            text->setText(localizedTagged("GETMETIP", std::to_string(remaining)));
        }
    }
    // A shorter icon list leaves the previous sprite in place instead of reading past its end.
    if (ui->skinIcon && s.icon < ui->icons.size()) ui->skinIcon->setSprite(ui->icons[s.icon]);
    if (!ui->skinTip) return;
    // A tip already up stands its whole time again from this box on.
    auto* countdown = ui->skinTip->GetComponent<DelayHide>();
    // Switched off first so that the enable below is a real change; delayTime is refilled in
    // between.
    if (countdown && ui->skinTip->activeSelf()) countdown->setEnabled(false);
    ui->skinTip->SetActive(true);
    if (countdown) {
        countdown->delayTime = ui->skinTipTime;
        countdown->setEnabled(true);
    }
}

void LevelManager::addPumpkinIcon(const std::string& sprite) {
    if (m_newAddNanGuaReward) m_newAddNanGuaReward->Add(sprite);
}
