/*
 * Runs a raider's part of a troop: when it can be hit, its place on the boat and its attacks on
 * houses and areas. Troop does the set-up, movement and damage. The requests here answer only to
 * the troop's current key, and a house attack goes to the handler in TroopWorld.
 */
#include "troops/troop/Attacker.h"

#include "battle/effects/EffectHelper.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Shared.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/Brain.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/kinds/KindAttacks.h"
#include "troops/troop/TroopTeam.h"

namespace ostrabay {

bool Attacker::IsTargetable() const {
    return IsAlive();
}

bool Attacker::IsDamageable() const {
    // IsAlive comes first because it also rules out a missing brain. A raider in its Skill state
    // takes no ordinary hit but stays targetable.
    return IsAlive() && !brain().InState(EState::Skill);
}

void Attacker::Setup(TroopTeam& attackTeam, AttackerID attackerID, const TroopStatConfig& runtimeStat,
                     TroopStat& runtimeStatV2, std::unique_ptr<Brain> brain) {
    _attackerID = attackerID;
    // Set before Troop::Setup, which asks IsOnBoat when the move method is to become Agent.
    _onBoat = true;
    Troop::Setup(attackTeam, runtimeStat, runtimeStatV2,
                 attackTeam.Side().Config().Troops().GetTroop(attackerID).Animation(), std::move(brain));
}

void Attacker::RequestSetOnBoat(Key key, bool onBoat) {
    if (key == SelfKey())
        _onBoat = onBoat;
}

void Attacker::RequestAttack(Key key, House& targetHouse) {
    if (key != SelfKey())
        return;
    if (const auto& attackHouse = Shared<TroopWorld>().attackHouse)
        attackHouse(*this, targetHouse);
}

void Attacker::DoNormalAttackWithAOE(Troop& target) {
    KindAttacks::HitAround(*this, target.Position(), Stat().AttackNormalAoeRange(),
                           [this](Troop& victim) { return AttackHelper::CreateNormalAttack(*this, victim); });
    EffectHelper::PlayVFXAtTroop(Stat().AttackNormalAoeVFX(), &target);
}

} // namespace ostrabay
