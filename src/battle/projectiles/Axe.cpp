/*
 * Throws an axe that can strike foes other than its target. A limit of 1 makes it stick into the
 * first foe; a higher one lets it cut through, hurting each foe once.
 */
#include "battle/projectiles/Axe.h"

#include "battle/physics/ColliderHelper.h"

#include "engine/scene/Template.h"
#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Axe);

void Axe::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, int maxTroopCanHit) {
    _thrown.Set(std::move(attack), shooter);
    _maxTroopCanHit = maxTroopCanHit;
    // Foes left from an earlier throw would be skipped and would use up this throw's limit.
    _hittedTroops.clear();
    Projectile::SetupAndFire(shooter.LeftHandPosition(), GetTargetChest(target), Orbit::Line, speed);
    // Read after the launch, so the spin starts from the rotation the node has then.
    _euler = node().eulerAngles();
}

void Axe::OnHitTroop(BattleUnit* troop) {
    if (!_thrown.IsOpposing(troop))
        return;
    if (_maxTroopCanHit == 1) {
        if (!StickTo(*troop, STICK_DURATION_DEFAULT))
            _thrown.Damage(*troop);
        return;
    }
    if (std::ranges::any_of(_hittedTroops, [&](const UnitRef& hit) { return hit == troop; }))
        return;
    _thrown.Damage(*troop);
    _hittedTroops.emplace_back(troop);
    // With a limit of 3, the third different foe ends the flight.
    if (static_cast<int>(_hittedTroops.size()) >= _maxTroopCanHit)
        PoolThis();
}

void Axe::OnHitMap(Collider& collider) {
    // A boat doesn't stop the axe.
    if (ColliderHelper::GetBoat(collider))
        return;
    StickTo(collider, STICK_DURATION_DEFAULT);
    if (_thrown.shooter)
        _thrown.shooter->OnForceProjectileHitMap();
}

} // namespace ostrabay
