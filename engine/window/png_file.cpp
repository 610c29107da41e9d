/*
 * Writes RGBA frames as RGB PNG files through stb_image_write and reads images back as RGBA
 * through stb_image.
 */
#include "engine/window/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::window {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    // A 2x2 frame needs 16 bytes; a longer buffer passes and its surplus is ignored. Widening
    // width to size_t keeps the product out of int arithmetic.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        log::error("Screenshot: no frame to write to '" + path + "'");
        return false;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error code is not looked at: a directory that could not be made shows up as a failed
    // write below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        log::error("Screenshot: cannot write '" + path + "'");
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height) {
    int channels = 0;
    // The 4 makes stb expand any channel count to RGBA, which the copy below relies on.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine::window
