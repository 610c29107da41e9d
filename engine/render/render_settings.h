#pragma once
// Scene-wide render settings: the sky material drawn behind every camera
// that clears to the sky, and the ambient light. Reset by World::Shutdown.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

class RenderSettings {
  public:
    // Shared: a colour change on it shows at once. Null means no sky (the
    // camera's background colour is used).
    static std::shared_ptr<Material> skybox();
    static void setSkybox(std::shared_ptr<Material> m);
    static Color ambientLight();
    static void setAmbientLight(const Color& c);
};

}  // namespace engine
