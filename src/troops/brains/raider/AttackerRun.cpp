/*
 * Drives a raider's movement from the start of a run to the decision that follows it. Inject data
 * fills the target fields, OnEnter turns them into a move request, OnUpdate watches for reasons to
 * break off, and OnExit undoes what OnEnter registered. Arrivals come in through
 * OnReachDestination, which picks the next state by sub-state. A transition or a new decision can
 * leave this state in the middle of an update, so the code checks the brain's state again before
 * it goes on.
 */
#include "troops/brains/raider/AttackerRun.h"

#include "battle/island/House.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Attacker.h"

#include <utility>

namespace ostrabay {

namespace {

constexpr float JumpChance = 0.333f; // Of the jumping ambusher, after it has fled.
constexpr float JumpSpread = 2;      // Metres around the area's position.
constexpr float JumpForceMin = 3;    // Metres high.
constexpr float JumpForceMax = 5;
constexpr float JumpDuration = 0.5f;          // Seconds.
constexpr float WalkableSearchDistance = 100; // Metres.

} // namespace

void AttackerRun::OnSetup() {
    _eState = EState::Run;
    // This list and the next are matched by sub-state index, so a new sub-state needs an entry at
    // the same place in both.
    _subStateToAnims = {AnimGroup::Run,      AnimGroup::Run, AnimGroup::Idle, AnimGroup::Run,
                        AnimGroup::Backward, AnimGroup::Run, AnimGroup::Jump, AnimGroup::Run};
    _subStateToMoveMethods = {MoveMethod::Manual, MoveMethod::Agent, MoveMethod::Agent,  MoveMethod::Agent,
                              MoveMethod::Agent,  MoveMethod::Agent, MoveMethod::Manual, MoveMethod::Agent};
}

// Each cast must name the exact type the sender stored, or it throws. RunHouseIdle brings no data,
// so the house and stand point of the interrupted run stay here for resuming it.
void AttackerRun::OnApplyInjectData(const std::any& injectData) {
    switch (subState()) {
    case AttackerBrain::RunDepart: _departPath = std::any_cast<std::vector<Vec3>>(injectData); break;
    case AttackerBrain::RunHouse: {
        const auto& [house, stand] = std::any_cast<const std::pair<Ref<House>, Vec3>&>(injectData);
        _targetHouse = house;
        _houseStandPosition = stand;
        break;
    }
    case AttackerBrain::RunEnemy: _targetEnemy = std::any_cast<Ref<Troop>>(injectData); break;
    case AttackerBrain::RunBackward: _backwardPoint = std::any_cast<Vec3>(injectData); break;
    case AttackerBrain::RunEscape: _escapePoint = std::any_cast<Vec3>(injectData); break;
    case AttackerBrain::RunJump: _jumpableArea = std::any_cast<Ref<GatherArea>>(injectData); break;
    case AttackerBrain::RunProtect: _protectCyclop = std::any_cast<Ref<Troop>>(injectData); break;
    default: break;
    }
}

void AttackerRun::OnEnter() {
    brain().ResetInhouseAnim();
    Troop& self = troop();
    switch (subState()) {
    case AttackerBrain::RunDepart: {
        // The two components are the lower and upper bounds of the random departure speed.
        const Vec2 speed = self.Stat().DepartSpeed();
        // The path may end in a later life of a pooled raider, whose brain is another.
        self.RequestMoveManual(troopKey(), _departPath,
                               Callback<>(&self,
                                          [&self, key = troopKey()] {
                                              if (self.SelfKey() == key)
                                                  static_cast<AttackerBrain&>(self.brain()).OnReachDestination();
                                          }),
                               Random::Range(speed.x, speed.y));
        break;
    }
    case AttackerBrain::RunHouse:
        self.RequestMoveAgent(troopKey(), _houseStandPosition, 0);
        _scanEnemyWhenRun2House = true;
        // Rolled once per entry, not per tick: with a rate of 0.3, a roll of 0.2 makes the raider
        // stop for blockers and 0.5 makes it run on. Resuming after a halt enters again and rolls
        // anew.
        _stopWhenPikeBlockWay = Random::Value() < self.Stat().ExtraAI().attacker().stopWhenEnemyBlockRate();
        break;
    case AttackerBrain::RunHouseIdle:
        _houseIdleReleaseTimestamp = Time::stageTime() + self.Stat().ExtraAI().attacker().stopWhenEnemyBlockRedecide();
        break;
    case AttackerBrain::RunEnemy:
        if (Troop* target = _targetEnemy.get()) {
            // The target is told who is after it; OnExit takes this back, so the two calls must
            // stay paired.
            target->SetAsTargetNotify(self);
            self.RequestMoveAgent(troopKey(), target->node(), self.RealtimeStat().rangeAttack());
        }
        break;
    case AttackerBrain::RunBackward: brain().StartBackward(_backwardPoint); break;
    case AttackerBrain::RunEscape: self.RequestMoveAgent(troopKey(), _escapePoint, 0); break;
    case AttackerBrain::RunJump: {
        const GatherArea* area = _jumpableArea.get();
        if (!area)
            break;
        // The spread is flat, within 2 metres of the area's position; the search below then
        // supplies the landing point.
        const Vec2 spread = Random::InsideUnitCircle() * JumpSpread;
        // Landing on the ground, not beside a cliff's edge in the air.
        const Vec3 landing =
            NavMeshUtil::GetNearestWalkable(area->position() + Vec3{spread.x, 0, spread.y}, WalkableSearchDistance);
        self.RequestJumpTo(troopKey(), landing, Random::Range(JumpForceMin, JumpForceMax), JumpDuration,
                           Callback<>(&self, [&self, key = troopKey()] {
                               // A jump that ends after the raider's life has changed is dropped
                               // by this key check.
                               if (self.SelfKey() == key)
                                   static_cast<AttackerBrain&>(self.brain()).OnReachDestination();
                           }));
        break;
    }
    case AttackerBrain::RunProtect:
        if (Troop* cyclop = _protectCyclop.get())
            self.RequestMoveAgent(troopKey(), cyclop->node(), self.RealtimeStat().rangeAttack());
        break;
    default: break;
    }
}

// Relies on subState() still naming the run being left. The agent is stopped after every
// sub-state, so no old path carries into the next state.
void AttackerRun::OnExit() {
    if (subState() == AttackerBrain::RunBackward)
        brain().StopBackward();
    if (subState() == AttackerBrain::RunEnemy)
        if (Troop* target = _targetEnemy.get())
            target->RemoveAsTargetNotify(troop());
    troop().RequestStopAgent(troopKey());
}

void AttackerRun::OnUpdate(bool allowHeavyTask) {
    AttackerBrain& self = raiderBrain();
    if (brain().InState(EState::Run, AttackerBrain::RunEnemy)) {
        Troop* target = _targetEnemy.get();
        if (!target || !target->IsTargetable())
            self.OnDecisionFree();
        // The decision just above may already have moved the raider to another state, whose
        // animation must not be touched from here.
        if (brain().InState(EState::Run))
            brain().UpdateInhouseAnim(*this);
    }
    if (!brain().InState(EState::Run))
        return;
    // No run that its agent reports stuck stands there: a raider waiting on a way it cannot walk would hold its wave
    // open for ever. A run to a house goes on by another way, or else ends where it stands as if it had arrived, and
    // so does a flight; a chase is given up and the raider decides again.
    if (allowHeavyTask && troop().agentHandler().isStucking()) {
        // Departure, the halt before a house and the jump have no case here and go on to the
        // ordinary update below.
        switch (subState()) {
        case AttackerBrain::RunHouse:
            if (!self.FindAnotherWayToAHouse())
                OnReachDestination();
            return;
        case AttackerBrain::RunEscape: OnReachDestination(); return;
        case AttackerBrain::RunEnemy:
            if (Troop* target = _targetEnemy.get())
                self.GiveUpTarget(*target);
            self.OnDecisionFree();
            return;
        case AttackerBrain::RunProtect: self.OnDecisionFree(); return;
        case AttackerBrain::RunBackward: OnBackwardDone(); return;
        default: break;
        }
    }
    switch (subState()) {
    case AttackerBrain::RunHouse:
        // Blockers are looked for before targets: a raider that rolled to stop halts on finding
        // them and does not scan in that tick.
        if (allowHeavyTask && _stopWhenPikeBlockWay && self.ArePikesBlockingTheWay()) {
            brain().TransitionTo(EState::Run, AttackerBrain::RunHouseIdle);
        } else if (allowHeavyTask && _scanEnemyWhenRun2House) {
            const bool combative = troop().Stat().ExtraAI().scanType() == ScanType::MeleeCombative;
            const float rangeAttack = troop().RealtimeStat().rangeAttack();
            // A MeleeCombative raider scans out to its chase range and the others only to attack
            // range. With an attack range of 2 and a chase range of 6, a target found at 4 is run
            // after, while one at 2 is attacked at once.
            if (Troop* target = self.ScanTarget(combative ? troop().RealtimeStat().rangeChase() : rangeAttack)) {
                const Ref<Troop> held(target);
                if (glm::distance(target->Position(), troop().Position()) <= rangeAttack)
                    brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, held);
                else
                    brain().TransitionTo(EState::Run, AttackerBrain::RunEnemy, false, held);
            }
        }
        // Skipped if the branch above has just started a halt, a chase or an attack.
        if (brain().InState(EState::Run, AttackerBrain::RunHouse))
            brain().UpdateInhouseAnim(*this);
        break;
    case AttackerBrain::RunHouseIdle:
        if (allowHeavyTask && Time::stageTime() > _houseIdleReleaseTimestamp) {
            const TroopExtraAI::Attacker& ai = troop().Stat().ExtraAI().attacker();
            // The roll comes first, so the way is checked only when it succeeds. With a rate of
            // 0.5, a roll of 0.7 sends the raider on even if defenders still block it, while 0.2
            // and a blocked way add another waiting period.
            if (Random::Value() < ai.stopWhenEnemyBlockRate() && self.ArePikesBlockingTheWay())
                _houseIdleReleaseTimestamp = Time::stageTime() + ai.stopWhenEnemyBlockRedecide();
            else
                brain().TransitionTo(EState::Run, AttackerBrain::RunHouse, false,
                                     std::pair<Ref<House>, Vec3>(_targetHouse, _houseStandPosition));
        }
        if (brain().InState(EState::Run, AttackerBrain::RunHouseIdle))
            brain().UpdateInhouseAnim(*this);
        break;
    case AttackerBrain::RunBackward:
        if (brain().UpdateBackward(allowHeavyTask))
            OnBackwardDone();
        break;
    case AttackerBrain::RunProtect: {
        Troop* cyclop = _protectCyclop.get();
        // The guard ends when the guarded troop is gone or dead; being untargetable does not end
        // it, unlike a chase.
        if (!cyclop || cyclop->IsDead())
            self.OnDecisionFree();
        if (brain().InState(EState::Run, AttackerBrain::RunProtect))
            brain().UpdateInhouseAnim(*this);
        break;
    }
    default: break;
    }
}

