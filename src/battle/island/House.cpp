/*
 * Keeps one house through a battle: its health, which of its two bodies stands, and the one team
 * it shelters. PrepareBattle comes first, since it stores the island, picks the body and takes the
 * centre, neighbour areas and materials that later calls read. The OnAttacked overloads funnel
 * into one, which at zero health ends the shelter, tells the island and shows the ruin. The
 * commander's entry starts a timed routine, and both its end and a fall during it go through
 * OnRecoverDone, which offers the team a free area.
 */
#include "battle/island/House.h"

#include "battle/BattleUnit.h"
#include "battle/BattleWorldHooks.h"
#include "battle/DefenseTeamLink.h"
#include "battle/areas/GatherArea.h"
#include "battle/effects/EffectHelper.h"
#include "battle/island/HouseDoor.h"
#include "battle/island/Island.h"
#include "data/Constant.h"
#include "data/audio/BattleSoundConfig.h"
#include "data/battle/EffectsConfig.h"
#include "data/battle/MaterialsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(House);

namespace {

constexpr float NeighbourHeightTolerance = 0.1f;
constexpr float PulseSeconds = 0.15f;

const EffectsConfig* Effects() {
    return Shared<BattleWorldHooks>().effects;
}

} // namespace

void House::SetBodies(BodySet main, BodySet sub) {
    _main = std::move(main);
    _sub = std::move(sub);
}

Vec3 House::position() const {
    return node().position();
}

// Refills the house as well: a maximum of 150 scaled by 1.2 makes both values 180. PrepareBattle
// sets the maximum back to _totalHealth, so a scale has to be applied after it and does not carry
// into the next battle.
void House::ScaleMaxHealth(float factor) {
    _maxHealth *= factor;
    _remainHealth = _maxHealth;
    Log::Info("<color=yellow>House | _maxHealth changed to {0}</color>", _maxHealth);
    healthChanged(_remainHealth, _maxHealth);
}

void House::PrepareBattle(Island& island, bool isMainHouse) {
    _island = &island;
    _isMainHouse = isMainHouse;
    if (_main.root)
        _main.root->SetActive(isMainHouse);
    if (_sub.root)
        _sub.root->SetActive(!isMainHouse);
    // Body() is null until this is set, and the lines below dereference it unchecked.
    _hasBody = true;
    // Without an intact model the bounds shrink to the node's position, so centre and top point
    // coincide there.
    const Bounds bounds = Body()->normal ? Body()->normal->worldBounds() : Bounds{position(), Vec3(0)};
    _topPoint = bounds.center + Math::Up * bounds.extents.y;
    _center = bounds.center;
    for (const Ref<HouseDoor>& door : _doors)
        if (door)
            door->Setup();
    _activeDoor = nullptr;
    FindAllNeighborAreas();
    if (_navmeshBake)
        _navmeshBake->SetActive(false);
    _maxHealth = _totalHealth;
    _defenseTeam = nullptr;
    _remainHealth = _maxHealth;
    _baseMaterial = Body()->normal ? Body()->normal->material() : Material{};
    const MaterialsConfig* materials = Shared<BattleWorldHooks>().materials;
    // The shared highlight, over this house's own colours.
    _tapableMaterial = materials ? materials->HouseTapable() : _baseMaterial;
    _tapableMaterial.color = _baseMaterial.color;
    // Matches what the body wears, so a first request for no highlight returns without a pulse.
    _currentMaterial = _baseMaterial;
    _isRecovering = false;
    ShowBody(true);
    // Positions left from an earlier battle may belong to the other body; the next draw refills
    // the list.
    _burnPointsAvailable.clear();
    healthChanged(_remainHealth, _maxHealth);
}

