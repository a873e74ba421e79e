/*
 * Sails a raider boat ashore, rams the defenders on the beach and hands the crew its landing
 * points. `Setup` comes first, because `StartDepart` reads the wave's boat. From there each leg's
 * completion starts the next: cruise to the speed-up point, charge past the dock, back up to it,
 * then the `Depart` routine, which tells the team. The legs share `_moveTween`, and the scans
 * during the charge share `_hittedDefenders`, so that a defender is rammed once.
 */
#include "battle/boats/Boat.h"

#include "battle/BattleUnit.h"
#include "battle/BattleWorldHooks.h"
#include "battle/RaiderTeamLink.h"
#include "battle/boats/BoatVFX.h"
#include "data/Constant.h"
#include "data/audio/BattleSoundConfig.h"
#include "data/troops/Classify.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "foundation/geometry/GeoUtil.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "foundation/pools/PoolHelper.h"

#include "engine/scene/Template.h"
#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Boat);

namespace {

constexpr float LandingSnap = 0.1f;

} // namespace

// A crew of 4 gets `Normal` and a boss crew of 2 gets `Boss`. A count outside the ranges, such as
// 0 or 13, is logged and gives `Constant::enumNone`, which is no boat.
int Boat::GetBoatID(AttackerID attackerID, int numberTroop) {
    const bool isBoss = Classify::NVIsBoss(attackerID);
    if (!isBoss) {
        if (numberTroop >= 1 && numberTroop <= 2)
            return static_cast<int>(BoatID::Small);
        if (numberTroop >= 3 && numberTroop <= 4)
            return static_cast<int>(BoatID::Normal);
        if (numberTroop >= 5 && numberTroop <= 8)
            return static_cast<int>(BoatID::Large);
        if (numberTroop >= 9 && numberTroop <= 12)
            return static_cast<int>(BoatID::Huge);
    } else if (numberTroop >= 1 && numberTroop <= 3) {
        return static_cast<int>(BoatID::Boss);
    }
    Log::Error("GetBoatID | attackerID: {0}, numberTroop: {1} fail!", EnumName(attackerID), numberTroop);
    return Constant::enumNone;
}

std::vector<Vec3> Boat::FindLandingPoints(Vec3 prow, std::span<const Vec3> outline, float departRange) {
    // The prow's cell; halves go to the even integer.
    const Vec3 cell(static_cast<float>(Math::RoundToInt(prow.x)) + 0.5f, 0,
                    static_cast<float>(Math::RoundToInt(prow.z)) + 0.5f);
    std::vector<Vec3> points;
    // Walks a square grid around the cell: a range of 1 gives nine candidates. Those under the
    // boat's outline or off the walkable ground are dropped, so the result may be empty.
    for (float x = cell.x - departRange; x <= cell.x + departRange; x += 1)
        for (float z = cell.z - departRange; z <= cell.z + departRange; z += 1) {
            const Vec3 point(x, 0, z);
            if (!GeoUtil::IsPointInPolygon(point, outline) && NavMeshUtil::IsWalkable(point, LandingSnap))
                points.push_back(point);
        }
    // Equal distances keep the scan order.
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts by distance from the cell's middle, not from the exact prow: direct neighbours at
    // squared distance 1 come before diagonal ones at 2. The index breaks ties, since
    // `std::ranges::sort` is not stable.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const float da = Math::SqrLength(points[a] - cell), db = Math::SqrLength(points[b] - cell);
        return da != db ? da < db : a < b;
    });
    std::vector<Vec3> sorted;
    for (size_t i : order)
        sorted.push_back(points[i]);
    return sorted;
}

void Boat::SetParts(std::vector<Ref<Node>> sailorPositions, std::vector<Ref<Node>> borderPath, Node& prow,
                    BoatVFX* boatVFX) {
    _sailorPositions = std::move(sailorPositions);
    _borderPath = std::move(borderPath);
    _prow = &prow;
    _boatVFX = boatVFX;
}

void Boat::Setup(RaiderTeamLink* attackTeam, const WaveBoatConfigV2& waveBoat, int boatID) {
    _attackTeam = attackTeam;
    _waveBoat = waveBoat;
    _boatID = boatID;
    _isDocked = false;
    if (_boatVFX)
        _boatVFX->Setup();
}

// Centres a small crew on the middle of all seats. With seats at 0, 1, 2 and 3 and two troops, the
// means are 1.5 and 0.5, so both move by 1 to 1 and 2. The result is an offset from the boat's
// position in world axes. At least one seat is needed.
Vec3 Boat::GetSailorAnchor(int sailorIndex) const {
    const int quantity = _waveBoat ? std::min<int>(_waveBoat->Quantity(), static_cast<int>(_sailorPositions.size()))
                                   : static_cast<int>(_sailorPositions.size());
    Vec3 all(0), used(0);
    for (size_t i = 0; i < _sailorPositions.size(); ++i) {
        all += _sailorPositions[i]->position();
        if (static_cast<int>(i) < quantity)
            used += _sailorPositions[i]->position();
    }
    all /= std::max<float>(1, static_cast<float>(_sailorPositions.size()));
    used /= std::max(1, quantity);
    // A negative index turns into a huge unsigned number and so ends at the last seat, as does one
    // that is too high.
    const size_t seat = std::clamp<size_t>(sailorIndex, 0, _sailorPositions.size() - 1);
    return _sailorPositions.at(seat)->position() - (used - all) - node().position();
}