// Shared by a finished and a stuck retreat. A defender found within attack range is taken on
// directly; with none, the brain chooses afresh.
void AttackerRun::OnBackwardDone() {
    Troop* target = raiderBrain().ScanTarget(troop().RealtimeStat().rangeAttack());
    if (!target) {
        raiderBrain().OnDecisionFree();
        return;
    }
    const Ref<Troop> held(target);
    if (glm::distance(target->Position(), troop().Position()) < troop().RealtimeStat().rangeAttack())
        brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, held);
    else
        brain().TransitionTo(EState::Run, AttackerBrain::RunEnemy, false, held);
}

// The jumping ambusher may go on up or down a cliff close by; every other raider decides again.
void AttackerRun::OnEscaped() {
    // The roll succeeds about one time in three, and only then is an area looked for. A failed
    // roll or no area in reach both end in an ordinary decision.
    if (raider().attackerID() == AttackerID::S4_AmbusherB && Random::Value() < JumpChance)
        if (GatherArea* area = ScanHelper::ScanJumpableArea(AttackerBrain::GatherAreas(), troop().Position())) {
            brain().TransitionTo(EState::Run, AttackerBrain::RunJump, false, Ref<GatherArea>(area));
            return;
        }
    raiderBrain().OnDecisionFree();
}

void AttackerRun::OnReachDestination() {
    // An arrival can be reported after the raider has been stunned or has begun an attack; acting
    // on it then would pull the raider out of its new state.
    if (brain().currentState() != this)
        return;
    switch (subState()) {
    case AttackerBrain::RunDepart: raiderBrain().OnRunDepartSuccessed(); break;
    case AttackerBrain::RunHouse:
        brain().TransitionTo(EState::Idle, AttackerBrain::IdleWaitAttackHouse, false, _targetHouse);
        break;
    case AttackerBrain::RunEnemy:
        // The target may have vanished during the run, and an attack needs one, so an empty
        // reference leads to a new decision.
        if (_targetEnemy)
            brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, _targetEnemy);
        else
            raiderBrain().OnDecisionFree();
        break;
    case AttackerBrain::RunBackward: OnBackwardDone(); break;
    case AttackerBrain::RunEscape: OnEscaped(); break;
    case AttackerBrain::RunJump:
    case AttackerBrain::RunProtect: raiderBrain().OnDecisionFree(); break;
    default: break;
    }
}

} // namespace ostrabay
