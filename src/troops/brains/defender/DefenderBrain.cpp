/*
 * Chooses a defender's next state from three kinds of input: team orders, battle events and scans
 * for raiders. Orders are first stored as commands, and OnDecisionFree carries them out, ranking
 * suicide over gathering over retreat and falling back on a return to the last gather area. A
 * command stays active until its done method clears it, so a gather or retreat that was
 * interrupted is taken up again at the next decision. The scans only return a raider; their
 * callers make the transition. OnSetup has to run first, since it adds the states and connects the
 * arrival and animation events.
 */
#include "troops/brains/defender/DefenderBrain.h"

#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/physics/LayerHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "troops/brains/defender/DefenderAttack.h"
#include "troops/brains/defender/DefenderDie.h"
#include "troops/brains/defender/DefenderIdle.h"
#include "troops/brains/defender/DefenderItem.h"
#include "troops/brains/defender/DefenderPassive.h"
#include "troops/brains/defender/DefenderRun.h"
#include "troops/brains/defender/DefenderSkill.h"
#include "troops/damage/AttackHelper.h"
#include "troops/damage/AttackInfo.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

namespace {

constexpr float MeleeScanHeight = 4; // Metres above or below the source that a melee scan still sees.
constexpr float HeadStandingHeight = 1;

bool IsZero(Vec3 v) {
    // Compared as a squared length: with 1e-10 as the limit, a vector shorter than 0.00001 counts
    // as zero.
    return glm::dot(v, v) < DefenderBrain::NoSourceSquared;
}

float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

// A melee raider whose current target is this defender.
bool StrikesInMelee(const Troop& raider, const Troop& defender) {
    return raider.Stat().ExtraAI().scanType() != ScanType::Range && defender.IsHuntedBy(raider);
}

} // namespace

DefenderSkill& DefenderBrain::Skill() const {
    return StateOf<DefenderSkill>();
}

void DefenderBrain::OnSetup() {
    // The cast gives null for any other kind of troop, and defender() dereferences the result, so
    // this brain belongs on a Defender.
    _defender = dynamic_cast<Defender*>(&troop());
    if (!_defender)
        Log::Error("A defender's brain drives a troop that is no defender: {0}", troop().node().name());
    AddState<DefenderIdle>();
    AddState<DefenderRun>();
    AddState<DefenderAttack>();
    AddState<DefenderSkill>();
    AddState<DefenderItem>();
    AddState<DefenderPassive>();
    AddState<DefenderDie>();
    Signal<>& arrival = troop().agentHandler().onReachDestination;
    // Listeners are keyed by the troop. Removing those of an earlier set-up first keeps one
    // arrival from being handled twice.
    arrival.RemoveAll(&troop());
    arrival.Add(&troop(), [this] { OnReachDestination(); });
    // The animator dropped last life's listeners in its own set-up, just before this.
    if (TroopAnimator* animator = troop().Animator()) {
        AnimEventRelay& events = animator->events;
        // The state is tested when the event fires, so a blow event that comes while the brain is
        // in another state is dropped.
        events.attackMid.Add(&troop(), [this] {
            if (InState(EState::Attack, DefenderAttack::Enemy))
                StateOf<DefenderAttack>().OnAttackMid();
        });
        events.attackEnd.Add(&troop(), [this] {
            if (InState(EState::Attack, DefenderAttack::Enemy))
                StateOf<DefenderAttack>().OnAttackEnd();
        });
        events.getUpEnd.Add(&troop(), [this] {
            if (InState(EState::Passive, DefenderPassive::GetUp))
                OnDecisionFree();
        });
        events.dieEnd.Add(&troop(), [this] { troop().OnDieAnimEnd(troopKey()); });
    }
    // Orders still pending from an earlier set-up must not steer this life.
    _commandGather = {};
    _commandRetreat = {};
    _commandSuicide = {};
}

GatherArea* DefenderBrain::gatherArea() const {
    return _gatherArea.get();
}

House* DefenderBrain::retreatHouse() const {
    return _retreatHouse.get();
}

Vec3 DefenderBrain::gatherPosition() const {
    const GatherArea* area = gatherArea();
    // The anchor is an offset: an area at (10, 0, 5) with anchor (1, 0, -1) gives (11, 0, 4).
    // Without an area the anchor alone is returned.
    return (area ? area->position() : Vec3{0}) + _gatherAreaAnchor;
}

