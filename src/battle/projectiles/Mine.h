// A mine: thrown like a bomb, it lands, shakes and swells for two seconds, then bursts, hurting foes and the
// thrower's own allies around it, never the thrower.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ThrownAttack.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace ostrabay {

class Mine : public Projectile {
public:
    static constexpr float ROTATION_SPEED = 1440;
    static constexpr float DENOTE_TIME = 2;
    static constexpr float STICK_DURATION = 2.1f;

    void SetVisual(Node* visual) { _visual = visual; }
    void SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, bool forceHit,
                      float explosiveRange, const EffectUnitConfig& vfxRangeUnit, const EffectUnitConfig& vfxUnit);
    void ListenOnExplosive(std::function<void()> listener) { _onExplosive = std::move(listener); }

protected:
    void OnHitTroop(BattleUnit*) override {}
    void OnHitMap(Collider& collider) override;
    void OnUpdated() override;
    void OnStuck(float now) override;
    // Even when one long step passes both the fuse and the stick, the mine goes off before it leaves.
    void OnStickExpired() override;

private:
    void ResetVisual();
    void Explode();

    Ref<Node> _visual;
    ThrownAttack _thrown;
    float _explosiveRange = 0;
    EffectUnitConfig _vfxRangeUnit;
    EffectUnitConfig _vfxUnit;
    std::function<void()> _onExplosive;
    bool _forceHit = false;
    Vec3 _euler{0};
    bool _setupOnce = false;
    Vec3 _visualDefaultScale{1};
    bool _isArmed = false;
    float _detonateAt = 0;
    Tween _shake;
    Tween _swell;

    FIELDS(Mine, _visual)
};

} // namespace ostrabay
