/*
 * Describes the device and keeps the identifier of this installation. The model, name, type and
 * system getters go through device(), which prefers an override and otherwise reads the system
 * once and keeps the result. The identifier takes its own path: from memory, else from the file in
 * the data folder, else newly made and written there. An override therefore leaves the identifier
 * alone.
 */
#include "engine/platform/system_info.h"

#include <sys/utsname.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct InfoState {
    // Kept apart from the system's own description, so clearing the override brings that one back
    // without another read.
    std::optional<DeviceDescription> overridden;
    std::optional<DeviceDescription> system;
    fs::path idDir;  // the data folder the cached identifier belongs to
    std::string id;
};

InfoState& state() {
    return launch::KeptState<InfoState>();
}

std::string trim(std::string s) {
    const char* ws = " \t\r\n";
    // For text that is all white space this erases everything, and the next line then works on an
    // empty string.
    s.erase(0, s.find_first_not_of(ws));
    s.erase(s.find_last_not_of(ws) + 1);
    return s;
}

// A file that cannot be opened gives an empty string, which meaningful() and validId() both
// refuse.
std::string firstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return trim(line);
}

// Firmware tables often hold filler instead of a name.
bool meaningful(const std::string& s) {
    for (const char* filler : {"", "To be filled by O.E.M.", "System Product Name", "System manufacturer",
                               "Default string", "Not Specified", "None"})
        if (s == filler) return false;
    return true;
}

std::string osReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string v = line.substr(12);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
        return v;
    }
    return {};
}

DeviceDescription readSystem() {
    DeviceDescription d;
    // Zeroed first, so the fields are empty text should uname fail.
    utsname u{};
    uname(&u);
    std::string vendor = firstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = firstLine("/sys/devices/virtual/dmi/id/product_name");
    // The product name decides: without a usable one the vendor is dropped too, and the model
    // becomes kernel and machine, such as "Linux x86_64".
    if (meaningful(product))
        d.model = meaningful(vendor) ? vendor + " " + product : product;
    else
        d.model = std::string(u.sysname) + " " + u.machine;
    d.name = u.nodename;
    d.type = DeviceType::Desktop;
    d.operatingSystem = std::string(u.sysname) + " " + u.release;
    if (std::string pretty = osReleaseName(); !pretty.empty()) d.operatingSystem += " (" + pretty + ")";
    return d;
}

const DeviceDescription& device() {
    InfoState& s = state();
    if (s.overridden) return *s.overridden;
    if (!s.system) s.system = readSystem();
    return *s.system;
}

// Accepts exactly the form newId() makes; upper-case digits are refused as well.
bool validId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Four draws of 32 bits give eight digits each, 32 in all. The lowest four bits come first, so
// 0x1234abcd is written "dcba4321".
std::string newId() {
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        for (int j = 0; j < 8; ++j) id += kHex[(v >> (j * 4)) & 0xF];
    }
    return id;
}

std::string stamp() {
    std::time_t t = static_cast<std::time_t>(clock().utcUnixMicros() / 1000000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::string loadOrMakeId(const fs::path& dir) {
    const fs::path file = dir / SystemInfo::kDeviceIdFile;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::string id = firstLine(file);
        if (validId(id)) return id;
        fs::path aside = file;
        aside += ".corrupt-" + stamp();
        fs::rename(file, aside, ec);
        log::warning("device identifier file " + file.string() + " is damaged; moved to " + aside.string() +
                     " and a new identifier made");
    }
    // A failed check or move above must not count as a failure to write the new file.
    ec.clear();
    std::string id = newId();
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << id << "\n";
        // Closing flushes the text, so a full disk shows in the test that follows.
        out.close();
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // Only a completely written file takes the real name; an interrupted write leaves at most the
    // temporary one.
    if (!ec) fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        log::warning("cannot keep the device identifier in " + dir.string() + "; it lasts this session only");
    }
    return id;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    InfoState& s = state();
    fs::path dir = paths::dataDir();
    // The identifier belongs to its folder, so a change of data folder loads or makes another. One
    // that could not be written is still kept here, and stays the same while this state lasts.
    if (s.id.empty() || s.idDir != dir) {
        s.id = loadOrMakeId(dir);
        s.idDir = dir;
    }
    return s.id;
}

std::string SystemInfo::deviceModel() {
    return device().model;
}
std::string SystemInfo::deviceName() {
    return device().name;
}
DeviceType SystemInfo::deviceType() {
    return device().type;
}
std::string SystemInfo::operatingSystem() {
    return device().operatingSystem;
}

std::string SystemInfo::deviceTypeName() {
    switch (deviceType()) {
        case DeviceType::Handheld:
            return "Handheld";
        case DeviceType::Console:
            return "Console";
        case DeviceType::Desktop:
            return "Desktop";
        case DeviceType::Unknown:
            break;
    }
    return "Unknown";
}

// Replaces the whole description: a field left unset in it reads as empty, or as Desktop for the
// type, and not as the system's value.
void SystemInfo::Override(DeviceDescription d) {
    state().overridden = std::move(d);
}
void SystemInfo::ClearOverride() {
    state().overridden.reset();
}

}  // namespace engine
