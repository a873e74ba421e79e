/*
 * Builds AttackInfo records with the attacker's side of the damage already worked out: critical
 * hits first, then bonuses from the skill tree. The knock is attached as a copy, and a flag marks
 * normal attacks, whose knock AttackInfo may later replace. Object hits and forced deaths carry no
 * attacker.
 */
#include "troops/damage/AttackHelper.h"

#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Random.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/troop/ClassPassiveBonuses.h"
#include "troops/troop/Troop.h"

#include <limits>

namespace ostrabay {

namespace {

// Doubles as the marker that IsForceDeadAttack looks for.
constexpr float ForceDeadDamage = std::numeric_limits<float>::max();
constexpr float BowHeightForBonus = 1; // Metres above the victim.

float WithCritical(Troop& attacker, float damage, bool isCritical) {
    // CritDamage is a fraction on top: 100 damage at 0.5 becomes 150.
    return isCritical ? damage * (1 + attacker.StatV2()[StatID::CritDamage]) : damage;
}

} // namespace

AttackInfo AttackHelper::CreateNormalAttack(Troop& attacker, Troop& victim) {
    TroopPassiveSkill* passive = attacker.PassiveSkill();
    const float critRate = attacker.StatV2()[StatID::CritRate] + (passive ? passive->GetBonusCritRate(victim) : 0);
    const bool isCritical = critRate > Random::Value();
    float damage = WithCritical(attacker, attacker.StatV2().Used(StatID::Attack), isCritical);
    // Both conditions must hold: a skill tree, and standing more than a metre above the victim.
    if (const ClassPassiveBonuses* tree = attacker.SkillTree();
        tree && attacker.Position().y - victim.Position().y > BowHeightForBonus)
        if (const float bonus = tree->BowHigherBonusDamage(attacker); bonus > 0)
            damage *= 1 + bonus;
    // The last argument asks for the ordinary row; GetEffect passes false for the stronger one.
    const AttackEffectUnit* effect =
        attacker.Config().Troops().GetNormalAttackEffect(attacker.classify(), victim.classify(), true);
    return AttackInfo(&attacker, isCritical, damage, effect ? std::optional(*effect) : std::nullopt, true);
}

AttackInfo AttackHelper::CreateBuffedNormalAttack(Troop& attacker, float damage, std::optional<AttackEffectUnit> effect,
                                                  bool isCritical) {
    // The final false keeps GetEffect from replacing the given knock, even on a critical hit.
    return AttackInfo(&attacker, isCritical, WithCritical(attacker, damage, isCritical), std::move(effect), false);
}

AttackInfo AttackHelper::CreateSkillAttack(Troop& attacker, float damage, std::optional<AttackEffectUnit> effect,
                                           bool isCritical) {
    damage = WithCritical(attacker, damage, isCritical);
    if (const ClassPassiveBonuses* tree = attacker.SkillTree()) {
        const ClassPassiveBonuses::SkillBuff buff = tree->MageSkillDamageBuff(attacker);
        // Bonuses multiply: 100 with a critical of 0.5 and a buff of 0.2 gives 180.
        if (buff.damageBonus > 0)
            damage *= 1 + buff.damageBonus;
        // The effect is this hit's own copy, so the caller's stays as it was.
        if (effect && buff.durationBonus > 0)
            effect->BuffDuration(buff.durationBonus);
    }
    return AttackInfo(&attacker, isCritical, damage, std::move(effect), false);
}

AttackInfo AttackHelper::CreateObjectAttack(Vec3 hitSource, float damage, std::optional<AttackEffectUnit> effect) {
    return AttackInfo(hitSource, damage, std::move(effect));
}

AttackInfo AttackHelper::CreateForceDeadAttack() {
    return AttackInfo(Vec3{}, ForceDeadDamage, std::nullopt);
}

bool AttackHelper::IsForceDeadAttack(const AttackInfo& info) {
    // Exact equality works because the value is stored unchanged; a copy scaled by 0.5 no longer
    // matches.
    return info.ActiveAttackDamage() == ForceDeadDamage;
}

} // namespace ostrabay
