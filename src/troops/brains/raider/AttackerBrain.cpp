/*
 * Decides what a raider does next and moves it between its states. Orders to leave the boat, go
 * for a house or die are first stored as commands and then acted on in OnDecisionFree, so one that
 * arrives while the raider is casting or knocked about is kept for later. Death comes before the
 * other orders; after it, the boat flag splits the choice between the departure path and the
 * house. The scans find the defenders that the states fight, and the knock callbacks lead the
 * raider through its passive states.
 */
#include "troops/brains/raider/AttackerBrain.h"

#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/physics/LayerHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "troops/brains/raider/AttackerAttack.h"
#include "troops/brains/raider/AttackerDie.h"
#include "troops/brains/raider/AttackerIdle.h"
#include "troops/brains/raider/AttackerPassive.h"
#include "troops/brains/raider/AttackerRun.h"
#include "troops/brains/raider/AttackerSkill.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

namespace {

constexpr float WalkableSearchDistance = 100; // Metres.
constexpr float AllOutScanRange = 100;        // Metres: once the houses are down, any defender in view will do.
constexpr float MeleeHeightReach = 2;         // Metres of height between a melee raider and its target.
constexpr float StandingHeadHeight = 0.6667f; // Metres: a head higher than this falls standing.
constexpr float PikeBlockDistance = 3.5f;     // Metres between the path and the blocking line's centroid.
constexpr float FleeFromHitterWithin = 5;     // Metres: an ambusher flees a hitter this close.
constexpr float FleeRangeMin = 10;            // Metres: how far it looks for an area to flee to.
constexpr float FleeRangeMax = 15;
constexpr float FleeHeightRange = 3; // Metres up or down.
constexpr float NearItsHouse = 10;   // Metres from its house within which a stuck raider throws from where it stands.
constexpr float NewWayMetres = 1;    // A new stand point lies at least this far from the one it could not reach.
constexpr float GiveUpSeconds = 5;   // Game seconds in which the scans pass over a target whose chase got stuck.

// Whether a ray from `from` to the candidate's hit point meets the candidate's own collider first.
bool InSight(const Troop& from, const Troop& candidate, LayerMask mask) {
    const Vec3 start = from.ColliderHittable();
    const Vec3 offset = candidate.ColliderHittable() - start;
    const float length = glm::length(offset);
    if (length <= 0)
        return true;
    const auto hit = Physics::Raycast({start, offset / length}, length, mask);
    // Hitting nothing counts as out of sight, so the mask has to include the candidate's own
    // layer.
    if (!hit || !hit->collider)
        return false;
    // The collider may sit on the troop's node or on a direct child of it; one nested deeper would
    // not be recognised.
    const Node& hitNode = hit->collider->node();
    return &hitNode == &candidate.node() || hitNode.parent() == &candidate.node();
}

} // namespace

Attacker& AttackerBrain::attacker() const {
    return *_attacker;
}

// The order methods test this before they call OnDecisionFree, which does not test it itself.
// OnSkillStop and OnRigidbodyStop leave the test out, because they are what ends such a state.
bool AttackerBrain::IsDecisionFree() const {
    return !InState({EState::Skill, EState::Die, EState::Passive});
}

void AttackerBrain::OnSetup() {
    AddState<AttackerIdle>();
    AddState<AttackerRun>();
    AddState<AttackerAttack>();
    AddState<AttackerSkill>();
    AddState<AttackerPassive>();
    AddState<AttackerDie>();
    _attacker = &static_cast<Attacker&>(troop());
    Troop& self = troop();
    // A pooled raider's agent still holds the arrival listener of its last life.
    self.agentHandler().onReachDestination.RemoveAll(&self);
    self.agentHandler().onReachDestination.Add(&self, [&self, key = troopKey()] {
        if (self.SelfKey() == key)
            static_cast<AttackerBrain&>(self.brain()).OnReachDestination();
    });
    _departPath.reset();
    _commandDepart.Deactivate();
    _commandTargetHouse.Deactivate();
    _commandSuicide.Deactivate();
}

void AttackerBrain::OnOnBoat(Node& boat, Vec3 boatAnchor) {
    _onBoat = true;
    _attacker->RequestSetOnBoat(troopKey(), true);
    troop().node().SetParent(&boat);
    troop().RequestSetPosition(boatAnchor, troopKey(), true);
    TransitionTo(EState::Idle, IdleIdle);
}