Vec3 DefenderBrain::AreaCentre() const {
    const GatherArea* area = gatherArea();
    return area ? area->center() : troop().Position();
}

// Idling, running and attacking may be cut short by an order. The four states listed run to their
// end first, and the order waits in its command.
bool DefenderBrain::isDecisionFree() const {
    return !InState({EState::Skill, EState::Item, EState::Die, EState::Passive});
}

const TroopExtraAI::Defender& DefenderBrain::extraAIDefender() const {
    return _teamAI ? *_teamAI : troop().Stat().ExtraAI().defender();
}

bool DefenderBrain::CastOnAttackEnemy(Attacker& target) const {
    // An empty std::function throws when called, so it is tested first; with no caster set the
    // answer is false.
    return _skillCaster && _skillCaster(target);
}

void DefenderBrain::CommandGatherTo(GatherArea& area, Vec3 anchor) {
    _commandSuicide.Deactivate();
    // A gather order supersedes a retreat that has not reached its house yet.
    _commandRetreat.Deactivate();
    _commandGather.Activate({Ref<GatherArea>(&area), anchor});
    if (isDecisionFree())
        OnDecisionFree();
}

void DefenderBrain::SilentChangeCommandGatherAnchor(Vec3 newAnchor) {
    // The anchor is stored in any state, but a new walk starts only from a gather run or plain
    // idling. A defender in ReadyFight or in a fight is not pulled away.
    _gatherAreaAnchor = newAnchor;
    if (GatherArea* area = gatherArea();
        area && (InState(EState::Run, DefenderRun::Gather) || InState(EState::Idle, DefenderIdle::Idle)))
        CommandGatherTo(*area, newAnchor);
}

void DefenderBrain::CommandRetreatTo(House& house) {
    _commandGather.Deactivate();
    _commandRetreat.Activate(Ref<House>(&house));
    if (isDecisionFree())
        OnDecisionFree();
}

void DefenderBrain::CommandSuicide() {
    _commandGather.Deactivate();
    _commandRetreat.Deactivate();
    // Stays active until OnStartDie clears it, so a defender busy with a skill or a knock still
    // dies at its next decision.
    _commandSuicide.Activate(true);
    if (isDecisionFree())
        OnDecisionFree();
}

void DefenderBrain::OnDecisionFree() {
    if (_commandSuicide.Active()) {
        troop().TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        return;
    }
    if (_commandGather.Active()) {
        const GatherOrder order = _commandGather.Param();
        _gatherArea = order.first;
        _gatherAreaAnchor = order.second;
        // The command itself is left active here. OnGatherDone clears it on arrival, so a fight on
        // the way does not lose the order.
        _completeGather = false;
        TransitionTo(EState::Run, DefenderRun::Gather, false, order);
        return;
    }
    if (_commandRetreat.Active()) {
        _retreatHouse = _commandRetreat.Param();
        TransitionTo(EState::Run, DefenderRun::House, false, _retreatHouse);
        return;
    }
    // Already idle within AtGatherPointDistance of its place: another run would only restart a
    // finished walk.
    if (InState(EState::Idle) && glm::distance(troop().Position(), gatherPosition()) <= AtGatherPointDistance)
        return;
    if (!gatherArea()) {
        // Never sent anywhere yet: it stands where it is.
        if (!InState(EState::Idle))
            TransitionTo(EState::Idle, DefenderIdle::Idle);
        return;
    }
    // No order is pending, so the defender returns to the last area it was given, for instance
    // after a chase.
    TransitionTo(EState::Run, DefenderRun::Gather, false, GatherOrder{_gatherArea, _gatherAreaAnchor});
}

void DefenderBrain::OnGatherDone() {
    _completeGather = true;
    // DefenderIdle counts its attack delay from this moment.
    _completeGatherTime = Time::stageTime();
    _commandGather.Deactivate();
}

void DefenderBrain::OnRetreatDone() {
    _commandRetreat.Deactivate();
}

void DefenderBrain::OnSuicideDone() {
    _commandSuicide.Deactivate();
}

void DefenderBrain::OnReachDestination() {
    // One arrival signal serves every state, so it is passed on by the current one; an arrival in
    // a state not named here is ignored.
    if (InState(EState::Run))
        StateOf<DefenderRun>().OnReachDestination();
    else if (InState(EState::Item, DefenderItem::Mines))
        StateOf<DefenderItem>().OnReachDestination();
}

