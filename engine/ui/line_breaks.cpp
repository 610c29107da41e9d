#include "engine/ui/line_breaks.h"

#include <algorithm>
#include <string_view>

namespace engine::ui_text {
namespace {

// CJK characters: written without spaces, so a line may end after any.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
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

// Slack for the sums of float advances.
constexpr float kSlack = 0.01f;

}  // namespace

bool IsLineSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool BreakChance(char32_t before, char32_t c) {
    if (IsLineSpace(before)) return true;
    return (isWide(c) || isWide(before)) && !noLineStart(c) && !noLineEnd(before) && !IsLineSpace(c);
}

LaidText LayOutLines(const std::vector<LineGlyph>& glyphs, float width) {
    LaidText out;
    const size_t n = glyphs.size();

    // The widest piece that may not break (trailing spaces left out) sets
    // the scale.
    float widest = 0;
    auto piece = [&](size_t b, size_t e) {
        while (e > b && IsLineSpace(glyphs[e - 1].c)) --e;
        float w = 0;
        for (size_t k = b; k < e; ++k) w += glyphs[k].advance;
        widest = std::max(widest, w);
    };
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        if (glyphs[i].c == '\n') {
            piece(start, i);
            start = i + 1;
        } else if (i > start && BreakChance(glyphs[i - 1].c, glyphs[i].c)) {
            piece(start, i);
            start = i;
        }
    }
    piece(start, n);
    if (widest > width && width > 0) out.scale = width / widest;
    const float limit = width / out.scale + kSlack;

    auto addLine = [&](size_t b, size_t e) {
        size_t shown = e;
        while (shown > b && IsLineSpace(glyphs[shown - 1].c)) --shown;
        float w = 0;
        for (size_t k = b; k < shown; ++k) w += glyphs[k].advance;
        out.lines.push_back({b, e, w * out.scale});
    };
    for (size_t i = 0;;) {
        const size_t begin = i;
        size_t breakAt = 0;
        bool chance = false;
        float pen = 0;
        for (; i < n && glyphs[i].c != '\n'; ++i) {
            const LineGlyph& g = glyphs[i];
            if (i > begin && BreakChance(glyphs[i - 1].c, g.c)) {
                breakAt = i;
                chance = true;
            }
            // Spaces may hang past the edge; a glyph that passes it ends the
            // line at the last chance.
            if (i > begin && chance && !IsLineSpace(g.c) && pen + g.advance > limit) break;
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
        addLine(begin, breakAt);
        for (i = breakAt; i < n && IsLineSpace(glyphs[i].c);) ++i;
        if (i >= n) break;
    }
    return out;
}

}  // namespace engine::ui_text
