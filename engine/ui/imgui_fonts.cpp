/*
 * Gathers the texts a game can show, turns them into a set of code points and rasterises those
 * into one ImGui atlas per font face. Text sources sit in a mutex-guarded registry; CollectTexts
 * merges them with the CSV tables, and face() uses the result when setTexts was not called first.
 * While drawing, pick and Request only note sizes and glyphs that are lacking. Update then
 * rebuilds the affected atlases, which destroys their ImFont objects, so it must run between
 * frames, before font pointers are taken.
 */
#include "engine/ui/imgui_fonts.h"

#include <fcntl.h>
#include <imgui.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <span>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/ui/font.h"

namespace engine {
namespace ui_text {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::string> fixed;
    std::vector<TextCollector> collectors;
};

// Allocated once and never destroyed, so code running during static destruction can still register
// or read texts.
Registry& registry() {
    static auto* r = new Registry();
    return *r;
}

bool isTextTable(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".csv" || p.stem() == "Localization";
}

// Every cell of every table in the resource folder.
void resourceTables(std::vector<std::string>& out) {
    std::error_code ec;
    std::filesystem::path dir = paths::resourceDir();
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && isTextTable(entry.path())) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the collected order the same on every run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        for (auto& row : ReadCsv(f.string()))
            for (auto& cell : row)
                if (!cell.empty()) out.push_back(std::move(cell));
}

}  // namespace

void RegisterFixedText(std::string text) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.fixed.begin(), r.fixed.end(), text) == r.fixed.end()) r.fixed.push_back(std::move(text));
}

std::vector<std::string> FixedTexts() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.fixed;
}

void AddTextCollector(TextCollector collector) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.collectors.push_back(std::move(collector));
}

std::vector<std::string> CollectTexts() {
    std::vector<std::string> out;
    resourceTables(out);
    std::vector<TextCollector> collectors;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        out.insert(out.end(), r.fixed.begin(), r.fixed.end());
        // The collectors are copied and run after the lock is released, because the mutex is not
        // recursive: a collector that calls RegisterFixedText would otherwise deadlock. A text
        // registered that way comes too late for the fixed texts of this pass.
        collectors = r.collectors;
    }
    for (auto& c : collectors) c(out);
    return out;
}

// One pass over the bytes with a single state flag, quoted, in which commas and line breaks are
// plain text. For example, a,"b ""c""" gives the two cells a and b "c". A blank line gives a row
// with one empty cell, and a quote left open runs to the end of the text, which is kept as the
// last cell.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        // Marks that the current line has begun. A final line break resets it, so "a\n" gives one
        // row and not a second, empty one, while a last line holding just "" still counts as a
        // row.
        any = true;
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is cleared before the next cell
            // is built in it.
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line break; without the skip, the LF would add a blank row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any || !cell.empty() || !row.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseCsv(text);
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes. E3 81 82 starts as 3, then takes in 1 and 2, six bits each,
        // and ends as 0x3042.
        uint32_t cp = extra <= 0 ? c : c & (0x7Fu >> (extra + 1));
        // The whole sequence has to fit in the input before its continuation bytes are read, so a
        // cut-off tail is malformed, not an overrun.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra < 0 ? 0 : extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Only one byte is skipped, so decoding picks up again at the next valid lead byte: E3 41
        // gives U+FFFD and then 'A'.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace ui_text

namespace {

// Big-endian reads that give 0 past the end, so a truncated file leads lineToEmOf to its fallback
// of 1.
uint32_t be32(std::span<const uint8_t> b, size_t at) {
    if (at + 4 > b.size()) return 0;
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}
int be16(std::span<const uint8_t> b, size_t at) {
    if (at + 2 > b.size()) return 0;
    return (b[at] << 8) | b[at + 1];
}

// The face's line height over its em size, from the 'hhea' and 'head'
// tables: what the rasteriser's "pixel height" means in em units. 1 when the
// file does not parse.
float lineToEmOf(std::span<const uint8_t> b, int faceIndex) {
    size_t offsetTable = 0;
    if (be32(b, 0) == 0x74746366) {  // 'ttcf'
        uint32_t count = be32(b, 8);
        if (faceIndex < 0 || static_cast<uint32_t>(faceIndex) >= count) return 1.f;
        // In a collection, the header is followed by one 32-bit offset per face. Table offsets
        // count from the start of the file, so they are used below without adding offsetTable.
        offsetTable = be32(b, 12 + 4 * static_cast<size_t>(faceIndex));
    }
    int tables = be16(b, offsetTable + 4);
    int unitsPerEm = 0, ascent = 0, descent = 0;
    for (int i = 0; i < tables; ++i) {
        size_t rec = offsetTable + 12 + 16 * static_cast<size_t>(i);
        uint32_t tag = be32(b, rec), at = be32(b, rec + 8);
        if (tag == 0x68656164) unitsPerEm = be16(b, at + 18);  // 'head'
        if (tag == 0x68686561) {                               // 'hhea'
            // The descent is normally negative, hence the sign-extending casts. With ascent 1160,
            // descent -288 and 1000 units per em the result is 1448 / 1000 = 1.448.
            ascent = static_cast<int16_t>(be16(b, at + 4));
            descent = static_cast<int16_t>(be16(b, at + 6));
        }
    }
    if (unitsPerEm <= 0 || ascent - descent <= 0) return 1.f;
    return static_cast<float>(ascent - descent) / static_cast<float>(unitsPerEm);
}

}  // namespace

