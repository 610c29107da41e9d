// The UI's font atlases hold every glyph the game can show, in all nine
// languages, with the face each language is drawn in.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <set>

#include "engine/core/paths.h"
#include "engine/ui/font.h"
#include "engine/ui/imgui_fonts.h"

namespace {

using namespace engine;

// Looks for gaps between the texts the game can show and the glyphs its font atlases hold, then
// tests the atlas code itself. Texts come from the localization table, from registered fixed
// strings and from pluggable collectors; missing() decodes each one and asks a face about every
// drawable character. A face starts with the glyphs of its known texts and grows when Request() or
// pick() notes a need and the next Update() acts on it, which is why the later tests call them in
// that order.
constexpr int kLanguages = 9;
// Language 6 is therefore read from column 7.
constexpr int kSimplifiedChinese = 6;  // the column after the key holds language 0

// Leaves out what has no ink: the space and the control characters up to 0x20, the ideographic
// space U+3000 and the byte order mark U+FEFF.
bool drawable(char32_t c) {
    return c > 0x20 && c != 0x3000 && c != 0xFEFF && c != '\r' && c != '\n' && c != '\t';
}

// Encodes one code point for the failure messages, in one to three bytes, which covers code points
// up to U+FFFF. U+00E9 becomes C3 A9 and U+4E2D becomes E4 B8 AD.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Every glyph of the texts that the face lacks, as "U+XXXX 'c' in <where>".
std::vector<std::string> missing(ImGuiFonts& fonts, ImGuiFonts::Face& face, const std::string& text,
                                 const std::string& where) {
    // A glyph that is missing twice is listed twice, so the number of gaps counts occurrences, not
    // distinct characters.
    std::vector<std::string> out;
    for (char32_t c : ui_text::DecodeUtf8(text))
        if (drawable(c) && !fonts.HasGlyph(face, c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            out.push_back(std::string(code) + " '" + utf8(c) + "' in " + where);
        }
    return out;
}

TEST(GlyphCoverageTest, EveryLanguageOfTheLocalizationTableIsInItsFontAtlas) {
    std::filesystem::path table = paths::resourceDir() / "Localization.csv";
    auto rows = ui_text::ReadCsv(table.string());
    // An empty table would leave the loop below nothing to check and the test would pass without
    // proving anything.
    ASSERT_FALSE(rows.empty()) << "the Localization table must exist: " << table;

    ImGuiFonts fonts;
    ImGuiFonts::Face& jp = fonts.face(*Font::Default());
    ImGuiFonts::Face& sc = fonts.face(*Font::Find(Font::kSimplifiedChineseName));
    ASSERT_TRUE(jp.usable) << Font::kCjkPath;
    ASSERT_TRUE(sc.usable);

    std::vector<std::string> gaps;
    for (const auto& row : rows) {
        // A blank line is read as a row with one empty cell; it is no entry and has no languages.
        if (row.size() == 1 && row[0].empty()) continue;
        // The key and nine languages make ten cells. Stopping here also keeps row[lang + 1] within
        // the row.
        ASSERT_GE(row.size(), static_cast<size_t>(kLanguages + 1))
            << "row '" << row[0] << "' lacks languages";
        for (int lang = 0; lang < kLanguages; ++lang) {
            const std::string& text = row[lang + 1];
            std::string where = row[0] + " (language " + std::to_string(lang) + ")";
            // Labels not switched to the Chinese face show Chinese in the default one too.
            for (auto& g : missing(fonts, jp, text, where + " with the default font")) gaps.push_back(g);
            if (lang == kSimplifiedChinese)
                for (auto& g : missing(fonts, sc, text, where + " with the Chinese font")) gaps.push_back(g);
        }
    }
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(gaps.empty()) << gaps.size() << " glyphs missing, first: " << gaps.front();
    std::printf("atlas of the last face: %dx%d in %.0f ms\n", fonts.lastAtlasWidth(), fonts.lastAtlasHeight(),
                fonts.lastBuildSeconds() * 1000);
}

TEST(GlyphCoverageTest, EveryTableCellAndFixedTextIsInTheDefaultAtlas) {
    // Both strings are registered before the texts are collected and the face is built, so they
    // can be part of its glyph set.
    ui_text::RegisterFixedText("FPS: ");
    ui_text::RegisterFixedText("ÿ FREE");
    std::vector<std::string> texts = ui_text::CollectTexts();
    ImGuiFonts fonts;
    ImGuiFonts::Face& jp = fonts.face(*Font::Default());
    std::vector<std::string> gaps;
    for (const auto& t : texts)
        for (auto& g : missing(fonts, jp, t, "'" + t + "'")) gaps.push_back(g);
    EXPECT_TRUE(gaps.empty()) << gaps.size() << " glyphs missing, first: " << gaps.front();
    EXPECT_TRUE(fonts.HasGlyph(jp, U'ÿ')) << "a registered fixed text is covered";
}

TEST(GlyphCoverageTest, TextSourcesArePluggable) {
    ui_text::AddTextCollector([](std::vector<std::string>& out) { out.push_back("Ω from later content"); });
    ui_text::RegisterFixedText("Ж fixed");
    ui_text::RegisterFixedText("Ж fixed");
    auto texts = ui_text::CollectTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Ω from later content"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Ж fixed"), 1) << "registered once";
    // No setTexts() here: the Ω must reach the atlas through the collector added above.
    ImGuiFonts fonts;
    ImGuiFonts::Face& jp = fonts.face(*Font::Default());
    EXPECT_TRUE(fonts.HasGlyph(jp, U'Ω'));
}

