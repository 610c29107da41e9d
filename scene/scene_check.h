#pragma once
// The load-time check of the game scene: everything the game's components
// expect of the scene (references, named and tagged objects, templates,
// the wake and start orders) that the built scene lacks. Each finding is
// logged as an error and returned; an empty list means the scene is whole.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace scene {

// Checks the live scene as it stands (run it right after a load).
std::vector<std::string> CheckGameScene();

// Checks the declared orders of a scene description alone.
std::vector<std::string> CheckOrders(const engine::SceneDesc& desc);

}  // namespace scene
