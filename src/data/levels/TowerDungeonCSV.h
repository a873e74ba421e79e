// The boats of the tower or the dungeon: pools of waves by kind, one drawn at random for each level.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/levels/WavesConfigV2.h"
#include "foundation/csv/BaseCSV.h"

#include <optional>

namespace ostrabay {

ENUM(TowerDungeonPoolType, Normal = 0, Special = 1, Boss = 2);

struct TowerDungeonRowCSV : BaseRowCSV {
    TowerDungeonPoolType PoolType = TowerDungeonPoolType::Normal;
    int PoolLevel = 0; // The pool's number within its kind.
    int Wave = 0;      // From 1.
    float Delay = 0;
    float WaitOtherTeamTime = 0;
    int BoatPath = 0; // Kept but not used: these boats take shuffled lanes.
    float BoatSpeed = 0;
    AttackerID attackerID{};
    int Quantity = 0;

    FIELDS(TowerDungeonRowCSV, PoolType, PoolLevel, Wave, Delay, WaitOtherTeamTime, BoatPath, BoatSpeed, attackerID,
           Quantity)
    static constexpr CsvColumn CsvColumns[] = {
        {"PoolType", "Pool Type"},    {"PoolLevel", "Pool Level"},
        {"Delay", "Delay Time"},      {"WaitOtherTeamTime", "Wait Other Team Time"},
        {"BoatPath", "Boat Path"},    {"BoatSpeed", "Boat Speed"},
        {"attackerID", "Attacker ID"}};
};

class TowerDungeonCSV : public BaseCSV<TowerDungeonRowCSV> {
public:
    // Every 25th level is a boss pool and every other 5th a special one.
    static TowerDungeonPoolType PoolTypeOf(int levelNumber);

    // The raiders have the level's number as their level. None, logged, when the table has no pool of the level's
    // kind or the island has no lanes.
    std::optional<WavesConfigV2> GetWavesConfig(int iLevel, const std::vector<BoatPathConfig>& paths) const;
};

} // namespace ostrabay
