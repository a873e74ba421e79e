/*
 * Throws one pooled bomb from a shared routine, while each raider supplies its template, knock and
 * effects through virtual methods. Set-up preloads those same assets, and the middle of the
 * animation builds the attack and launches the bomb. The burst comes later, so what it needs
 * travels with the bomb: the attack in a shared pointer, the hit effect inside the callback.
 */
#include "troops/skills/raiders/RaiderBombSkills.h"

#include "battle/BattleUnit.h"
#include "battle/effects/EffectHelper.h"
#include "battle/projectiles/StraightBomb.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Troop.h"

#include <memory>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillB2_BruteArcherA);
REGISTER_COMPONENT(ActiveSkillE2_BruteArcherA);

namespace {

// Its value is not read; initialising it is what runs the registration.
[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {{}, AttackerID::B2_BruteArcherA, SkillType::Active, 0, SkillKey::attack_scale},
    {{}, AttackerID::B2_BruteArcherA, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::B2_BruteArcherA, SkillType::Active, 0, SkillKey::push_back_force},
    {{}, AttackerID::B2_BruteArcherA, SkillType::Active, 0, SkillKey::stun_duration},
    {{}, AttackerID::E2_BruteArcherA, SkillType::Active, 0, SkillKey::attack_scale},
    {{}, AttackerID::E2_BruteArcherA, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::E2_BruteArcherA, SkillType::Active, 0, SkillKey::push_back_force},
});

} // namespace

void BombThrowSkill::OnSetup() {
    Preload(BombTemplate());
    Preload(HitVFX());
    Preload(ExplosiveVFX());
}

void BombThrowSkill::OnAnimMid() {
    Troop& self = troop();
    Troop* target = GetCurrentOrNearestTarget();
    // With neither a current nor a near target the cast passes without a bomb, and none is taken
    // from the pool.
    if (!target)
        return;
    auto* bomb = PoolHelper::GetPoolableObject<StraightBomb>(BombTemplate());
    if (!bomb)
        return;
    // The amount passed in is the raider's attack at this moment times the scale: 200 at a scale
    // of 1.5 gives 300.
    const auto attack = std::make_shared<const AttackInfo>(AttackHelper::CreateSkillAttack(
        self, self.StatV2().Used(StatID::Attack) * GetStat(SkillKey::attack_scale), Knock(), false));
    // The bomb may burst after the raider is gone: it keeps the effect by value.
    bomb->SetupAndFire(attack, self, *target, attack->ArrowSpeed(), GetXZRange(), ExplosiveVFX(),
                       [hit = HitVFX()](const std::vector<BattleUnit*>& victims) {
                           for (BattleUnit* victim : victims)
                               if (victim)
                                   EffectHelper::PlayVFXAtTroop(hit, victim);
                       });
}

// Force comes before stun duration, and both are plain numbers, so a swap would still compile.
AttackEffectUnit ActiveSkillB2_BruteArcherA::Knock() const {
    return {AttackEffectType::PushBackStun, GetStat(SkillKey::push_back_force), GetStat(SkillKey::stun_duration), 0};
}

const EffectUnitConfig& ActiveSkillB2_BruteArcherA::HitVFX() const {
    return SkillVFXs().B2_BruteArcherAHit();
}

const EffectUnitConfig& ActiveSkillB2_BruteArcherA::ExplosiveVFX() const {
    return SkillVFXs().B2_BruteArcherAExplosive();
}

// The zero in the stun place goes with the plain PushBack type; no stun_duration key is registered
// for this raider.
AttackEffectUnit ActiveSkillE2_BruteArcherA::Knock() const {
    return {AttackEffectType::PushBack, GetStat(SkillKey::push_back_force), 0, 0};
}

const EffectUnitConfig& ActiveSkillE2_BruteArcherA::HitVFX() const {
    return SkillVFXs().E2_BruteArcherAHit();
}

const EffectUnitConfig& ActiveSkillE2_BruteArcherA::ExplosiveVFX() const {
    return SkillVFXs().E2_BruteArcherAExplosive();
}

} // namespace ostrabay
