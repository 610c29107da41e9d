// Dressing the built tower: the pillar stacked down past the bottom layer and
// trimmed there, the scheme's material on every layer piece but the hazards,
// and the scheme's decorations.
#include <cmath>

#include "engine/render/renderer.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MeshClipFunctions.h"
#include "gameplay/colorManager.h"

using engine::Random;

// Run this only once the last layer is placed: it takes currentYOffset as the tower's bottom and
// walks platforms. Without a LevelManager or a colour scheme only the pillar is built.
void BaseManager::dressTower() {
    // Pillar: pieces 15 apart from height 60 down to the first at or below the bottom.
    if (mainBranch) {
        // With currentYOffset at -100, n is 7 and the loop makes 12 pieces, from 60 down to -105.
        // Only the last one reached gets the clip plane, set at -100.
        const int n = static_cast<int>(std::ceil(std::fabs(currentYOffset / 15.f)));
        engine::GameObject* last = nullptr;
        for (int i = 0; i <= n + 4; ++i) {
            engine::GameObject* piece = engine::Instantiate(UnitGeom, mainBranch->transform());
            if (!piece) break;
            piece->transform()->setPosition({0, 60.f - 15.f * static_cast<float>(i), 0});
            last = piece;
        }
        if (last) last->AddComponent<MeshClipFunctions>()->SetPlane(currentYOffset, engine::IdentityQuaternion());
    }

    LevelManager* lm = LevelManager::Instance();
    colorManager* scheme = lm ? lm->colorSchemen.get() : nullptr;
    if (!scheme) return;
    for (size_t e = 0; e < platforms.size(); ++e) {
        engine::GameObject* entry = platforms[e].get();
        if (!entry) continue;
        if (scheme->currentMaterial)
            for (engine::Transform* child : entry->transform()->children())
                if (!child->CompareTag("Fail"))
                    if (auto* r = child->gameObject()->GetComponent<engine::Renderer>())
                        r->setSharedMaterial(scheme->currentMaterial);
        // The draw gives 0 to 99, so a rate of 0 places no decoration and a rate of 100 tries one
        // on each entry of that parity. Even entries use the A prefab, rate and colours, odd ones
        // the B set.
        const int k = Random::Range(0, 100);
        const bool even = e % 2 == 0;
        if (k >= (even ? scheme->tiktospARate : scheme->tiktospBRate)) continue;
        const float yaw = Random::Range(0.f, 360.f);
        // Only the height comes from the layer; x and z stay at zero, the axis the layers are
        // stacked on.
        const engine::Vector3 at(0, entry->transform()->position().y, 0);
        engine::GameObject* deco = engine::Instantiate(even ? scheme->tiktoAPrb : scheme->tiktoBPrb, at,
                                                       engine::Euler(-90, yaw, 0), entry->transform());
        if (!deco) continue;
        if (auto* r = deco->GetComponent<engine::Renderer>())
            if (auto m = r->material()) {
                m->SetColor("_Color", even ? scheme->SPAC1Ref : scheme->SPBC1Ref);
                m->SetColor("_EmissionColor", even ? scheme->SPAC2Ref : scheme->SPBC2Ref);
            }
    }
}