TEST(GlyphCoverageTest, AGlyphMissedByTheSetIsAddedOnTheNextUpdate) {
    ImGuiFonts fonts;
    // Limits the set to three letters, so the face starts without the character asked for next.
    fonts.setTexts({"abc"});
    ImGuiFonts::Face& jp = fonts.face(*Font::Default());
    EXPECT_FALSE(fonts.HasGlyph(jp, U'龍'));
    uint64_t before = jp.version;
    fonts.Request(jp, U'龍');
    EXPECT_TRUE(fonts.Update());
    EXPECT_TRUE(fonts.HasGlyph(jp, U'龍'));
    // The version rises with the rebuild, so code that remembers the old number can tell that the
    // face has changed.
    EXPECT_GT(jp.version, before);
    // A code point the face does not have is asked for once, not every frame.
    fonts.Request(jp, 0xE000);
    // The first request is still worth an attempt and Update() reports work done; the repeated one
    // is ignored and reports none.
    EXPECT_TRUE(fonts.Update());
    fonts.Request(jp, 0xE000);
    EXPECT_FALSE(fonts.Update());
}

TEST(GlyphCoverageTest, FacesDifferWhereTheirLanguagesWriteDifferently) {
    // The same code point, drawn the Japanese way and the Chinese way: 直 has
    // a different shape in the two designs, so the atlases' glyph data differ.
    ImGuiFonts fonts;
    fonts.setTexts({"直"});
    ImGuiFonts::Face& jp = fonts.face(*Font::Default());
    ImGuiFonts::Face& sc = fonts.face(*Font::Find(Font::kSimplifiedChineseName));
    EXPECT_NEAR(jp.lineToEm, 1.448f, 0.01f) << "Noto Sans CJK's line is 1.448 em";
    // The lookup without fallback returns null for an absent glyph. The ordinary one could hand
    // back a substitute, and the comparison would then be between the wrong shapes.
    const ImFontGlyph* a = jp.fonts.front()->FindGlyphNoFallback(U'直');
    const ImFontGlyph* b = sc.fonts.front()->FindGlyphNoFallback(U'直');
    ASSERT_TRUE(a && b);
    // Cuts the glyph's pixels out of its atlas, so its place there does not matter. Texture
    // coordinates run from 0 to 1; multiplying by the atlas size and adding 0.5 before the cast
    // rounds to the nearest pixel. The atlas holds one alpha byte per pixel.
    auto bitmap = [](const ImFontAtlas& atlas, const ImFontGlyph& g) {
        std::vector<int> px;
        int x0 = static_cast<int>(g.U0 * atlas.TexWidth + 0.5f),
            x1 = static_cast<int>(g.U1 * atlas.TexWidth + 0.5f);
        int y0 = static_cast<int>(g.V0 * atlas.TexHeight + 0.5f),
            y1 = static_cast<int>(g.V1 * atlas.TexHeight + 0.5f);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) px.push_back(atlas.TexPixelsAlpha8[y * atlas.TexWidth + x]);
        return px;
    };
    EXPECT_NE(bitmap(*jp.atlas, *a), bitmap(*sc.atlas, *b));
}

