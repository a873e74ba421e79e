// The cover of every scene change: clouds close over the screen, drift while the next scene loads, and part again.
// They run on real time, so that a paused or slowed game still gets through a change, and the window takes every
// touch while it is up.
#pragma once

#include "engine/core/Task.h"
#include "ui/window/Window.h"

#include <string>

namespace ostrabay {

class PuppetGraphic;

class LoadWindow : public Window {
public:
    // The clips of the clouds puppet.
    static constexpr const char* ClipClose = "tu_vao";
    static constexpr const char* ClipIdle = "idle";
    static constexpr const char* ClipPart = "tanra";
    // The side of the puppet's square, in its own units.
    static constexpr float PuppetSide = 1920;

    // Sizes the clouds to the screen's height, closes them and leaves them drifting; done once the screen is covered.
    Task<> PlayCloudIn();
    // Parts the clouds, then asks the window manager to hide this window.
    Task<> PlayCloudOut();

    // Makes these the window manager's cloud animations.
    static void Register();

protected:
    void PlaySound() override {}

private:
    Task<> PlayOnce(std::string clip);

    Ref<PuppetGraphic> clouds;

    FIELDS(LoadWindow, clouds)
};

} // namespace ostrabay
