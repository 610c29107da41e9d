#pragma once
// Turns the UI's last layout pass (EventSystem::drawList(), back to front in
// canvas order) into one Dear ImGui draw list: images as textured quads or
// fill fans, texts glyph by glyph in their rich-text colours with their own
// fonts, buttons tinted by their state. Only drawing happens here; layout
// and hit testing stay with the UI model. Knows nothing of OpenGL: textures
// come through the resolvers.
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/imgui_fonts.h"

namespace engine {

class Button;
class Image;
class Text;
struct UIDrawItem;

class ImGuiUiDrawer {
public:
    using TextureResolver = std::function<ImTextureID(const std::shared_ptr<Texture2D>&)>;  // null: white
    using AtlasResolver = std::function<ImTextureID(ImGuiFonts::Face&)>;

    explicit ImGuiUiDrawer(ImGuiFonts& fonts);

    // The draw data for a screen of the given size in pixels; valid until the next call.
    ImDrawData* Build(int width, int height, const TextureResolver& textures, const AtlasResolver& atlases);

    struct Stats {
        int images = 0;
        int texts = 0;
        int glyphs = 0;
        int missingGlyphs = 0;  // asked for and not in the atlas this frame
    };
    const Stats& lastStats() const { return stats_; }

    // The colour factor a button's state puts on its graphic: normal, hovered,
    // pressed (the pointer held on it) or not interactable.
    static Color ButtonTint(const Button& button);

private:
    void drawImage(const UIDrawItem& item, const Image& image, const Color& tint);
    void drawText(const UIDrawItem& item, const Text& text, const Color& tint);

    ImGuiFonts& fonts_;
    ImDrawListSharedData shared_;
    ImDrawList list_;
    ImDrawList* lists_[1];
    ImDrawData data_;
    const TextureResolver* textures_ = nullptr;
    const AtlasResolver* atlases_ = nullptr;
    int width_ = 0, height_ = 0;
    Stats stats_;
};

}  // namespace engine
