/*
 * Centres the game's area in the window and signals when its size changes.
 */
#include "engine/host/Screen.h"

#include <algorithm>

namespace ostrabay {

void Screen::FitWindow(int windowWidth, int windowHeight) {
    // A window of 1000 by 900 gives 675 by 900, starting at x 162; one of 400 by 1200 gives 400 by
    // 933, starting at y 133. Neither side falls below 1, so aspect() never divides by zero.
    const int width = std::max(1, std::min(windowWidth, windowHeight * 3 / 4));
    const int height = std::max(1, std::min(windowHeight, windowWidth * 21 / 9));
    _windowHeight = static_cast<float>(windowHeight);
    _offset = Vec2((windowWidth - width) / 2, (windowHeight - height) / 2);
    // The offset is already stored, since it can change while the size does not.
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    onResized();
}

} // namespace ostrabay
