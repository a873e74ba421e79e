// The raiders' stats for one battle, built once for each kind, level and wave key and shared by every raider of it.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/ModeID.h"
#include "troops/stats/TroopStat.h"

#include <map>
#include <memory>
#include <tuple>

namespace ostrabay {

class GameConfig;
struct LevelBonus;

class AttackersStatV2 {
public:
    static constexpr int COMMON_WAVE = 9999; // The wave key outside the roguelike mode.

    // `config` must outlive this object.
    explicit AttackersStatV2(const GameConfig& config);

    // Forgets the last battle's stats.
    void PrepareBattle(ModeID mode);
    // The attacking side's wave, which keys raider stats in the roguelike mode.
    void SetCurrentWave(int waveIndex) { _currentWave = waveIndex; }

    // The shared instance that raiders copy; it lives until the next PrepareBattle.
    TroopStat& GetRuntimeStat(AttackerID attackerID, int attackerLevel);
    LevelBonus GetStatBonusAtLevel(int attackerLevel, int iWave) const;

private:
    const GameConfig& _config;
    ModeID _mode = ModeID::Story;
    int _currentWave = 0;
    std::map<std::tuple<AttackerID, int, int>, std::unique_ptr<TroopStat>> _attackers;
};

} // namespace ostrabay
