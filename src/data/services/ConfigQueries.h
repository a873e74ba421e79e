#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/FeatureType.h"

#include <functional>
#include <vector>

namespace ostrabay {

// What the configs ask of the running game: the player's collection and which features and events are live. The game
// fills its entries at start-up; an empty entry answers that nothing is owned, every feature is locked and no event
// shows. The run's table is `Shared<ConfigQueries>()`.
struct ConfigQueries {
    std::function<std::vector<CommanderID>()> commandersOwned;
    std::function<bool(FeatureType)> isFeatureUnlocked;
    // Whether the main menu shows the button of the second hero event, or of the newbie event.
    std::function<bool()> isEventHero2Shown;
    std::function<bool()> isEventNewbieShown;

    std::vector<CommanderID> CommandersOwned() const {
        return commandersOwned ? commandersOwned() : std::vector<CommanderID>{};
    }
    bool IsFeatureUnlocked(FeatureType feature) const { return isFeatureUnlocked && isFeatureUnlocked(feature); }
    bool IsEventHero2Shown() const { return isEventHero2Shown && isEventHero2Shown(); }
    bool IsEventNewbieShown() const { return isEventNewbieShown && isEventNewbieShown(); }
};

} // namespace ostrabay
