/*
 * Rebuilds the battle passes from their import rows and hands them out by type. A row goes to the
 * entry of its level, where it can set the experience and add a reward; the normal and stamina
 * passes also receive their premium packages.
 */
#include "data/shop/BattlePassConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(BattlePassConfig, "BattlePassConfig");

namespace {

void RebuildPass(BaseBattlePassConfig& pass, std::vector<LevelBattlePassConfigCsv>& rows) {
    pass = {};
    Import::Rebuild(pass.levels, rows, [&](const auto& row) { pass.GetLevelConfig(row.level).Convert(row); });
}

void RebuildPremiumPass(BaseBattlePassConfig& pass, std::vector<LevelBattlePassConfigCsv>& rows) {
    // Has to come first: RebuildPass resets the whole pass, packages included, and would wipe ids
    // set before it.
    RebuildPass(pass, rows);
    pass.iAPPremium1 = IAPPackageID::BattlePassPremium1;
    pass.iAPPremium2 = IAPPackageID::BattlePassPremium3;
}

} // namespace

void LevelBattlePassConfig::Convert(const LevelBattlePassConfigCsv& row) {
    // Several rows can share a level, and one that leaves exp at 0 keeps the value of an earlier
    // row.
    Import::TakeIfPositive(exp, row.exp);
    // A reward's tier is its position in the list, so the order of a level's rows matters.
    Import::AppendIfAny(rewards, row.reward);
}

LevelBattlePassConfig& BaseBattlePassConfig::GetLevelConfig(int level) {
    return Lookup::GetOrCreate(levels, &LevelBattlePassConfig::level, level);
}

BaseBattlePassConfig* BattlePassConfig::GetBattlePassConfig(BattlePassType type) {
    switch (type) {
    case BattlePassType::Normal: return &normal;
    case BattlePassType::EventStamina: return &eventStamina;
    case BattlePassType::EventHero: return &eventHero;
    // A type without a pass here gives null, which the caller has to check.
    default: return nullptr;
    }
}

void BattlePassConfig::ConvertNormal() {
    RebuildPremiumPass(normal, normalCsv);
}

void BattlePassConfig::ConvertEventStamina() {
    RebuildPremiumPass(eventStamina, eventStaminaCsv);
}

void BattlePassConfig::ConvertEventHero() {
    // No packages are set for this pass, so both ids stay at their zero value.
    RebuildPass(eventHero, eventHeroCsv);
}

} // namespace ostrabay
