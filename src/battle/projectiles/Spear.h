// A thrown spear: it flies straight through up to a few foes, hurting each once, and sticks where it lands.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Spear : public Projectile {
public:
    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, int maxTroopCanHit,
                      const EffectUnitConfig& vfxUnit);
    void ListenOnHitTroop(std::function<void(BattleUnit&)> listener) { _onHitTroop = std::move(listener); }

protected:
    void OnHitTroop(BattleUnit* troop) override;
    void OnHitMap(Collider& collider) override;

private:
    ThrownAttack _thrown;
    int _maxTroopCanHit = 3;
    EffectUnitConfig _vfxUnit;
    std::vector<UnitRef> _hittedTroops;
    std::function<void(BattleUnit&)> _onHitTroop;
};

} // namespace ostrabay
