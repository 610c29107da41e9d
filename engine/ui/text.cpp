/*
 * Splits label text into coloured runs and supplies the default font. ParseRichText() scans once,
 * keeping open tags on a stack and gathering characters until a tag changes the colour;
 * Text::runs() uses it only when rich text is on.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// "<color=#rrggbb>" or "<color=#rrggbbaa>" at the start of s: its length and colour.
size_t openTag(std::string_view s, Color& out) {
    if (s.substr(0, kOpen.size()) != kOpen) return 0;
    size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) return 0;
    std::string_view value = s.substr(kOpen.size(), end - kOpen.size());
    // Lengths include the '#', and this check also makes value[0] valid below.
    if (value.size() != 7 && value.size() != 9) return 0;
    if (value[0] != '#' || !Color::TryParseHtml(value, out)) return 0;
    return end + 1;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    std::string current;
    auto colour = [&] {
        if (stack.empty()) return base;
        const Color& c = stack.back();
        return Color(c.r, c.g, c.b, c.a * base.a);
    };
    // Must run before the stack changes, as the run takes the colour on top at that moment.
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), colour()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::string_view rest = text.substr(i);
            Color c;
            if (size_t n = openTag(rest, c)) {
                flush();
                stack.push_back(c);
                i += n;
                continue;
            }
            if (!stack.empty() && rest.substr(0, kClose.size()) == kClose) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        // Only the '<' of an unrecognised tag is consumed here, so a valid tag right after it is
        // still found.
        current += text[i++];
    }
    // Emits the tail, in the last open colour if a tag was left unclosed.
    flush();
    return runs;
}

const std::shared_ptr<Font>& Text::font() const {
    if (!font_) font_ = Font::Default();
    return font_;
}

std::vector<TextRun> Text::runs() const {
    if (richText_) return ParseRichText(text_, color());
    if (text_.empty()) return {};
    return {{text_, color()}};
}

}  // namespace engine
