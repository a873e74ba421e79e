/*
 * Runs the bomber's cast and its passive tiers. The start of a cast raises two stats and starts a
 * timed buff of the same length, and the middle of the animation throws one bomb through
 * DefenderBowA. Separately, a hit on an enemy may start a delayed routine that takes a bomb from
 * the pool and fires it as a normal attack.
 */
#include "troops/skills/bow/BowA.h"

#include "battle/projectiles/Bomb.h"
#include "data/battle/EffectsConfig.h"
#include "data/battle/TemplateHolder.h"
#include "data/config/GameConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/kinds/DefenderKinds.h"
#include "troops/kinds/KindAttacks.h"
#include "troops/troop/Troop.h"

#include <memory>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillBowA);
REGISTER_COMPONENT(PassiveSkillBowA);

namespace {

constexpr float ExtraBombDelay = 0.33f;

// The call matters, not the flag: it lists the keys that the GetStat calls below read. The number
// before each key is the tier, 0 for the active skill.
[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::BowA, {}, SkillType::Active, 0, SkillKey::duration},
    {CommanderID::BowA, {}, SkillType::Active, 0, SkillKey::attack_speed_bonus},
    {CommanderID::BowA, {}, SkillType::Active, 0, SkillKey::attack_bonus},
    {CommanderID::BowA, {}, SkillType::Passive, 1, SkillKey::bonus_throw_rate},
    {CommanderID::BowA, {}, SkillType::Passive, 2, SkillKey::crit_damage_bonus},
});

} // namespace

void ActiveSkillBowA::DoBoomRain() {
    const float duration = GetStat(SkillKey::duration);
    TroopStat& stat = troop().StatV2();
    stat.ApplyRuntimeBuffPercent(StatID::AttackSpeed, GetStat(SkillKey::attack_speed_bonus), duration);
    stat.ApplyRuntimeBuffPercent(StatID::Attack, GetStat(SkillKey::attack_bonus), duration);
    RestartTimedBuff(_ieBoomRainBuff, duration);
}

void ActiveSkillBowA::OnAnimMid() {
    Troop& self = troop();
    Troop* target = GetCurrentOrNearestTarget();
    auto* bomber = dynamic_cast<DefenderBowA*>(&self);
    // Strictly inside the attack range: at a range of 6 a target 6 away gets no bomb, while the
    // buffs given at the start of the cast stay.
    if (target && bomber && glm::distance(target->Position(), self.Position()) < self.RealtimeStat().rangeAttack())
        bomber->BuffedAttack(*target);
}

void PassiveSkillBowA::OnSetup() {
    // The owner's stats are a fresh copy in every life, so the open-ended buff is never given twice.
    if (CanCastSkill(2))
        troop().StatV2().ApplyRuntimeBuffPercent(StatID::CritRate, GetStat(2, SkillKey::crit_damage_bonus),
                                                 Stat::Indefinitely);
}

void PassiveSkillBowA::OnAttackEnemyEvent(Troop* target, float /*takenDamage*/) {
    if (!target || !CanCastSkill(1) || !(Random::Value() < GetStat(1, SkillKey::bonus_throw_rate)))
        return;
    // One extra bomb waits at a time: a second lucky hit within the 0.33 s delay drops the waiting
    // bomb and starts the delay anew.
    _ieThrowAnotherBomb.Stop();
    _ieThrowAnotherBomb = IEThrowAnotherBomb(target);
}

Routine PassiveSkillBowA::IEThrowAnotherBomb(Ref<Troop> targetRef) {
    co_await Delay(ExtraBombDelay);
    Troop* target = targetRef.get();
    // The target can die or leave during the delay, so it is tested again before a bomb is taken
    // from the pool.
    if (!target || !target->IsTargetable())
        co_return;
    Troop& self = troop();
    auto* bomb = PoolHelper::GetPoolableObject<Bomb>(self.Config().Templates().BombTemplate());
    if (!bomb)
        co_return;
    const auto attack = std::make_shared<const AttackInfo>(AttackHelper::CreateNormalAttack(self, *target));
    bomb->SetupAndFire(attack, self, *target, attack->ArrowSpeed(), KindAttacks::AccuracyRoll(self),
                       DefenderBowA::NORMAL_BOMB_RANGE, self.Config().Effects().BombExplosive());
}

} // namespace ostrabay
