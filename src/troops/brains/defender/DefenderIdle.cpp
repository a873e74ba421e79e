/*
 * Decides on heavy ticks what a waiting defender does about raiders. The options are tried in
 * order: attack or chase the raider scanned from the area, hit back at a melee striker, answer a
 * shooter, and last just turn to face what it sees. Each transition ends the update, so one tick
 * starts at most one action.
 */
#include "troops/brains/defender/DefenderIdle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "troops/brains/defender/DefenderAttack.h"
#include "troops/brains/defender/DefenderBrain.h"
#include "troops/brains/defender/DefenderRun.h"
#include "troops/troop/Attacker.h"

namespace ostrabay {

void DefenderIdle::OnSetup() {
    _eState = EState::Idle;
    _subStateToAnims = {AnimGroup::Idle, AnimGroup::ReadyFight};
    _subStateToMoveMethods = {MoveMethod::Manual, MoveMethod::Manual};
}

DefenderBrain& DefenderIdle::defenderBrain() const {
    return static_cast<DefenderBrain&>(brain());
}

void DefenderIdle::OnEnter() {
    const TroopExtraAI::Defender& ai = defenderBrain().extraAIDefender();
    // Zero stands for "not drawn yet", so a delay drawn earlier is kept when the state is entered
    // again. Units that chase need none.
    if (!ai.runToTargetWhenInLine() && _delayToAttack == 0)
        _delayToAttack = Random::Range(ai.idleAttackDelay().x, ai.idleAttackDelay().y);
}

void DefenderIdle::OnUpdate(bool allowHeavyTask) {
    if (!allowHeavyTask)
        return;
    DefenderBrain& self = defenderBrain();
    Troop& me = troop();
    const bool chases = self.extraAIDefender().runToTargetWhenInLine();
    // Arriving at 40 s with a delay of 1.5 holds back attacks until 41.5 s.
    const bool attackAllowed = chases || Time::stageTime() >= self.completeGatherTime() + _delayToAttack;
    Attacker* target = self.ScanTarget(me.RealtimeStat().rangeSight(), self.AreaCentre(), true);
    Attacker* shooter = attackAllowed ? self.UnansweredShooter() : nullptr;
    const bool meleeUnit = me.Stat().ExtraAI().scanType() != ScanType::Range;
    // The scan includes boats, but a melee unit does not attack or chase a raider still aboard; it
    // only faces it further down.
    if (target && (!meleeUnit || !target->IsOnBoat())) {
        const float distance = glm::distance(target->Position(), me.Position());
        if (distance <= self.AttackReach(*target) && attackAllowed) {
            self.TransitionTo(EState::Attack, DefenderAttack::Enemy, false, Ref<Attacker>(target));
            return;
        }
        // A chase after the shooter would end at the area's bounds, where the shooter may well stand.
        if (distance < me.RealtimeStat().rangeChase() && chases && target != shooter) {
            self.TransitionTo(EState::Run, DefenderRun::Enemy, false, Ref<Attacker>(target));
            return;
        }
    }
    // The scan looks out from the area, and may miss or pass over the raider that strikes this defender.
    if (Attacker* striker = attackAllowed ? self.NearestStriker() : nullptr) {
        self.TransitionTo(EState::Attack, DefenderAttack::Enemy, false, Ref<Attacker>(striker));
        return;
    }
    if (shooter) {
        // Within reach and able to keep attacking, it fights from where it stands; otherwise it
        // runs after the shooter under the wider bounds of AnswerShooter.
        if (glm::distance(shooter->Position(), me.Position()) <= self.AttackReach(*shooter) &&
            self.CanKeepAttacking(*shooter))
            self.TransitionTo(EState::Attack, DefenderAttack::Enemy, false, Ref<Attacker>(shooter));
        else
            self.TransitionTo(EState::Run, DefenderRun::Enemy, false,
                              DefenderBrain::AnswerShooter{Ref<Attacker>(shooter)});
        return;
    }
    if (!target) {
        if (subState() == ReadyFight)
            self.TransitionTo(EState::Idle, Idle);
        return;
    }
    me.RequestRotationTo(target->Position() - me.Position(), troopKey());
    if (subState() == Idle)
        self.TransitionTo(EState::Idle, ReadyFight, false, Ref<Attacker>(target));
}

} // namespace ostrabay
