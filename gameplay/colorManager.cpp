/*
 * Turns the saved level into a scheme number, recolours the shared materials and the sky with it,
 * and publishes the remaining scheme values in the Ref, rate and template fields. Start just
 * forwards to ApplyScheme, so a later call picks up a changed level.
 */
#include "gameplay/colorManager.h"

#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"

namespace {

// A list shorter than platform gives a default value here instead of a read past its end.
template <class T>
T at(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

}  // namespace

void colorManager::Start() { ApplyScheme(); }

void colorManager::ApplyScheme() {
    int level = engine::PlayerPrefs::GetInt("currentLevel", 0);
    if (level < 0) level = 0;
    BaseManager::currentLevel = level;
    if (platform.empty()) {
        Debug::LogWarning("[colorManager] no colour schemes set");
        return;
    }
    // With 5 schemes, level 12 gives 12 % 5 = 2; the clamp above keeps the index from going
    // negative.
    color = level % static_cast<int>(platform.size());
    const size_t c = static_cast<size_t>(color);
    if (c < pMaterials.size() && pMaterials[c]) platformRef = currentMaterial = pMaterials[c];
    if (platformRef) platformRef->setColor(platform[c]);
    if (baseCylinderRef) baseCylinderRef->setColor(at(baseCylinder, c));
    if (badassRef) badassRef->setColor(at(badass, c));
    if (skyboxRef) {
        skyboxRef->SetColor("_Color2", at(skyboxUP, c));
        skyboxRef->SetColor("_Color1", at(skyboxDown, c));
        skyboxRef->SetFloat("_Exponent", at(skyExponent, c));
    }
    SPAC1Ref = at(SPAC1, c);
    SPAC2Ref = at(SPAC2, c);
    SPBC1Ref = at(SPBC1, c);
    SPBC2Ref = at(SPBC2, c);
    tiktoRef = at(tikto, c);
    tiktospARate = at(tiktospARates, c);
    tiktospBRate = at(tiktospBRates, c);
    tiktoAPrb = at(tiktoAPrbs, c);
    tiktoBPrb = at(tiktoBPrbs, c);
    bgEffectPrb = at(BGEffects, c);
}
