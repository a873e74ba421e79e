/*
 * Runs one blow or throw at a time, paced by the animation. OnEnter turns the raider to its
 * target, the animation's middle event delivers the hit, and its end event chooses the next state.
 * After a blow at a defender the raider steps back or waits out its attack delay; when the wait is
 * over it strikes again, picks a new target or leaves the choice to the brain.
 */
#include "troops/brains/raider/AttackerAttack.h"

#include "battle/island/House.h"
#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/skills/SkillCaster.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

void AttackerAttack::OnSetup() {
    _eState = EState::Attack;
    // Indexed by sub-state: AttackHouse is 0 and throws, AttackEnemy is 1 and strikes,
    // AttackEnemyIdle is 2 and stands idle. A change to the enum's order must be made in both
    // lists too.
    _subStateToAnims = {AnimGroup::Throw, AnimGroup::Attack, AnimGroup::Idle};
    _subStateToMoveMethods = {MoveMethod::Agent, MoveMethod::Agent, MoveMethod::Agent};
    if (TroopAnimator* animator = troop().Animator()) {
        // The animator drops its listeners at every new life, and with them this life's states.
        Troop& self = troop();
        // The key ties the listener to this life, and the state test drops an event that comes
        // after the raider was knocked out of its swing, so no late hit lands.
        animator->events.attackMid.Add(&self, [this, &self, key = troopKey()] {
            if (self.SelfKey() == key && brain().currentState() == this)
                OnAttackMid();
        });
        animator->events.attackEnd.Add(&self, [this, &self, key = troopKey()] {
            if (self.SelfKey() == key && brain().currentState() == this)
                OnAttackEnd();
        });
    }
}

void AttackerAttack::OnApplyInjectData(const std::any& injectData) {
    if (subState() == AttackerBrain::AttackEnemy) {
        // The cast needs exactly a Ref<Troop> and throws on another type, so senders wrap their
        // pointer first. AttackEnemyIdle matches neither branch and so keeps the enemy of the last
        // blow.
        _targetEnemy = std::any_cast<Ref<Troop>>(injectData);
        if (!_targetEnemy)
            Log::Error("AttackerAttack OnApplyInjectData _targetEnemy == null");
    } else if (subState() == AttackerBrain::AttackHouse) {
        _targetHouse = std::any_cast<Ref<House>>(injectData);
        if (!_targetHouse)
            Log::Error("AttackerAttack OnApplyInjectData _targetHouse == null");
        troop().Side().PlaySound(troop().Config().Audio().Sound().Battle().ThrowTorch(), troop().Position());
    }
}

void AttackerAttack::OnEnter() {
    Troop& self = troop();
    switch (subState()) {
    case AttackerBrain::AttackEnemy:
        // A boss with a full meter casts its skill instead.
        if (SkillCaster* caster = self.skillCaster(); caster && caster->OnEnterAttackEnemyState(_targetEnemy.get()))
            return;
        if (Troop* target = _targetEnemy.get()) {
            self.RequestRotationTo(target->Position() - self.Position(), troopKey());
            target->SetAsTargetNotify(self);
        }
        self.Visual().OnEnterAttackOrSkillState();
        break;
    case AttackerBrain::AttackHouse:
        if (House* house = _targetHouse.get())
            self.RequestRotationTo(house->center() - self.Position(), troopKey());
        break;
    case AttackerBrain::AttackEnemyIdle:
        // At stage time 100 with a delay of 1.5, the wait ends at 101.5. The update that follows
        // checks the time at once instead of at the next frame.
        _backToAttackTime = Time::stageTime() + self.Stat().AttackDelay();
        OnUpdate(true);
        break;
    default: break;
    }
}

void AttackerAttack::OnExit() {
    // Only AttackEnemy announces the raider to its target and the visual, so the other sub-states
    // have nothing to take back.
    if (subState() != AttackerBrain::AttackEnemy)
        return;
    if (Troop* target = _targetEnemy.get())
        target->RemoveAsTargetNotify(troop());
    troop().Visual().OnLeaveAttackOrSkillState();
}

void AttackerAttack::OnUpdate(bool /*allowHeavyTask*/) {
    if (brain().InState(EState::Attack, AttackerBrain::AttackEnemyIdle) && Time::stageTime() >= _backToAttackTime)
        OnEnemyIdleEnd();
}

void AttackerAttack::OnAttackMid() {
    if (subState() == AttackerBrain::AttackEnemy) {
        troop().RequestPerformAttack(troopKey(), _targetEnemy.get());
    } else if (subState() == AttackerBrain::AttackHouse) {
        if (House* house = _targetHouse.get())
            raider().RequestAttack(troopKey(), *house);
    }
}

void AttackerAttack::OnAttackEnd() {
    if (subState() == AttackerBrain::AttackEnemy) {
        if (!raiderBrain().OnBoat() && troop().Stat().ExtraAI().backwardDuringAttackDelay())
            if (const auto point = brain().BackwardPoint()) {
                brain().TransitionTo(EState::Run, AttackerBrain::RunBackward, false, *point);
                return;
            }
        brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemyIdle);
    } else if (subState() == AttackerBrain::AttackHouse) {
        if (_targetHouse && _targetHouse->isAlive())
            brain().TransitionTo(EState::Idle, AttackerBrain::IdleWaitAttackHouse, false, _targetHouse);
        else
            brain().TransitionTo(EState::Idle, AttackerBrain::IdleIdle);
    }
}

void AttackerAttack::OnEnemyIdleEnd() {
    if (Troop* current = _targetEnemy.get(); current && brain().CanKeepAttacking(*current)) {
        brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, _targetEnemy);
        return;
    }
    AttackerBrain& self = raiderBrain();
    Troop* target = self.ScanTarget(troop().RealtimeStat().rangeAttack());
    if (!target) {
        self.OnDecisionFree();
        return;
    }
    const Ref<Troop> held(target);
    // The scan can return a defender out of reach: once the houses are down it looks 100 metres
    // out, whatever range it was given. A raider on its boat does not chase and strikes at what
    // the scan found.
    if (self.OnBoat() || glm::distance(target->Position(), troop().Position()) < troop().RealtimeStat().rangeAttack())
        brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, held);
    else
        brain().TransitionTo(EState::Run, AttackerBrain::RunEnemy, false, held);
}

} // namespace ostrabay
