/*
 * Builds a raider's stats on the first request and keeps them in a map, so later requests with the
 * same key get the same object. A build starts from the table row and the troop's own stat, then
 * adds percent bonuses chosen by the battle's mode. PrepareBattle has to come first, since it sets
 * that mode; it also puts the wave back to zero, so SetCurrentWave belongs after it.
 */
#include "troops/stats/AttackersStatV2.h"

#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "troops/stats/StatQueries.h"

namespace ostrabay {

AttackersStatV2::AttackersStatV2(const GameConfig& config) : _config(config) {}

void AttackersStatV2::PrepareBattle(ModeID mode) {
    _mode = mode;
    _currentWave = 0;
    _attackers.clear();
}

TroopStat& AttackersStatV2::GetRuntimeStat(AttackerID attackerID, int attackerLevel) {
    const int wave = _mode == ModeID::Roguelike ? _currentWave : COMMON_WAVE;
    std::unique_ptr<TroopStat>& slot = _attackers[{attackerID, attackerLevel, wave}];
    if (slot)
        return *slot;

    TroopsConfig& troops = _config.Troops();
    slot = std::make_unique<TroopStat>();
    const TroopStatRowCSV* row = troops.AttackerStatCSV().GetStat(attackerID);
    if (!row)
        Log::Error("AttackersStatV2 | no stat row for {0}", attackerID);
    // A missing row is logged and a default one takes its place, so the caller still gets a stat
    // object.
    slot->Setup(row ? *row : TroopStatRowCSV{}, troops.GetTroop(attackerID).Stat());

    const LevelBonus bonus = GetStatBonusAtLevel(attackerLevel, wave);
    std::vector<AffectUnit> affects{{StatID::Attack, AddType::DirectPercent, bonus.attack},
                                    {StatID::Health, AddType::DirectPercent, bonus.health},
                                    {StatID::Defense, AddType::DirectPercent, bonus.defense}};
    // Read only while the entry is built, so a bonus gained later does not change stats already in
    // the map.
    if (_mode == ModeID::Roguelike)
        for (const auto& [id, amount] : Shared<StatAnswers>()->RoguelikeRaiderBonus(attackerID))
            affects.emplace_back(id, AddType::DirectPercent, amount);
    slot->ApplyAffects(affects);
    Log::Info("AttackersStatV2 | Create stat for {0} level {1}:\n{2}", attackerID, attackerLevel, slot->ToString());
    return *slot;
}

LevelBonus AttackersStatV2::GetStatBonusAtLevel(int attackerLevel, int iWave) const {
    const UpgradesConfigV2& upgrades = _config.UpgradesV2();
    const auto same = [](float scale) { return LevelBonus{scale, scale, scale}; };
    switch (_mode) {
    case ModeID::Onboard:
    case ModeID::Story: return upgrades.GetAttackerBonusPercent(attackerLevel);
    case ModeID::Tower: return same(upgrades.TowerGetAttackerStatScale(attackerLevel));
    case ModeID::Dungeon: return same(upgrades.DungeonGetAttackerStatScale(attackerLevel));
    case ModeID::Roguelike:
        // One sum serves all three stats: a level scale of 0.5 and a wave bonus of 0.25 give 0.75
        // for attack, health and defence alike.
        return same(upgrades.RoguelikeGetAttackerStatScale(attackerLevel) +
                    Shared<StatAnswers>()->RoguelikeWaveBonus(iWave));
    }
    return {};
}

} // namespace ostrabay
