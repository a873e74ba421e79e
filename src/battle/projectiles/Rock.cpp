/*
 * Launches a rock at where the target's chest is at that moment, so a moving target can be missed;
 * troops of the thrower's side do not stop it.
 */
#include "battle/projectiles/Rock.h"

namespace ostrabay {

void Rock::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed) {
    _thrown.Set(std::move(attack), shooter);
    Projectile::SetupAndFire(shooter.LeftHandPosition(), GetTargetChest(target), Orbit::Parabol, speed);
    _euler = node().eulerAngles();
}

void Rock::OnHitTroop(BattleUnit* troop) {
    if (!_thrown.IsOpposing(troop))
        return;
    _thrown.Damage(*troop);
    PoolThis();
}

} // namespace ostrabay
