/*
 * Alternates between striking a raider and waiting out the attack delay. Entering Enemy registers
 * the defender with its target, the clip's events perform the hit and end the strike, and
 * EnemyIdle then runs a timer whose expiry picks the next action. The target travels with each
 * transition as injected data, and leaving Enemy undoes the registration.
 */
#include "troops/brains/defender/DefenderAttack.h"

#include "engine/core/Time.h"
#include "troops/brains/defender/DefenderBrain.h"
#include "troops/brains/defender/DefenderRun.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"

namespace ostrabay {

void DefenderAttack::OnSetup() {
    _eState = EState::Attack;
    // Both lists are indexed by SubState, so their order must follow the enum: Enemy attacks,
    // EnemyIdle idles.
    _subStateToAnims = {AnimGroup::Attack, AnimGroup::Idle};
    _subStateToMoveMethods = {MoveMethod::Agent, MoveMethod::Agent};
}

DefenderBrain& DefenderAttack::defenderBrain() const {
    return static_cast<DefenderBrain&>(brain());
}

Attacker* DefenderAttack::targetEnemy() const {
    return _targetEnemy.get();
}

void DefenderAttack::OnApplyInjectData(const std::any& injectData) {
    // The cast throws on any other type, which is why a scanned raw pointer is wrapped in a Ref
    // before a transition.
    _targetEnemy = std::any_cast<Ref<Attacker>>(injectData);
}

void DefenderAttack::OnEnter() {
    Troop& me = troop();
    if (subState() == EnemyIdle) {
        // A wait entered at 10 with a delay of 1.5 ends at the first update at or after 11.5.
        _backToAttackTime = Time::stageTime() + me.Stat().AttackDelay();
        if (const auto* defender = dynamic_cast<const Defender*>(&me);
            defender && defender->classID() == DefenderClassID::Bow)
            brain().RequestChangeInhouseAnim(*this, AnimGroup::ReadyFight);
        return;
    }
    Attacker* target = _targetEnemy.get();
    if (!target) {
        defenderBrain().OnDecisionFree();
        return;
    }
    // When a cast takes over, the target is never notified and the flag stays false, so OnExit has
    // nothing to withdraw.
    if (defenderBrain().CastOnAttackEnemy(*target))
        return;
    me.RequestRotationTo(target->Position() - me.Position(), troopKey());
    target->SetAsTargetNotify(me);
    _huntingTarget = true;
    me.Visual().OnEnterAttackOrSkillState();
}

void DefenderAttack::OnExit() {
    // Waiting registered nothing and left the visual alone.
    if (subState() != Enemy)
        return;
    Troop& me = troop();
    if (_huntingTarget)
        if (Attacker* target = _targetEnemy.get())
            target->RemoveAsTargetNotify(me);
    _huntingTarget = false;
    me.Visual().OnLeaveAttackOrSkillState();
}

void DefenderAttack::OnUpdate(bool /*allowHeavyTask*/) {
    if (subState() == EnemyIdle && Time::stageTime() >= _backToAttackTime)
        OnEnemyIdleEnd();
}

void DefenderAttack::OnAttackMid() {
    troop().RequestPerformAttack(troopKey(), _targetEnemy.get());
}

void DefenderAttack::OnAttackEnd() {
    DefenderBrain& self = defenderBrain();
    // A step back replaces the wait only if the stat allows it and a point exists.
    if (troop().Stat().ExtraAI().backwardDuringAttackDelay())
        if (const std::optional<Vec3> point = self.BackwardPoint()) {
            self.TransitionTo(EState::Run, DefenderRun::Backward, false, *point);
            return;
        }
    self.TransitionTo(EState::Attack, EnemyIdle, false, _targetEnemy);
}

// The current target comes first, then the gather duty, then a scan within attack range; finding
// nothing frees the defender.
void DefenderAttack::OnEnemyIdleEnd() {
    DefenderBrain& self = defenderBrain();
    Attacker* target = _targetEnemy.get();
    if (target && self.CanKeepAttacking(*target)) {
        self.TransitionTo(EState::Attack, Enemy, false, _targetEnemy);
        return;
    }
    if (self.completeGather()) {
        self.ChaseNearAreaOrDecide();
        return;
    }
    if (Attacker* next = self.ScanTarget(troop().RealtimeStat().rangeAttack(), Vec3{0}, false))
        self.TransitionTo(EState::Attack, Enemy, false, Ref<Attacker>(next));
    else
        self.OnDecisionFree();
}

} // namespace ostrabay
