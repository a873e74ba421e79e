#pragma once

#include "data/ids/AttackerID.h"
#include "data/waves/IslandRewardConfig.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrabay {

struct EndlessEnemyConfig {
    AttackerID _attackerID = AttackerID::S1_MilitiaA;
    int _appearRate = 10;
    Vec2i _enemyPerBoardRange{1, 12};
    Vec2 _boatSpeedRange{4, 8};

    FIELDS(EndlessEnemyConfig, _attackerID, _appearRate, _enemyPerBoardRange, _boatSpeedRange)
};

struct EndlessDayConfig {
    std::string _gates = "ABC"; // The letters of the gates in use.
    Vec2i _boatQuantityRange{5, 10};
    Vec2 _boatDelayRange{5, 15};
    std::vector<EndlessEnemyConfig> _enemies;

    FIELDS(EndlessDayConfig, _gates, _boatQuantityRange, _boatDelayRange, _enemies)
};

struct EndlessBlockConfig {
    std::vector<IslandRewardConfig> _randomRewards;
    std::vector<EndlessDayConfig> _days;

    FIELDS(EndlessBlockConfig, _randomRewards, _days)
};

struct EndlessBoatPathConfig {
    Vec3 departureLocation{30, 0, 30};
    Vec3 dockingLocation{19, 0, 19};

    FIELDS(EndlessBoatPathConfig, departureLocation, dockingLocation)
};

struct EndlessGateConfig {
    std::string _name = "A"; // One letter.
    std::vector<EndlessBoatPathConfig> _boatPaths;

    FIELDS(EndlessGateConfig, _name, _boatPaths)
};

// An endless mode of blocks of days, in which the blocks from `_loopBlockIndex` on repeat once all have been played.
struct EndlessWavesConfig {
    std::vector<EndlessGateConfig> _gates;
    int _loopBlockIndex = 2;
    std::vector<EndlessBlockConfig> _blocks;

    // The authored block that block number `iBlock` plays, and how many times the repeating blocks have gone round.
    // When no block repeats, the last one does.
    std::pair<int, int> GetConfigBlockIndex(int iBlock) const;
    // The block number and day that follow day `iDay` of block number `iBlock`.
    std::pair<int, int> GetNextDayIndex(int iBlock, int iDay) const;
    // The paths of every gate whose letter is in `gates`, gate by gate.
    std::vector<EndlessBoatPathConfig> GetAllBoatPathsInManyGates(std::string_view gates) const;

    FIELDS(EndlessWavesConfig, _gates, _loopBlockIndex, _blocks)
};

} // namespace ostrabay
