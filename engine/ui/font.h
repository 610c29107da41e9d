#pragma once
// A font face: a file and a face index inside it (a .ttc holds several).
// Fonts are shared assets compared by identity; the renderer rasterises them
// when it draws, nothing here reads the file.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font {
public:
    Font(std::string name, std::string path, int faceIndex);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }

    // Noto Sans CJK, Japanese face: Latin, Cyrillic, kana and kanji.
    static std::shared_ptr<Font> Default();
    // Registers (or replaces) a named font and returns it.
    static std::shared_ptr<Font> Register(const std::string& name, const std::string& path,
                                          int faceIndex = 0);
    // A registered font, or null with a warning. Known from the start:
    // kDefaultName and kSimplifiedChineseName.
    static std::shared_ptr<Font> Find(std::string_view name);

    static constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kDefaultName = "Noto Sans CJK JP";
    static constexpr const char* kSimplifiedChineseName = "Noto Sans CJK SC";

private:
    std::string name_;
    std::string path_;
    int faceIndex_;
};

}  // namespace engine
