/*
 * Fills two scene objects with their content before play uses it. ConfigureTower stores the
 * template names by grade, turns a formula per level into six count lists of equal length and adds
 * the difficulty curve. ConfigureColorManager takes the scheme table apart, adding one entry per
 * scheme to each list, so that one index can pick a whole scheme. The helpers above them hold no
 * changing state; the results live in the object passed in.
 */
#include "gameplay/tower_content.h"

#include <algorithm>
#include <cmath>

#include "gameplay/BaseManager.h"
#include "gameplay/colorManager.h"
#include "gameplay/layer_templates.h"

namespace towercontent {

namespace {

using engine::Color;

// Layers of each grade for helix level i: the stack starts all easy and
// leans harder as the levels go on.
struct HelixCounts {
    // Plain counts, before listed() triples them for the tower's lists.
    int begin, easy, mid, hard, harder, hell;
};

// Integer division makes each grade grow in steps, and the outer min or max bounds it. Level 0
// gives 8 begin, 2 easy and nothing else; level 90 gives 2, 10, 12, 10, 8 and 5.
HelixCounts helixAt(int i) {
    HelixCounts c;
    c.begin = std::max(2, 8 - i / 8);
    c.easy = std::min(10, 2 + i / 6);
    c.mid = std::min(12, i / 5);
    // Below level 10 the quotient can be negative, as in (0 - 10) / 6 = -1, so max holds it at 0.
    // The first hard layer comes at level 16; the same pattern starts harder at 32 and hell at 53.
    c.hard = std::min(10, std::max(0, (i - 10) / 6));
    c.harder = std::min(8, std::max(0, (i - 25) / 7));
    c.hell = std::min(6, std::max(0, (i - 45) / 8));
    return c;
}

// The lists hold three times the count; the remainder varies from level to
// level and is dropped by the builder's division.
int listed(int count, int i) { return 3 * count + i % 3; }

engine::AnimationCurve difficultyCurve() {
    // Level position x (level / 10) to the difficulty factor; with the usual
    // case (scale 0.8, no offset) the adapted row is about the level's own.
    const float xs[] = {0.1f, 1.0f, 2.0f, 3.0f, 5.0f, 7.5f, 10.0f};
    // Entry k belongs to xs[k], so both arrays need n entries, and xs must keep rising because the
    // slope divides by the gap between neighbours.
    const float ys[] = {0.5f, 1.0f, 1.6f, 2.2f, 3.45f, 5.0f, 6.6f};
    const int n = 7;
    std::vector<engine::Keyframe> keys;
    for (int k = 0; k < n; ++k) {
        // At the two ends the missing neighbour is replaced by the key itself, which leaves a
        // one-sided slope there.
        const int a = std::max(0, k - 1), b = std::min(n - 1, k + 1);
        // The slope runs through the neighbours on both sides: for k = 1 it is (1.6 - 0.5) / (2.0
        // - 0.1), about 0.58. Using it on both sides of the key lets the curve pass without a
        // kink.
        const float slope = (ys[b] - ys[a]) / (xs[b] - xs[a]);
        keys.push_back({xs[k], ys[k], slope, slope});
    }
    return engine::AnimationCurve(std::move(keys));
}

// The rows in schemes() fill these fields by position, so reordering fields of the same type still
// compiles but swaps colours in every scheme.
struct Scheme {
    Color platform, pillar, hazard, skyUp, skyDown;
    float exponent;
    Color decoA, glowA, decoB, glowB, cells;
    int rateA, rateB;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The row order is the order in which ConfigureColorManager appends.
const std::vector<Scheme>& schemes() {
    static const std::vector<Scheme> s = {
        // Coral
        {{1.f, 0.55f, 0.45f}, {1.f, 0.93f, 0.85f}, {0.18f, 0.08f, 0.12f}, {0.98f, 0.78f, 0.6f}, {0.55f, 0.35f, 0.6f},
         1.2f, {1.f, 0.8f, 0.4f}, {0.4f, 0.2f, 0.f}, {1.f, 0.95f, 0.9f}, {0.3f, 0.2f, 0.2f}, {1.f, 0.85f, 0.75f}, 30, 20},
        // Mint
        {{0.35f, 0.85f, 0.7f}, {0.92f, 1.f, 0.96f}, {0.12f, 0.1f, 0.25f}, {0.6f, 0.95f, 0.9f}, {0.15f, 0.45f, 0.55f},
         1.0f, {0.8f, 1.f, 0.95f}, {0.1f, 0.4f, 0.35f}, {0.2f, 0.6f, 0.55f}, {0.f, 0.2f, 0.2f}, {0.85f, 1.f, 0.95f}, 25, 30},
        // Sky
        {{0.35f, 0.6f, 1.f}, {0.9f, 0.95f, 1.f}, {0.45f, 0.05f, 0.1f}, {0.7f, 0.85f, 1.f}, {0.2f, 0.3f, 0.7f}, 1.4f,
         {1.f, 1.f, 1.f}, {0.3f, 0.4f, 0.6f}, {0.6f, 0.8f, 1.f}, {0.1f, 0.2f, 0.5f}, {0.85f, 0.92f, 1.f}, 35, 15},
        // Lemon
        {{1.f, 0.85f, 0.25f}, {1.f, 0.98f, 0.88f}, {0.15f, 0.12f, 0.3f}, {1.f, 0.95f, 0.7f}, {0.95f, 0.55f, 0.3f},
         0.9f, {1.f, 0.6f, 0.2f}, {0.5f, 0.2f, 0.f}, {1.f, 1.f, 0.8f}, {0.4f, 0.35f, 0.f}, {1.f, 0.95f, 0.75f}, 20, 35},
        // Grape
        {{0.65f, 0.4f, 0.95f}, {0.95f, 0.9f, 1.f}, {0.1f, 0.1f, 0.1f}, {0.85f, 0.7f, 1.f}, {0.3f, 0.15f, 0.5f}, 1.1f,
         {0.9f, 0.7f, 1.f}, {0.4f, 0.1f, 0.6f}, {1.f, 0.85f, 1.f}, {0.3f, 0.1f, 0.3f}, {0.9f, 0.85f, 1.f}, 30, 25},
        // Lime
        {{0.55f, 0.85f, 0.25f}, {0.95f, 1.f, 0.9f}, {0.3f, 0.05f, 0.2f}, {0.9f, 1.f, 0.75f}, {0.3f, 0.55f, 0.3f},
         1.3f, {1.f, 1.f, 0.6f}, {0.3f, 0.4f, 0.f}, {0.7f, 0.95f, 0.5f}, {0.1f, 0.3f, 0.f}, {0.9f, 1.f, 0.85f}, 25, 20},
        // Rose
        {{1.f, 0.45f, 0.7f}, {1.f, 0.92f, 0.96f}, {0.15f, 0.05f, 0.25f}, {1.f, 0.8f, 0.9f}, {0.6f, 0.3f, 0.55f}, 1.0f,
         {1.f, 0.9f, 0.95f}, {0.5f, 0.1f, 0.3f}, {1.f, 0.7f, 0.85f}, {0.4f, 0.1f, 0.2f}, {1.f, 0.88f, 0.93f}, 35, 30},
        // Night
        {{0.3f, 0.35f, 0.55f}, {0.75f, 0.8f, 0.95f}, {1.f, 0.3f, 0.2f}, {0.25f, 0.3f, 0.55f}, {0.05f, 0.05f, 0.15f},
         1.6f, {0.6f, 0.8f, 1.f}, {0.3f, 0.5f, 0.9f}, {0.9f, 0.9f, 0.5f}, {0.6f, 0.6f, 0.2f}, {0.5f, 0.55f, 0.8f}, 40, 35},
    };
    return s;
}

}  // namespace

void ConfigureTower(BaseManager& tower) {
    using namespace towertemplates;
    tower.begin = Names(BeginDesigns());
    tower.easy = Names(EasyDesigns());
    tower.mid = Names(MidDesigns());
    tower.hard = Names(HardDesigns());
    tower.harder = Names(HarderDesigns());
    tower.hell = Names(HellDesigns());
    tower.finish = kFinish;
    tower.UnitGeom = kPillarPiece;
    tower.boost = kBoost;
    tower.flash = kFlash;
    tower.coin = kCoinPickup;
    // The loop below writes by index, so every list must have its full length first; assign also
    // drops whatever a list held before.
    for (auto* list : {&tower.beginCount, &tower.easyCount, &tower.midCount, &tower.hardCount, &tower.harderCount,
                       &tower.hellCount})
        list->assign(kHelixLevels, 0);
    for (int i = 0; i < kHelixLevels; ++i) {
        const HelixCounts c = helixAt(i);
        const size_t at = static_cast<size_t>(i);
        // At level 5 begin is 8, so 24 + 2 = 26 is stored, and dividing by 3 gives 8 again. A
        // grade with count 0 may store 1 or 2, which still divides to 0.
        tower.beginCount[at] = listed(c.begin, i);
        tower.easyCount[at] = listed(c.easy, i);
        tower.midCount[at] = listed(c.mid, i);
        tower.hardCount[at] = listed(c.hard, i);
        tower.harderCount[at] = listed(c.harder, i);
        tower.hellCount[at] = listed(c.hell, i);
    }
    tower.BNBCurve = difficultyCurve();
}

void ConfigureColorManager(colorManager& cm) {
    const towertemplates::TowerMaterials& mats = towertemplates::Materials();
    cm.platform.clear();
    // One pass must push to all of these lists; leaving one out would shift its later entries
    // against the other lists.
    for (const Scheme& s : schemes()) {
        cm.platform.push_back(s.platform);
        cm.baseCylinder.push_back(s.pillar);
        cm.badass.push_back(s.hazard);
        cm.skyboxUP.push_back(s.skyUp);
        cm.skyboxDown.push_back(s.skyDown);
        cm.skyExponent.push_back(s.exponent);
        cm.SPAC1.push_back(s.decoA);
        cm.SPAC2.push_back(s.glowA);
        cm.SPBC1.push_back(s.decoB);
        cm.SPBC2.push_back(s.glowB);
        cm.tikto.push_back(s.cells);
        // The decoration templates are the same for every scheme; only their colours and rates
        // differ.
        cm.tiktoAPrbs.push_back(towertemplates::kDecorA);
        cm.tiktoBPrbs.push_back(towertemplates::kDecorB);
        cm.tiktospARates.push_back(s.rateA);
        cm.tiktospBRates.push_back(s.rateB);
        // Every entry is the same platform material, which is also the starting currentMaterial
        // below.
        cm.pMaterials.push_back(mats.platform);
    }
    cm.baseCylinderRef = mats.pillar;
    cm.badassRef = mats.hazard;
    cm.skyboxRef = mats.sky;
    cm.platformRef = cm.currentMaterial = mats.platform;
}

}  // namespace towercontent