void Boat::MoveTo(Vec3 end, float speed, Callback<> onComplete) {
    _moveTween.Kill();
    // Distance over speed: 12 m at 3 m/s takes 4 seconds. A speed of 0 or less gives a duration of
    // 0 instead of a division by zero.
    const float seconds = speed > 0 ? glm::distance(node().position(), end) / speed : 0;
    _moveTween = Tween::Move(node(), end, seconds).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
}

void Boat::StartDepart() {
    const Vec3 a = _waveBoat->DepartureLocation(), c = _waveBoat->DockingLocation();
    node().SetPosition(a);
    node().SetForward(Math::Normalized(c - a));
    // The speed-up point lies short of the dock: sailing from z = 0 to 20 with a distance of 5, it
    // is at 15.
    const Vec3 b = c + Math::Normalized(a - c) * _config.startSpeedUpDistance();
    MoveTo(b, _waveBoat->BoatSpeed(), {this, &Boat::OnReachSpeedUpPoint});
}

void Boat::OnReachSpeedUpPoint() {
    const Vec3 a = _waveBoat->DepartureLocation(), c = _waveBoat->DockingLocation();
    // The charge aims beyond the dock: with a dock at z = 20 and a distance of 2, it ends at 22.
    const Vec3 d = c + Math::Normalized(c - a) * _config.exceedDistance();
    Shared<BattleWorldHooks>().PlaySound(&BattleSoundConfig::BoatGore, node().position());
    // Due at once, so the first update of the charge already scans.
    _nextTimeScan = Time::stageTime();
    _hittedDefenders.clear();
    MoveTo(d, _config.goreSpeed(), {this, &Boat::OnReachExceedPoint});
    // Attached after `MoveTo`, which puts a new tween into `_moveTween`; set earlier, it would sit
    // on the old leg.
    _moveTween.OnUpdate({this, &Boat::OnGoreUpdate});
}

void Boat::OnGoreUpdate() {
    if (Time::stageTime() < _nextTimeScan)
        return;
    RamScan(_config.rangeSmall(), _config.attackEffectSmall());
    // Counted from this scan, so a slow frame delays the next scan and never causes several in a
    // row.
    _nextTimeScan = Time::stageTime() + ScanPeriod;
}

void Boat::OnReachExceedPoint() {
    // The wider last scan still skips those whom the charge has hit.
    RamScan(_config.rangeLarge(), _config.attackEffectLarge());
    MoveTo(_waveBoat->DockingLocation(), _config.backSpeed(), {this, [this] {
                                                                   _ieDepart.Stop();
                                                                   _ieDepart = Depart();
                                                               }});
}

void Boat::RamScan(float range, const AttackEffectUnit& effect) {
    const Vec3 prow = prowPosition();
    for (BattleUnit* defender : Shared<BattleWorldHooks>().Troops(SideID::Defense)) {
        // A defender exactly at the range is hit. One that can't be damaged now is not recorded,
        // so a later scan may still hit it.
        if (GeoUtil::DistanceCompare(defender->unitNode().position(), prow, range) > 0 ||
            std::ranges::any_of(_hittedDefenders, [&](const UnitRef& hit) { return hit == defender; }) ||
            !defender->IsDamageable())
            continue;
        // The damage is 0; what the blow does comes from `effect`.
        defender->TakeObjectHit(prow, 0, effect);
        _hittedDefenders.emplace_back(defender);
    }
}

// Waits a random quarter to three quarters of a second after the boat is back at the dock. The
// outline is read after the wait, from where the hull lies then.
Routine Boat::Depart() {
    co_await Delay(Random::Range(0.25f, 0.75f));
    std::vector<Vec3> outline;
    for (const Ref<Node>& corner : _borderPath)
        outline.push_back(corner->position());
    const std::vector<Vec3> points = FindLandingPoints(prowPosition(), outline, _departRange);
    // Set before the team is told, so that the team already finds the boat docked.
    _isDocked = true;
    if (_attackTeam)
        _attackTeam->OnBoatDockedSuccess(points, prowPosition());
    if (_boatVFX)
        _boatVFX->OnDepartDone();
}

// Replaces any running leg, and returns the node to the pool only once the boat is down.
void Boat::Sink() {
    _moveTween.Kill();
    _moveTween = Tween::Move(node(), node().position() - Math::Up * SinkDepth, Random::Range(2.f, 4.f))
                     .OnComplete({this, [this] { PoolHelper::TryPool(node()); }});
}

// Stops the routine as well as the movement; a pending `Depart` would otherwise still call the
// team.
void Boat::ClearBattle() {
    _moveTween.Kill();
    _ieDepart.Stop();
}

} // namespace ostrabay
