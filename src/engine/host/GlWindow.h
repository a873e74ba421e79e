// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace ostrabay {

class GlWindow {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // These throw, in words meant for the player, when there is no display or no GL. A size of 0 suits the display.
    static GlWindow OnDesktop(const std::string& title, Size size);
    static GlWindow Offscreen();

    // Whether this process has opened a GL context: leak detection is off from then on.
    static bool wasContextOpened();

    SDL_Window* handle() const { return _window.get(); }
    Size sizeInPixels() const;

private:
    // SDL's video subsystem, for as long as this lives.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    GlWindow(std::unique_ptr<Video> video, const std::string& title, Size size, unsigned flags);

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace ostrabay
