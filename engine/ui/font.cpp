/*
 * Keeps one process-wide table of fonts by name, filled on first use with two faces of the same
 * CJK collection. Registering and looking up both go through that table, and callers share
 * ownership of what it holds.
 */
#include "engine/ui/font.h"

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

// The map is never destroyed, so lookups during static destruction still work. std::less<> lets
// Find search with a string_view without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& registry() {
    static auto* fonts = [] {
        auto* m = new std::map<std::string, std::shared_ptr<Font>, std::less<>>();
        // Face 0 of the collection is the Japanese design, face 2 the Simplified Chinese one.
        (*m)[Font::kDefaultName] = std::make_shared<Font>(Font::kDefaultName, Font::kCjkPath, 0);
        (*m)[Font::kSimplifiedChineseName] =
            std::make_shared<Font>(Font::kSimplifiedChineseName, Font::kCjkPath, 2);
        return m;
    }();
    return *fonts;
}

}  // namespace

Font::Font(std::string name, std::string path, int faceIndex)
    : name_(std::move(name)), path_(std::move(path)), faceIndex_(faceIndex < 0 ? 0 : faceIndex) {}

std::shared_ptr<Font> Font::Default() {
    return registry().at(kDefaultName);
}

std::shared_ptr<Font> Font::Register(const std::string& name, const std::string& path, int faceIndex) {
    auto font = std::make_shared<Font>(name, path, faceIndex);
    // Replacing a name leaves earlier holders with their old Font object.
    registry()[name] = font;
    return font;
}

std::shared_ptr<Font> Font::Find(std::string_view name) {
    auto& r = registry();
    if (auto it = r.find(name); it != r.end()) return it->second;
    log::warning("Font not found: " + std::string(name));
    return nullptr;
}

}  // namespace engine
