// An arrow: it arcs at its target's chest (or, when not forced to hit, at a point near it) and counts only on that
// target.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"

#include <functional>

namespace ostrabay {

class Arrow : public Projectile {
public:
    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, bool forceHit,
                      const EffectUnitConfig& vfxUnit);
    // Replaces any earlier listener; set it after `SetupAndFire`.
    void ListenOnHitTroop(std::function<void(BattleUnit&)> listener) { _onHitTroop = std::move(listener); }

protected:
    void OnHitTroop(BattleUnit* troop) override;
    void OnHitMap(Collider& collider) override;

private:
    ThrownAttack _thrown;
    UnitRef _target;
    EffectUnitConfig _vfxUnit;
    std::function<void(BattleUnit&)> _onHitTroop;
    bool _forceHit = false;
};

} // namespace ostrabay
