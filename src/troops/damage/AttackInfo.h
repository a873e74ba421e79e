// One hit: who dealt it, how much damage it carries before the victim's side, and the knock it brings.
#pragma once

#include "data/troops/AttackEffectUnit.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace ostrabay {

class Troop;

class AttackInfo {
public:
    AttackInfo() = default;
    AttackInfo(Troop* attacker, bool isCritical, float activeAttackDamage, std::optional<AttackEffectUnit> effect,
               bool isNormalAttack);
    // A hit of an object (a boat, a blast) that no troop dealt.
    AttackInfo(Vec3 hitSource, float activeAttackDamage, std::optional<AttackEffectUnit> effect);

    // Null when the attacker was never there or is gone.
    Troop* Attacker() const;
    bool HasAttacker() const { return _hasAttacker; }
    bool IsCritical() const { return _isCritical; }
    bool IsNormalAttack() const { return _isNormalAttack; }
    float ActiveAttackDamage() const { return _activeAttackDamage; }
    Vec3 HitSource() const { return _hitSource; }
    const std::optional<AttackEffectUnit>& Effect() const { return _effect; }
    // The custom speed, else the attacker's arrow speed, else 0.
    float ArrowSpeed() const;

    void SetCustomArrowSpeed(float speed) { _customArrowSpeed = speed; }
    void SetCustomHitSource(Vec3 source) { _hitSource = source; }

    // The knock this hit gives `victim`: a critical or killing normal blow takes the stronger row, and commanders and
    // bosses are pushed less and never thrown. A copy, so that no one changes the record's own.
    std::optional<AttackEffectUnit> GetEffect(Troop& victim) const;

    // The same hit with its damage scaled, as blasts do by distance.
    AttackInfo operator*(float scale) const;

private:
    Ref<Troop> _attacker;
    bool _hasAttacker = false;
    bool _isNormalAttack = false;
    bool _isCritical = false;
    float _activeAttackDamage = 0;
    std::optional<AttackEffectUnit> _effect;
    float _customArrowSpeed = 0;
    Vec3 _hitSource{};
    float _attackerArrowSpeed = 0; // Kept, since the record may outlive its attacker.
};

} // namespace ostrabay
