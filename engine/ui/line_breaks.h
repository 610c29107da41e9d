#pragma once
// Where a label's text breaks into lines: at '\n', and where a line would
// pass the box, at its last break chance. Words break only at spaces; text
// written without spaces (Chinese, Japanese) may break between any two of its
// characters, as its typesetting allows. A word too wide for the box is never
// cut: the whole text is drawn smaller until the word fits.
#include <cstddef>
#include <vector>

namespace engine::ui_text {

struct LineGlyph {
    char32_t c;
    float advance;  // at the label's own size
};

struct LaidLine {
    size_t begin, end;  // glyphs [begin, end), trailing spaces included
    float width;        // drawn width, trailing spaces left out, at `scale`
};

struct LaidText {
    std::vector<LaidLine> lines;
    // 1, or less when the widest word had to shrink to fit.
    float scale = 1;
};

bool IsLineSpace(char32_t c);
// Whether a line may break between `before` and `c`.
bool BreakChance(char32_t before, char32_t c);

LaidText LayOutLines(const std::vector<LineGlyph>& glyphs, float width);

}  // namespace engine::ui_text
