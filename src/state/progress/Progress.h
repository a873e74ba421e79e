// Holds the player's one live progress record and is the single way a change of it reaches the disk.
//
// Features change their records in place and then call `OnDataChanged`; nothing is saved on pause or quit. The clock
// and the config are filled in by the game's start-up; until then the clock reads the system time and counts as not
// synced, and nothing that needs a table can find one.
#pragma once

#include "data/ids/CommanderID.h"
#include "foundation/events/EventID.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace ostrabay {

class GameConfig;
class ProgressData;

class Progress {
public:
    // Null until `Setup` ran in this run of the engine.
    static ProgressData* data() { return live().data.get(); }
    // For whoever must keep the record alive past a replacement.
    static std::shared_ptr<ProgressData> shared() { return live().data; }

    // Loads the stored progress, or makes a new one with a team for each start commander.
    static void Setup(std::span<const CommanderID> startCommanders);
    // Makes `data` the live progress (a copy restored from elsewhere), sets it up and saves it.
    static void LoadData(std::shared_ptr<ProgressData> data);
    // Records the play time, asks for a save, then posts `eventID` unless it is `None`.
    static void OnDataChanged(EventID eventID = EventID::None, const std::any& param = {});

    // The game clock, the run's `Shared<Progress::Clock>()`, which the game manager fills and empties; while it is
    // empty the system time is read and counts as not synced.
    struct Clock {
        std::function<std::int64_t()> nowInSeconds;
        std::function<bool()> isSynced;
    };
    // Whole seconds since 1970 on the game clock.
    static std::int64_t NowInSeconds();
    static bool IsSyncedTime();

    // Null until the start-up sets it.
    static const GameConfig* config() { return live().config; }
    static void SetConfig(const GameConfig* config) { live().config = config; }

    // While an operator plays with another player's progress, nothing is written to this device's save: the save on
    // disk stays the operator's own.
    static void SetBorrowed(bool borrowed) { live().borrowed = borrowed; }
    static bool IsBorrowed() { return live().borrowed; }

    // Drops the live progress, for tests and a full restart.
    static void Clear() { live().data.reset(); }

private:
    // What one run of the engine holds: a new run starts with no progress, never with the last run's.
    struct Live {
        std::shared_ptr<ProgressData> data;
        const GameConfig* config = nullptr;
        bool borrowed = false;
    };
    static Live& live();
};

} // namespace ostrabay
