#include "engine/ui/imgui_ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

ImU32 packColor(const Color& c) {
    auto byte = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Where a line may break: after a space, and around CJK characters, which
// are written without spaces.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Punctuation that never starts a line (closing marks, small kana, the
// long-vowel mark) and that never ends one (opening marks), as CJK
// typesetting keeps them with their neighbours.
bool noLineStart(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．,.!?！？：；:;)]}）」』】〉》〕ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・…％%";
    return kSet.find(c) != std::u32string_view::npos;
}
bool noLineEnd(char32_t c) {
    static constexpr std::u32string_view kSet = U"([{（「『【〈《〔$¥￥";
    return kSet.find(c) != std::u32string_view::npos;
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
    lists_[0] = &list_;
}

Color ImGuiUiDrawer::ButtonTint(const Button& button) {
    // The default colour block of a button's tint transition.
    if (!button.IsInteractable()) return {0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    Vector3 m = Input::mousePosition();
    GameObject* over = EventSystem::RaycastTop({m.x, m.y});
    bool onThis = false;
    for (GameObject* g = over; g && !onThis;
         g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        auto* b = g->GetComponent<Button>();
        if (b && b->isLive()) {
            onThis = b == &button;
            break;
        }
    }
    if (onThis && Input::GetMouseButton(0)) return {0.78431374f, 0.78431374f, 0.78431374f, 1.f};
    if (onThis && Input::source() == PointerSource::Device) return {0.9607843f, 0.9607843f, 0.9607843f, 1.f};
    return Color::white();
}

ImDrawData* ImGuiUiDrawer::Build(int width, int height, const TextureResolver& textures,
                                 const AtlasResolver& atlases) {
    stats_ = Stats();
    width_ = width;
    height_ = height;
    textures_ = &textures;
    atlases_ = &atlases;
    shared_.ClipRectFullscreen = ImVec4(0, 0, static_cast<float>(width), static_cast<float>(height));
    list_._ResetForNewFrame();
    list_.PushClipRectFullScreen();
    list_.PushTextureID(textures(nullptr));

    for (const UIDrawItem& item : EventSystem::drawList()) {
        Graphic* g = item.graphic;
        if (!g || !g->isLive()) continue;
        Color tint = Color::white();
        if (auto* b = g->GetComponent<Button>(); b && b->isLive()) tint = ButtonTint(*b);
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
    if (shape.size() < 3) return;
    Color color = image.color() * tint;
    if (color.a <= 0) return;
    const std::shared_ptr<Sprite>& sprite = image.activeSprite();
    Vector4 uv = sprite ? sprite->uvRect() : Vector4(0, 0, 1, 1);
    ImTextureID texture = (*textures_)(sprite ? sprite->texture() : nullptr);
    const Vector2* c = item.corners;  // bottom-left, top-left, top-right, bottom-right
    const Vector2 across = c[3] - c[0], up = c[1] - c[0];
    const ImU32 col = packColor(color);

    list_.PushTextureID(texture);
    const int n = static_cast<int>(shape.size());
    list_.PrimReserve((n - 2) * 3, n);
    const ImDrawIdx base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (const Vector2& s : shape) {
        Vector2 p = c[0] + across * s.x + up * s.y;
        ImVec2 t(uv.x + (uv.z - uv.x) * s.x, uv.y + (uv.w - uv.y) * s.y);
        list_.PrimWriteVtx(ImVec2(p.x, static_cast<float>(height_) - p.y), t, col);
    }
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
    if (boxW <= 0 || boxH <= 0) return;
    ImGuiFonts::Face& face = fonts_.face(*text.font());
    const float line = static_cast<float>(text.fontSize()) * item.pixelsPerUnit * face.lineToEm;
    float scale = 1;
    ImFont* font = fonts_.pick(face, line, scale);

    std::vector<TextRun> runs =
        text.supportRichText() ? text.runs() : std::vector<TextRun>{{text.text(), text.color()}};
    std::vector<Glyph> glyphs;
    for (const TextRun& r : runs) {
        ImU32 col = packColor(r.color * tint);
        for (char32_t cp : ui_text::DecodeUtf8(r.text)) {
            if (cp == '\r') continue;
            if (cp != '\n' && !isSpace(cp) && cp >= 0x20 && !fonts_.HasGlyph(face, cp)) {
                fonts_.Request(face, cp);
                ++stats_.missingGlyphs;
            }
            float adv = cp == '\n'
                            ? 0.f
                            : font->GetCharAdvance(static_cast<ImWchar>(cp > 0xFFFF ? 0xFFFD : cp)) * scale;
            glyphs.push_back({cp, col, adv});
        }
    }

    // Lines: hard breaks at '\n', soft ones where the next glyph would pass
    // the rect's width (at the last break chance, else before the glyph).
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const size_t n = glyphs.size();
    auto addLine = [&](size_t b, size_t e) {
        size_t visible = e;
        while (visible > b && isSpace(glyphs[visible - 1].c)) --visible;
        float w = 0;
        for (size_t k = b; k < visible; ++k) w += glyphs[k].advance;
        lines.push_back({b, e, w});
    };
    for (size_t i = 0;;) {
        const size_t begin = i;
        size_t breakAt = std::string::npos;
        float pen = 0;
        for (; i < n && glyphs[i].c != '\n'; ++i) {
            const Glyph& g = glyphs[i];
            const char32_t before = i > begin ? glyphs[i - 1].c : 0;
            if (i > begin && (isSpace(before) || ((isWide(g.c) || isWide(before)) && !noLineStart(g.c) &&
                                                  !noLineEnd(before) && !isSpace(g.c))))
                breakAt = i;
            if (i > begin && !isSpace(g.c) && pen + g.advance > boxW + 0.01f) break;
            pen += g.advance;
        }
        if (i >= n) {
            addLine(begin, n);
            break;
        }
        if (glyphs[i].c == '\n') {
            addLine(begin, i);
            ++i;
            if (i >= n) {
                addLine(n, n);
                break;
            }
            continue;
        }
        // A soft break at the last chance, swallowing the spaces it broke at.
        size_t end = breakAt != std::string::npos && breakAt > begin ? breakAt : i;
        addLine(begin, end);
        for (i = end; i < n && isSpace(glyphs[i].c);) ++i;
        if (i >= n) break;
    }

    const float total = line * static_cast<float>(lines.size());
    const int a = static_cast<int>(text.alignment());
    const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
    float y = row == 0 ? 0.f : row == 1 ? (boxH - total) * 0.5f : boxH - total;

    // Glyphs are laid out in the rect's own pixels (x right, y down from its
    // top-left corner), then mapped onto the rect's screen quad, so a turned
    // or scaled label draws turned and scaled.
    list_.PushTextureID((*atlases_)(face));
    const int firstVertex = list_.VtxBuffer.Size;
    const float size = font->FontSize * scale;
    for (const Line& l : lines) {
        float x = column == 0 ? 0.f : column == 1 ? (boxW - l.width) * 0.5f : boxW - l.width;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Glyph& g = glyphs[k];
            if (!isSpace(g.c) && g.c <= 0xFFFF) {
                font->RenderChar(&list_, size, ImVec2(x, y), g.color, static_cast<ImWchar>(g.c));
                ++stats_.glyphs;
            }
            x += g.advance;
        }
        y += line;
    }
    const Vector2* c = item.corners;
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
