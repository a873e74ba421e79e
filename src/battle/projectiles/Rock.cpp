#include "battle/projectiles/Rock.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(Rock);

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
