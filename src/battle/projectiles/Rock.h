// A thrown rock: it arcs, tumbling, at its target's chest and hurts the first foe it meets.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"

namespace ostrabay {

class Rock : public Projectile {
public:
    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed);

protected:
    void OnHitTroop(BattleUnit* troop) override;
    void OnHitMap(Collider&) override { PoolThis(); }
    void OnUpdated() override { Spin(_euler, _rotationSpeed); }

private:
    ThrownAttack _thrown;
    float _rotationSpeed = 1440; // degrees a second
    Vec3 _euler{0};

    FIELDS(Rock, _rotationSpeed)
};

} // namespace ostrabay
