/*
 * Setup reads the side and the ids from classify() once and stores them, the id of the other side
 * staying at its default, and SkillTable then picks the table by the stored side.
 */
#include "troops/skills/TroopSkill.h"

#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

void TroopSkill::Setup(Troop& troop, Key troopKey, bool isActiveOrPassive) {
    _troop = &troop;
    _troopKey = troopKey;
    _isActiveOrPassive = isActiveOrPassive;
    _isDefender = troop.classify().IsDefense();
    _commanderID = _isDefender ? troop.classify()._commanderID : CommanderID{};
    _attackerID = _isDefender ? AttackerID{} : troop.classify()._attackerID;
}

TroopSkillCSV& TroopSkill::SkillTable() const {
    TroopsConfig& troops = _troop->Config().Troops();
    return _isDefender ? troops.CommanderSkillCSV() : troops.BossSkillCSV();
}

} // namespace ostrabay
