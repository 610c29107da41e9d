#pragma once
// The tower's templates, built in code: ring layers of twelve 30-degree
// sectors around the pillar (a sector is a plain piece, a hazard piece tagged
// "Fail", or a gap), the finish ring, the pillar piece, the pickups, the
// flying coin and the scheme decorations. RegisterTowerTemplates() registers
// them all as prefabs; the names below are what the tower and the ball
// controller are given in the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace towertemplates {

// Geometry shared with the scene (the ball travels over kBallPathRadius).
inline constexpr float kInnerRadius = 2.6f;
inline constexpr float kOuterRadius = 8.0f;
inline constexpr float kLayerThickness = 1.0f;
inline constexpr float kPillarRadius = 2.5f;
inline constexpr float kPillarPieceHeight = 15.0f;
inline constexpr float kBallPathRadius = 5.3f;
inline constexpr int kSectors = 12;

// A layer's design: one character per 30-degree sector, sector i spanning
// i*30 to (i+1)*30 degrees of yaw from the layer's +Z axis. 'S' plain,
// 'H' hazard, '.' gap; 'D', 'C' and 'P' are plain sectors carrying a
// diamond, a crown or a pumpkin box.
struct LayerDesign {
    std::string name;
    std::string sectors;
};

// The designs by grade list, easiest first.
const std::vector<LayerDesign>& BeginDesigns();
const std::vector<LayerDesign>& EasyDesigns();
const std::vector<LayerDesign>& MidDesigns();
const std::vector<LayerDesign>& HardDesigns();
const std::vector<LayerDesign>& HarderDesigns();
const std::vector<LayerDesign>& HellDesigns();

std::vector<std::string> Names(const std::vector<LayerDesign>& designs);

// Template names.
inline constexpr const char* kFinish = "Finish";
inline constexpr const char* kTopPlatform = "TopPlatform";
inline constexpr const char* kPillarPiece = "PillarPiece";
inline constexpr const char* kBoost = "BoostPickup";
inline constexpr const char* kFlash = "FlashPickup";
inline constexpr const char* kCoinPickup = "CoinPickup";
inline constexpr const char* kDropCoin = "DropCoin";
inline constexpr const char* kDecorA = "DecorA";
inline constexpr const char* kDecorB = "DecorB";

// Registers every template above and every layer design (again after a
// World::Shutdown is harmless: a name is simply registered anew).
void RegisterTowerTemplates();

// The shared materials the templates use; the colour manager recolours them.
struct TowerMaterials {
    std::shared_ptr<engine::Material> platform;
    std::shared_ptr<engine::Material> pillar;
    std::shared_ptr<engine::Material> hazard;
    std::shared_ptr<engine::Material> sky;
};
const TowerMaterials& Materials();

// Meshes (shared by every piece of a kind).
std::shared_ptr<engine::Mesh> SectorMesh();
std::shared_ptr<engine::Mesh> HazardSectorMesh();
std::shared_ptr<engine::Mesh> PillarMesh();

}  // namespace towertemplates
