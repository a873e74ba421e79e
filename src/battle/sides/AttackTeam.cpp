/*
 * Takes a raider crew from its boat to a burning house. Setup seats the raiders and sends the boat
 * off; docking turns the troops' positions into landing paths, and the frame update later starts
 * the house search once the crew's ready time has passed. Orders reach the troops through their
 * brains, and a troop whose brain takes no such orders is passed over. The boat reference is
 * shared by the landing, sinking and clearing steps, which all accept a crew without a boat.
 */
#include "battle/sides/AttackTeam.h"

#include "battle/areas/GatherArea.h"
#include "battle/boats/Boat.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Torch.h"
#include "battle/sides/AttackerOrders.h"
#include "battle/sides/Side.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/GeoUtil.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/Troop.h"

#include <limits>

namespace ostrabay {

namespace {

// Marks a moment that has not come yet; OnUpdate tests for it by equality before it uses the time.
constexpr float Never = std::numeric_limits<float>::max();
// How far from the prow the shore is searched when the boat found no landing point.
constexpr float ShoreSearchRadius = 12;
// Spreads the teams' house searches over the frames; each run of the game counts from the start, so that a seed plays
// the same in every run. A crew counts its own frames from its setup, never the engine's, which the menus advance.
struct FrameSlots {
    int next = 0;
};

// Tells whether the map lies between two points. Equal points count as clear, which also avoids a
// division by zero.
bool Blocked(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    return length > 0 && Physics::Raycast(Ray{from, way / length}, length, LayerHelper::mapMask).has_value();
}

} // namespace

AttackTeam::AttackTeam() = default;
AttackTeam::~AttackTeam() = default;

Boat* AttackTeam::boat() const {
    return _boat.get();
}

// Null when the troop has no brain or its brain is not a raider's, so callers test the result
// before giving an order.
AttackerOrders* AttackTeam::OrdersOf(Troop& troop) {
    return troop.HasBrain() ? dynamic_cast<AttackerOrders*>(&troop.brain()) : nullptr;
}

void AttackTeam::Setup(ostrabay::Side& side, const WaveBoatConfigV2& waveBoat, Boat* boat,
                       const RaiderMaker& makeRaider) {
    _waveBoat = waveBoat;
    Team::Setup(side);
    _boat = boat;
    _targetHouse = nullptr;
    // Without a boat or a maker no raider is made, and the crew stays empty; AttackSide drops such
    // a crew. A null raider just leaves its seat empty.
    if (boat && makeRaider)
        for (int i = 0; i < waveBoat.Quantity(); ++i)
            if (Troop* raider = makeRaider(*this, boat->GetSailorAnchor(i)))
                raider->node().SetLocalRotation(Quat(1, 0, 0, 0));
    if (boat)
        boat->StartDepart();
    _state = State::OnBoat;
    _wholeTeamOnLandTime = Never;
    _boatDockedTime = Never;
    // Successive crews start at 0, 1, 2 and so on up to 15, then at 0 again, so up to sixteen
    // crews in a row check on different frames.
    _framesToCheck = Shared<FrameSlots>().next++ % CheckPeriodFrames;
}

std::vector<std::vector<Vec3>> AttackTeam::PlanLanding(const std::vector<Vec3>& members, std::vector<Vec3> departPoints,
                                                       Vec3 prow, Vec3 forward) {
    const size_t n = members.size();
    if (n == 0)
        return {};
    if (departPoints.empty()) {
        const std::optional<Vec3> shore = Navigation::SamplePosition(prow, ShoreSearchRadius);
        Log::Warning("AttackTeam | the boat found no landing point; the crew lands {0}",
                     shore ? "on the shore nearest its prow" : "at its prow");
        departPoints.push_back(shore.value_or(prow));
    }
    if (departPoints.size() < n) {
        Log::Warning("AttackTeam | {0} landing points for {1} raiders; some share a point", departPoints.size(), n);
        for (size_t i = departPoints.size(); i < n; ++i)
            departPoints.push_back(departPoints[i % departPoints.size()]);
    }
    // Cuts surplus points so that both lists given to the matcher have equal length: eight points
    // for five raiders keep the first five.
    departPoints.resize(n);
    std::vector<int> pairing(n);
    for (size_t i = 0; i < n; ++i)
        pairing[i] = static_cast<int>(i);
    // When no matching is found, the index order filled in above stands, and raider i takes point
    // i.
    if (const std::optional<std::vector<int>> matched = GeoUtil::GetCorrespondingPosition(members, departPoints))
        pairing = *matched;

    std::vector<std::vector<Vec3>> paths;
    paths.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Taking away the nearest point on the boat's axis leaves the sideways offset. With the
        // prow at (0, 0, 10), forward along z and a raider at (1, 0, 4), the nearest point is (0,
        // 0, 4) and the first waypoint is (1, 0, 10).
        const Vec3 onLine = GeoUtil::NearestPointOnLine(prow, prow + forward, members[i]);
        paths.push_back({prow + (members[i] - onLine), departPoints[pairing[i]]});
    }
    return paths;
}

