// The knock of a normal hit between two troop kinds, for normal hits and for critical or killing ones.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/troops/AttackEffectUnit.h"
#include "data/troops/Classify.h"
#include "foundation/csv/BaseCSV.h"

#include <map>
#include <optional>
#include <tuple>

namespace ostrabay {

struct TroopAttackEffectRowCSV : BaseRowCSV {
    CommanderID FromDefenderID{};
    AttackerID ToAttackerID{};
    AttackerID FromAttackerID{};
    CommanderID ToDefenderID{};
    float Force = 0;
    float StunDuration = 0;
    float FlyAlpha = 0;
    float CritForce = 0;
    float CritStunDuration = 0;
    float CritFlyAlpha = 0;

    // None when the hit neither pushes nor stuns. Stun wins over a throw.
    std::optional<AttackEffectUnit> ToAttackEffectUnit(bool isNormalOrCrit) const;

    FIELDS(TroopAttackEffectRowCSV, FromDefenderID, ToAttackerID, FromAttackerID, ToDefenderID, Force, StunDuration,
           FlyAlpha, CritForce, CritStunDuration, CritFlyAlpha)
    static constexpr CsvColumn CsvColumns[] = {{"FromDefenderID", "From Defender ID"},
                                               {"ToAttackerID", "To Attacker ID"},
                                               {"FromAttackerID", "From Attacker ID"},
                                               {"ToDefenderID", "To Defender ID"},
                                               {"Force", "Normal: Force"},
                                               {"StunDuration", "Normal: Stun Duration"},
                                               {"FlyAlpha", "Normal: Fly Alpha"},
                                               {"CritForce", "Crit & Last Hit: Force"},
                                               {"CritStunDuration", "Crit & Last Hit: Stun Duration"},
                                               {"CritFlyAlpha", "Crit & Last Hit: Fly Alpha"}};
};

class TroopAttackEffectCSV : public BaseCSV<TroopAttackEffectRowCSV> {
public:
    // By the attacker's side: its team's commander against the victim's kind, or its kind against the victim's
    // commander. `isNormalOrCrit` is false for a critical or killing hit. Null for no knock; the units stay put.
    const AttackEffectUnit* GetEffect(const Classify& attackingTroop, const Classify& victimTroop, bool isNormalOrCrit);
    const AttackEffectUnit* GetEffect(CommanderID fromDefenderID, AttackerID toAttackerID, bool isNormalOrCrit);
    const AttackEffectUnit* GetEffect(AttackerID fromAttackerID, CommanderID toDefenderID, bool isNormalOrCrit);

private:
    std::map<std::tuple<CommanderID, AttackerID, bool>, std::optional<AttackEffectUnit>> _fromDefenders;
    std::map<std::tuple<AttackerID, CommanderID, bool>, std::optional<AttackEffectUnit>> _fromAttackers;
};

} // namespace ostrabay
