/*
 * Fires a volley from a routine that begins at the middle of the cast and ends the cast itself.
 * Each round looks for a target, rolls for a push back, takes a bullet from the pool and then
 * waits, so the volley follows the fight as it changes. The passive has no part in the firing: it
 * answers with a damage bonus when asked about a victim.
 */
#include "troops/skills/bow/BowC.h"

#include "battle/projectiles/Arrow.h"
#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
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

REGISTER_COMPONENT(ActiveSkillBowC);
REGISTER_COMPONENT(PassiveSkillBowC);

namespace {

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::BowC, {}, SkillType::Active, 0, SkillKey::number_bullet},
    {CommanderID::BowC, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::BowC, {}, SkillType::Active, 0, SkillKey::push_back_rate},
    {CommanderID::BowC, {}, SkillType::Active, 0, SkillKey::push_back_force},
    {CommanderID::BowC, {}, SkillType::Passive, 1, SkillKey::bonus_rate},
    {CommanderID::BowC, {}, SkillType::Passive, 1, SkillKey::bonus_damage},
    {CommanderID::BowC, {}, SkillType::Passive, 2, SkillKey::number_cell},
    {CommanderID::BowC, {}, SkillType::Passive, 2, SkillKey::bonus_damage},
});

// Height is left out, so a troop on higher ground counts as no farther than one right below it.
float DistanceXZ(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

} // namespace

void ActiveSkillBowC::OnAnimMid() {
    // The old volley ends before a new one starts, or two would fire at once. The numbers are read
    // here and stay fixed for the whole volley; the count is truncated, 5.9 giving 5 bullets.
    _ieBulletStorm.Stop();
    _ieBulletStorm = IEBulletStorm(static_cast<int>(GetStat(SkillKey::number_bullet)), GetStat(SkillKey::attack_scale),
                                   GetStat(SkillKey::push_back_rate), GetStat(SkillKey::push_back_force));
}

Routine ActiveSkillBowC::IEBulletStorm(int numberBullet, float attackScale, float pushBackRate, float pushBackForce) {
    for (int i = 0; i < numberBullet; ++i) {
        Troop& self = troop();
        auto* gunner = dynamic_cast<DefenderBowC*>(&self);
        // The target is chosen anew for each bullet, so the volley can move on when a target dies.
        // With nobody in range the shot is lost but its delay still passes: 8 bullets take 8 x
        // 0.25 = 2 s either way.
        Troop* target = GetCurrentOrNearestTarget();
        if (gunner && target &&
            glm::distance(target->Position(), self.Position()) < self.RealtimeStat().rangeAttack()) {
            if (auto* bullet = PoolHelper::GetPoolableObject<Arrow>(gunner->BulletTemplate())) {
                std::optional<AttackEffectUnit> effect;
                if (Random::Value() < pushBackRate)
                    effect = AttackEffectUnit(AttackEffectType::PushBackStun, pushBackForce, 0, 0);
                const auto attack = std::make_shared<const AttackInfo>(AttackHelper::CreateSkillAttack(
                    self, self.StatV2().Used(StatID::Attack) * attackScale, effect, false));
                bullet->SetupAndFire(attack, self, *target, attack->ArrowSpeed(), KindAttacks::AccuracyRoll(self),
                                     SkillVFXs().BowCBulletExplosive());
            }
        }
        co_await Delay(BulletDelay);
    }
    // Reached after the last bullet's delay, or without a wait for a count of 0 or less. A new way
    // out of the loop has to pass here too, or the cast stays open.
    StopCastSkill();
}

float PassiveSkillBowC::GetBonusActiveDamagePercent(Troop& victim) {
    if (CanCastSkill(1))
        return Random::Value() < GetStat(1, SkillKey::bonus_rate) ? GetStat(1, SkillKey::bonus_damage) : 0;
    // The limit is measured in half cells: with number_cell at 6 the victim must stand more than 6
    // half cells away on the ground.
    if (CanCastSkill(2) && DistanceXZ(victim.Position(), troop().Position()) >
                               GetStat(2, SkillKey::number_cell) * Constant::cellHalfSizeXZ)
        return GetStat(2, SkillKey::bonus_damage);
    return 0;
}

} // namespace ostrabay