Attacker* DefenderBrain::ScanTarget(float range, Vec3 customSource, bool meleeScanOnBoat) {
    switch (troop().Stat().ExtraAI().scanType()) {
    case ScanType::Range: {
        const Vec3 throwPoint = troop().LeftHandPosition();
        if (IsZero(customSource))
            return RangeScanTarget(range, throwPoint);
        // A point of the ground, such as the area's centre, is looked out from at the height of the hand that
        // throws: an arc that began on the ground would meet the terrace it stands on before any raider below it.
        return RangeScanTarget(range, customSource + Vec3(0, throwPoint.y - troop().Position().y, 0));
    }
    case ScanType::Melee:
    case ScanType::MeleeCombative: // Defenders fight the nearest in sight either way.
        return MeleeScanTarget(range, IsZero(customSource) ? troop().Position() : customSource, meleeScanOnBoat);
    }
    return nullptr;
}

// Finds the nearest raider in plain view. Range and height are measured from the source, but sight
// is tested from the troop's own body, so a raider near the area's centre is passed over when this
// defender cannot see it.
Attacker* DefenderBrain::MeleeScanTarget(float range, Vec3 source, bool includeOnBoat) {
    const TroopSide* enemies = troop().Side().Opponent();
    if (!enemies)
        return nullptr;
    Attacker* best = nullptr;
    float bestSquared = range * range;
    bool found = false;
    for (Troop* troopCandidate : enemies->Troops()) {
        auto* candidate = dynamic_cast<Attacker*>(troopCandidate);
        if (!candidate || !candidate->IsTargetable() || (candidate->IsOnBoat() && !includeOnBoat))
            continue;
        const Vec3 at = candidate->Position();
        const float squared = SquaredDistance(at, source);
        // The height limit cuts the sphere flat: with range 6, a raider 3 across and 4.5 up has a
        // squared distance of 29.25, within 36, yet is dropped for being more than 4 up.
        if (squared > range * range || std::abs(at.y - source.y) > MeleeScanHeight)
            continue;
        // The flag lets the first raider in even at exactly the range, where its squared distance
        // equals the starting bestSquared.
        if (found && squared >= bestSquared)
            continue;
        const Vec3 from = troop().ColliderHittable();
        const Vec3 to = candidate->ColliderHittable();
        const float length = glm::distance(from, to);
        // Two colliders at the same point give no direction to divide by, so the ray is skipped
        // and the raider counts as seen.
        if (length > 0) {
            const auto hit = Physics::Raycast({from, (to - from) / length}, length, LayerHelper::attackerMapMask);
            // The first thing hit must belong to the candidate. Anything else in between hides it,
            // and so does a ray that hits nothing.
            if (!hit || !hit->collider || !hit->collider->node().IsChildOf(candidate->node()))
                continue;
        }
        best = candidate;
        bestSquared = squared;
        found = true;
    }
    return best;
}

// Spreads the shots over the raiders: the one with the fewest hunters wins, and distance only
// breaks ties. Raiders on boats count too, whatever ScanTarget was told about boats.
Attacker* DefenderBrain::RangeScanTarget(float range, Vec3 source) {
    const TroopSide* enemies = troop().Side().Opponent();
    if (!enemies)
        return nullptr;
    Attacker* best = nullptr;
    int bestHunters = 0;
    float bestSquared = 0;
    for (Troop* troopCandidate : enemies->Troops()) {
        auto* candidate = dynamic_cast<Attacker*>(troopCandidate);
        if (!candidate || !candidate->IsTargetable())
            continue;
        const float squared = SquaredDistance(candidate->Position(), source);
        if (squared > range * range || !RangeUnitIsTargetNotBlockedByMap(source, *candidate))
            continue;
        const int hunters = candidate->HunterCount();
        // A raider 8 m off with no hunters beats one 3 m off with one hunter; with one hunter
        // each, the nearer wins.
        if (!best || hunters < bestHunters || (hunters == bestHunters && squared <= bestSquared)) {
            best = candidate;
            bestHunters = hunters;
            bestSquared = squared;
        }
    }
    return best;
}

float DefenderBrain::AttackReach(const Troop& target) const {
    const float own = troop().RealtimeStat().rangeAttack();
    // With an own range of 1.5 and a striking raider's of 2.5 the reach is 2.5; against a raider
    // that hunts someone else it stays 1.5.
    return StrikesInMelee(target, troop()) ? std::max(own, target.RealtimeStat().rangeAttack()) : own;
}

