// The exchanges a roguelike battle accepted: raiders grow stronger for three waves, or the main house pays at once,
// each in return for a chest of epic boons.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/StatID.h"
#include "engine/core/Enum.h"
#include "roguelike/boons/SkillStats.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ostrabay::Roguelike {

ENUM(ExchangeID, Add_Atk_Speed_Next_3_Wave = 0, Add_HP_Next_3_Wave = 1, Add_Move_Speed_Next_3_Wave = 2,
     Sub_HP_House = 3);

// What the exchanges read of the battle.
struct ExchangeField {
    std::function<int()> waveIndex;               // The raiders' wave in hand, from 0.
    std::function<void(float fraction)> hitHouse; // The main house loses that share of its maximum health.
};

class ExchangeEffectCalculator {
public:
    static constexpr int ValidWaves = 3;

    // At every battle start, with the exchanges' stat table.
    void OnEnterBattle(const RoguelikeSkillStatCSV& stats, ExchangeField field);
    // Valid from the wave in hand for three waves; Sub_HP_House costs the house its share now, once.
    void ApplyExchange(ExchangeID exchangeID);
    bool IsExchangeValid(ExchangeID exchangeID) const;
    // The raiders' bonuses in force for that kind, as direct fractions.
    std::vector<std::pair<StatID, float>> GetBonusStat(AttackerID attackerID) const;
    float GetStat(ExchangeID exchangeID, int iStat) const;

private:
    RoguelikeSkillStatCSV _stats;
    ExchangeField _field;
    std::map<ExchangeID, int> _exchangesInBattle; // The wave of each accepted exchange.
};

} // namespace ostrabay::Roguelike
