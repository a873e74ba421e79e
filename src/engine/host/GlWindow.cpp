/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either visible on the desktop or hidden on
 * SDL's offscreen driver. Both factories set their hints before they start the video subsystem,
 * then share the private constructor that creates window and context. If any of these three cannot
 * be had, it throws, and what was already opened is closed by its owner. The members' order makes
 * the context go first, then the window, then the video subsystem.
 */
#include "engine/host/GlWindow.h"

#include "engine/host/Screen.h"

#include <SDL.h>

#include <stdexcept>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#include <string_view>

namespace ostrabay {
namespace {

// The GL driver itself leaks, so leak detection is off in a process that has opened a context, and only there.
bool contextWasOpened = false;

constexpr int PercentOfDisplayHeight = 90;
constexpr GlWindow::Size SmallestWindow{180, 320};

GlWindow::Size SizeThatSuitsTheDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return {Screen::DefaultWidth, Screen::DefaultHeight};
    // Keeps the default 9:16 shape. A usable height of 1000 gives 900, and 900 * 540 / 960 gives a
    // width of 506.
    const int height = display.h * PercentOfDisplayHeight / 100;
    return {height * Screen::DefaultWidth / Screen::DefaultHeight, height};
}

// Finding no display, SDL quietly settles for a driver that shows nothing.
bool HasFallenBackToNoDisplay() {
    // Needs the video subsystem to be running, because SDL has no current driver before that. A
    // driver that was asked for by hint is accepted, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

GlWindow::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow GlWindow::OnDesktop(const std::string& title, Size size) {
    // Without this SDL also reports a finger as a mouse, and each touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks an X11 desktop to suspend its compositor for the window; this leaves it
    // running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto video = std::make_unique<Video>();
    if (HasFallenBackToNoDisplay())
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");

    // Only the height decides: when it is 0, the width is ignored too.
    GlWindow window(std::move(video), title, size.height > 0 ? size : SizeThatSuitsTheDisplay(),
                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.handle(), SmallestWindow.width, SmallestWindow.height);
    // Buffer swaps wait for the display's refresh. This acts on the current context, so it must
    // follow the constructor.
    SDL_GL_SetSwapInterval(1);
    return window;
}

GlWindow GlWindow::Offscreen() {
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM with their usual effect, instead of letting SDL turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {std::make_unique<Video>(), "", SmallestWindow, SDL_WINDOW_HIDDEN};
}

GlWindow::GlWindow(std::unique_ptr<Video> video, const std::string& title, Size size, unsigned flags)
    : _video(std::move(video)), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays null, so the one check below covers both failures.
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(std::string("The graphics driver does not offer OpenGL ES 3.0: ") + SDL_GetError());
    contextWasOpened = true;
}

bool GlWindow::wasContextOpened() {
    return contextWasOpened;
}

GlWindow::Size GlWindow::sizeInPixels() const {
    Size size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

} // namespace ostrabay

#if __has_feature(address_sanitizer)
// LeakSanitizer calls this hook by name, and a result other than 0 turns its leak check off.
extern "C" int __lsan_is_turned_off() {
    return ostrabay::contextWasOpened;
}
#endif
