// Rich-text colour runs and the label's font defaults.
#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// Feeds tagged strings to the rich-text parser and compares the coloured runs it returns, then
// checks the same rules through a Text component and looks fonts up by name. A tag's colour
// replaces the base's red, green and blue, while its alpha is multiplied by the base's. The base
// is therefore half transparent, so that a forgotten multiplication shows up in the expected
// values.
const Color kBase(0.2f, 0.2f, 0.2f, 0.5f);

}  // namespace
}  // namespace uitest

namespace engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of TextRun; a failed comparison then shows text and colour.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" " << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a
        << "}";
}
}  // namespace engine

namespace uitest {
namespace {

TEST(RichText, ColourTagsSplitTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Color white(1, 1, 1, 0.5f);  // #ffffffff at the base's alpha 0.5
    const Color red(1, 0, 0, 0.5f);
    // The tag's alpha 80 is hexadecimal for 128, so the run ends up at 128 / 255 * 0.5, about
    // 0.25.
    const Color halfGreen(0, 1, 0, 128.f / 255 * 0.5f);
    // A closing tag returns to the enclosing colour, as the run "d" shows. A tag that is unknown,
    // malformed or never opened stays in the text as written, and a tag pair around nothing yields
    // no run.
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"Get <color=#ffffffff>25</color> coins", {{"Get ", kBase}, {"25", white}, {" coins", kBase}}},
        {"<color=#ff0000>red</color>", {{"red", red}}},
        {"<color=#00ff0080>half</color>", {{"half", halfGreen}}},
        {"a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e",
         {{"a", kBase}, {"b", red}, {"c", halfGreen}, {"d", red}, {"e", kBase}}},
        {"<color=#ff0000>open to the end", {{"open to the end", red}}},
        {"stray</color> close", {{"stray</color> close", kBase}}},
        {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"<color=red>named</color>", {{"<color=red>named</color>", kBase}}},
        {"<color=#ff00>short</color>", {{"<color=#ff00>short</color>", kBase}}},
        {"<color=#gg0000>bad</color>", {{"<color=#gg0000>bad</color>", kBase}}},
        {"<color=#ff0000", {{"<color=#ff0000", kBase}}},
        {"a < b", {{"a < b", kBase}}},
        {"<color=#ff0000></color>x", {{"x", kBase}}},
        {"字<color=#ffffffff>一</color>", {{"字", kBase}, {"一", white}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
}

class TextTest : public UITest {};

TEST_F(TextTest, LabelRunsUseItsColourAndRichTextSwitch) {
    auto* t = rect("label", root, {0, 0}, {200, 50})->gameObject()->AddComponent<Text>();
    EXPECT_EQ(t->color(), Color(50.f / 255, 50.f / 255, 50.f / 255, 1));
    t->setText("x <color=#ff0000ff>5</color>");
    t->setColor({1, 1, 0, 0.5f});
    ASSERT_EQ(t->runs().size(), 2u);
    EXPECT_EQ(t->runs()[1], (TextRun{"5", {1, 0, 0, 0.5f}})) << "fading the label fades the tagged span";
    // With the switch off the whole string, tags included, is one run in the label's own colour.
    t->setSupportRichText(false);
    EXPECT_EQ(t->runs(), (std::vector<TextRun>{{"x <color=#ff0000ff>5</color>", {1, 1, 0, 0.5f}}}));
}

TEST_F(TextTest, FontsAreSharedAssetsWithAFaceIndex) {
    auto* t = rect("label", root, {0, 0}, {200, 50})->gameObject()->AddComponent<Text>();
    EXPECT_EQ(t->font(), Font::Default());
    auto cn = Font::Find(Font::kSimplifiedChineseName);
    ASSERT_TRUE(cn);
    EXPECT_EQ(cn->faceIndex(), 2);
    // Both fonts share one file and differ in the face index within it.
    EXPECT_EQ(cn->path(), Font::Default()->path());
    t->setFont(cn);
    EXPECT_EQ(t->font(), cn);
    EXPECT_EQ(Font::Find(Font::kSimplifiedChineseName), cn)
        << "the same object, so 'already has it' is a pointer test";

    auto custom = Font::Register("Title", "/tmp/title.ttf");
    EXPECT_EQ(Font::Find("Title"), custom);
    // The capture must exist before the failing lookup to catch its message.
    testsupport::LogCapture log;
    EXPECT_EQ(Font::Find("Missing"), nullptr);
    EXPECT_TRUE(log.contains("Font not found: Missing"));
}

}  // namespace
}  // namespace uitest