TEST(GlyphCoverageTest, LinesTallerThanEverySizeGetTheirOwnSize) {
    ImGuiFonts fonts({30.f, 60.f});
    fonts.setTexts({"abc"});
    ImGuiFonts::Face& jp = fonts.face(*Font::Default());
    float scale = 0;
    EXPECT_EQ(fonts.pick(jp, 40.f, scale)->FontSize, 60.f) << "the next size up, scaled down";
    EXPECT_NEAR(scale, 40.f / 60.f, 1e-5f);
    // No size is tall enough yet, so the largest is stretched, 150 / 60 = 2.5, and the call notes
    // that a better one is wanted.
    fonts.pick(jp, 150.f, scale);
    EXPECT_NEAR(scale, 2.5f, 1e-5f) << "scaled up for this frame";
    EXPECT_TRUE(fonts.Update());
    EXPECT_EQ(fonts.pick(jp, 150.f, scale)->FontSize, 152.f);
    EXPECT_FALSE(fonts.Update()) << "asked for once";
    fonts.pick(jp, 5000.f, scale);
    fonts.Update();
    EXPECT_EQ(fonts.lineSizes().back(), ImGuiFonts::kMaxLinePixels) << "giant lines are scaled up";
    EXPECT_FALSE(fonts.Update());
    ImGuiFonts many({10.f});
    many.setTexts({"a"});
    ImGuiFonts::Face& f = many.face(*Font::Default());
    // Asks for 17 growing heights, from 12 to about 222, with an Update() after each so that every
    // one has its chance to add a size.
    for (float line = 12; line < 256; line *= 1.2f) {
        many.pick(f, line, scale);
        many.Update();
    }
    EXPECT_EQ(many.lineSizes().size(), ImGuiFonts::kMaxLineSizes) << "a few sizes at most";
}

TEST(GlyphCoverageTest, AnUnreadableFontFileFallsBackAndSaysSo) {
    Font broken("broken", "/nonexistent/font.ttf", 0);
    ImGuiFonts fonts;
    fonts.setTexts({"abc"});
    // The font has a name but no readable file, so the face must report itself unusable and yet
    // remain fit to draw with.
    ImGuiFonts::Face& f = fonts.face(broken);
    EXPECT_FALSE(f.usable);
    EXPECT_TRUE(fonts.HasGlyph(f, 'a')) << "the small built-in font still draws Latin";
}

TEST(CsvCellsTest, QuotedCellsNewlinesAndByteOrderMark) {
    // The input starts with a byte order mark that must not end up in the first key. It also has a
    // comma and a line break inside quotes, a doubled quote that stands for one, and both kinds of
    // line ending.
    auto rows = ui_text::ParseCsv("\xEF\xBB\xBFkey,\"a, b\",\"say \"\"hi\"\"\"\r\nk2,\"two\nlines\",x\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"key", "a, b", "say \"hi\""}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"k2", "two\nlines", "x"}));
    // The sequences of one, two and three bytes decode to a character each; the stray byte FF is
    // no valid UTF-8 and becomes the replacement character U+FFFD.
    EXPECT_EQ(ui_text::DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD\xFF"), (std::u32string{U'a', U'é', U'中', 0xFFFD}));
}

}  // namespace
