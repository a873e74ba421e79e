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
    TroopsConfig& troops = troop.Config().Troops();
    _commanderSkillCSV = _isDefender ? &troops.CommanderSkillCSV() : nullptr;
    _bossSkillCSV = _isDefender ? nullptr : &troops.BossSkillCSV();
    _commanderID = _isDefender ? troop.classify()._commanderID : CommanderID{};
    _attackerID = _isDefender ? AttackerID{} : troop.classify()._attackerID;
}

TroopSkillCSV& TroopSkill::SkillTable() const {
    return _isDefender ? *_commanderSkillCSV : *_bossSkillCSV;
}

} // namespace ostrabay
