/*
 * Builds a tower or dungeon level by drawing one pool of the kind its number calls for. The first
 * pass over the rows finds the range of pool numbers of that kind, a random number is drawn from
 * it, and a second pass collects that pool's rows. As the draw is repeated on each call, two calls
 * for the same level may give different plans.
 */
#include "data/levels/TowerDungeonCSV.h"

#include "data/levels/PlanBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <climits>

namespace ostrabay {

TowerDungeonPoolType TowerDungeonCSV::PoolTypeOf(int levelNumber) {
    constexpr int BossEvery = 25;
    constexpr int SpecialEvery = 5;
    // Boss comes first because multiples of 25 are also multiples of 5: 50 is Boss, 30 Special, 31
    // Normal.
    if (levelNumber % BossEvery == 0)
        return TowerDungeonPoolType::Boss;
    return levelNumber % SpecialEvery == 0 ? TowerDungeonPoolType::Special : TowerDungeonPoolType::Normal;
}

std::optional<WavesConfigV2> TowerDungeonCSV::GetWavesConfig(int iLevel,
                                                             const std::vector<BoatPathConfig>& paths) const {
    const int levelNumber = iLevel + 1;
    const TowerDungeonPoolType type = PoolTypeOf(levelNumber);
    // These start crossed, so lowest stays above highest exactly when no row matches.
    int lowest = INT_MAX, highest = INT_MIN;
    for (const TowerDungeonRowCSV& row : _rows) {
        if (row.PoolType == type) {
            lowest = std::min(lowest, row.PoolLevel);
            highest = std::max(highest, row.PoolLevel);
        }
    }
    if (lowest > highest) {
        Log::Error("TowerDungeonCSV | GetWaveConfig iLevel: {0}: no pool of the kind {1}", iLevel, type);
        return std::nullopt;
    }
    if (paths.empty()) {
        Log::Error("Setup fail! Check boatPaths in island config!");
        return std::nullopt;
    }
    // Pool numbers of a kind should run without gaps, since a drawn number that no row uses gives
    // a plan without waves.
    const int pool = Random::Range(lowest, highest + 1);
    std::vector<const TowerDungeonRowCSV*> rows;
    for (const TowerDungeonRowCSV& row : _rows)
        if (row.PoolType == type && row.PoolLevel == pool)
            rows.push_back(&row);
    Log::Info("TowerDungeonCSV | GetWaveConfig iLevel: {0}, randomPool: {1}", iLevel, pool);

    std::vector<WaveConfigV2> waves;
    for (const auto& wave : PlanBuilder::ByWave(rows))
        waves.emplace_back(wave, levelNumber, paths);
    return WavesConfigV2(std::move(waves));
}

} // namespace ostrabay