void House::FindAllNeighborAreas() {
    _neighborAreas.clear();
    if (!Body() || !Body()->normal)
        return;
    // An area counts when its square touches the body's bounds, rounded and widened by one on each
    // side, so diagonal contact is enough. Bounds from 4.2 to 7.8 give 3 to 9; were the area size
    // 4, low corners from -1 to 9 would pass on that axis.
    const Bounds bounds = Body()->normal->worldBounds();
    const Vec3 low = bounds.min(), high = bounds.max();
    // Halves go to the even integer.
    const int xMin = Math::RoundToInt(low.x) - 1, xMax = Math::RoundToInt(high.x) + 1;
    const int zMin = Math::RoundToInt(low.z) - 1, zMax = Math::RoundToInt(high.z) + 1;
    const int size = static_cast<int>(Constant::areaSizeXZ);
    for (GatherArea* area : _island->GatherAreas()) {
        const Vec3 corner = area->position();
        if (std::abs(corner.y - position().y) > NeighbourHeightTolerance)
            continue;
        const int ax = Math::RoundToInt(corner.x), az = Math::RoundToInt(corner.z);
        if (xMin <= ax + size && ax <= xMax && zMin <= az + size && az <= zMax)
            _neighborAreas.push_back(area);
    }
}

void House::ReviveBattle(bool reviveFullOrOneThird) {
    _remainHealth = reviveFullOrOneThird ? _maxHealth : _maxHealth * Constant::Roguelike::HouseSkipWaveHPPercent;
    healthChanged(_remainHealth, _maxHealth);
    ShowBody(_remainHealth > 0);
}

void House::ShowBody(bool intact) {
    if (!Body())
        return;
    if (Body()->normal)
        Body()->normal->node().SetActive(intact);
    if (Body()->destroyed)
        Body()->destroyed->node().SetActive(!intact);
}

void House::OnAttacked(const BattleUnit& attacker, Vec3 burnPosition) {
    OnAttacked(attacker.AttackHouseDamage(), burnPosition);
}

void House::OnAttacked(float damage) {
    OnAttacked(damage, GetRandomBurnablePoint());
}

void House::OnAttacked(float damage, Vec3 burnPosition) {
    // Hits on a ruin end here, so the steps of the fall run once until a revive.
    if (_remainHealth <= 0)
        return;
    _remainHealth -= damage;
    healthChanged(_remainHealth, _maxHealth);
    if (const EffectsConfig* effects = Effects())
        EffectHelper::PlayVFX(effects->HouseBurn(), burnPosition);
    // The clamp makes the comparison with exactly zero valid: 100 damage at 30 health leaves -70,
    // stored as 0.
    _remainHealth = std::max(_remainHealth, 0.f);
    if (_remainHealth != 0)
        return;
    if (_isRecovering) {
        // The timer has to stop first, or it would later report a normal recovery from a house
        // that has fallen.
        _ieRecover.Stop();
        OnRecoverDone(HouseRecoverID::HouseDestroyed);
    } else if (DefenseTeamLink* team = _defenseTeam) {
        team->OnRetreatHouseFallen(*this);
        // A ruin shelters nobody, whatever the team made of it.
        if (_defenseTeam == team)
            DeregisterTeam(*team);
    }
    if (_island)
        _island->OnAHouseDestroyed(*this);
    ShowBody(false);
    if (const EffectsConfig* effects = Effects())
        EffectHelper::PlayVFX(effects->HouseExplosive(), burnPosition);
}

Vec3 House::GetRandomBurnablePoint() {
    // Draws without replacement: four points leave the list in four calls, then it is filled
    // again. The last point of one round can therefore also open the next.
    if (_burnPointsAvailable.empty() && Body())
        for (const Ref<Node>& point : Body()->burnPoints)
            if (point)
                _burnPointsAvailable.push_back(point->position());
    if (_burnPointsAvailable.empty())
        return _center;
    const int index = Random::Range(0, static_cast<int>(_burnPointsAvailable.size()));
    const Vec3 point = _burnPointsAvailable[index];
    _burnPointsAvailable.erase(_burnPointsAvailable.begin() + index);
    return point;
}

// Prefers the free neighbour nearest to the source, and searches the whole island if the house has
// no neighbours. When every neighbour is taken it still returns the first one, so a result is no
// promise that the area is empty.
GatherArea* House::GetFreeNeighborArea(Vec3 sourcePosition) const {
    if (!_island)
        return nullptr;
    if (_neighborAreas.empty())
        return _island->GetNearestFreeArea(position(), nullptr);
    if (const std::vector<GatherArea*> neighbours = LiveOnly(_neighborAreas);
        GatherArea* area = _island->GetNearestFreeArea(sourcePosition, &neighbours))
        return area;
    return _neighborAreas.front();
}

