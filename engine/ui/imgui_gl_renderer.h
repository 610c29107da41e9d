#pragma once
// Draws the UI over the frame with OpenGL 3.3: the UI drawer's ImGui draw
// data, with the font atlases and sprite textures uploaded here (sprites
// through the scene renderer's texture cache, so each is uploaded once).
// The same code runs in a window and offscreen. Plug Draw into the GL
// backend as its overlay.
#include <map>
#include <memory>

#include "engine/render/gl_texture_cache.h"
#include "engine/ui/imgui_fonts.h"
#include "engine/ui/imgui_ui_drawer.h"

namespace engine {

class ImGuiGlRenderer {
public:
    // Needs a current OpenGL 3.3 core context; null (with a log line) when
    // the shader does not build. The texture cache must outlive this.
    static std::unique_ptr<ImGuiGlRenderer> Create(
        GlTextureCache& textures, std::vector<float> lineSizes = ImGuiFonts::DefaultLineSizes());
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    // Draws the UI's last layout into the bound framebuffer of that size.
    void Draw(int width, int height);
    // Draws any ImGui draw data (y down, pixels) into the bound framebuffer.
    void RenderDrawData(const ImDrawData& data, int width, int height);

    ImGuiFonts& fonts() { return fonts_; }
    ImGuiUiDrawer& drawer() { return drawer_; }
    int lastDrawCalls() const { return drawCalls_; }

private:
    explicit ImGuiGlRenderer(GlTextureCache& textures, std::vector<float> lineSizes);
    bool init();
    ImTextureID atlasTexture(ImGuiFonts::Face& face);

    GlTextureCache& textures_;
    ImGuiFonts fonts_;
    ImGuiUiDrawer drawer_;
    struct Atlas {
        unsigned id = 0;
        uint64_t version = 0;
    };
    std::map<const ImFontAtlas*, Atlas> atlases_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
    int projection_ = -1, texture_ = -1;
    int drawCalls_ = 0;
};

}  // namespace engine
