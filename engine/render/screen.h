#pragma once
// The screen (window or offscreen target) size in pixels. Header only, so
// input, UI and render can all read it without linking each other. The
// window sets it when it opens or resizes; headless runs keep the portrait
// default of 720x1280.
#include "engine/core/launch_state.h"

namespace engine {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below 1 pixel are raised to 1, so aspect ratios never divide by zero.
    static void SetResolution(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

  private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    [[maybe_unused]] static inline const bool kept_ = launch::Keep(width_, height_);
};

}  // namespace engine
