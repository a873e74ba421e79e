// How boons are drawn: the chances of the commander branch and of a new hero, and the three tables by floor and rank.
#pragma once

#include "data/ids/BoonRarity.h"
#include "data/ids/CommanderID.h"
#include "engine/core/OrderedMap.h"
#include "foundation/csv/BaseCSV.h"

#include <vector>

namespace ostrabay::Roguelike {

struct NewHeroFloorToRarityRowCSV : BaseRowCSV {
    int Floor = 0;
    float Common = 0, Epic = 0, Legendary = 0, Mythic = 0, Ascended = 0;

    FIELDS(NewHeroFloorToRarityRowCSV, Floor, Common, Epic, Legendary, Mythic, Ascended)
};

struct NewHeroFloorToBoonRarityRowCSV : BaseRowCSV {
    int Floor = 0;
    float Normal = 0, Great = 0, Jackpot = 0;

    FIELDS(NewHeroFloorToBoonRarityRowCSV, Floor, Normal, Great, Jackpot)
};

struct HeroInBattleToBoonRateRowCSV : BaseRowCSV {
    int Rank = 0;
    float Common = 0, Epic = 0, Legendary = 0, Mythic = 0, Ascended = 0;

    FIELDS(HeroInBattleToBoonRateRowCSV, Rank, Common, Epic, Legendary, Mythic, Ascended)
};

// Floors climb without end, so a floor past the table takes its last row.
class NewHeroFloorToRarityCSV : public BaseCSV<NewHeroFloorToRarityRowCSV> {
public:
    // Five weights in hero rarity order; empty, logged, only for an empty table.
    std::vector<float> GetRarityRates(int floor) const;
};

class NewHeroFloorToBoonRarityCSV : public BaseCSV<NewHeroFloorToBoonRarityRowCSV> {
public:
    // Three weights in boon rarity order; empty, logged, only for an empty table.
    std::vector<float> GetRarityRates(int floor) const;
    // Normal when the table is empty or its weights are all 0.
    BoonRarity GenerateRandomRarity(int floor) const;
};

class HeroInBattleToBoonRateCSV : public BaseCSV<HeroInBattleToBoonRateRowCSV> {
public:
    // 0, logged, for a rank without a row.
    float GetRate(HeroRarityID heroRarityID, int rank) const;
};

class BoonConfig {
public:
    float _commanderBoonRate = 0.666f;
    OrderedMap<int, float> _commanderCountToGenerateNewHeroRate; // By the number of teams, living and dead.
    float _passiveSkillBoonRateClassInBattle = 0.8f;
    OrderedMap<int, float> _commanderRankStatBonus;
    TextAsset _newHeroFloorToRarityTextAsset;
    TextAsset _newHeroFloorToBoonRarityTextAsset;
    TextAsset _heroInBattleToBoonRateTextAsset;

    void RuntimeInit();

    float CommanderBoonRate() const { return _commanderBoonRate; }
    float PassiveSkillBoonRateClassInBattle() const { return _passiveSkillBoonRateClassInBattle; }
    // 0, logged, for a count without an entry.
    float CommanderCountToGenerateNewHeroRate(int commanderCount) const;
    // 0, logged, for a rank without an entry.
    float CommanderRankStatBonus(int rank) const;

    const Roguelike::NewHeroFloorToRarityCSV& NewHeroFloorToRarityCSV() const { return _newHeroFloorToRarityCSV; }
    const Roguelike::NewHeroFloorToBoonRarityCSV& NewHeroFloorToBoonRarityCSV() const {
        return _newHeroFloorToBoonRarityCSV;
    }
    const Roguelike::HeroInBattleToBoonRateCSV& HeroInBattleToBoonRateCSV() const { return _heroInBattleToBoonRateCSV; }

    FIELDS(BoonConfig, _commanderBoonRate, _commanderCountToGenerateNewHeroRate, _passiveSkillBoonRateClassInBattle,
           _commanderRankStatBonus, _newHeroFloorToRarityTextAsset, _newHeroFloorToBoonRarityTextAsset,
           _heroInBattleToBoonRateTextAsset)

private:
    Roguelike::NewHeroFloorToRarityCSV _newHeroFloorToRarityCSV;
    Roguelike::NewHeroFloorToBoonRarityCSV _newHeroFloorToBoonRarityCSV;
    Roguelike::HeroInBattleToBoonRateCSV _heroInBattleToBoonRateCSV;
};

// A weighted draw among the candidates marked valid. When their weights sum to 0 every valid candidate is equally
// likely; -1 when none is valid.
int DrawAmongValid(const std::vector<float>& weights, const std::vector<bool>& valid);

} // namespace ostrabay::Roguelike
