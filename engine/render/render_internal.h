#pragma once
// Shared between the render module's files; not for game code.
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
namespace detail {
// Live particle systems, in the order they went live.
std::vector<ParticleSystem*>& liveParticleSystems();
// Live cameras in the order they went live.
const std::vector<Camera*>& liveCameras();
// Forgets the scene-wide render settings (World::Shutdown).
void resetRenderSettings();
}  // namespace detail
}  // namespace engine
