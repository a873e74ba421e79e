// Every number of the roguelike mode, in one config read from content/config/RoguelikeConfig.json: rerolls, the giant
// scale of the top run rank, the floors' class modifiers, the win streak's house bonus, the raiders' bonus by wave,
// the boons' stats and the exchanges', and the boon, wave and chest settings with their tables.
#pragma once

#include "engine/core/OrderedMap.h"
#include "roguelike/boons/BoonConfig.h"
#include "roguelike/boons/SkillStats.h"
#include "roguelike/config/RoguelikeChestConfig.h"
#include "roguelike/effects/FloorClassStatBonusCSV.h"
#include "roguelike/waves/RoguelikeWaveConfig.h"

#include <vector>

namespace ostrabay {

struct RoguelikeConfig {
    int _maxRerollTime = 5;
    float _maxRankScale = 1.2f;
    OrderedMap<Roguelike::FloorClassStatBonusID, float> _floorClassStatBonuses;
    OrderedMap<int, float> _winstreakBonusHouseHP;
    std::vector<float> _attackerWavesStatBonus; // By wave index, from 0.
    TextAsset _floorClassStatBonusTextAsset;
    TextAsset _skillStatTextAsset;
    TextAsset _exchangeStatTextAsset;
    Roguelike::BoonConfig _boonConfig;
    Roguelike::RoguelikeWaveConfig _waveConfig;
    Roguelike::RoguelikeChestConfig _chestConfig;

    void RuntimeInit();

    int MaxRerollTime() const { return _maxRerollTime; }
    float MaxRankScale() const { return _maxRankScale; }
    float GetFloorClassStatBonus(Roguelike::FloorClassStatBonusID id) const;
    // The house bonus of that streak: above the table's top the top entry.
    float GetWinstreakBonusHouseHP(int winStreak) const;
    // The last entry for a wave past the list.
    float GetAttackerWaveStatBonus(int iWave) const;
    // The damage modifier of a class on a floor.
    float FloorDamageBonus(DefenderClassID classID, int thFloor) const;

    const Roguelike::FloorClassStatBonusCSV& FloorClassStatBonusCSV() const { return _floorClassStatBonusCSV; }
    const Roguelike::RoguelikeSkillStatCSV& SkillStatCSV() const { return _skillStatCSV; }
    const Roguelike::RoguelikeSkillStatCSV& ExchangeStatCSV() const { return _exchangeStatCSV; }
    const Roguelike::BoonConfig& BoonConfig() const { return _boonConfig; }
    const Roguelike::RoguelikeWaveConfig& WaveConfig() const { return _waveConfig; }
    const Roguelike::RoguelikeChestConfig& ChestConfig() const { return _chestConfig; }

    FIELDS(RoguelikeConfig, _maxRerollTime, _maxRankScale, _floorClassStatBonuses, _winstreakBonusHouseHP,
           _attackerWavesStatBonus, _floorClassStatBonusTextAsset, _skillStatTextAsset, _exchangeStatTextAsset,
           _boonConfig, _waveConfig, _chestConfig)

private:
    Roguelike::FloorClassStatBonusCSV _floorClassStatBonusCSV;
    Roguelike::RoguelikeSkillStatCSV _skillStatCSV;
    Roguelike::RoguelikeSkillStatCSV _exchangeStatCSV;
};

} // namespace ostrabay
