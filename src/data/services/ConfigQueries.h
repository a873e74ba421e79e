#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/FeatureType.h"

#include <memory>
#include <vector>

namespace ostrabay {

// What the configs ask of the running game: the player's collection and which features and events are live. The game
// installs its answers at start-up; until then nothing is owned, every feature is locked and no event shows.
class ConfigQueries {
public:
    virtual ~ConfigQueries() = default;

    virtual std::vector<CommanderID> CommandersOwned() const { return {}; }
    virtual bool IsFeatureUnlocked(FeatureType) const { return false; }
    // Whether the main menu shows the button of the second hero event, or of the newbie event.
    virtual bool IsEventHero2Shown() const { return false; }
    virtual bool IsEventNewbieShown() const { return false; }

    static const ConfigQueries& Current();
    // Null goes back to the answers above.
    static void Install(std::unique_ptr<ConfigQueries> queries);
};

} // namespace ostrabay
