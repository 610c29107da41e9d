#pragma once
// Fonts for the UI drawer: one Dear ImGui font atlas per font face, built on
// first use at a few pixel sizes with only the glyphs the game can show (the
// whole CJK range would take half a second and a 64 MB atlas). What the game
// can show is the text set: every cell of the resources' CSV tables (the
// "Localization" table among them) and the fixed texts that code registers.
// A glyph drawn at run time that the set missed is added and the atlas
// rebuilt before the next frame, so later content is never blank.
//
// Sizes: a Text's fontSize is its em size, as on the phone engine; a line is
// (ascent - descent) of the face taller than that, read from the font file.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

class Font;

namespace ui_text {

// A text that the game shows but that no resource table holds (labels set
// in code, such as "FREE" or "FPS: "). Registered once, kept for the process.
void RegisterFixedText(std::string text);
std::vector<std::string> FixedTexts();

// A source of texts for the glyph set. The default set is the CSV cells of
// the resource folder and the fixed texts; more sources can be added.
using TextCollector = std::function<void(std::vector<std::string>& out)>;
void AddTextCollector(TextCollector collector);
// Every text of every source.
std::vector<std::string> CollectTexts();

// The cells of a CSV file (RFC 4180 quoting; a UTF-8 byte-order mark is
// dropped), row by row. Empty when the file cannot be read.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path);
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace ui_text

class ImGuiFonts {
public:
    // Line heights in pixels that atlases are rasterised at; a text takes
    // the smallest one at or above its own line height and is scaled down.
    static std::vector<float> DefaultLineSizes() { return {30.f, 46.f, 70.f, 104.f}; }

    explicit ImGuiFonts(std::vector<float> lineSizes = DefaultLineSizes());
    ~ImGuiFonts();
    ImGuiFonts(const ImGuiFonts&) = delete;
    ImGuiFonts& operator=(const ImGuiFonts&) = delete;

    // The texts whose glyphs every atlas holds from its first build
    // (ui_text::CollectTexts() unless set before the first use).
    void setTexts(const std::vector<std::string>& texts);

    struct Face {
        std::string key;  // path#face
        std::unique_ptr<ImFontAtlas> atlas;
        std::vector<ImFont*> fonts;  // one per line size, ascending
        std::vector<float> lineSizes;
        float lineToEm = 1.f;  // line height over em size
        bool usable = false;   // the file was read
        uint64_t version = 0;  // rises with every build of the atlas
        std::set<uint32_t> glyphs;
        std::set<uint32_t> pending;  // asked for since the last build
        std::set<uint32_t> tried;    // asked for and built once (kept out of rebuild loops)
    };
    // The face's atlas, built on first use. Never null; a face whose file
    // cannot be read falls back to ImGui's own small Latin font.
    Face& face(const Font& font);

    // The font to draw a line of the given pixel height with, and the scale
    // to draw it at. A line much taller than every size asks for a new size
    // in the next Update (a few at most), so large titles stay sharp.
    ImFont* pick(const Face& face, float linePixels, float& scale);
    const std::vector<float>& lineSizes() const { return lineSizes_; }
    static constexpr size_t kMaxLineSizes = 8;
    // Past this a line is drawn scaled up: an atlas of giant glyphs costs more than it shows.
    static constexpr float kMaxLinePixels = 256.f;
    // Whether the face's atlas holds a real glyph for the code point.
    bool HasGlyph(Face& face, uint32_t codepoint);
    // Asks for the glyph in the next build (the drawer does this for glyphs it lacks).
    void Request(Face& face, uint32_t codepoint);
    // Rebuilds the atlases that were asked for new glyphs or sizes. True when one changed.
    bool Update();

    // Seconds the last atlas build took, and its texture size.
    double lastBuildSeconds() const { return lastBuildSeconds_; }
    int lastAtlasWidth() const { return lastAtlasWidth_; }
    int lastAtlasHeight() const { return lastAtlasHeight_; }

private:
    struct FileData;
    void build(Face& face);
    std::shared_ptr<FileData> file(const std::string& path);

    std::vector<float> lineSizes_;
    std::set<float> pendingSizes_;
    std::set<uint32_t> textGlyphs_;
    bool textsSet_ = false;
    // Before the faces: their atlases read the files in place.
    std::map<std::string, std::shared_ptr<FileData>> files_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    double lastBuildSeconds_ = 0;
    int lastAtlasWidth_ = 0, lastAtlasHeight_ = 0;
};

}  // namespace engine
