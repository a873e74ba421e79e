// An attack described on its own: its damage, whether it flies, and the area it may hit.
#pragma once

#include "data/battle/AttackEffectConfig.h"

namespace ostrabay {

struct AttackConfig {
    float _damage = 10;
    bool _isProjectile = false;
    float _projectileSpeed = 0;
    AttackEffectConfig _effect;

    float damage() const { return _damage; }
    bool isProjectile() const { return _isProjectile; }
    float projectileSpeed() const { return _projectileSpeed; }
    const AttackEffectConfig& effect() const { return _effect; }

    FIELDS(AttackConfig, _damage, _isProjectile, _projectileSpeed, _effect)
};

struct AttackExtraConfig {
    bool _causeAoeDamage = false;
    float _aoeRange = 2;
    bool _hasVFX = false;
    EffectUnitConfig _vfx;

    float AoeRange() const { return _aoeRange; }
    const EffectUnitConfig& VFX() const { return _vfx; }

    FIELDS(AttackExtraConfig, _causeAoeDamage, _aoeRange, _hasVFX, _vfx)
};

} // namespace ostrabay
