/*
 * Drives the engine from a desktop window. Each pass of the loop hands SDL's waiting events to the
 * shared Input, turns the elapsed time into a number of engine steps, and draws once if there were
 * steps to take; otherwise the thread sleeps. Window events refit the shared Screen, release held
 * input when the focus is lost and stop the stepping while the window is minimised.
 */
#include "engine/host/DesktopHost.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/draw/FrameComposer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SvgDocument.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Screen.h"
#include "engine/host/StepPacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace ostrabay {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int IconSize = 128;
constexpr Seconds NapWhilePaused{0.05};

std::string ReadSystemClipboard() {
    // SDL allocates this text for the caller, who must give it back with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

DesktopHost::DesktopHost(const std::string& title, GlWindow::Size size) : _window(GlWindow::OnDesktop(title, size)) {}

void DesktopHost::Connect() {
    FitScreen();
    Shared<Clipboard>().Connect(ReadSystemClipboard,
                                [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    Shared<AudioMixer>().Attach(OpenSdlAudioDevice());
}

void DesktopHost::SetIcon(const Sprite& icon) {
    Bitmap bitmap = RasterizeSvg(icon.source().svg, IconSize, IconSize);
    // The surface borrows the bitmap's pixels instead of copying them, so `bitmap` must outlive
    // it. A row is 128 pixels of 4 bytes, 512 in all.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), IconSize, IconSize, 32,
                                                              IconSize * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.handle(), surface);
    SDL_FreeSurface(surface);
}

// SDL turns SIGINT and SIGTERM into its quit event, so they end the game in the same orderly way as the close button.
void DesktopHost::Run(Engine& engine) {
    StepPacer pacer;
    Clock::time_point last = Clock::now();
    while (!Application::isQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, engine);

        const Clock::time_point now = Clock::now();
        // `last` moves on in each pass, even while paused, so the time spent minimised is dropped
        // and does not reach the pacer as one long interval on return.
        const Seconds elapsed = now - std::exchange(last, now);
        const int steps = _isPaused ? 0 : pacer.Advance(elapsed.count());
        // A step may itself ask to quit, and then the steps still due are skipped.
        for (int step = 0; step < steps && !Application::isQuitRequested(); ++step)
            engine.Step();

        if (steps > 0) {
            UpdateTextInput();
            Present();
        } else {
            // The nap of 0.05 seconds still polls events about 20 times a second, which is how a
            // paused game notices that it is restored or closed.
            std::this_thread::sleep_for(_isPaused ? NapWhilePaused : Seconds(pacer.secondsToNextStep()));
        }
    }
    engine.NotifyQuit();
}

void DesktopHost::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window.event, engine);
    else if (std::optional<InputEvent> input = _input.Translate(event))
        Shared<Input>().Queue(*std::move(input));
}

void DesktopHost::HandleWindowEvent(int kind, Engine& engine) {
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED)
        FitScreen();
    // Releases that happen while another window has the focus may never arrive here, so without
    // this a key could stay held.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST)
        Shared<Input>().QueueReleaseAll();
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST || kind == SDL_WINDOWEVENT_FOCUS_GAINED)
        engine.NotifyFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);

    // Minimising is the desktop's way of sending the game to the background: no battle is lost unseen.
    const bool isMinimized = SDL_GetWindowFlags(_window.handle()) & SDL_WINDOW_MINIMIZED;
    // The window's flags are read after each window event, whatever its kind, and the exchange
    // lets the engine hear only of changes. A resize while the window stays minimised notifies
    // nobody.
    if (std::exchange(_isPaused, isMinimized) != isMinimized)
        engine.NotifyPause(isMinimized);
}

void DesktopHost::FitScreen() {
    // Measured in pixels, which on a high-DPI display can outnumber the units in which the window
    // was created.
    const GlWindow::Size size = _window.sizeInPixels();
    Guarded(typeid(Screen), "FitWindow", [&] { Shared<Screen>().FitWindow(size.width, size.height); });
}

void DesktopHost::UpdateTextInput() {
    // The wish is compared with SDL's own state, so SDL is called only when the two differ, not in
    // each frame.
    const bool isWanted = Shared<Input>().wantsText;
    if (isWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void DesktopHost::Present() {
    const GlFramebuffer& frame = Shared<FrameComposer>().Compose();
    const Vec2i corner = Shared<Screen>().offsetInWindow();
    constexpr Color Bars = FrameComposer::Backdrop;

    // A scissor rectangle left over from drawing would also clip the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.id());
    // Framebuffer 0 is the window itself. Clearing it first paints the bars, which the blit does
    // not cover.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(Bars.r, Bars.g, Bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Source and target have the same size, so pixels are copied one to one and nothing is scaled.
    glBlitFramebuffer(0, 0, frame.width(), frame.height(), corner.x, corner.y, corner.x + frame.width(),
                      corner.y + frame.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(_window.handle());
}

} // namespace ostrabay