// Goes through the troop's hunters rather than the enemy side and tests no line of sight, so it
// can find a raider that ScanTarget passes over.
Attacker* DefenderBrain::NearestStriker() const {
    Attacker* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Troop* hunter : troop().Hunters()) {
        auto* raider = dynamic_cast<Attacker*>(hunter);
        if (!raider || !raider->IsTargetable() || raider->IsOnBoat() || !StrikesInMelee(*raider, troop()))
            continue;
        const float distance = glm::distance(raider->Position(), troop().Position());
        if (distance <= raider->RealtimeStat().rangeAttack() && distance < nearestDistance) {
            nearest = raider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void DefenderBrain::OnTakeDamageAndEffectDone(const AttackInfo* attackInfo) {
    auto* raider = attackInfo ? dynamic_cast<Attacker*>(attackInfo->Attacker()) : nullptr;
    // Melee hits and damage without an attacker leave the remembered shooter as it was.
    if (!raider || raider->Stat().ExtraAI().scanType() != ScanType::Range)
        return;
    _lastShooter = Ref<Attacker>(raider);
    _lastShotTime = Time::stageTime();
}

Attacker* DefenderBrain::UnansweredShooter() const {
    Attacker* shooter = _lastShooter.get();
    // A shot taken at 20 s of game time is answered up to 23 s.
    if (!shooter || !shooter->IsTargetable() || shooter->IsOnBoat() || Time::stageTime() > _lastShotTime + ShotMemory)
        return nullptr;
    return ShootsAtArea(*shooter) ? shooter : nullptr;
}

bool DefenderBrain::ShootsAtArea(const Attacker& shooter) const {
    // Measured from the area's centre, not from this defender: a shooter with range 12 counts up
    // to 15.5 m away.
    return glm::distance(shooter.Position(), AreaCentre()) <= shooter.RealtimeStat().rangeAttack() + ShooterReachMargin;
}

void DefenderBrain::ChaseNearAreaOrDecide() {
    // Looks from the area's centre, as DefenderRun does when it judges whether a chased raider is
    // out of bounds.
    Attacker* target = ScanTarget(troop().RealtimeStat().rangeChase(), AreaCentre(), false);
    if (target && troop().Stat().ExtraAI().defender().runToTargetWhenInLine())
        TransitionTo(EState::Run, DefenderRun::Enemy, false, Ref<Attacker>(target));
    else
        OnDecisionFree();
}

void DefenderBrain::OnStartDie() {
    const TroopAnimator* animator = troop().Animator();
    const Node* head = animator ? animator->GetBone("Head") : nullptr;
    // The pose is read from the head: 1.6 above the troop's position falls as Standing, 0.4 as
    // Lying. Without an animator or a head bone it is Lying.
    const bool standing = head && head->position().y - troop().Position().y > HeadStandingHeight;
    TransitionTo(EState::Die, standing ? DefenderDie::Standing : DefenderDie::Lying);
    OnSuicideDone();
}

void DefenderBrain::OnTakeAttackEffect(const AttackEffectUnit& attackEffect, Troop* /*attacker*/) {
    // Stored before the transition because OnRigidbodyStop reads it later. Both kinds of push look
    // alike until then, and the stored type decides whether a stun follows.
    _lastAttackEffect = attackEffect;
    switch (attackEffect.type()) {
    case AttackEffectType::PushBack:
    case AttackEffectType::PushBackStun: TransitionTo(EState::Passive, DefenderPassive::PushBack); break;
    case AttackEffectType::FlyBack: TransitionTo(EState::Passive, DefenderPassive::FlyBack); break;
    }
}

void DefenderBrain::OnRigidbodyStop() {
    switch (_lastAttackEffect.type()) {
    case AttackEffectType::FlyBack: TransitionTo(EState::Passive, DefenderPassive::GetUp); break;
    case AttackEffectType::PushBack: OnDecisionFree(); break;
    case AttackEffectType::PushBackStun:
        TransitionTo(EState::Passive, DefenderPassive::Stun, false, _lastAttackEffect.stunDuration());
        break;
    }
}

void DefenderBrain::OnSkillStart() {
    // Unlike an order, a skill start that comes at a busy moment is not kept for later.
    if (isDecisionFree())
        TransitionTo(EState::Skill, DefenderSkill::Cast);
}

void DefenderBrain::OnSkillStop() {
    ChaseNearAreaOrDecide();
}

} // namespace ostrabay
