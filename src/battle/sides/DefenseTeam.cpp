#include "battle/sides/DefenseTeam.h"

#include "battle/BattleUnit.h"
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/sides/DefenderOrders.h"
#include "battle/sides/Side.h"
#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <deque>

namespace ostrabay {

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
    SetTargetToArea(nullptr);
    _totalDamageCommanderDealt = 0;
    GatherTo(startArea.get());
}

void DefenseTeam::PlaceTroopImmediatelyToArea(Troop& troop, const GatherArea& area, Vec3 anchor) {
    troop.CommandWarpToPosition(area.position() + anchor);
    troop.CommandWarpToRotation(area.arrow());
}

void DefenseTeam::GatherTo(GatherArea* newArea) {
    if (_retreatHouse) {
        for (Troop* troop : Troops())
            if (auto* defender = dynamic_cast<Defender*>(troop); defender && defender->IsInHouse())
                return;
        _retreatHouse->DeregisterTeam(*this);
        _retreatHouse = nullptr;
    }
    _state = State::Gather;
    SetTargetToArea(newArea);
    if (!newArea)
        return;
    ReCalculateAnchor(*newArea);
    const std::vector<Troop*> troops = Troops();
    for (size_t i = 0; i < troops.size() && i < _troopAnchors.size(); ++i)
        if (DefenderOrders* orders = OrdersOf(*troops[i]))
            orders->CommandGatherTo(*newArea, _troopAnchors[i]);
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
    const std::vector<GatherArea*>& neighbours = held->neighbours();
    if (previousArea && std::find(neighbours.begin(), neighbours.end(), previousArea) != neighbours.end()) {
        GatherTo(previousArea);
        return;
    }
    // Step aside, but not towards the newcomer: a free neighbour away from it, else the nearest free area.
    const Vec3 towards = newTeam.GetCentroid() - held->center();
    std::vector<GatherArea*> free;
    for (GatherArea* neighbour : neighbours)
        if (neighbour->isEmpty() && glm::dot(neighbour->center() - held->center(), towards) <= 0)
            free.push_back(neighbour);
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
    GatherTo(next);
}

void DefenseTeam::OnMemberGatherDone(Troop& troop) {
    if (&troop == _commander.get())
        _state = State::Idle;
}

void DefenseTeam::OnTroopDie(Troop& troop) {
    Team::OnTroopDie(troop);
    if (&troop == _commander.get())
        for (Troop* member : Troops())
            if (!member->IsCommander() && member != &troop)
                if (DefenderOrders* orders = OrdersOf(*member))
                    orders->CommandSuicide();
    if (IsAlive())
        return;
    SetTargetToArea(nullptr);
    // A team that died on its way into a house must not keep that house for itself.
    if (_retreatHouse) {
        _retreatHouse->DeregisterTeam(*this);
        _retreatHouse = nullptr;
    }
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

void DefenseTeam::OnHouseRecoverDone(House& house, GatherArea* newArea, HouseRecoverID, int) {
    if (&house == _retreatHouse) {
        house.DeregisterTeam(*this);
        _retreatHouse = nullptr;
    }
    GatherTo(newArea);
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

} // namespace ostrabay