HouseDoor* House::GetNearestDoor(Vec3 point) const {
    HouseDoor* nearest = nullptr;
    float best = 0;
    for (const Ref<HouseDoor>& door : _doors) {
        if (!door)
            continue;
        const float distance = Math::SqrLength(door->Position() - point);
        // The first door is taken whatever its distance, so the initial zero is never compared;
        // equal distances keep the earlier door.
        if (!nearest || distance < best) {
            nearest = door.get();
            best = distance;
        }
    }
    return nearest;
}

// Expects availableForRecover to hold, as a second team would simply replace the first. The door
// is chosen once, from where the team stands now.
void House::RegisterTeam(DefenseTeamLink& team) {
    _defenseTeam = &team;
    _activeDoor = GetNearestDoor(team.GetCentroid());
}

void House::DeregisterTeam(DefenseTeamLink& team) {
    if (_defenseTeam != &team)
        Log::Error("Fail!");
    _defenseTeam = nullptr;
    _activeDoor = nullptr;
}

void House::DefenderNofityEnter(const BattleUnit& defender) {
    if (!_defenseTeam || !_defenseTeam->IsCommander(defender))
        return;
    // Stopping the old routine keeps two timers from running when the commander enters again; the
    // wait then starts over in full.
    _ieRecover.Stop();
    _ieRecover = RecoverRoutine(_defenseTeam->CommanderRecoverTime());
}

Routine House::RecoverRoutine(float seconds) {
    _isRecovering = true;
    co_await Delay(seconds);
    OnRecoverDone(HouseRecoverID::HouseNormal);
}

void House::OnRecoverDone(HouseRecoverID recoverID) {
    // Team and starting point are read before the team is told, because its answer may call
    // DeregisterTeam, which clears both the team and the active door.
    DefenseTeamLink* team = _defenseTeam;
    const Vec3 from = _activeDoor ? _activeDoor->GetEntryPoint() : position();
    GatherArea* newArea = _island ? _island->GetNearestFreeArea(from, nullptr) : nullptr;
    _isRecovering = false;
    if (team) {
        // A fallen house passes its fixed troop count, 3 by default; any other reason passes the
        // count the team has now.
        const int count =
            recoverID == HouseRecoverID::HouseDestroyed ? _houseDestroyRecoverTroopCount : team->CurrentTroopCount();
        team->OnHouseRecoverDone(*this, newArea, recoverID, count);
    }
    DoRecoverDoneEffect();
    Shared<BattleWorldHooks>().PlaySound(&BattleSoundConfig::RecoverDone, center());
}

void House::SetBodyMaterial(const Material& material) {
    if (Body() && Body()->normal)
        Body()->normal->SetMaterial(material);
}

void House::Pulse(float scaleY, int loops) {
    // Without the kill and the reset, a pulse begun in the middle of another would start from a
    // stretched scale and return to it. Loops should be even, one out and one back, to end at
    // normal size: 2 loops take 0.3 seconds.
    _scaleTween.Kill();
    node().SetLocalScale(Vec3(1));
    _scaleTween = Tween::Scale(node(), Vec3(1, scaleY, 1), PulseSeconds)
                      .SetEase(Ease::Linear)
                      .SetLoops(loops, LoopType::Yoyo)
                      .SetUnscaled();
}

void House::SetTapableEffect(bool isTapable) {
    const Material& wanted = isTapable ? _tapableMaterial : _baseMaterial;
    // Repeating the same request must not restart the pulse.
    if (wanted == _currentMaterial)
        return;
    _currentMaterial = wanted;
    SetBodyMaterial(wanted);
    Pulse(1.1f, 2);
}

void House::DoRecoverDoneEffect() {
    SetBodyMaterial(_tapableMaterial);
    Pulse(1.1f, 2);
    // Attached after Pulse, which replaces _scaleTween.
    _scaleTween.OnComplete({this, [this] { SetBodyMaterial(_baseMaterial); }});
}

void House::OnStartReviveTeam() {
    Pulse(1.2f, 6);
    Shared<BattleWorldHooks>().PlaySound(&BattleSoundConfig::HouseRevive, center());
}

DefenseTeamLink* House::registeredTeam() const {
    return _defenseTeam;
}

} // namespace ostrabay
