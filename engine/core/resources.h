#pragma once
// Text assets shipped in resources/, addressed by name without extension
// ("variable" finds resources/variable.csv). Loaded once, then cached.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextAsset {
    std::string name;
    std::vector<uint8_t> bytes;
    // The bytes as UTF-8 text, a UTF-8 byte-order mark dropped.
    std::string text() const;
};

namespace Resources {
// Null (and no log line) when there is no such resource.
std::shared_ptr<const TextAsset> LoadText(std::string_view name);
// Forget the cache (tests that write their own resource folder).
void ClearCache();
}  // namespace Resources

}  // namespace engine
