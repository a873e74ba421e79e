/*
 * Throws one pooled spear at the middle of the cast and leaves the rest to its hits. OnAnimMid
 * builds a single attack from the owner's stats, fires the spear with it, then hangs a listener on
 * the spear that rolls for bleeding. The passive works apart from this, adding an open-ended buff
 * at setup.
 */
#include "troops/skills/bow/BowB.h"

#include "battle/projectiles/Spear.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/kinds/DefenderKinds.h"
#include "troops/troop/Troop.h"

#include <memory>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillBowB);
REGISTER_COMPONENT(PassiveSkillBowB);

namespace {

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::BowB, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::BowB, {}, SkillType::Active, 0, SkillKey::bleed_rate},
    {CommanderID::BowB, {}, SkillType::Active, 0, SkillKey::bleed_duration},
    {CommanderID::BowB, {}, SkillType::Active, 0, SkillKey::has_bonus_1},
    {CommanderID::BowB, {}, SkillType::Active, 0, SkillKey::stun_duration},
    {CommanderID::BowB, {}, SkillType::Passive, 1, SkillKey::crit_rate_bonus},
});

} // namespace

void ActiveSkillBowB::OnAnimMid() {
    Troop& self = troop();
    Troop* target = GetCurrentOrNearestTarget();
    auto* thrower = dynamic_cast<DefenderBowB*>(&self);
    if (!target || !thrower)
        return;
    auto* spear = PoolHelper::GetPoolableObject<Spear>(thrower->SkillSpearTemplate());
    if (!spear)
        return;
    const float stun = GetStat(SkillKey::stun_duration);
    // The stun needs both the bonus and a positive duration; otherwise the attack carries no
    // effect. The push force is 0, so this effect brings a stun without a push.
    std::optional<AttackEffectUnit> effect;
    if (HasBonus(SkillKey::has_bonus_1) && stun > 0)
        effect = AttackEffectUnit(AttackEffectType::PushBackStun, 0, stun, 0);
    // With an attack of 200 and an attack_scale of 1.5 the spear carries 300. The last argument is
    // the critical flag, so the skill's hit is not marked critical.
    const auto attack = std::make_shared<const AttackInfo>(AttackHelper::CreateSkillAttack(
        self, self.StatV2().Used(StatID::Attack) * GetStat(SkillKey::attack_scale), effect, false));
    spear->SetupAndFire(attack, self, *target, attack->ArrowSpeed(), MaxTroopsPierced, _hitVFX);
    // The spear may still fly after the thrower is gone: it keeps what the bleed needs.
    spear->ListenOnHitTroop([caster = Ref<Troop>(&self), rate = GetStat(SkillKey::bleed_rate),
                             duration = GetStat(SkillKey::bleed_duration)](BattleUnit& unit) {
        // The roll is made for each hit reported, so three troops struck mean three rolls. No
        // bleed is added once the thrower is gone, as AddBleed needs its source, nor to a dead
        // troop.
        auto* victim = dynamic_cast<Troop*>(&unit);
        Troop* bleeder = caster.get();
        if (victim && bleeder && victim->IsAlive() && Random::Value() < rate)
            victim->Intrinsic().Bleed().AddBleed(*bleeder, duration);
    });
}

void PassiveSkillBowB::OnSetup() {
    if (CanCastSkill(1))
        troop().StatV2().ApplyRuntimeBuffPercent(StatID::CritRate, GetStat(1, SkillKey::crit_rate_bonus),
                                                 Stat::Indefinitely);
}

} // namespace ostrabay
