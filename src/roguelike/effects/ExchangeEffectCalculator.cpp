/*
 * Stores the wave at which each exchange was accepted and compares it with the wave in hand when
 * bonuses are asked for. Expired exchanges stay in the map and simply stop counting.
 */
#include "roguelike/effects/ExchangeEffectCalculator.h"

#include "data/troops/Classify.h"

namespace ostrabay::Roguelike {

void ExchangeEffectCalculator::OnEnterBattle(const RoguelikeSkillStatCSV& stats, ExchangeField field) {
    _stats = stats;
    _field = std::move(field);
    // Waves count from 0 again in a new battle, so an entry kept from the last one could still
    // pass as valid.
    _exchangesInBattle.clear();
}

void ExchangeEffectCalculator::ApplyExchange(ExchangeID exchangeID) {
    // Taking the same exchange again overwrites its wave, so its three waves restart from here and
    // do not add up.
    _exchangesInBattle[exchangeID] = _field.waveIndex ? _field.waveIndex() : 0;
    if (exchangeID == ExchangeID::Sub_HP_House && _field.hitHouse)
        _field.hitHouse(GetStat(ExchangeID::Sub_HP_House, 0));
}

bool ExchangeEffectCalculator::IsExchangeValid(ExchangeID exchangeID) const {
    const auto found = _exchangesInBattle.find(exchangeID);
    const int wave = _field.waveIndex ? _field.waveIndex() : 0;
    // The accepting wave counts as the first: an exchange taken in wave 4 holds in waves 4, 5 and
    // 6 and is over in wave 7.
    return found != _exchangesInBattle.end() && wave <= found->second + ValidWaves - 1;
}

std::vector<std::pair<StatID, float>> ExchangeEffectCalculator::GetBonusStat(AttackerID attackerID) const {
    std::vector<std::pair<StatID, float>> bonuses;
    if (IsExchangeValid(ExchangeID::Add_Atk_Speed_Next_3_Wave))
        bonuses.emplace_back(StatID::AttackSpeed, GetStat(ExchangeID::Add_Atk_Speed_Next_3_Wave, 0));
    // Health is limited to the kinds that NVIsBoss accepts; the two speed bonuses go to every
    // attacker.
    if (IsExchangeValid(ExchangeID::Add_HP_Next_3_Wave) && Classify::NVIsBoss(attackerID))
        bonuses.emplace_back(StatID::Health, GetStat(ExchangeID::Add_HP_Next_3_Wave, 0));
    if (IsExchangeValid(ExchangeID::Add_Move_Speed_Next_3_Wave))
        bonuses.emplace_back(StatID::MoveSpeed, GetStat(ExchangeID::Add_Move_Speed_Next_3_Wave, 0));
    return bonuses;
}

float ExchangeEffectCalculator::GetStat(ExchangeID exchangeID, int iStat) const {
    return _stats.GetStat(static_cast<int>(exchangeID), iStat);
}

} // namespace ostrabay::Roguelike
