#pragma once
// A text label. Rich text: <color=#rrggbb> and <color=#rrggbbaa> ... </color>
// colour a span (nesting allowed); any other tag, a malformed one or a stray
// closing tag shows as written. ParseRichText splits a text into coloured runs
// for the renderer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// One run per span between tags, in order; empty spans are left out. A tag's
// colour keeps its own r, g, b; its alpha is multiplied by the base colour's
// alpha, so fading a label fades every span.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& base);

class Text : public Graphic {
public:
    // The engine's default label colour, a dark grey.
    Text() : Graphic(Color(50.f / 255, 50.f / 255, 50.f / 255, 1)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Never null: unset reads as Font::Default().
    const std::shared_ptr<Font>& font() const;
    void setFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool v) { richText_ = v; }

    // The text as the renderer draws it: rich-text runs in the label's colour.
    std::vector<TextRun> runs() const;

private:
    std::string text_;
    mutable std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
};

}  // namespace engine
