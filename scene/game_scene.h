#pragma once
// The one game scene, built in code the way an editor would have saved it:
// the tower with its game manager, the ball with its controller, the follow
// camera, the colour schemes, and the interface canvas with every screen the
// game shows. Every level is a reload of this scene.
#include <string>

#include "engine/core/world.h"

namespace scene {

inline constexpr const char* kGameSceneName = "Game";

// Registers the scene and every template it and the game create (again after
// a World::Shutdown is harmless).
void RegisterGameScene();

// The scene as registered: its builder and its wake and start orders.
engine::SceneDesc GameSceneDesc();

}  // namespace scene