void AttackTeam::OnBoatDockedSuccess(const std::vector<Vec3>& departPoints, Vec3 prowPosition) {
    // Positions, paths and orders all follow the order of this one list, so index i means the same
    // troop throughout.
    const std::vector<Troop*> troops = Troops();
    std::vector<Vec3> positions;
    positions.reserve(troops.size());
    for (const Troop* troop : troops)
        positions.push_back(troop->Position());
    const Vec3 forward = _boat ? _boat->node().forward() : Math::Forward;
    std::vector<std::vector<Vec3>> paths = PlanLanding(positions, departPoints, prowPosition, forward);
    for (size_t i = 0; i < troops.size(); ++i)
        if (AttackerOrders* orders = OrdersOf(*troops[i]))
            orders->OnOffBoat(std::move(paths[i]));
    _boatDockedTime = Time::stageTime();
}

void AttackTeam::OnUpdate() {
    if (_state == State::OnBoat) {
        bool anyOnBoat = false;
        for (Troop* troop : Troops())
            if (AttackerOrders* orders = OrdersOf(*troop); orders && orders->IsOnBoat())
                anyOnBoat = true;
        if (!anyOnBoat) {
            _state = State::OnLand;
            _wholeTeamOnLandTime = Time::stageTime();
        }
    }
    // The test reads the counter before lowering it, so a reset to 15 skips fifteen frames and
    // checks on the sixteenth.
    if (_framesToCheck-- > 0)
        return;
    _framesToCheck = CheckPeriodFrames - 1;
    // A crew told to wait is ready that long after its last raider has left the boat: ashore at 40
    // with a wait of 5, it searches after 45. With no wait, docking alone makes it ready, even
    // with raiders still aboard.
    const float wait = _waveBoat ? _waveBoat->WaitOtherTeam() : 0;
    const float readyTime =
        wait > 0 ? (_wholeTeamOnLandTime == Never ? Never : _wholeTeamOnLandTime + wait) : _boatDockedTime;
    if (readyTime != Never && Time::stageTime() > readyTime && (!_targetHouse || !_targetHouse->isAlive()))
        ScanForRandomHouse();
}

void AttackTeam::ScanForRandomHouse() {
    Island* island = side().island();
    _targetHouse = island ? island->GetRandomAliveHouse() : nullptr;
    if (!_targetHouse)
        return;
    const std::vector<Troop*> troops = Troops();
    if (troops.empty())
        return;
    // The front troop's kind decides for the whole crew. Other kinds, and throwers with no clear
    // throwing area, take a free area next to the house.
    GatherArea* standArea = troops.front()->classify()._attackerID == AttackerID::S4_CyclopRangeA
                                ? FindThrowArea(*island, *troops.front())
                                : nullptr;
    if (!standArea)
        standArea = _targetHouse->GetFreeNeighborArea(GetCentroid());
    if (!standArea)
        return;
    // This must come before the loop, which reads the anchors it works out for the chosen area.
    ReCalculateAnchor(*standArea);
    for (size_t i = 0; i < troops.size() && i < _troopAnchors.size(); ++i)
        if (AttackerOrders* orders = OrdersOf(*troops[i]))
            orders->CommandTargetHouse(*_targetHouse, standArea->position() + _troopAnchors[i]);
}

GatherArea* AttackTeam::FindThrowArea(const Island& island, Troop& thrower) {
    const float range = thrower.RealtimeStat().rangeAttack();
    const Vec3 centroid = GetCentroid();
    const Vec3 housePosition = _targetHouse->position();
    GatherArea* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GatherArea* area : island.GatherAreas()) {
        // Distances stay squared, so the range is squared too: a range of 10 admits values below
        // 100. An area exactly at the range is refused.
        if (!area->isEmpty() || Math::SqrLength(area->position() - housePosition) >= range * range)
            continue;
        // Areas no nearer than the best so far are dropped before the raycasts, which are the
        // costlier test.
        const float distance = Math::SqrLength(area->position() - centroid);
        if (distance >= bestDistance)
            continue;
        // The torch flies from above the area to a point above the house; neither half of the way may hit the map.
        const Vec3 from = area->position() + Vec3(0, 1, 0);
        const Vec3 to = _targetHouse->GetRandomBurnablePoint() + Vec3(0, Torch::ADDITION_HEIGHT, 0);
        const Vec3 middle = (from + to) * 0.5f;
        if (Blocked(from, middle) || Blocked(middle, to))
            continue;
        best = area;
        bestDistance = distance;
    }
    return best;
}

// Dropping the reference makes a second call return false, which SinkOldBoats relies on to pass
// over crews already handled.
bool AttackTeam::SinkBoat() {
    if (!_boat)
        return false;
    _boat->Sink();
    _boat = nullptr;
    return true;
}

void AttackTeam::CommandSuicide() {
    for (Troop* troop : Troops())
        if (AttackerOrders* orders = OrdersOf(*troop))
            orders->CommandSuicide();
}

// Unlike sinking, this keeps the reference to the boat.
void AttackTeam::ClearBoat() {
    if (_boat)
        _boat->ClearBattle();
}

House* AttackTeam::targetHouse() const {
    return _targetHouse;
}

} // namespace ostrabay
