/*
 * Sends a sweep ahead of the mage and handles each enemy it reports in a callback: the hit, its
 * effect, the poison roll, then the passive's extra hit. The active skill finds its passive at
 * setup and calls it directly. Apart from the sweep, the passive may also poison targets through
 * the attack event.
 */
#include "troops/skills/mage/MageB.h"

#include "data/Constant.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillMageB);
REGISTER_COMPONENT(PassiveSkillMageB);

namespace {

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::MageB, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::MageB, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::MageB, {}, SkillType::Active, 0, SkillKey::poision_rate},
    {CommanderID::MageB, {}, SkillType::Active, 0, SkillKey::poision_duration},
    {CommanderID::MageB, {}, SkillType::Passive, 1, SkillKey::poision_rate},
    {CommanderID::MageB, {}, SkillType::Passive, 1, SkillKey::poision_duration},
    {CommanderID::MageB, {}, SkillType::Passive, 2, SkillKey::attack_scale},
});

} // namespace

void ActiveSkillMageB::OnSetup() {
    _passiveSkillMageB = dynamic_cast<PassiveSkillMageB*>(troop().PassiveSkill());
    Preload(_travelVFX);
    Preload(_hitVFX);
}

void ActiveSkillMageB::OnAnimMid() {
    // nodeRadius counts number_cell in half cells, so a value of 4 reaches 4 half cells to either
    // side of the line.
    const Sweep sweep{.length = TravelLength,
                      .speed = ATTACK_TRAVEL_SPEED,
                      .nodeSpacing = 1,
                      .nodeRadius = GetStat(SkillKey::number_cell) * Constant::cellHalfSizeXZ};
    // The numbers are read at the cast and copied into the callback, so they stay the same for the
    // whole sweep, while the passive is looked up at each hit.
    RestartSweep(_ieSnakeAttack, sweep, _travelVFX,
                 [this, scale = GetStat(SkillKey::attack_scale), rate = GetStat(SkillKey::poision_rate),
                  duration = GetStat(SkillKey::poision_duration)](Troop& enemy) {
                     SkillHit(enemy, scale);
                     PlayVFXAtTroop(_hitVFX, enemy);
                     // Rolled after the hit, which may have killed the enemy: a dead one gets no
                     // poison, yet the passive is still told that the roll succeeded.
                     const bool poisoned = Random::Value() < rate;
                     if (poisoned && enemy.IsAlive())
                         enemy.Intrinsic().AddPoision(duration);
                     if (_passiveSkillMageB)
                         _passiveSkillMageB->OnSnakeAttackCastedOn(enemy, poisoned);
                 });
}

void PassiveSkillMageB::OnAttackEnemyEvent(Troop* target, float /*takenDamage*/) {
    if (target && target->IsAlive() && CanCastSkill(1) && Random::Value() < GetStat(1, SkillKey::poision_rate))
        target->Intrinsic().AddPoision(GetStat(1, SkillKey::poision_duration));
}

void PassiveSkillMageB::OnSnakeAttackCastedOn(Troop& victim, bool /*castPoision*/) {
    // The snake's own hit comes before this call and may have left the victim beyond further
    // damage, hence the test.
    if (!CanCastSkill(2) || !victim.IsDamageable())
        return;
    Troop& self = troop();
    // A second hit on top of the snake's, dealt whether or not the poison took: an attack of 100
    // with a scale of 0.5 adds 50, not marked critical.
    victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(
        self, self.StatV2().Used(StatID::Attack) * GetStat(2, SkillKey::attack_scale), std::nullopt, false));
}

} // namespace ostrabay
