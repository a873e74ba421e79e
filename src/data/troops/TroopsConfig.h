// What the battle knows of troop kinds: the config of every raider kind and commander, and the troop tables.
#pragma once

#include "data/commanders/HeroRarityConfig.h"
#include "data/troops/BattlePassiveSkillTreeCSV.h"
#include "data/troops/TroopAttackEffectCSV.h"
#include "data/troops/TroopConfig.h"
#include "data/troops/TroopSkillCSV.h"
#include "data/troops/TroopStatCSV.h"

namespace ostrabay {

struct TroopsConfig {
    OrderedMap<AttackerID, TroopConfig> attackers;
    OrderedMap<CommanderID, TroopConfig> commanders;
    HeroRarityConfig rarityConfig;
    TextAsset _commanderStatTA;
    TextAsset _troopStatTA;
    TextAsset _attackerStatTA;
    TextAsset _commanderSkillTA;
    TextAsset _bossSkillTA;
    TextAsset _battlePassiveSkillTreeTA;
    TextAsset _commander2AttackerNAE_TA;
    TextAsset _defender2AttackerNAE_TA;
    TextAsset _attacker2CommanderNAE_TA;
    TextAsset _attacker2DefenderNAE_TA;

    void RuntimeInit();

    // Every kind that the game spawns needs one: a missing one throws ContentError.
    const TroopConfig& GetTroop(AttackerID attackerID) const;
    const TroopConfig& GetTroop(CommanderID commanderID) const;

    // The knock of a normal hit (`isNormalOrCrit` true) or of a critical or killing one; null for none.
    const AttackEffectUnit* GetNormalAttackEffect(const Classify& attacker, const Classify& target,
                                                  bool isNormalOrCrit);

    TroopStatCSV& CommanderStatCSV() { return _commanderStatCSV; }
    TroopStatCSV& SoldierStatCSV() { return _troopStatCSV; }
    TroopStatCSV& AttackerStatCSV() { return _attackerStatCSV; }
    TroopSkillCSV& CommanderSkillCSV() { return _commanderSkillCSV; }
    TroopSkillCSV& BossSkillCSV() { return _bossSkillCSV; }
    BattlePassiveSkillTreeCSV& PassiveSkillTreeCSV() { return _battlePassiveSkillTreeCSV; }
    HeroRarityConfig& RarityConfig() { return rarityConfig; }

    FIELDS(TroopsConfig, attackers, commanders, rarityConfig, _commanderStatTA, _troopStatTA, _attackerStatTA,
           _commanderSkillTA, _bossSkillTA, _battlePassiveSkillTreeTA, _commander2AttackerNAE_TA,
           _defender2AttackerNAE_TA, _attacker2CommanderNAE_TA, _attacker2DefenderNAE_TA)

private:
    TroopStatCSV _commanderStatCSV;
    TroopStatCSV _troopStatCSV;
    TroopStatCSV _attackerStatCSV;
    TroopSkillCSV _commanderSkillCSV;
    TroopSkillCSV _bossSkillCSV;
    BattlePassiveSkillTreeCSV _battlePassiveSkillTreeCSV;
    TroopAttackEffectCSV _commander2AttackerNAE_CSV;
    TroopAttackEffectCSV _defender2AttackerNAE_CSV;
    TroopAttackEffectCSV _attacker2CommanderNAE_CSV;
    TroopAttackEffectCSV _attacker2DefenderNAE_CSV;
};

} // namespace ostrabay
