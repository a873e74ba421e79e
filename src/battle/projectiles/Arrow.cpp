/*
 * Fires an arrow at one target and settles what it strikes. `SetupAndFire` stores the shot's state
 * before `Projectile` starts the flight, and the hit handlers read it back.
 */
#include "battle/projectiles/Arrow.h"

#include "battle/effects/EffectHelper.h"

namespace ostrabay {

void Arrow::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, bool forceHit,
                         const EffectUnitConfig& vfxUnit) {
    // A listener left from an earlier shot would otherwise be called for this one.
    _onHitTroop = nullptr;
    _thrown.Set(std::move(attack), shooter);
    _target = &target;
    _forceHit = forceHit;
    _vfxUnit = vfxUnit;
    const Vec3 start = shooter.LeftHandPosition();
    if (forceHit)
        Projectile::SetupAndFire(start, target.unitNode(), troopChest, speed);
    else
        Projectile::SetupAndFire(start, GetRandomPointNearTarget(target), Orbit::Parabol, speed);
}

void Arrow::OnHitTroop(BattleUnit* troop) {
    if (!troop || !(_target == troop))
        return;
    // Damage, effect and listener follow only when `StickTo` returns false.
    if (StickTo(*troop, STICK_DURATION_DEFAULT))
        return;
    _thrown.Damage(*troop);
    EffectHelper::PlayVFXAtTroop(_vfxUnit, troop);
    if (_onHitTroop)
        _onHitTroop(*troop);
}

void Arrow::OnHitMap(Collider& collider) {
    StickTo(collider, STICK_DURATION_DEFAULT);
    // An unforced shot was aimed beside its target, so its landing isn't reported.
    if (_forceHit && _thrown.shooter)
        _thrown.shooter->OnForceProjectileHitMap();
}

} // namespace ostrabay
