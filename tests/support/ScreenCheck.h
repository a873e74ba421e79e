// What every drawn screen must hold on the shapes of screen that the game supports: text of 32 units or more that fits
// its box, and tap targets of 96 units or more.
#pragma once

#include <string>

namespace ostrabay {

class Node;

struct ScreenSize {
    int width, height;
};

// The tall phone, the taller one and the tablet.
inline constexpr ScreenSize SupportedScreens[] = {{540, 960}, {1080, 2400}, {768, 1024}};

// Fails the test for each label or button under `canvas` that breaks those rules, naming it and the screen `name`.
void ExpectReadable(const Node& canvas, const std::string& name);

// Draws the frame; with OSTRABAY_GALLERY_DIR set it keeps the PNG there as `name`.png, to be looked at.
void CaptureScreen(const std::string& name);

} // namespace ostrabay
