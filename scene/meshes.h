#pragma once
// Meshes the scene draws besides the tower's own: the ball and the flat
// quads of effects.
#include <memory>

#include "engine/render/mesh.h"

namespace scene::meshes {

// A smooth sphere of radius 0.5.
std::shared_ptr<engine::Mesh> Sphere();

}  // namespace scene::meshes

namespace scene::meshes {

// A unit quad in the XY plane facing -Z (towards the camera).
std::shared_ptr<engine::Mesh> Quad();

}  // namespace scene::meshes