// The font file mapped, not read: a CJK collection is about 20 MB, of which
// the glyphs in use touch a small part, and only that part takes memory.
struct ImGuiFonts::FileData {
    std::span<const uint8_t> bytes;
    bool ok = false;
    ~FileData() {
        if (!bytes.empty()) munmap(const_cast<uint8_t*>(bytes.data()), bytes.size());
    }
};

// The sizes must stay non-empty and ascending: pick takes the first one that is large enough, and
// pick and Update read back() as the largest.
ImGuiFonts::ImGuiFonts(std::vector<float> lineSizes) : lineSizes_(std::move(lineSizes)) {
    if (lineSizes_.empty()) lineSizes_ = DefaultLineSizes();
    std::sort(lineSizes_.begin(), lineSizes_.end());
}

// Defined here because FileData and ImFontAtlas are incomplete types in the header, and destroying
// the atlases needs the full type.
ImGuiFonts::~ImGuiFonts() = default;

void ImGuiFonts::setTexts(const std::vector<std::string>& texts) {
    textGlyphs_.clear();
    // Drops control characters, code points above U+FFFF and the marker for malformed bytes. Faces
    // that already exist keep their glyphs, since each copies this set when it is created.
    for (const auto& t : texts)
        for (char32_t c : ui_text::DecodeUtf8(t))
            if (c >= 0x20 && c <= 0xFFFF && c != 0xFFFD) textGlyphs_.insert(c);
    textsSet_ = true;
}

// Mappings are cached by path, so two faces of one collection share a single mapping. A failure is
// cached as well: it is logged once and the file is not tried again.
std::shared_ptr<ImGuiFonts::FileData> ImGuiFonts::file(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    auto data = std::make_shared<FileData>();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
        void* at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            data->bytes = {static_cast<const uint8_t*>(at), static_cast<size_t>(st.st_size)};
            data->ok = true;
        }
    }
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) close(fd);
    if (!data->ok) log::error("UI: cannot read the font file '" + path + "'; a small fallback font is used");
    files_[path] = data;
    return data;
}

ImGuiFonts::Face& ImGuiFonts::face(const Font& font) {
    std::string key = font.path() + "#" + std::to_string(font.faceIndex());
    auto it = faces_.find(key);
    if (it != faces_.end()) return *it->second;
    if (!textsSet_) setTexts(ui_text::CollectTexts());
    auto f = std::make_unique<Face>();
    f->key = key;
    f->atlas = std::make_unique<ImFontAtlas>();
    f->glyphs = textGlyphs_;
    for (uint32_t c = 0x20; c < 0x7F; ++c) f->glyphs.insert(c);
    // Everything in the first build counts as tried, including glyphs the font file lacks, so
    // Request ignores them from the start.
    f->tried = f->glyphs;
    Face& out = *f;
    // The map holds pointers to faces, so the returned reference stays valid when more faces are
    // added.
    faces_[key] = std::move(f);
    build(out);
    return out;
}

