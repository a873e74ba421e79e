// What the windows and widgets need of the game's other parts, which fill it in as they start: Shared<UIServices>().
// Whatever is left empty is skipped, so that a window works before the feature behind a call exists.
#pragma once

#include "data/audio/UISoundConfig.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <functional>
#include <string>

namespace ostrabay {

class Window;
struct BaseItem;

struct UIServices {
    // The interface's clips, and the one player of sounds.
    UISoundConfig sounds;
    std::function<void(const std::string& clip)> playSound;

    // The back key is ignored while a tutorial runs.
    std::function<bool()> isTutorialRunning;
    // The onboarding battle ends without a win or lose window.
    std::function<bool()> isOnboardBattle;

    // The toast window's short text, its yes/no question and its item tooltip at a world position.
    std::function<void(const std::string& text)> showNotification;
    std::function<void(const std::string& text, Callback<> onYes)> showYesNo;
    std::function<void(const BaseItem& item, Vec3 position)> showToolTip;
    // Ends the application, after the player said yes to leaving; the host is asked to end the run when unset.
    std::function<void()> quit;

    // The home and battle windows' own preparations at a scene change, and the loading cover's two animations.
    std::function<Task<>(Window& home)> prepareHome;
    std::function<void(Window& battle)> prepareBattle;
    std::function<Task<>(Window& load)> playCloudIn;
    std::function<void(Window& load)> playCloudOut;

    void PlaySound(const std::string UISoundConfig::* clip) const {
        if (playSound && !(sounds.*clip).empty())
            playSound(sounds.*clip);
    }
    void ShowNotification(const std::string& text) const {
        if (showNotification)
            showNotification(text);
    }
};

} // namespace ostrabay