void AttackerBrain::OnOffBoat(std::vector<Vec3> departPath, Node* unitsHolder) {
    // Stored even when the raider cannot act on it yet: one that is casting when the order comes
    // departs from OnSkillStop.
    _commandDepart.Activate({std::move(departPath), Ref<Node>(unitsHolder)});
    if (IsDecisionFree())
        OnDecisionFree();
}

void AttackerBrain::OnOffBoat(std::vector<Vec3> departPath) {
    Node* boat = troop().node().parent();
    OnOffBoat(std::move(departPath), boat ? boat->parent() : nullptr);
}

void AttackerBrain::CommandTargetHouse(House& house, Vec3 standPosition) {
    _commandTargetHouse.Activate({Ref<House>(&house), standPosition});
    if (IsDecisionFree())
        OnDecisionFree();
}

void AttackerBrain::CommandSuicide() {
    _commandDepart.Deactivate();
    _commandTargetHouse.Deactivate();
    _commandSuicide.Activate(true);
    if (IsDecisionFree())
        OnDecisionFree();
}

void AttackerBrain::RunToProtectCyclop(Attacker& cyclop) {
    if (IsDecisionFree())
        TransitionTo(EState::Run, RunProtect, false, Ref<Troop>(&cyclop));
}

void AttackerBrain::OnDecisionFree() {
    // Tested first, on the boat and on land alike. The command stays active until OnSuicideDone,
    // so a raider that was busy when it was ordered dies at its next free decision.
    if (_commandSuicide.Active()) {
        troop().TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        return;
    }
    if (_onBoat) {
        if (_commandDepart.Active()) {
            auto [path, holder] = _commandDepart.Param();
            _departPath = std::move(path);
            _commandDepart.Deactivate();
            troop().node().SetParentKeepingWorld(holder.get());
        }
        if (_departPath) {
            // The path is kept, so a raider knocked about on its boat can start the same departure
            // again. The test stops a second call from restarting a run already under way.
            if (!InState(EState::Run, RunDepart))
                TransitionTo(EState::Run, RunDepart, false, *_departPath);
            return;
        }
    } else {
        // A house order given on the boat waits here until OnRunDepartSuccessed clears the boat
        // flag.
        if (_commandTargetHouse.Active()) {
            const auto& [house, stand] = _commandTargetHouse.Param();
            _targetHouse = house;
            // Shifts the stand point sideways by up to a metre, so raiders sent to one point
            // spread out, then snaps it to walkable ground. The result is stored, so later
            // decisions lead back to the same spot.
            Vec3 offset = Random::InsideUnitSphere();
            offset.y = 0;
            _houseStand = NavMeshUtil::GetNearestWalkable(stand + offset, WalkableSearchDistance);
            _commandTargetHouse.Deactivate();
        }
        if (_targetHouse) {
            TransitionTo(EState::Run, RunHouse, false, std::pair<Ref<House>, Vec3>(_targetHouse, _houseStand));
            return;
        }
        if (InState(EState::Idle, IdleIdle))
            return;
    }
    TransitionTo(EState::Idle, IdleIdle);
}

void AttackerBrain::OnRunDepartSuccessed() {
    // The flag must fall before OnDecisionFree runs: the departure path is still stored, and the
    // boat branch would send the raider along it again.
    _onBoat = false;
    _attacker->RequestSetOnBoat(troopKey(), false);
    _attacker->OnRunDepartSuccessed();
    TransitionTo(EState::Idle, IdleIdle);
    if (IsDecisionFree())
        OnDecisionFree();
}

void AttackerBrain::OnReachDestination() {
    if (InState(EState::Run))
        StateOf<AttackerRun>().OnReachDestination();
}

