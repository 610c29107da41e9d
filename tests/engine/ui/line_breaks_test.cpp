// Where a label's text breaks into lines: at spaces, between CJK characters,
// never inside a word; a word wider than the box shrinks the label.
#include "engine/ui/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/imgui_fonts.h"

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

std::vector<std::string> shown(const std::string& utf8, const LaidText& laid) {
    const std::u32string text = engine::ui_text::DecodeUtf8(utf8);
    std::vector<std::string> out;
    for (const auto& l : laid.lines) {
        std::string line;
        for (size_t k = l.begin; k < l.end; ++k) {
            const char32_t c = text[k];
            // Enough UTF-8 for the test's own texts.
            if (c < 0x80) {
                line += static_cast<char>(c);
            } else if (c < 0x800) {
                line += static_cast<char>(0xC0 | (c >> 6));
                line += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                line += static_cast<char>(0xE0 | (c >> 12));
                line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                line += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST(LineBreaksTest, TableOfTexts) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
        float scale;
    } cases[] = {
        {"Sound on", 200, {"Sound on"}, 1},
        {"Sound on", 60, {"Sound", "on"}, 1},
        {"Ajustes de som", 80, {"Ajustes", "de som"}, 1},
        // A word longer than its box stays whole and the label shrinks.
        {"Configurações", 100, {"Configurações"}, 100.f / 130.f},
        {"Configurações de som", 100, {"Configurações", "de som"}, 100.f / 130.f},
        // The smaller label fits more on its other lines too.
        {"Configurações de som", 60, {"Configurações", "de som"}, 60.f / 130.f},
        // Text written without spaces breaks between its characters, but a
        // closing mark stays with the character before it.
        {"设置声音振动", 35, {"设置声", "音振动"}, 1},
        {"设置声。音振", 35, {"设置", "声。音", "振"}, 1},
        {"レベル 10 クリア", 45, {"レベル", "10 ク", "リア"}, 1},
        {"a\nbb cc", 30, {"a", "bb", "cc"}, 1},
        {"one  two", 35, {"one", "two"}, 1},
        {"", 30, {""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LaidText laid = LayOutLines(glyphs(engine::ui_text::DecodeUtf8(c.text)), c.width);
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
