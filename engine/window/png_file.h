#pragma once
// Frames to and from PNG files (screenshots, and tests that read them back).
#include <cstdint>
#include <string>
#include <vector>

namespace engine::window {

// rgba: width * height pixels, top row first. Stored as RGB: a screenshot is
// opaque whatever the frame's alpha says. False (with a log line) when the
// file cannot be written.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
// RGBA, top row first; false when the file is missing or not an image.
bool ReadPng(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height);

}  // namespace engine::window
