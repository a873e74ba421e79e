/*
 * Stores a hit and answers questions about it when it lands, perhaps after its attacker is gone.
 * For that reason the arrow speed and the presence of an attacker are recorded at creation, while
 * the knock is chosen late, against the actual victim.
 */
#include "troops/damage/AttackInfo.h"

#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

AttackInfo::AttackInfo(Troop* attacker, bool isCritical, float activeAttackDamage,
                       std::optional<AttackEffectUnit> effect, bool isNormalAttack)
    : _attacker(attacker), _hasAttacker(attacker != nullptr), _isNormalAttack(isNormalAttack), _isCritical(isCritical),
      _activeAttackDamage(activeAttackDamage), _effect(std::move(effect)),
      _attackerArrowSpeed(attacker ? attacker->Stat().ArcherExtraStat().ArrowSpeed() : 0) {}

AttackInfo::AttackInfo(Vec3 hitSource, float activeAttackDamage, std::optional<AttackEffectUnit> effect)
    : _activeAttackDamage(activeAttackDamage), _effect(std::move(effect)), _hitSource(hitSource) {}

Troop* AttackInfo::Attacker() const {
    return _attacker.get();
}

float AttackInfo::ArrowSpeed() const {
    // Zero means no custom speed was set.
    return _customArrowSpeed != 0 ? _customArrowSpeed : _attackerArrowSpeed;
}

std::optional<AttackEffectUnit> AttackInfo::GetEffect(Troop& victim) const {
    std::optional<AttackEffectUnit> effect = _effect;
    Troop* attacker = Attacker();
    // The victim's health must already be reduced when this is called, or a killing blow is not
    // recognised. A missing strong row means no knock at all, not the ordinary one.
    if (_isNormalAttack && attacker && (_isCritical || victim.health().IsRunout())) {
        const AttackEffectUnit* strong =
            victim.Config().Troops().GetNormalAttackEffect(attacker->classify(), victim.classify(), false);
        effect = strong ? std::optional(*strong) : std::nullopt;
    }
    // Applied last, so the stronger row is weakened too.
    if (effect && (victim.IsBoss() || victim.IsCommander()))
        return effect->CloneNerfForCommanderBoss(victim.Config().Common());
    return effect;
}

AttackInfo AttackInfo::operator*(float scale) const {
    AttackInfo scaled = *this;
    scaled._activeAttackDamage *= scale;
    return scaled;
}

} // namespace ostrabay
