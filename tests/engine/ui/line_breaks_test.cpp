// Where a label's text breaks into lines: at spaces, between CJK characters,
// never inside a word; a word wider than the box shrinks the label.
#include "engine/ui/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui_text::LaidText;
using engine::ui_text::LayOutLines;
using engine::ui_text::LineGlyph;

// Every glyph 10 wide.
std::vector<LineGlyph> glyphs(const std::u32string& text) {
    std::vector<LineGlyph> out;
    for (char32_t c : text) out.push_back({c, c == '\n' ? 0.f : 10.f});
    return out;
}

// The lines as drawn: trailing spaces left out.
std::vector<std::u32string> shown(const std::u32string& text, const LaidText& laid) {
    std::vector<std::u32string> out;
    for (const auto& l : laid.lines) {
        std::u32string line = text.substr(l.begin, l.end - l.begin);
        while (!line.empty() && line.back() == U' ') line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST(LineBreaksTest, TableOfTexts) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
        float scale;
    } cases[] = {
        {U"Sound on", 200, {U"Sound on"}, 1},
        {U"Sound on", 60, {U"Sound", U"on"}, 1},
        {U"Ajustes de som", 80, {U"Ajustes", U"de som"}, 1},
        // A word longer than its box stays whole and the label shrinks.
        {U"Configurações", 100, {U"Configurações"}, 100.f / 130.f},
        {U"Configurações de som", 100, {U"Configurações", U"de som"}, 100.f / 130.f},
        // The smaller label fits more on its other lines too.
        {U"Configurações de som", 60, {U"Configurações", U"de som"}, 60.f / 130.f},
        // Text written without spaces breaks between its characters, but a
        // closing mark stays with the character before it.
        {U"设置声音振动", 35, {U"设置声", U"音振动"}, 1},
        {U"设置声。音振", 35, {U"设置", U"声。音", U"振"}, 1},
        {U"レベル 10 クリア", 45, {U"レベル", U"10 ク", U"リア"}, 1},
        {U"a\nbb cc", 30, {U"a", U"bb", U"cc"}, 1},
        {U"one  two", 35, {U"one", U"two"}, 1},
        {U"", 30, {U""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lines));
        const LaidText laid = LayOutLines(glyphs(c.text), c.width);
        EXPECT_EQ(shown(c.text, laid), c.lines);
        EXPECT_FLOAT_EQ(laid.scale, c.scale);
        for (const auto& l : laid.lines) EXPECT_LE(l.width, c.width + 0.02f);
    }
}

TEST(LineBreaksTest, LineWidthsLeaveOutTrailingSpacesAndTakeTheScale) {
    const LaidText laid = LayOutLines(glyphs(U"Configurações de"), 65);
    ASSERT_EQ(laid.lines.size(), 2u);
    EXPECT_FLOAT_EQ(laid.lines[0].width, 65);
    EXPECT_FLOAT_EQ(laid.lines[1].width, 20 * 65.f / 130.f);
}

}  // namespace