void ImGuiFonts::build(Face& face) {
    auto start = std::chrono::steady_clock::now();
    // Searches from the right because the path may itself contain '#'; the last one is the
    // separator that face() wrote.
    size_t hash = face.key.rfind('#');
    std::string path = face.key.substr(0, hash);
    int faceIndex = std::stoi(face.key.substr(hash + 1));
    std::shared_ptr<FileData> data = file(path);

    // Ranges are pairs of first and last code point, closed by a zero.
    std::vector<ImWchar> ranges;
    // Merges consecutive code points of the ordered set: 0x41, 0x42, 0x43 and 0x61 become the
    // pairs 0x41-0x43 and 0x61-0x61.
    for (auto it = face.glyphs.begin(); it != face.glyphs.end();) {
        uint32_t first = *it, last = *it;
        for (++it; it != face.glyphs.end() && *it == last + 1; ++it) last = *it;
        ranges.push_back(static_cast<ImWchar>(first));
        ranges.push_back(static_cast<ImWchar>(last));
    }
    ranges.push_back(0);

    ImFontAtlas& atlas = *face.atlas;
    atlas.Clear();
    // Only as tall as the glyphs need: rounded up to a power of two, a CJK
    // atlas would carry megabytes of empty rows on the GPU.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    // Glyphs are used at their own size or scaled down a little: no
    // oversampling, which would triple the atlas for CJK.
    face.usable = data->ok;
    face.lineSizes = lineSizes_;
    face.lineToEm = data->ok ? lineToEmOf(data->bytes, faceIndex) : 1.f;
    for (float size : lineSizes_) {
        ImFontConfig cfg;
        cfg.SizePixels = size;
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        if (data->ok) {
            cfg.FontData = const_cast<uint8_t*>(data->bytes.data());
            cfg.FontDataSize = static_cast<int>(data->bytes.size());
            // The atlas copies data it does not own, one copy per size: so it
            // is handed over to be read in place, then taken back before the
            // atlas could free it. The file outlives every atlas.
            cfg.FontDataOwnedByAtlas = true;
            cfg.FontNo = faceIndex;
            cfg.GlyphRanges = ranges.data();
            atlas.AddFont(&cfg);
            atlas.ConfigData.back().FontDataOwnedByAtlas = false;
        } else {
            atlas.AddFontDefault(&cfg);
        }
    }
    // The second attempt uses only ImGui's built-in font, still at every line size, so face.fonts
    // keeps one entry per size and pick has something to choose from.
    if (!atlas.Build()) {
        log::error("UI: the font atlas for '" + face.key + "' does not build; the fallback font is used");
        atlas.Clear();
        face.usable = false;
        for (float size : lineSizes_) {
            ImFontConfig cfg;
            cfg.SizePixels = size;
            atlas.AddFontDefault(&cfg);
        }
        atlas.Build();
    }
    // The atlas keeps pointers into its config until it is built; the
    // ranges are no longer read after that.
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
    // Clear destroyed the previous ImFont objects, so the old pointers must be replaced here. The
    // higher version tells the renderer to upload the texture again.
    face.fonts.clear();
    for (ImFont* f : atlas.Fonts) face.fonts.push_back(f);
    ++face.version;
    lastAtlasWidth_ = w;
    lastAtlasHeight_ = h;
    lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The half pixel of slack lets a 46.4 pixel line use the 46 size at scale 1.009 instead of
// shrinking the 70 one. A 50 pixel line takes 70 at scale 0.714. With no size large enough, the
// largest is scaled up.
ImFont* ImGuiFonts::pick(const Face& face, float linePixels, float& scale) {
    // Requests are rounded up to a multiple of 8 so that similar heights share an atlas size. With
    // 104 as the largest size the threshold is 119.6, so a 130 pixel line asks for 136.
    if (linePixels > lineSizes_.back() * 1.15f && lineSizes_.size() + pendingSizes_.size() < kMaxLineSizes)
        pendingSizes_.insert(std::min(std::ceil(linePixels / 8.f) * 8.f, kMaxLinePixels));
    ImFont* chosen = face.fonts.back();
    for (ImFont* f : face.fonts)
        if (f->FontSize >= linePixels - 0.5f) {
            chosen = f;
            break;
        }
    scale = chosen->FontSize > 0 ? linePixels / chosen->FontSize : 1.f;
    return chosen;
}

bool ImGuiFonts::HasGlyph(Face& face, uint32_t codepoint) {
    if (codepoint > 0xFFFF || face.fonts.empty()) return false;
    // Every size is built from the same ranges, so checking the first font answers for all of
    // them.
    return face.fonts.front()->FindGlyphNoFallback(static_cast<ImWchar>(codepoint)) != nullptr;
}

void ImGuiFonts::Request(Face& face, uint32_t codepoint) {
    if (codepoint < 0x20 || codepoint > 0xFFFF || face.tried.count(codepoint)) return;
    face.pending.insert(codepoint);
}

bool ImGuiFonts::Update() {
    bool changed = false;
    bool resized = false;
    // The set runs in ascending order and each size is compared with the newest largest, so
    // lineSizes_ stays sorted and near duplicates drop out: after 136 is added, 144 is below 156.4
    // and is discarded.
    for (float size : pendingSizes_)
        if (lineSizes_.size() < kMaxLineSizes && size > lineSizes_.back() * 1.15f) {
            lineSizes_.push_back(size);
            resized = true;
        }
    pendingSizes_.clear();
    for (auto& [key, f] : faces_) {
        // A new size rebuilds every face, since each atlas holds all sizes; otherwise only faces
        // with pending glyphs are rebuilt.
        if (f->pending.empty() && !resized) continue;
        f->glyphs.insert(f->pending.begin(), f->pending.end());
        // Marked as tried whether or not the font has the glyph. Without this, a missing glyph
        // would be requested again and force a rebuild every frame.
        f->tried.insert(f->pending.begin(), f->pending.end());
        f->pending.clear();
        build(*f);
        changed = true;
    }
    return changed;
}

}  // namespace engine
