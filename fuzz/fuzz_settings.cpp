// The settings: the shipped file, the user's file and --set pairs, then the
// web timeout the game takes from them.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/net/web_request.h"
#include "engine/platform/settings.h"
#include "fuzz/fuzz_support.h"

// Writes the shipped and the user's settings file, one of them from the input, and loads them with
// the key=value pairs that follow the first NUL. Both files are rewritten before Load, so nothing
// from an earlier input stays in them. The web timeout is then checked as read and again as the
// web requests hold it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::setUp(), true);
    (void)ready;
    // Head: a settings file (the first byte says which layer it is);
    // rest: one --set key=value pair a line.
    auto [head, rest] = fuzzsupport::splitAtNul(data, size);
    // The low bit chooses: '1' (0x31) makes the rest of the head the shipped file, '0' (0x30) the
    // user's; an empty head gives an empty user file.
    const bool shipped = !head.empty() && (head[0] & 1);
    const std::string file = head.empty() ? std::string() : std::string(head.substr(1));
    // Read from the source tree, since each input overwrites the copy in the work folder.
    static const std::string kShipped = [] {
        std::ifstream in(ZANDORIN_SOURCE_DIR "/resources/settings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string& shippedText = shipped ? file : kShipped;
    fuzzsupport::writeResource("settings.json", reinterpret_cast<const uint8_t*>(shippedText.data()),
                               shippedText.size());
    std::ofstream(fuzzsupport::workDir() / "data" / engine::Settings::kUserFileName,
                  std::ios::binary | std::ios::trunc)
        << (shipped ? std::string() : file);
    engine::Settings::Pairs pairs;
    size_t start = 0;
    const std::string lines(rest);
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(start, end - start);
        // The first '=' splits, so "a=b=c" gives key "a" and value "b=c"; a line without one is
        // dropped.
        const size_t eq = line.find('=');
        if (eq != std::string::npos) pairs.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        start = end + 1;
    }
    engine::Settings::Load(pairs);
    for (const std::string& key : engine::Settings::Keys()) {
        engine::Settings::GetString(key);
        engine::Settings::GetNumber(key, 10);
        engine::Settings::Has(key);
    }
    const double timeout = engine::Settings::GetNumber(engine::Settings::kWebTimeoutSeconds, 10);
    if (!std::isfinite(timeout) || timeout < 0.1 || timeout > 300) __builtin_trap();
    engine::WebRequest::setTimeout(timeout);
    // The negated comparison makes NaN trap too.
    if (!(engine::WebRequest::timeout() > 0) ||
        engine::WebRequest::timeout() > engine::WebRequest::kMaxTimeoutSeconds)
        __builtin_trap();
    return 0;
}
