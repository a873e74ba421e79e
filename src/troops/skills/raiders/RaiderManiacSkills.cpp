/*
 * Gives the raider two timed percent buffs, attack speed and critical rate, and starts a timer of
 * the same length beside them. The middle of the animation reads the three numbers from the table
 * and hands them to DoManiac, which is public and so can also be started with other numbers. The
 * derived skills supply the effect and, for one of them, a push-back force.
 */
#include "troops/skills/raiders/RaiderManiacSkills.h"

#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/scene/Template.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillB3_BruteA);
REGISTER_COMPONENT(ActiveSkillE3_BruteA);

namespace {

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {{}, AttackerID::B3_BruteA, SkillType::Active, 0, SkillKey::attack_speed_bonus},
    {{}, AttackerID::B3_BruteA, SkillType::Active, 0, SkillKey::crit_rate_bonus},
    {{}, AttackerID::B3_BruteA, SkillType::Active, 0, SkillKey::duration},
    {{}, AttackerID::E3_BruteA, SkillType::Active, 0, SkillKey::attack_speed_bonus},
    {{}, AttackerID::E3_BruteA, SkillType::Active, 0, SkillKey::crit_rate_bonus},
    {{}, AttackerID::E3_BruteA, SkillType::Active, 0, SkillKey::duration},
});

} // namespace

void ManiacSkill::OnAnimMid() {
    DoManiac(GetStat(SkillKey::attack_speed_bonus), GetStat(SkillKey::crit_rate_bonus), GetStat(SkillKey::duration));
}

void ManiacSkill::DoManiac(float attackSpeedBonus, float critRateBonus, float duration) {
    Troop& self = troop();
    PlayVFXAtTroop(ExplosiveVFX(), self);
    self.StatV2().ApplyRuntimeBuffPercent(StatID::AttackSpeed, attackSpeedBonus, duration);
    self.StatV2().ApplyRuntimeBuffPercent(StatID::CritRate, critRateBonus, duration);
    // The buffs lapse by their own duration, so this timer is given no action to run at its end.
    RestartTimedBuff(_ieManiac, duration);
}

// Read from the table at each call, not kept from the cast.
float ActiveSkillB3_BruteA::PushBackForce() const {
    return GetStat(SkillKey::push_back_force);
}

const EffectUnitConfig& ActiveSkillB3_BruteA::ExplosiveVFX() const {
    return SkillVFXs().B3_BruteAExplosive();
}

const EffectUnitConfig& ActiveSkillE3_BruteA::ExplosiveVFX() const {
    return SkillVFXs().E3_BruteAExplosive();
}

} // namespace ostrabay
