/*
 * Throws a bomb that bursts on a foe or on the map. Both hit handlers end in `Explosive`, which
 * deals the blast around the bomb's position and then gives the bomb back to the pool.
 */
#include "battle/projectiles/Bomb.h"

#include "battle/effects/EffectHelper.h"

namespace ostrabay {

void Bomb::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, bool forceHit,
                        float explosiveRange, const EffectUnitConfig& vfxUnit) {
    _onExplosive = nullptr;
    _thrown.Set(std::move(attack), shooter);
    _forceHit = forceHit;
    _explosiveRange = explosiveRange;
    _vfxUnit = vfxUnit;
    const Vec3 start = shooter.LeftHandPosition();
    if (forceHit)
        Projectile::SetupAndFire(start, target.unitNode(), troopChest, speed);
    else
        Projectile::SetupAndFire(start, GetRandomPointNearTarget(target), Orbit::Parabol, speed);
    SetForward(target.unitNode().position() - start);
    // Taken once the bomb faces its target, so the tumbling starts from that heading.
    _euler = node().eulerAngles();
}

void Bomb::OnHitTroop(BattleUnit* troop) {
    if (_thrown.IsOpposing(troop))
        Explosive();
}

void Bomb::OnHitMap(Collider&) {
    // Copied before the burst, since `Explosive` calls a listener and pools the bomb, after which
    // its fields may no longer describe this shot.
    const UnitRef shooter = _thrown.shooter;
    const bool forced = _forceHit;
    Explosive();
    if (forced && shooter)
        shooter->OnForceProjectileHitMap();
}

void Bomb::Explosive() {
    _thrown.Blast(_thrown.Opponents(), Position(), _explosiveRange, std::nullopt);
    EffectHelper::PlayVFX(_vfxUnit, Position());
    if (_onExplosive)
        _onExplosive();
    // Comes last because the steps above still use the bomb's position and fields.
    PoolThis();
}

} // namespace ostrabay
