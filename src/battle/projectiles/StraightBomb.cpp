/*
 * Bursts a straight-flying bomb on its first foe or on solid ground. The foe touched takes no
 * separate damage: it is hurt only if the blast reaches it. The listener gets the troops hit
 * before the bomb is pooled.
 */
#include "battle/projectiles/StraightBomb.h"

#include "battle/effects/EffectHelper.h"

namespace ostrabay {

void StraightBomb::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed,
                                float explosiveRange, const EffectUnitConfig& vfxUnit, Listener onExplosived) {
    _thrown.Set(std::move(attack), shooter);
    _explosiveRange = explosiveRange;
    _vfxUnit = vfxUnit;
    _onExplosived = std::move(onExplosived);
    Projectile::SetupAndFire(shooter.LeftHandPosition(), GetTargetChest(target), Orbit::Line, speed);
}

void StraightBomb::OnHitTroop(BattleUnit* troop) {
    if (_thrown.IsOpposing(troop))
        Explosive();
}

void StraightBomb::OnHitMap(Collider&) {
    // Copied first, because Explosive runs the listener and pools the bomb, after which _thrown
    // could already belong to another throw.
    const UnitRef shooter = _thrown.shooter;
    Explosive();
    if (shooter)
        shooter->OnForceProjectileHitMap();
}

void StraightBomb::Explosive() {
    const std::vector<BattleUnit*> hit = _thrown.Blast(_thrown.Opponents(), Position(), _explosiveRange, std::nullopt);
    EffectHelper::PlayVFX(_vfxUnit, Position());
    if (_onExplosived)
        _onExplosived(hit);
    PoolThis();
}

} // namespace ostrabay
