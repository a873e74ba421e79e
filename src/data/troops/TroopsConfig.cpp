/*
 * Fills the troop tables from their text assets and answers battle queries from them. The configs
 * of single kinds come from the two maps instead, through Find, which throws rather than return
 * nothing. RuntimeInit has to run before the tables are queried, since the parsed tables are not
 * among the serialized fields.
 */
#include "data/troops/TroopsConfig.h"

#include "data/config/ConfigMember.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(TroopsConfig, "Troops", Troops, RuntimeInit);

namespace {

template <class Map, class Id>
const TroopConfig& Find(const Map& configs, Id id) {
    if (const TroopConfig* config = configs.Find(id))
        return *config;
    // The callers return a reference, so there is no null to hand back for a missing kind.
    throw ContentError("config/Troops.json", 0, Format("no troop config for {0}", id));
}

} // namespace

void TroopsConfig::RuntimeInit() {
    rarityConfig.RuntimeInit();
    _commanderStatCSV.ApplyCSV(_commanderStatTA);
    _troopStatCSV.ApplyCSV(_troopStatTA);
    _attackerStatCSV.ApplyCSV(_attackerStatTA);
    _commanderSkillCSV.ApplyCSV(_commanderSkillTA);
    _bossSkillCSV.ApplyCSV(_bossSkillTA);
    _battlePassiveSkillTreeCSV.ApplyCSV(_battlePassiveSkillTreeTA);
    _commander2AttackerNAE_CSV.ApplyCSV(_commander2AttackerNAE_TA);
    _defender2AttackerNAE_CSV.ApplyCSV(_defender2AttackerNAE_TA);
    _attacker2CommanderNAE_CSV.ApplyCSV(_attacker2CommanderNAE_TA);
    _attacker2DefenderNAE_CSV.ApplyCSV(_attacker2DefenderNAE_TA);
}

const TroopConfig& TroopsConfig::GetTroop(AttackerID attackerID) const {
    return Find(attackers, attackerID);
}

const TroopConfig& TroopsConfig::GetTroop(CommanderID commanderID) const {
    return Find(commanders, commanderID);
}

const AttackEffectUnit* TroopsConfig::GetNormalAttackEffect(const Classify& attacker, const Classify& target,
                                                            bool isNormalOrCrit) {
    // For a defending attacker only its own role counts; for a raider it is the victim's. A raider
    // hitting a soldier thus reads `_attacker2DefenderNAE_CSV`, and a soldier hitting a raider
    // `_defender2AttackerNAE_CSV`. This must stay a reference: the table owns the effect units,
    // and a copy would take them with it on return.
    TroopAttackEffectCSV& table =
        attacker.IsDefense()   ? (attacker.IsCommander() ? _commander2AttackerNAE_CSV : _defender2AttackerNAE_CSV)
        : target.IsCommander() ? _attacker2CommanderNAE_CSV
                               : _attacker2DefenderNAE_CSV;
    return table.GetEffect(attacker, target, isNormalOrCrit);
}

} // namespace ostrabay
