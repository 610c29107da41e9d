/*
 * Finds one SDL device that can rumble and routes Haptics pulses to it. Open tries game
 * controllers first and plain haptic devices second, keeps the first that fits, then installs a
 * callback that turns each pulse into LightImpact. The callback holds a raw pointer, so the
 * returned object must stay alive for as long as it is installed.
 */
#include "engine/window/sdl_haptics.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/haptics.h"

namespace engine::window {
namespace {
constexpr Uint32 kImpactMs = 25;
constexpr float kImpactStrength = 0.35f;
}  // namespace

std::unique_ptr<SdlRumble> SdlRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
        log::info(std::string("Haptics: no rumble support (") + SDL_GetError() + ")");
        return nullptr;
    }
    auto r = std::unique_ptr<SdlRumble>(new SdlRumble());
    // The loop ends at the first controller kept; one that opens but cannot rumble is closed again
    // at once.
    for (int i = 0; i < SDL_NumJoysticks() && !r->controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c)) {
            r->controller_ = c;
            const char* n = SDL_GameControllerName(c);
            r->name_ = n ? n : "game controller";
        } else {
            SDL_GameControllerClose(c);
        }
    }
    for (int i = 0; i < SDL_NumHaptics() && !r->controller_ && !r->haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        // Rumble must be initialised before SDL_HapticRumblePlay can be used, so a device that
        // fails this is passed over too.
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            r->haptic_ = h;
            const char* n = SDL_HapticName(i);
            r->name_ = n ? n : "haptic device";
        } else {
            SDL_HapticClose(h);
        }
    }
    if (!r->controller_ && !r->haptic_) {
        log::info("Haptics: no device can rumble; pulses are recorded only");
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
        return nullptr;
    }
    log::info("Haptics: rumble on '" + r->name_ + "'");
    SdlRumble* raw = r.get();
    Haptics::setOutput([raw](HapticPulse) { raw->LightImpact(); });
    return r;
}

SdlRumble::~SdlRumble() {
    // The output goes first, so that no pulse can reach a device that is already closed.
    Haptics::setOutput({});
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlRumble::LightImpact() {
    if (controller_) {
        // The controller call takes 16-bit motor strengths: 0.35 of 65535 gives 22937, for both
        // motors. The haptic call below takes the 0 to 1 value as it is.
        auto strength = static_cast<Uint16>(kImpactStrength * 0xFFFF);
        SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), strength, strength,
                                 kImpactMs);
    } else if (haptic_) {
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), kImpactStrength, kImpactMs);
    }
}

}  // namespace engine::window
