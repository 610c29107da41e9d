#pragma once
// The game's effects: particle bursts for pickups and events, the glow and
// splash systems on the ball, background cells, and the skin effects.
#include <string>

#include "engine/core/engine.h"

class LevelManager;

namespace scene::effects {

// Scene effect templates by event id (1 boost ... 5 crown; 0 unused).
inline constexpr const char* kBoost = "BoostEffect";
inline constexpr const char* kFlash = "FlashEffect";
inline constexpr const char* kCoin = "CoinEffect";
inline constexpr const char* kDiamond = "DiamondEffect";
inline constexpr const char* kCrown = "CrownEffect";
inline constexpr const char* kMoney = "MoneyEffect";
inline constexpr const char* kEnd = "EndEffect";
inline constexpr const char* kRandom = "SparkEffect";
inline constexpr const char* kTiktoCell = "TiktoCell";
inline constexpr const char* kBackground = "BGEffect";
// Skin effects created at events, named like their slot objects.
inline constexpr const char* kLittlePot = "LittlePot";
inline constexpr const char* kLargePot = "LargePot";
inline constexpr const char* kDecal = "SplashDecal";
inline constexpr const char* kFinishFx = "FinishEffect";
inline constexpr const char* kBoomFx = "BoomEffect";

void RegisterEffectTemplates();

// The ball's own systems and the controller's effect lists; the front
// decorations ride with the camera.
void ConfigureBall(LevelManager& lm, engine::GameObject* ball, engine::GameObject* camera);

}  // namespace scene::effects
