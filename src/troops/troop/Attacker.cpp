#include "troops/troop/Attacker.h"

#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/TroopTeam.h"

namespace ostrabay {

bool Attacker::IsTargetable() const {
    return IsAlive();
}

bool Attacker::IsDamageable() const {
    return IsAlive() && !brain().InState(EState::Skill);
}

void Attacker::Setup(TroopTeam& attackTeam, AttackerID attackerID, const TroopStatConfig& runtimeStat,
                     TroopStat& runtimeStatV2, std::unique_ptr<Brain> brain) {
    _attackerID = attackerID;
    _onBoat = true;
    Troop::Setup(attackTeam, runtimeStat, runtimeStatV2,
                 attackTeam.Side().Config().Troops().GetTroop(attackerID).Animation(), std::move(brain));
}

void Attacker::RequestSetOnBoat(Key key, bool onBoat) {
    if (key == SelfKey())
        _onBoat = onBoat;
}

} // namespace ostrabay
