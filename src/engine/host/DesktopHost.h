// Runs an Engine in a window on the desktop. Make it before the Engine, whose GL objects need its context to the end.
#pragma once

#include "engine/host/GlWindow.h"
#include "engine/host/SdlInput.h"

namespace ostrabay {

class Engine;
class Sprite;

class DesktopHost {
public:
    // Throws, in words meant for the player, when there is no display or no GL.
    DesktopHost(const std::string& title, GlWindow::Size size);

    // Gives the running Engine the window's size, the clipboard and the sound device.
    void Connect();
    void SetIcon(const Sprite& icon);
    // Steps and draws until the game asks to quit, the window is closed, or the process is told to end.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int kind, Engine& engine);
    void FitScreen();
    void UpdateTextInput();
    void Present();

    GlWindow _window;
    SdlInput _input{_window};
    bool _isPaused = false;
};

} // namespace ostrabay
