// A bomb: it arcs like an arrow, tumbling, and bursts on the first foe or on the ground, hurting foes around it.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"

#include <functional>

namespace ostrabay {

class Bomb : public Projectile {
public:
    static constexpr float ROTATION_SPEED = 1440;

    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, bool forceHit,
                      float explosiveRange, const EffectUnitConfig& vfxUnit);
    void ListenOnExplosive(std::function<void()> listener) { _onExplosive = std::move(listener); }

protected:
    void OnHitTroop(BattleUnit* troop) override;
    void OnHitMap(Collider& collider) override;
    void OnUpdated() override { Spin(_euler, ROTATION_SPEED); }

private:
    void Explosive();

    ThrownAttack _thrown;
    float _explosiveRange = 0;
    EffectUnitConfig _vfxUnit;
    std::function<void()> _onExplosive;
    bool _forceHit = false;
    Vec3 _euler{0};
};

} // namespace ostrabay
