#include "battle/sides/DefenseTeam.h"

#include "battle/BattleUnit.h"
#include "battle/areas/GatherArea.h"
#include "battle/field/Battlefield.h"
#include "battle/island/House.h"
#include "battle/island/HouseDoor.h"
#include "battle/island/Island.h"
#include "battle/sides/DefenderOrders.h"
#include "battle/sides/DefenseSide.h"
#include "battle/sides/Side.h"
#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/GeoUtil.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <array>
#include <deque>

namespace ostrabay {
namespace {

// A team giving way looks at the first 10 m of the newcomer's walk to its area, a point every 2 m, and keeps off the
// neighbours whose ground box holds one of them.
constexpr int GiveWayPointCount = 6;
constexpr float GiveWayPointSpacing = 2;
const Vec3 GiveWayBoxHalfSize{3.5f, 1, 3.5f};

} // namespace

DefenderOrders* DefenseTeam::OrdersOf(Troop& troop) {
    return troop.HasBrain() ? dynamic_cast<DefenderOrders*>(&troop.brain()) : nullptr;
}

Task<> DefenseTeam::Setup(ostrabay::Side& side, Spec spec, Ref<GatherArea> startArea) {
    Team::Setup(side);
    return Deploy(std::move(spec), std::move(startArea));
}

Task<> DefenseTeam::Deploy(Spec spec, Ref<GatherArea> startArea) {
    _spec = std::move(spec);
    if (_spec.troopCount > Constant::maxTeamTroop) {
        Log::Warning("DefenseTeam | team {0} asks for {1} troops; it takes {2}", _spec.teamID, _spec.troopCount,
                     Constant::maxTeamTroop);
        _spec.troopCount = Constant::maxTeamTroop;
    }
    if (!startArea)
        co_return;
    const int n = _spec.troopCount;
    InitCalculateAnchor(*startArea, n);
    for (int i = 0; i < n; ++i) {
        const bool isCommander = i == _commanderIndex;
        Defender* troop = _spec.makeMember ? _spec.makeMember(*this, isCommander) : nullptr;
        if (!troop) {
            Log::Error("DefenseTeam | team {0} could not make troop {1}", _spec.teamID, i);
            continue;
        }
        if (isCommander)
            _commander = troop;
        PlaceTroopImmediatelyToArea(*troop, *startArea, _troopAnchors[i]);
        if (i + 1 < n)
            co_await NextFrame();
        if (!startArea)
            co_return;
    }
    if (n > 0 && TroopCount() == 0 && IsAlive()) {
        // Nothing would ever end a team that nobody is in.
        Log::Error("DefenseTeam | team {0} could make none of its {1} troops; it counts as lost", _spec.teamID, n);
        OnTeamGone();
        OnAllTroopsGone();
        co_return;
    }
    SetTargetToArea(nullptr);
    _totalDamageCommanderDealt = 0;
    GatherTo(startArea.get());
}

void DefenseTeam::PlaceTroopImmediatelyToArea(Troop& troop, const GatherArea& area, Vec3 anchor) {
    troop.CommandWarpToPosition(area.position() + anchor);
    troop.CommandWarpToRotation(area.arrow());
}

bool DefenseTeam::HasMemberInHouse() const {
    for (Troop* troop : Troops())
        if (auto* defender = dynamic_cast<Defender*>(troop); defender && defender->IsInHouse())
            return true;
    return false;
}

void DefenseTeam::GatherTo(GatherArea* newArea) {
    if (_retreatHouse) {
        if (HasMemberInHouse())
            return;
        _retreatHouse->DeregisterTeam(*this);
        _retreatHouse = nullptr;
    }
    _state = State::Gather;
    SetTargetToArea(newArea);
    if (newArea)
        SendMembersTo(*newArea);
}

void DefenseTeam::SendMembersTo(GatherArea& area) {
    ReCalculateAnchor(area);
    const std::vector<Troop*> troops = Troops();
    // The anchors now follow the members' order: each member holds its own, the commander's among them.
    _anchorCount = std::min(static_cast<int>(troops.size()), Constant::maxTeamTroop);
    _anchorHolders.fill({});
    _commanderPlace = -1;
    for (int i = 0; i < _anchorCount; ++i) {
        _anchorHolders[i] = troops[i];
        if (troops[i]->IsCommander())
            _commanderPlace = i;
        if (DefenderOrders* orders = OrdersOf(*troops[i]))
            orders->CommandGatherTo(area, _troopAnchors[i]);
    }
}

void DefenseTeam::GiveWayTo(GatherArea* area) {
    // A gather order would be refused while members are inside, and the team would go on naming an area that is no
    // longer its own.
    if (_retreatHouse && HasMemberInHouse())
        SetTargetToArea(area);
    else
        GatherTo(area);
}

void DefenseTeam::SetTargetToArea(GatherArea* newArea) {
    GatherArea* previous = _gatherArea;
    if (previous)
        previous->DeregisterTeam(*this);
    _gatherArea = newArea;
    if (newArea)
        newArea->RegisterTeam(*this, previous);
}

void DefenseTeam::OnLostAreaByOtherTeam(DefenseTeamLink& newTeam, GatherArea* previousArea) {
    GatherArea* held = _gatherArea;
    if (!held)
        return;
    const std::vector<Ref<GatherArea>>& neighbours = held->neighbours();
    if (previousArea && std::find(neighbours.begin(), neighbours.end(), previousArea) != neighbours.end()) {
        GiveWayTo(previousArea);
        return;
    }
    // Step aside, but not into the newcomer's way: a free neighbour that its walk here does not cross, else the
    // nearest free area.
    std::vector<GatherArea*> free;
    const NavPath way = Navigation::CalculatePath(held->center(), newTeam.GetCentroid());
    if (way.complete()) {
        std::array<Vec3, GiveWayPointCount> wayPoints;
        for (int i = 0; i < GiveWayPointCount; ++i)
            wayPoints[i] = NovikExtensions::NVSampleDistance(way.corners, GiveWayPointSpacing * static_cast<float>(i));
        for (GatherArea* neighbour : neighbours) {
            const Vec3 box = neighbour->center() + Math::Up;
            const bool onTheWay = std::any_of(wayPoints.begin(), wayPoints.end(), [box](Vec3 point) {
                return GeoUtil::IsPointInsideBox(point, box, GiveWayBoxHalfSize);
            });
            if (neighbour->isEmpty() && !onTheWay)
                free.push_back(neighbour);
        }
    }
    GatherArea* next = nullptr;
    if (!free.empty())
        next = free[Random::Range(0, static_cast<int>(free.size()))];
    else if (Island* island = side().island())
        next = island->GetNearestFreeArea(held->center(), nullptr);
    if (!next || next == held) {
        Log::Warning("DefenseTeam | team {0} found no free area to give way to", _spec.teamID);
        SetTargetToArea(nullptr);
        return;
    }
    GiveWayTo(next);
}

void DefenseTeam::OnMemberGatherDone(Troop& troop) {
    if (&troop == _commander.get())
        _state = State::Idle;
}

void DefenseTeam::OnEndGame() {
    Team::OnEndGame();
    _houseSpawnCancel.Cancel();
}

void DefenseTeam::OnTroopDie(Troop& troop) {
    ReleaseAnchor(troop);
    Team::OnTroopDie(troop);
    if (&troop == _commander.get())
        for (Troop* member : Troops())
            if (!member->IsCommander() && member != &troop)
                if (DefenderOrders* orders = OrdersOf(*member))
                    orders->CommandSuicide();
    if (!IsAlive())
        OnAllTroopsGone();
}

void DefenseTeam::OnAllTroopsGone() {
    SetTargetToArea(nullptr);
    // A team that died on its way into a house must not keep that house for itself.
    if (_retreatHouse) {
        _retreatHouse->DeregisterTeam(*this);
        _retreatHouse = nullptr;
    }
    if (Battlefield* battlefield = side().battlefield())
        battlefield->OnDefenseTeamDie(*this);
}

void DefenseTeam::SetRetreatHouse(House* house) {
    if (_retreatHouse && _retreatHouse != house)
        _retreatHouse->DeregisterTeam(*this);
    _retreatHouse = house;
    if (!house)
        return;
    SetTargetToArea(nullptr);
    house->RegisterTeam(*this);
    _state = State::Retreat;
}

void DefenseTeam::RetreatToHouse(House& house) {
    SetRetreatHouse(&house);
    for (Troop* troop : Troops())
        if (DefenderOrders* orders = OrdersOf(*troop))
            orders->CommandRetreatTo(house);
}

void DefenseTeam::OnTroopReachedHouse(Troop& troop, House& house) {
    if (&house != _retreatHouse)
        return;
    if (auto* defender = dynamic_cast<Defender*>(&troop))
        defender->OnEnterHouse();
}

void DefenseTeam::OnRetreatHouseFallen(House& house) {
    if (&house != _retreatHouse)
        return;
    const HouseDoor* door = house.ActiveDoor();
    const Vec3 exit = door ? door->Position() : house.position();
    // Those who were already inside come out by the door they went in.
    for (Troop* troop : Troops())
        if (auto* defender = dynamic_cast<Defender*>(troop); defender && defender->IsInHouse()) {
            defender->OnLeaveHouse();
            defender->CommandWarpToPosition(exit);
        }
    house.DeregisterTeam(*this);
    _retreatHouse = nullptr;
    Island* island = side().island();
    GatherArea* area = island ? island->GetNearestFreeArea(door ? door->GetEntryPoint() : exit, nullptr) : nullptr;
    if (!area)
        Log::Warning("DefenseTeam | team {0} lost its house and found no free gather area", _spec.teamID);
    GatherTo(area);
}

void DefenseTeam::OnHouseRecoverDone(House& house, GatherArea* newArea, HouseRecoverID recoverID, int troopCount) {
    _houseExit = RecoverFromHouse(Ref<House>(&house), Ref<GatherArea>(newArea), recoverID, troopCount);
}

Task<> DefenseTeam::RecoverFromHouse(Ref<House> house, Ref<GatherArea> newArea, HouseRecoverID recoverID,
                                     int teamCount) {
    const int fullCount = _spec.troopCount;
    if (teamCount > fullCount)
        Log::Error("OnHouseRecoverDone fail!");
    teamCount = std::min(teamCount, fullCount);
    if (recoverID == HouseRecoverID::HouseDestroyed && teamCount < fullCount) {
        std::vector<Defender*> lost;
        for (Troop* troop : Troops())
            if (auto* defender = dynamic_cast<Defender*>(troop);
                defender && !defender->IsCommander() && static_cast<int>(lost.size()) < fullCount - teamCount)
                lost.push_back(defender);
        for (Defender* defender : lost)
            defender->GetKilledByHouseDestroyed();
    }
    const HouseDoor* activeDoor = house ? house->ActiveDoor() : nullptr;
    const Vec3 door = activeDoor ? activeDoor->Position() : house ? house->position() : GetCentroid();
    GatherArea* area = newArea.get();
    if (!area)
        if (Island* island = side().island())
            area = island->GetNearestFreeArea(door, nullptr);
    if (!area)
        Log::Error("DefenseTeam | team {0} leaves its house with no free gather area to go to", _spec.teamID);

    _houseSpawnCancel.Renew();
    const CancelToken cancel = _houseSpawnCancel.token();
    _state = State::Gather;
    SetTargetToArea(area);
    if (area)
        ResetAnchors(*area, teamCount);
    const bool throughDoor = recoverID != HouseRecoverID::ItemWarHorn;
    // Each member leaves once, in the team's order: one who dies outside meanwhile moves no one still inside past
    // their turn, to be left hidden in a house that no longer holds the team.
    std::vector<const Troop*> letOut;
    for (int i = 0; i < teamCount; ++i) {
        // A commander who falls at the door ends the team: the house adds no soldier to what is left of it, who
        // would hold the team alive in the next house for ever with no commander to start a recovery.
        if (!_commander || !_commander->IsAlive())
            break;
        Troop* next = nullptr;
        for (Troop* troop : Troops())
            if (troop->IsAlive() && std::ranges::find(letOut, troop) == letOut.end()) {
                next = troop;
                break;
            }
        if (next) {
            letOut.push_back(next);
            Troop& member = *next;
            auto* defender = dynamic_cast<Defender*>(&member);
            if (throughDoor) {
                if (defender)
                    defender->OnLeaveHouse();
                member.CommandWarpToPosition(door);
            }
            if (_gatherArea)
                OrderGather(member, *_gatherArea);
            if (throughDoor)
                co_await Delay(HouseExitSpacing, cancel);
        } else if (Defender* soldier =
                       TroopCount() < fullCount && _spec.makeMember ? _spec.makeMember(*this, false) : nullptr) {
            letOut.push_back(soldier);
            soldier->CommandWarpToPosition(door);
            if (_gatherArea)
                OrderGather(*soldier, *_gatherArea);
        }
    }
    if (_retreatHouse) {
        _retreatHouse->DeregisterTeam(*this);
        _retreatHouse = nullptr;
    }
    // Another team took the area while the members came out: all of them form up where the team gave way to.
    if (_gatherArea && _gatherArea != area)
        SendMembersTo(*_gatherArea);
}

void DefenseTeam::ResetAnchors(const GatherArea& area, int count) {
    _anchorCount = std::clamp(count, 0, Constant::maxTeamTroop);
    InitCalculateAnchor(area, _anchorCount);
    _commanderPlace = _commanderIndex < _anchorCount ? _commanderIndex : -1;
    _anchorHolders.fill({});
}

void DefenseTeam::ReleaseAnchor(const Troop& troop) {
    for (Ref<Troop>& holder : _anchorHolders)
        if (holder.get() == &troop)
            holder = {};
}

std::optional<Vec3> DefenseTeam::TakeAnchor(Troop& troop) {
    ReleaseAnchor(troop);
    const auto take = [&](int i) {
        _anchorHolders[i] = &troop;
        return _troopAnchors[i];
    };
    const bool commanderPlaceFree = _commanderPlace >= 0 && !_anchorHolders[_commanderPlace];
    if (troop.IsCommander() && commanderPlaceFree)
        return take(_commanderPlace);
    // A soldier leaves the commander's place to the commander, who may be on the way back.
    for (int i = 0; i < _anchorCount; ++i)
        if (!_anchorHolders[i] && i != _commanderPlace)
            return take(i);
    if (commanderPlaceFree)
        return take(_commanderPlace);
    return std::nullopt;
}

void DefenseTeam::OrderGather(Troop& troop, GatherArea& area) {
    if (const std::optional<Vec3> anchor = TakeAnchor(troop)) {
        if (DefenderOrders* orders = OrdersOf(troop))
            orders->CommandGatherTo(area, *anchor);
        return;
    }
    // More members than places: the team forms up anew on the area, with a place for each of them.
    SendMembersTo(area);
}

GatherArea* DefenseTeam::ReviveArea() {
    if (_gatherArea)
        return _gatherArea;
    Island* island = side().island();
    if (!island)
        return nullptr;
    for (GatherArea* area : island->StartAreas())
        if (area->isEmpty())
            return area;
    const std::vector<GatherArea*> starts = island->StartAreas();
    const Vec3 from = IsAlive() ? GetCentroid() : starts.empty() ? Vec3(0) : starts.front()->center();
    return island->GetNearestFreeArea(from, nullptr);
}

Task<> DefenseTeam::ReviveWholeTeam() {
    // A team still coming out of its house is let out first: the house adds the soldiers it returns with at the
    // door, and a revive that filled the team meanwhile would add them twice.
    while (_houseExit.isRunning())
        co_await _houseExit.Finished();
    GatherArea* area = ReviveArea();
    if (!area) {
        Log::Error("Gather area not found");
        co_return;
    }
    if (_retreatHouse && HasMemberInHouse()) {
        // The house lets the team out at full strength: the living are mended and keep walking in.
        for (Troop* troop : Troops())
            if (troop->IsAlive())
                troop->ResetAfterRevive();
        co_return;
    }
    if (!IsAlive()) {
        SetTargetToArea(area);
        OnTeamRevived();
    } else if (area != _gatherArea) {
        // A team still on its way to a house turns back, as it does for a gather order.
        if (_retreatHouse) {
            _retreatHouse->DeregisterTeam(*this);
            _retreatHouse = nullptr;
        }
        _state = State::Gather;
        SetTargetToArea(area);
    }
    const int fullCount = _spec.troopCount;
    const int missing = fullCount - TroopCount();
    const bool reviveCommander = !_commander || !_commander->IsAlive();
    ResetAnchors(*area, fullCount);
    for (Troop* troop : Troops()) {
        if (!troop->IsAlive())
            continue;
        troop->ResetAfterRevive();
        auto* defender = dynamic_cast<Defender*>(troop);
        if (!defender || !defender->IsInHouse())
            OrderGather(*troop, *area);
    }
    for (int i = 0; i < missing; ++i) {
        // Another revive, or a death, may have changed the team while this one waited.
        if (!ReviveOneTroop(reviveCommander && i == 0))
            co_return;
        co_await Delay(ReviveSpacing);
    }
}

bool DefenseTeam::ReviveOneTroop(bool isCommander) {
    GatherArea* area = _gatherArea;
    if (!area || TroopCount() >= _spec.troopCount || (!isCommander && (!_commander || !_commander->IsAlive())))
        return false;
    Defender* troop = _spec.makeMember ? _spec.makeMember(*this, isCommander) : nullptr;
    if (!troop) {
        Log::Error("DefenseTeam | team {0} could not revive a troop", _spec.teamID);
        return false;
    }
    if (isCommander) {
        _commander = troop;
        if (auto* defense = dynamic_cast<DefenseSide*>(&side()))
            defense->onCommanderRevived(this);
    }
    Island* island = side().island();
    const House* mainHouse = island ? island->MainHouse() : nullptr;
    const HouseDoor* door = mainHouse ? mainHouse->GetNearestDoor(area->position()) : nullptr;
    troop->CommandWarpToPosition(door ? door->Position() : area->center());
    OrderGather(*troop, *area);
    return true;
}

void DefenseTeam::OnTeamSelected(bool isSelected) {
    for (Troop* troop : Troops())
        troop->Visual().OnSelectedByTap(isSelected);
}

bool DefenseTeam::IsInline() const {
    for (Troop* troop : Troops())
        if (auto* defender = dynamic_cast<Defender*>(troop); !defender || !defender->IsInline())
            return false;
    return true;
}

Vec3 DefenseTeam::FindLargestGroup() const {
    const std::vector<Troop*> troops = Troops();
    std::vector<bool> seen(troops.size(), false);
    size_t largest = 0;
    Vec3 result(0);
    const float limit = groupDistanceThreshold * groupDistanceThreshold;
    for (size_t start = 0; start < troops.size(); ++start) {
        if (seen[start])
            continue;
        std::deque<size_t> open{start};
        seen[start] = true;
        Vec3 sum(0);
        size_t count = 0;
        while (!open.empty()) {
            const size_t at = open.front();
            open.pop_front();
            sum += troops[at]->Position();
            ++count;
            for (size_t other = 0; other < troops.size(); ++other)
                if (!seen[other] && Math::SqrLength(troops[other]->Position() - troops[at]->Position()) <= limit) {
                    seen[other] = true;
                    open.push_back(other);
                }
        }
        if (count > largest) {
            largest = count;
            result = sum / static_cast<float>(count);
        }
    }
    return result;
}

void DefenseTeam::DebugKillTroop(bool commanderOrTroop) {
    for (Troop* troop : Troops())
        if ((troop == _commander.get()) == commanderOrTroop)
            if (DefenderOrders* orders = OrdersOf(*troop))
                orders->CommandSuicide();
}

Defender* DefenseTeam::Commander() const {
    return _commander.get();
}

Troop* DefenseTeam::TeamCommander() const {
    return Commander();
}

bool DefenseTeam::IsCommander(const BattleUnit& unit) const {
    return _commander && &_commander->node() == &unit.unitNode();
}

float DefenseTeam::CommanderRecoverTime() const {
    return _commander ? _commander->GetRecoverTime() : Defender::CommanderRecoverTime;
}

GatherArea* DefenseTeam::gatherArea() const {
    return _gatherArea;
}

House* DefenseTeam::retreatHouse() const {
    return _retreatHouse;
}

} // namespace ostrabay
