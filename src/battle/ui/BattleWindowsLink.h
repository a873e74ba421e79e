// What the battle's end, revive and pause windows read of the battle in hand, and the one step they ask of the scene
// flow: the battlefield fills it in as it starts. Each part is optional, and what is empty reads as no battle.
#pragma once

#include "data/ids/CommanderID.h"

#include <functional>
#include <utility>
#include <vector>

namespace ostrabay {

class BattleInfo;
class StarRating;

struct BattleWindowsLink {
    // The battle in hand, or the last one played once it has ended.
    std::function<const BattleInfo*()> battleInfo;
    std::function<const StarRating*()> starRating;
    // The wave in hand, from 0, and the number of waves of the battle's plan.
    std::function<int()> waveIndex;
    std::function<int()> waveCount;
    // Each start team that took the field, in start order: its commander and the damage that commander dealt.
    std::function<std::vector<std::pair<CommanderID, float>>()> commanderDamage;
    // The houses standing at full health, and the elite and boss raiders of the battle's plan.
    std::function<int()> housesAtFullHealth;
    std::function<std::pair<int, int>()> elitesAndBosses;
    // Loads that battle straight from this one, as a replay does with the battle in hand.
    std::function<void(const BattleInfo&)> loadBattleFromBattle;

    const BattleInfo* Battle() const { return battleInfo ? battleInfo() : nullptr; }
    const StarRating* Stars() const { return starRating ? starRating() : nullptr; }
    int WaveIndex() const { return waveIndex ? waveIndex() : 0; }
    int WaveCount() const { return waveCount ? waveCount() : 0; }
    int HousesAtFullHealth() const { return housesAtFullHealth ? housesAtFullHealth() : 0; }
    std::pair<int, int> ElitesAndBosses() const { return elitesAndBosses ? elitesAndBosses() : std::pair{0, 0}; }
};

} // namespace ostrabay
