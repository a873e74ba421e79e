// A thrown axe: it flies straight and tumbling, cuts through up to a few foes, or sticks into the first one.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"

#include <vector>

namespace ostrabay {

class Axe : public Projectile {
public:
    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, int maxTroopCanHit);

protected:
    void OnHitTroop(BattleUnit* troop) override;
    void OnHitMap(Collider& collider) override;
    void OnUpdated() override { Spin(_euler, _rotationSpeed); }

private:
    ThrownAttack _thrown;
    float _rotationSpeed = 1440; // degrees a second
    Vec3 _euler{0};
    int _maxTroopCanHit = 3;
    std::vector<UnitRef> _hittedTroops;

    FIELDS(Axe, _rotationSpeed)
};

} // namespace ostrabay
