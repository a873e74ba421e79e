// What the windows and widgets need of the game's other parts, which fill it in as they start: Shared<UIServices>().
// Whatever is left empty is skipped, so that a window works before the feature behind a call exists.
#pragma once

#include "data/audio/UISoundConfig.h"
#include "data/ids/GotoWindowType.h"
#include "data/ids/StatID.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ostrabay {

class Window;
struct BaseItem;
struct FontConfigAsset;
struct UIRewardConfig;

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
    // Closes the tooltip on top, if one is open, and says whether it did; the back key closes it before a window.
    std::function<bool()> closeToolTip;
    // The icon sprite of an item, and how many of it the player owns.
    std::function<Sprite(const BaseItem& item)> getIcon;
    std::function<int64_t(const BaseItem& item)> getQuantity;

    // The localised name of a stat.
    std::function<std::string(StatID)> statName;

    // The fonts of each language and the rarity frames of reward icons, from the game's config.
    const FontConfigAsset* fonts = nullptr;
    const UIRewardConfig* rewardFrames = nullptr;

    // Leads to a page of the game, as the shop's shortcuts do.
    std::function<void(GotoWindowType)> gotoWindow;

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
    Sprite Icon(const BaseItem& item) const { return getIcon ? getIcon(item) : Sprite(); }
    int64_t Quantity(const BaseItem& item) const { return getQuantity ? getQuantity(item) : 0; }
    void ShowNotification(const std::string& text) const {
        if (showNotification)
            showNotification(text);
    }
};

} // namespace ostrabay
