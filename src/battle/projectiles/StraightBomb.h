// A bomb thrown straight: it bursts on the first foe or on the ground and tells its thrower whom it hurt.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"

#include <functional>
#include <vector>

namespace ostrabay {

class StraightBomb : public Projectile {
public:
    using Listener = std::function<void(const std::vector<BattleUnit*>&)>;

    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, float explosiveRange,
                      const EffectUnitConfig& vfxUnit, Listener onExplosived);

protected:
    void OnHitTroop(BattleUnit* troop) override;
    void OnHitMap(Collider& collider) override;

private:
    void Explosive();

    ThrownAttack _thrown;
    float _explosiveRange = 0;
    EffectUnitConfig _vfxUnit;
    Listener _onExplosived;
};

} // namespace ostrabay
