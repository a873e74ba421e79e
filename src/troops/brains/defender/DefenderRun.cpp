#include "troops/brains/defender/DefenderRun.h"

#include "battle/BattleUnit.h"
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "troops/brains/defender/DefenderAttack.h"
#include "troops/brains/defender/DefenderBrain.h"
#include "troops/brains/defender/DefenderIdle.h"
#include "troops/brains/defender/DefenderTeamEvents.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"
#include "troops/troop/TroopTeam.h"

namespace ostrabay {

void DefenderRun::OnSetup() {
    _eState = EState::Run;
    _subStateToAnims = {AnimGroup::Run, AnimGroup::Run, AnimGroup::Run, AnimGroup::Backward};
    _subStateToMoveMethods = {MoveMethod::Agent, MoveMethod::Agent, MoveMethod::Agent, MoveMethod::Agent};
}

DefenderBrain& DefenderRun::defenderBrain() const {
    return static_cast<DefenderBrain&>(brain());
}

Attacker* DefenderRun::targetEnemy() const {
    return _targetEnemy.get();
}

void DefenderRun::OnApplyInjectData(const std::any& injectData) {
    switch (subState()) {
    case Gather: {
        const auto& order = std::any_cast<const DefenderBrain::GatherOrder&>(injectData);
        _gatherArea = order.first;
        _gatherAreaOffset = order.second;
        break;
    }
    case Enemy:
        if (const auto* answer = std::any_cast<DefenderBrain::AnswerShooter>(&injectData)) {
            _targetEnemy = answer->shooter;
            _answersShooter = true;
        } else {
            _targetEnemy = std::any_cast<Ref<Attacker>>(injectData);
            _answersShooter = false;
        }
        break;
    case House: _retreatHouse = std::any_cast<Ref<ostrabay::House>>(injectData); break;
    case Backward: _backwardTarget = std::any_cast<Vec3>(injectData); break;
    }
}

void DefenderRun::OnEnter() {
    Troop& me = troop();
    brain().ResetInhouseAnim();
    switch (subState()) {
    case Gather: {
        const GatherArea* area = _gatherArea.get();
        me.RequestMoveAgent(troopKey(), (area ? area->position() : Vec3{0}) + _gatherAreaOffset, 0);
        const TroopExtraAI::Defender& ai = defenderBrain().extraAIDefender();
        _canStopWhenGathering = Random::Value() < ai.stopWhenGatheringRate();
        if (_canStopWhenGathering)
            _stopWhenGatheringMinTime = Time::stageTime() + ai.stopWhenGatheringMinTime();
        break;
    }
    case Enemy:
        if (Attacker* target = _targetEnemy.get()) {
            target->SetAsTargetNotify(me);
            // A bow answering a shooter comes well within its range, where the ground between them is less likely
            // to stand in the way of its arc.
            const bool ranged = me.Stat().ExtraAI().scanType() == ScanType::Range;
            const float stopAt = me.RealtimeStat().rangeAttack() * (_answersShooter && ranged ? AnswerRangeShare : 1);
            me.RequestMoveAgent(troopKey(), target->node(), stopAt);
        }
        break;
    case House:
        _houseReached = false;
        if (const ostrabay::House* house = _retreatHouse.get()) {
            const HouseDoor* door = house->ActiveDoor();
            me.RequestMoveAgent(troopKey(), door ? door->Position() : house->position(), 0);
        }
        break;
    case Backward: brain().StartBackward(_backwardTarget); break;
    }
}

void DefenderRun::OnExit() {
    Troop& me = troop();
    if (subState() == Backward)
        brain().StopBackward();
    if (subState() == Enemy)
        if (Attacker* target = _targetEnemy.get())
            target->RemoveAsTargetNotify(me);
    me.RequestStopAgent(troopKey());
}

void DefenderRun::OnUpdate(bool allowHeavyTask) {
    DefenderBrain& self = defenderBrain();
    Troop& me = troop();
    switch (subState()) {
    case Gather: {
        if (!allowHeavyTask)
            break;
        Attacker* target = _canStopWhenGathering && Time::stageTime() > _stopWhenGatheringMinTime
                               ? self.ScanTarget(me.RealtimeStat().rangeAttack(), Vec3{0}, false)
                               : nullptr;
        // A raider striking the defender on its way is fought whatever the roll said: it may stand on the very
        // spot that the defender makes for.
        if (!target)
            target = self.NearestStriker();
        if (target) {
            // The gather order stays: the fight's end brings the defender back on its way.
            self.TransitionTo(EState::Attack, DefenderAttack::Enemy, false, Ref<Attacker>(target));
            return;
        }
        break;
    }
    case Enemy: {
        const Attacker* target = _targetEnemy.get();
        const Vec3 centre = self.AreaCentre();
        // A shooter is followed wherever it stands while it can still shoot the area.
        const bool outOfBounds =
            target && (_answersShooter ? !self.ShootsAtArea(*target)
                                       : glm::distance(target->Position(), centre) >= me.RealtimeStat().rangeChase() ||
                                             std::abs(me.Position().y - centre.y) >= TooFarFromHomeHeight);
        if (!target || !target->IsTargetable() || outOfBounds) {
            self.OnDecisionFree();
            return;
        }
        // A chase that its agent reports stuck (jammed among its own team at a terrace's edge, say) is given up: the
        // defender goes back to its area and decides afresh, rather than stand there while the raider shoots it.
        if (allowHeavyTask && me.agentHandler().isStucking()) {
            self.OnDecisionFree();
            return;
        }
        break;
    }
    case House: {
        const ostrabay::House* house = _retreatHouse.get();
        const HouseDoor* door = house ? house->ActiveDoor() : nullptr;
        if (door && !_houseReached && door->IsInside(me.Position())) {
            me.RequestStopAgent(troopKey());
            OnHouseReached();
            return;
        }
        // Jammed among its team at the door, it goes in from where it stands: a commander left outside would keep
        // its team from recovering for ever.
        if (allowHeavyTask && house && !_houseReached && me.agentHandler().isStucking() &&
            glm::distance(me.Position(), door ? door->Position() : house->position()) <= StuckAtDoorDistance) {
            me.RequestStopAgent(troopKey());
            OnHouseReached();
            return;
        }
        break;
    }
    case Backward:
        if (brain().UpdateBackward(allowHeavyTask))
            OnReachDestination();
        return;
    }
    brain().UpdateInhouseAnim(*this);
}

void DefenderRun::OnReachDestination() {
    DefenderBrain& self = defenderBrain();
    Troop& me = troop();
    switch (subState()) {
    case Gather: {
        self.TransitionTo(EState::Idle, DefenderIdle::Idle);
        if (auto* team = dynamic_cast<DefenderTeamEvents*>(&me.Team()))
            team->OnMemberGatherDone(me);
        self.OnGatherDone();
        GatherArea* area = _gatherArea.get();
        if (!area)
            break;
        me.RequestRotationTo(area->arrow(), troopKey());
        if (me.IsCommander())
            area->OnCommanderReached();
        break;
    }
    case Enemy: self.TransitionTo(EState::Attack, DefenderAttack::Enemy, false, _targetEnemy); break;
    case House: OnHouseReached(); break;
    case Backward:
        if (Attacker* target = self.ScanTarget(me.RealtimeStat().rangeAttack(), Vec3{0}, false))
            self.TransitionTo(EState::Attack, DefenderAttack::Enemy, false, Ref<Attacker>(target));
        else
            self.OnDecisionFree();
        break;
    }
}

void DefenderRun::OnHouseReached() {
    // The door's box and the agent's arrival both lead here; the house hears of the defender once either way, so
    // a commander that stops short of the box still starts the recovery.
    if (_houseReached)
        return;
    _houseReached = true;
    ostrabay::House* house = _retreatHouse.get();
    Troop& me = troop();
    if (house)
        if (const auto* unit = dynamic_cast<const BattleUnit*>(&me))
            house->DefenderNofityEnter(*unit);
    if (auto* team = dynamic_cast<DefenderTeamEvents*>(&me.Team()); team && house)
        team->OnTroopReachedHouse(me, *house);
    defenderBrain().OnRetreatDone();
}

} // namespace ostrabay
