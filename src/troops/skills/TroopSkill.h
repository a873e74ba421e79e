// The base of every skill component on a troop's object: who owns it, and which table holds its numbers (the
// commanders' by commander for defenders, the bosses' by raider kind for raiders).
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "troops/troop/Key.h"

namespace ostrabay {

class Troop;
class TroopSkillCSV;

class TroopSkill : public Component {
public:
    Troop& troop() const { return *_troop; }
    bool isDefender() const { return _isDefender; }
    CommanderID commanderID() const { return _commanderID; }
    AttackerID attackerID() const { return _attackerID; }

protected:
    void Setup(Troop& troop, Key troopKey, bool isActiveOrPassive);
    // The table of the owner's side; set up first.
    TroopSkillCSV& SkillTable() const;

    Owner<Troop> _troop = nullptr;
    Key _troopKey; // The owner's key of this life: every key-guarded request of a skill passes it.
    bool _isActiveOrPassive = false;
    bool _isDefender = false;
    CommanderID _commanderID{}; // Defenders only: the commander of the owner's team.
    AttackerID _attackerID{};   // Raiders only.
};

} // namespace ostrabay
