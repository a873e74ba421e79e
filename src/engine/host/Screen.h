// The part of the window that the game fills, in pixels. Use Shared<Screen>().
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace ostrabay {

class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    Signal<> onResized;

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return Vec2(_width, _height); }
    float aspect() const { return size().x / size().y; }

    // Takes as much of a window as keeps the game between 9:21 and 3:4. The rest of the window becomes bars.
    void FitWindow(int windowWidth, int windowHeight);
    // The window pixel, counted from the bottom left, at which the screen starts.
    Vec2 offsetInWindow() const { return _offset; }
    // Between window pixels, counted from the top left, and screen points, counted from the bottom left.
    Vec2 FromWindow(Vec2 pixel) const { return Vec2(pixel.x, _windowHeight - pixel.y) - _offset; }
    Vec2 ToWindow(Vec2 point) const { return {point.x + _offset.x, _windowHeight - point.y - _offset.y}; }

private:
    int _width = DefaultWidth;
    int _height = DefaultHeight;
    float _windowHeight = DefaultHeight;
    Vec2 _offset{0, 0};
};

} // namespace ostrabay
