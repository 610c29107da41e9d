#pragma once
// The level's colour scheme, chosen by the saved level so that consecutive
// levels change colour. At start it colours the shared materials and the
// sky and publishes the scheme's decoration colours, templates and rates.
// The lists are scene values indexed by the scheme number; `platform` sets
// how many schemes there are.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/material.h"

class colorManager : public engine::Behaviour {
public:
    std::vector<engine::Color> platform;
    std::vector<engine::Color> baseCylinder;
    std::vector<engine::Color> badass;
    std::vector<engine::Color> skyboxUP;
    std::vector<engine::Color> skyboxDown;
    std::vector<float> skyExponent;
    std::vector<engine::Color> SPAC1, SPAC2, SPBC1, SPBC2;
    std::vector<engine::Color> tikto;
    std::vector<std::string> tiktoAPrbs, tiktoBPrbs;
    std::vector<int> tiktospARates, tiktospBRates;
    std::vector<std::string> BGEffects;
    std::vector<std::shared_ptr<engine::Material>> pMaterials;

    // Shared materials of the scene.
    std::shared_ptr<engine::Material> baseCylinderRef;
    std::shared_ptr<engine::Material> badassRef;
    std::shared_ptr<engine::Material> skyboxRef;

    // Published by Start.
    int color = 0;
    std::shared_ptr<engine::Material> currentMaterial;
    std::shared_ptr<engine::Material> platformRef;
    engine::Color SPAC1Ref, SPAC2Ref, SPBC1Ref, SPBC2Ref, tiktoRef;
    int tiktospARate = 0;
    int tiktospBRate = 0;
    std::string tiktoAPrb, tiktoBPrb, bgEffectPrb;

    void Start() override;
    // Chooses and applies the scheme of the stored level (what Start does).
    void ApplyScheme();
};
