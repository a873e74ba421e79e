/*
 * Flies a spear along a straight line and counts the foes it passes through. The list of troops
 * already hit keeps a repeated contact from hurting one twice, and its size decides when the spear
 * is spent. Ground contact makes it stick and notifies the shooter.
 */
#include "battle/projectiles/Spear.h"

#include "battle/effects/EffectHelper.h"

#include "engine/scene/Template.h"
#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Spear);

void Spear::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, int maxTroopCanHit,
                         const EffectUnitConfig& vfxUnit) {
    // The listener lasts for one throw, so it is added after this call.
    _onHitTroop = nullptr;
    _thrown.Set(std::move(attack), shooter);
    _maxTroopCanHit = maxTroopCanHit;
    _vfxUnit = vfxUnit;
    _hittedTroops.clear();
    Projectile::SetupAndFire(shooter.LeftHandPosition(), GetTargetChest(target), Orbit::Line, speed);
}

void Spear::OnHitTroop(BattleUnit* troop) {
    if (!_thrown.IsOpposing(troop) ||
        std::ranges::any_of(_hittedTroops, [&](const UnitRef& hit) { return hit == troop; }))
        return;
    _thrown.Damage(*troop);
    EffectHelper::PlayVFXAtTroop(_vfxUnit, troop);
    if (_onHitTroop)
        _onHitTroop(*troop);
    _hittedTroops.emplace_back(troop);
    // With a limit of 3, the third different foe sends the spear to its pool.
    if (static_cast<int>(_hittedTroops.size()) >= _maxTroopCanHit)
        PoolThis();
}

void Spear::OnHitMap(Collider& collider) {
    StickTo(collider, STICK_DURATION_DEFAULT);
    if (_thrown.shooter)
        _thrown.shooter->OnForceProjectileHitMap();
}

} // namespace ostrabay
