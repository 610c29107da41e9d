/*
 * Turns the event system's draw list into a single ImGui draw list, rebuilt from scratch on each
 * Build call. Build stores the screen size and the two resolvers in members, then hands each live
 * graphic to drawImage or drawText, which read those members and append to the shared list. Item
 * corners come with y up and ImGui wants y down, so every position is flipped with the screen
 * height as it is written. The result points into this object's own buffers.
 */
#include "engine/ui/imgui_ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/line_breaks.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Clamping comes first, so a product of colours outside 0..1 cannot spill into a neighbouring
// channel. Rounding is to nearest: 0.5 gives 127.5, stored as 128.
ImU32 packColor(const Color& c) {
    auto byte = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

struct Glyph {
    char32_t c;
    ImU32 color;
    float advance;
};

}  // namespace

ImGuiUiDrawer::ImGuiUiDrawer(ImGuiFonts& fonts) : fonts_(fonts), list_(&shared_) {
    // Large UIs go past 65536 vertices; the GL side honours the offsets.
    shared_.InitialFlags = ImDrawListFlags_AllowVtxOffset;
    // Both this entry and list_'s pointer to shared_ are addresses inside the object, so a drawer
    // must stay where it was built.
    lists_[0] = &list_;
}

Color ImGuiUiDrawer::ButtonTint(const Button& button) {
    // The default colour block of a button's tint transition.
    if (!button.IsInteractable()) return {0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    Vector3 m = Input::mousePosition();
    GameObject* over = EventSystem::RaycastTop({m.x, m.y});
    bool onThis = false;
    // The hit object may be a label or icon inside the button, so the walk climbs to the nearest
    // live button and stops there. A button nested in another therefore takes the hover for itself
    // and the outer one keeps its normal tint. With nothing under the pointer the loop does not
    // run.
    for (GameObject* g = over; g && !onThis;
         g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        auto* b = g->GetComponent<Button>();
        if (b && b->isLive()) {
            onThis = b == &button;
            break;
        }
    }
    // Pressed is tested before hovered, since a held pointer satisfies both. Hover shows only for
    // a Device pointer, while pressing shows for any source.
    if (onThis && Input::GetMouseButton(0)) return {0.78431374f, 0.78431374f, 0.78431374f, 1.f};
    if (onThis && Input::source() == PointerSource::Device) return {0.9607843f, 0.9607843f, 0.9607843f, 1.f};
    return Color::white();
}

ImDrawData* ImGuiUiDrawer::Build(int width, int height, const TextureResolver& textures,
                                 const AtlasResolver& atlases) {
    stats_ = Stats();
    width_ = width;
    height_ = height;
    // Only the addresses of the caller's resolvers are kept, so drawImage and drawText may use
    // them only while Build is running.
    textures_ = &textures;
    atlases_ = &atlases;
    // PushClipRectFullScreen reads this rectangle, so it has to be set before the push below.
    shared_.ClipRectFullscreen = ImVec4(0, 0, static_cast<float>(width), static_cast<float>(height));
    list_._ResetForNewFrame();
    list_.PushClipRectFullScreen();
    // The white texture sits at the bottom of the stack, and each graphic pushes its own on top
    // and pops it again.
    list_.PushTextureID(textures(nullptr));

    for (const UIDrawItem& item : EventSystem::drawList()) {
        Graphic* g = item.graphic;
        if (!g || !g->isLive()) continue;
        Color tint = Color::white();
        if (auto* b = g->GetComponent<Button>(); b && b->isLive()) tint = ButtonTint(*b);
        // The flip swaps the vertical edges: on a 1080 pixel high screen a clip from y 100 to 300
        // becomes 780 to 980. The last argument intersects it with the full-screen clip, so it
        // cannot reach outside the screen.
        if (item.clipped)
            list_.PushClipRect(ImVec2(item.clip.xMin(), height - item.clip.yMax()),
                               ImVec2(item.clip.xMax(), height - item.clip.yMin()), true);
        if (auto* image = dynamic_cast<Image*>(g))
            drawImage(item, *image, tint);
        else if (auto* text = dynamic_cast<Text*>(g))
            drawText(item, *text, tint);
        if (item.clipped) list_.PopClipRect();
    }
    list_.PopTextureID();
    list_.PopClipRect();

    data_.Clear();
    data_.Valid = true;
    data_.CmdLists = lists_;
    data_.CmdListsCount = 1;
    data_.TotalVtxCount = list_.VtxBuffer.Size;
    data_.TotalIdxCount = list_.IdxBuffer.Size;
    data_.DisplayPos = ImVec2(0, 0);
    data_.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    data_.FramebufferScale = ImVec2(1, 1);
    return &data_;
}

void ImGuiUiDrawer::drawImage(const UIDrawItem& item, const Image& image, const Color& tint) {
    std::vector<Vector2> shape = image.FillShape();
    // Fewer than three points enclose no area, and the index count (n - 2) * 3 below relies on
    // this check.
    if (shape.size() < 3) return;
    Color color = image.color() * tint;
    if (color.a <= 0) return;
    const std::shared_ptr<Sprite>& sprite = image.activeSprite();
    Vector4 uv = sprite ? sprite->uvRect() : Vector4(0, 0, 1, 1);
    ImTextureID texture = (*textures_)(sprite ? sprite->texture() : nullptr);
    const Vector2* c = item.corners;  // bottom-left, top-left, top-right, bottom-right
    // Two edge vectors from the bottom-left corner carry rotation and scale. The top-right corner
    // is not read, so the quad is taken to be a parallelogram.
    const Vector2 across = c[3] - c[0], up = c[1] - c[0];
    const ImU32 col = packColor(color);

    list_.PushTextureID(texture);
    const int n = static_cast<int>(shape.size());
    // The texture must be pushed before this, because a texture change can start a new draw
    // command and the reserved indices belong to the current one. Four points reserve 6 indices.
    list_.PrimReserve((n - 2) * 3, n);
    // Read after PrimReserve, which may restart the index count at a new vertex offset, and before
    // PrimWriteVtx, which advances it.
    const ImDrawIdx base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (const Vector2& s : shape) {
        Vector2 p = c[0] + across * s.x + up * s.y;
        // Shape points are fractions of the rect, so a partly filled image crops its sprite
        // instead of squeezing it. With u running from 0.25 to 0.5, a point at s.x = 0.5 samples
        // 0.375.
        ImVec2 t(uv.x + (uv.z - uv.x) * s.x, uv.y + (uv.w - uv.y) * s.y);
        list_.PrimWriteVtx(ImVec2(p.x, static_cast<float>(height_) - p.y), t, col);
    }
    // Every triangle shares point 0: four points give (0, 1, 2) and (0, 2, 3). The outline must
    // therefore be wholly visible from its first point.
    for (int i = 1; i + 1 < n; ++i) {
        list_.PrimWriteIdx(base);
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    list_.PopTextureID();
    ++stats_.images;
}

void ImGuiUiDrawer::drawText(const UIDrawItem& item, const Text& text, const Color& tint) {
    if (text.text().empty() || text.fontSize() <= 0) return;
    const float boxW = item.size.x * item.pixelsPerUnit, boxH = item.size.y * item.pixelsPerUnit;
    // Later steps divide by both box sides, so an empty box has to leave here.
    if (boxW <= 0 || boxH <= 0) return;
    ImGuiFonts::Face& face = fonts_.face(*text.font());
    float line = static_cast<float>(text.fontSize()) * item.pixelsPerUnit * face.lineToEm;
    float scale = 1;
    ImFont* font = fonts_.pick(face, line, scale);

    std::vector<TextRun> runs =
        text.supportRichText() ? text.runs() : std::vector<TextRun>{{text.text(), text.color()}};
    std::vector<Glyph> glyphs;
    for (const TextRun& r : runs) {
        ImU32 col = packColor(r.color * tint);
        for (char32_t cp : ui_text::DecodeUtf8(r.text)) {
            if (cp == '\r') continue;
            // A missing glyph is requested and counted, but layout goes on this frame with the
            // advance the font reports for it. Spaces and control characters are never requested.
            if (cp != '\n' && !ui_text::IsLineSpace(cp) && cp >= 0x20 && !fonts_.HasGlyph(face, cp)) {
                fonts_.Request(face, cp);
                ++stats_.missingGlyphs;
            }
            // Code points above 0xFFFF are measured as the replacement character and skipped when
            // drawing, so they leave a gap in the line.
            float adv = cp == '\n'
                            ? 0.f
                            : font->GetCharAdvance(static_cast<ImWchar>(cp > 0xFFFF ? 0xFFFD : cp)) * scale;
            glyphs.push_back({cp, col, adv});
        }
    }

    // Lines: hard breaks at '\n', soft ones at the last break chance; a
    // word too wide for the box shrinks the whole label.
    std::vector<ui_text::LineGlyph> layoutGlyphs;
    // One entry per glyph in the same order, because the begin and end of each laid line are used
    // as indices into glyphs.
    layoutGlyphs.reserve(glyphs.size());
    for (const Glyph& g : glyphs) layoutGlyphs.push_back({g.c, g.advance});
    const ui_text::LaidText laid = ui_text::LayOutLines(layoutGlyphs, boxW);
    const std::vector<ui_text::LaidLine>& lines = laid.lines;
    // Advances, line height and font scale must shrink together. The line widths already include
    // the factor. A widest word of 125 in a box of 100 gives 0.8.
    if (laid.scale < 1) {
        for (Glyph& g : glyphs) g.advance *= laid.scale;
        line *= laid.scale;
        scale *= laid.scale;
    }

    const float total = line * static_cast<float>(lines.size());
    // The anchor value is read as a 3 by 3 grid: 5 gives column 2 and row 1, which is right,
    // middle. Text taller than the box makes y negative for the middle row, so it overflows
    // equally above and below.
    const int a = static_cast<int>(text.alignment());
    const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
    float y = row == 0 ? 0.f : row == 1 ? (boxH - total) * 0.5f : boxH - total;

    // Glyphs are laid out in the rect's own pixels (x right, y down from its
    // top-left corner), then mapped onto the rect's screen quad, so a turned
    // or scaled label draws turned and scaled.
    list_.PushTextureID((*atlases_)(face));
    // Marks where this label's vertices start, so the mapping below leaves earlier graphics alone.
    const int firstVertex = list_.VtxBuffer.Size;
    const float size = font->FontSize * scale;
    for (const ui_text::LaidLine& l : lines) {
        float x = column == 0 ? 0.f : column == 1 ? (boxW - l.width) * 0.5f : boxW - l.width;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Glyph& g = glyphs[k];
            if (!ui_text::IsLineSpace(g.c) && g.c <= 0xFFFF) {
                font->RenderChar(&list_, size, ImVec2(x, y), g.color, static_cast<ImWchar>(g.c));
                ++stats_.glyphs;
            }
            x += g.advance;
        }
        y += line;
    }
    const Vector2* c = item.corners;
    // Screen movement per box pixel, along the top edge and down the left edge. Corner 1, the
    // top-left, is the origin.
    const Vector2 ax = (c[2] - c[1]) / boxW, ay = (c[0] - c[1]) / boxH;
    for (int v = firstVertex; v < list_.VtxBuffer.Size; ++v) {
        ImDrawVert& vert = list_.VtxBuffer[v];
        Vector2 p = c[1] + ax * vert.pos.x + ay * vert.pos.y;
        vert.pos = ImVec2(p.x, static_cast<float>(height_) - p.y);
    }
    list_.PopTextureID();
    ++stats_.texts;
}

}  // namespace engine