bool AttackerBrain::FindAnotherWayToAHouse() {
    const Vec3 position = troop().Position();
    if (House* own = _targetHouse.get(); own && glm::distance(own->center(), position) <= NearItsHouse)
        return false;
    const auto& alive = Shared<TroopWorld>().aliveHouses;
    std::vector<House*> houses = alive ? alive() : std::vector<House*>();
    std::ranges::sort(houses, [&](const House* a, const House* b) {
        // When just one of the two is the raider's own house, it sorts first; otherwise the nearer
        // one does. With its own house 30 metres off and others at 20 and 12, the order is 30, 12,
        // 20.
        if ((a == _targetHouse.get()) != (b == _targetHouse.get()))
            return a == _targetHouse.get();
        return Math::SqrLength(a->center() - position) < Math::SqrLength(b->center() - position);
    });
    for (House* house : houses) {
        std::vector<GatherArea*> areas = LiveOnly(house->neighborAreas());
        std::ranges::sort(areas, [&](const GatherArea* a, const GatherArea* b) {
            return Math::SqrLength(a->center() - position) < Math::SqrLength(b->center() - position);
        });
        for (const GatherArea* area : areas) {
            const Vec3 stand = NavMeshUtil::GetNearestWalkable(area->center(), WalkableSearchDistance);
            // Passes over a spot within a metre of the stand point that could not be reached. This
            // cheap test comes first, so the path search runs only for the rest.
            if (glm::distance(stand, _houseStand) < NewWayMetres ||
                !Navigation::CalculatePath(position, stand).complete())
                continue;
            // The new house replaces the ordered one until the next order, so later decisions also
            // lead to it.
            _targetHouse = house;
            _houseStand = stand;
            TransitionTo(EState::Run, RunHouse, false, std::pair<Ref<House>, Vec3>(_targetHouse, _houseStand));
            return true;
        }
    }
    return false;
}

void AttackerBrain::GiveUpTarget(Troop& target) {
    // Only one target is remembered, so giving up a second makes the first eligible again at once.
    // A target given up at stage time 40 is passed over until 45.
    _givenUpTarget = &target;
    _givenUpUntil = Time::stageTime() + GiveUpSeconds;
}

bool AttackerBrain::IsGivenUp(const Troop& candidate) const {
    return &candidate == _givenUpTarget.get() && Time::stageTime() < _givenUpUntil;
}

Troop* AttackerBrain::ScanTarget(float normalRange) const {
    if (troop().classify().IsCyclop())
        return nullptr;
    const auto& allHousesDestroyed = Shared<TroopWorld>().allHousesDestroyed;
    // With no house left, the scan type and the normal range stop mattering: even a ranged raider
    // takes the nearest visible defender within 100 metres, without the melee height limit.
    if (allHousesDestroyed && allHousesDestroyed())
        return MeleeCombativeScanTarget(AllOutScanRange, false);
    switch (troop().Stat().ExtraAI().scanType()) {
    case ScanType::Melee: return MeleeCombativeScanTarget(normalRange, true);
    case ScanType::MeleeCombative: return MeleeCombativeScanTarget(normalRange, false);
    case ScanType::Range: return RangeScanTarget(normalRange);
    }
    return nullptr;
}

Troop* AttackerBrain::MeleeCombativeScanTarget(float range, bool meleeOnly) const {
    const TroopSide* enemies = troop().Side().Opponent();
    if (!enemies)
        return nullptr;
    const Vec3 position = troop().Position();
    const LayerMask mask = meleeOnly ? LayerHelper::defenderMapMask : LayerHelper::defenderMask;
    Troop* best = nullptr;
    float bestSquared = std::numeric_limits<float>::max();
    for (Troop* candidate : enemies->Troops()) {
        Troop* defender = candidate;
        if (!defender || !defender->IsTargetable() || IsGivenUp(*defender))
            continue;
        const Vec3 offset = defender->Position() - position;
        const float squared = glm::dot(offset, offset);
        if (squared > range * range || squared >= bestSquared)
            continue;
        if (meleeOnly && std::abs(offset.y) > MeleeHeightReach)
            continue;
        if (!InSight(troop(), *defender, mask))
            continue;
        best = defender;
        bestSquared = squared;
    }
    return best;
}

