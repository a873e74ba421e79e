// What a troop is: its side, its class and kind, and whether it leads its team.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/SideID.h"
#include "engine/core/Fields.h"

namespace ostrabay {

struct Classify {
    SideID _sideID = SideID::Defense;
    DefenderClassID _defenderID{};
    CommanderID _commanderID{}; // A soldier carries its team's commander.
    bool _isCommander = false;
    AttackerClassID _attackerClassID{};
    AttackerID _attackerID{};

    bool IsDefense() const { return _sideID == SideID::Defense; }
    bool IsCommander() const { return IsDefense() && _isCommander; }
    bool IsBoss() const { return !IsDefense() && NVIsBoss(_attackerID); }
    bool IsArcher() const;
    bool IsCyclop() const;
    bool IsBrute() const { return _attackerClassID == AttackerClassID::Brute; }

    static bool NVIsBoss(AttackerID attackerID);
    // A boss whose name begins with E.
    static bool NVIsElite(AttackerID attackerID);

    FIELDS(Classify, _sideID, _defenderID, _commanderID, _isCommander, _attackerClassID, _attackerID)
};

} // namespace ostrabay
