/*
 * Keeps the scene's sky material and ambient colour in one state that is made on first use and
 * never destroyed.
 */
#include "engine/render/render_settings.h"

#include "engine/render/render_backend.h"
#include "engine/render/render_internal.h"

namespace engine {
namespace {
struct SettingsState {
    std::shared_ptr<Material> skybox;
    Color ambient{0.212f, 0.227f, 0.259f, 1.f};
};
SettingsState& settings() {
    static auto* s = new SettingsState();
    return *s;
}
}  // namespace

namespace detail {
void resetRenderSettings() {
    // Drops the hold on the sky material and brings back the default ambient colour.
    settings() = SettingsState();
}
}  // namespace detail

std::shared_ptr<Material> RenderSettings::skybox() {
    return settings().skybox;
}

void RenderSettings::setSkybox(std::shared_ptr<Material> m) {
    // The shutdown hook is what resets these settings, so it must be in place before a value is
    // changed.
    RenderServer::ensureHooks();
    settings().skybox = std::move(m);
}

Color RenderSettings::ambientLight() {
    return settings().ambient;
}

void RenderSettings::setAmbientLight(const Color& c) {
    RenderServer::ensureHooks();
    settings().ambient = c;
}

}  // namespace engine