// Prefers the defender with the fewest hunters and looks at distance only on a tie, which spreads
// the shooters: one at 9 metres with no hunter beats one at 4 metres with two. Distances start at
// the left hand, as does the test for a blocked shot.
Troop* AttackerBrain::RangeScanTarget(float range) const {
    const TroopSide* enemies = troop().Side().Opponent();
    if (!enemies)
        return nullptr;
    const Vec3 source = troop().LeftHandPosition();
    Troop* best = nullptr;
    int bestHunters = std::numeric_limits<int>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (Troop* candidate : enemies->Troops()) {
        Troop* defender = candidate;
        if (!defender || !defender->IsTargetable() || IsGivenUp(*defender))
            continue;
        const float distance = glm::distance(source, defender->Position());
        if (distance > range || !RangeUnitIsTargetNotBlockedByMap(source, *defender))
            continue;
        const int hunters = defender->HunterCount();
        if (hunters < bestHunters || (hunters == bestHunters && distance <= bestDistance)) {
            best = defender;
            bestHunters = hunters;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<GatherArea*> AttackerBrain::GatherAreas() {
    const auto& areas = Shared<TroopWorld>().gatherAreas;
    return areas ? areas() : std::vector<GatherArea*>();
}

bool AttackerBrain::ArePikesBlockingTheWay() const {
    const auto& nearestTeam = Shared<TroopWorld>().nearestInlineTeam;
    const std::optional<Vec3> line = nearestTeam ? nearestTeam(troop().Position(), DefenderClassID::Bow) : std::nullopt;
    if (!line)
        return false;
    // A raider holding back has no path of its own: the one it would walk to its stand point counts.
    NavPath path = troop().agentHandler().path();
    if (path.corners.size() < 2 && _targetHouse)
        path = Navigation::CalculatePath(troop().Position(), _houseStand);
    const Vec2 stretch = troop().Stat().ExtraAI().attacker().stopWhenEnemyBlockDistance();
    if (!path.complete() || stretch.y <= 0 || path.corners.size() < 2)
        return false;
    float walked = 0; // Along the path before the segment.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 start = path.corners[i - 1];
        const Vec3 segment = path.corners[i] - start;
        const float length = glm::length(segment);
        // Projects the line's point onto the segment as a share from 0 to 1. Clamping keeps it
        // between the two corners, and a segment of no length uses its start.
        const float along = length > 0 ? std::clamp(glm::dot(*line - start, segment) / (length * length), 0.f, 1.f) : 0;
        const Vec3 nearest = start + segment * along;
        const float at = walked + glm::distance(start, nearest);
        if (stretch.x < at && at < stretch.y && glm::distance(*line, nearest) < PikeBlockDistance)
            return true;
        walked += length;
        // Later points lie at least this far along the path, so none can fall inside the stretch.
        if (walked >= stretch.y)
            return false;
    }
    return false;
}

void AttackerBrain::OnTakeDamageAndEffectDone(const AttackInfo* attackInfo) {
    if (troop().classify()._attackerClassID != AttackerClassID::Ambusher || !attackInfo)
        return;
    Troop* hitter = attackInfo->Attacker();
    // A raider in mid-jump lands first.
    if (!hitter || !hitter->IsAlive() || !IsDecisionFree() || InState(EState::Run, {RunEscape, RunJump}))
        return;
    const Vec3 position = troop().Position();
    if (glm::distance(hitter->Position(), position) >= FleeFromHitterWithin)
        return;
    const float range = Random::Range(FleeRangeMin, FleeRangeMax);
    if (GatherArea* area =
            ScanHelper::ScanFurhestAreaInRange(GatherAreas(), position, hitter->Position(), range, FleeHeightRange))
        TransitionTo(EState::Run, RunEscape, false,
                     NavMeshUtil::GetNearestWalkable(area->position(), WalkableSearchDistance));
}

void AttackerBrain::OnSkillStart() {
    if (IsDecisionFree())
        TransitionTo(EState::Skill);
}

void AttackerBrain::OnSkillStop() {
    OnDecisionFree();
}

void AttackerBrain::OnTakeAttackEffect(const AttackEffectUnit& attackEffect, Troop* /*attacker*/) {
    // OnRigidbodyStop gets no arguments, so the knock and its stun length are remembered here. A
    // second hit before the raider comes to rest replaces the first.
    _lastAttackEffect = attackEffect.type();
    _lastStunDuration = attackEffect.stunDuration();
    if (attackEffect.type() == AttackEffectType::FlyBack)
        TransitionTo(EState::Passive, PassiveFlyBack);
    else
        TransitionTo(EState::Passive, PassivePushBack);
}

void AttackerBrain::OnRigidbodyStop() {
    if (_lastAttackEffect == AttackEffectType::FlyBack)
        TransitionTo(EState::Passive, PassiveGetUp);
    else if (_lastAttackEffect == AttackEffectType::PushBackStun)
        TransitionTo(EState::Passive, PassiveStun, false, _lastStunDuration);
    else
        OnDecisionFree();
}

void AttackerBrain::OnStartDie() {
    const TroopAnimator* animator = troop().Animator();
    const Node* head = animator ? animator->GetBone("Head") : nullptr;
    // A head 1.4 metres above the troop's position gives the standing death, one at 0.4 the lying
    // one. A troop without an animator or a Head bone also falls lying.
    const bool standing = head && head->position().y - troop().Position().y > StandingHeadHeight;
    TransitionTo(EState::Die, standing ? DieStanding : DieLying);
    // Clears a suicide order, which would otherwise stay active and deal the deadly hit again at
    // the next free decision.
    OnSuicideDone();
}

} // namespace ostrabay
