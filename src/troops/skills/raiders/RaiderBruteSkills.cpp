/*
 * Gives four brutes their skills through one small hierarchy. Two of them hit through the shared
 * Strike, one scans a band itself so that it can also set victims alight, and one deals no blow
 * but buffs its raider. The great brutes switch their weapon's glow on at the middle of the
 * animation; the end of the animation hides it for the two that strike, a timer for the one that
 * buffs.
 */
#include "troops/skills/raiders/RaiderBruteSkills.h"

#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillE1_BruteA);
REGISTER_COMPONENT(ActiveSkillBD_BruteA);
REGISTER_COMPONENT(ActiveSkillBD_BruteB);
REGISTER_COMPONENT(ActiveSkillBD_BruteC);

namespace {

constexpr float StrikeHeightTolerance = 0.5f;

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {{}, AttackerID::E1_BruteA, SkillType::Active, 0, SkillKey::attack_scale},
    {{}, AttackerID::E1_BruteA, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::E1_BruteA, SkillType::Active, 0, SkillKey::push_back_force},
    {{}, AttackerID::BD_BruteA, SkillType::Active, 0, SkillKey::attack_scale},
    {{}, AttackerID::BD_BruteA, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::BD_BruteA, SkillType::Active, 0, SkillKey::stun_duration},
    {{}, AttackerID::BD_BruteB, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::BD_BruteB, SkillType::Active, 0, SkillKey::attack_speed_bonus},
    {{}, AttackerID::BD_BruteB, SkillType::Active, 0, SkillKey::duration},
    {{}, AttackerID::BD_BruteC, SkillType::Active, 0, SkillKey::attack_scale},
    {{}, AttackerID::BD_BruteC, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::BD_BruteC, SkillType::Active, 0, SkillKey::number_cell_lenght},
    {{}, AttackerID::BD_BruteC, SkillType::Active, 0, SkillKey::burn_rate},
    {{}, AttackerID::BD_BruteC, SkillType::Active, 0, SkillKey::burn_duration},
});

} // namespace

// Reads the scale once for the whole sweep, so each victim's blow uses the same one. The explosive
// effect plays on the raider even when the scan finds nobody to hit.
void ForwardStrikeSkill::Strike(std::optional<AttackEffectUnit> knock, const EffectUnitConfig& hitVFX,
                                const EffectUnitConfig& explosiveVFX) {
    const float attackScale = GetStat(SkillKey::attack_scale);
    for (Troop* victim : ScanHelper::ScanForwardEnemy(troop(), GetXZRange(), StrikeHeightTolerance)) {
        if (!victim->IsDamageable())
            continue;
        SkillHit(*victim, attackScale, knock);
        PlayVFXAtTroop(hitVFX, *victim);
    }
    PlayVFXAtTroop(explosiveVFX, troop());
}

void ActiveSkillE1_BruteA::OnSetup() {
    Preload(SkillVFXs().E1_BruteAHit());
    Preload(SkillVFXs().E1_BruteAExplosive());
}

void ActiveSkillE1_BruteA::OnAnimMid() {
    Strike(AttackEffectUnit(AttackEffectType::PushBack, GetStat(SkillKey::push_back_force), 0, 0),
           SkillVFXs().E1_BruteAHit(), SkillVFXs().E1_BruteAExplosive());
}

// Derived set-ups call this first; without it the glow would keep whatever state it had and the
// explosive effect would not be preloaded.
void WeaponGlowSkill::OnSetup() {
    TurnWeaponVFX(false);
    Preload(_explosiveVFX);
}

void WeaponGlowSkill::TurnWeaponVFX(bool isOn) {
    if (Node* glow = _weaponVFX.get())
        glow->SetActive(isOn);
}

void ActiveSkillBD_BruteA::OnSetup() {
    WeaponGlowSkill::OnSetup();
    Preload(_hitVFX);
}

void ActiveSkillBD_BruteA::OnAnimMid() {
    // No push-back force is read for this raider: the force is zero and only the stun duration
    // carries a value.
    Strike(AttackEffectUnit(AttackEffectType::PushBackStun, 0, GetStat(SkillKey::stun_duration), 0), _hitVFX,
           _explosiveVFX);
    TurnWeaponVFX(true);
}

void ActiveSkillBD_BruteA::OnAnimEnd() {
    StopCastSkill();
    TurnWeaponVFX(false);
}

void ActiveSkillBD_BruteB::OnAnimMid() {
    Troop& self = troop();
    const float duration = GetStat(SkillKey::duration);
    PlayVFXAtTroop(_explosiveVFX, self);
    TurnWeaponVFX(true);
    // GetXZRange serves here as added reach, not as an area to strike: a range of 2 with 3 from
    // the skill becomes 5 until the duration ends.
    self.StatV2().ApplyRuntimeBuffFlat(StatID::Range, GetXZRange(), duration);
    self.StatV2().ApplyRuntimeBuffPercent(StatID::AttackSpeed, GetStat(SkillKey::attack_speed_bonus), duration);
    // The stat buffs end by their own duration; this timer only hides the glow, which is not tied
    // to the end of the animation.
    RestartTimedBuff(_ieDoubleScratch, duration, [this] { TurnWeaponVFX(false); });
}

void ActiveSkillBD_BruteC::OnSetup() {
    WeaponGlowSkill::OnSetup();
    Preload(_hitVFX);
}

void ActiveSkillBD_BruteC::OnAnimMid() {
    Troop& self = troop();
    const float attackScale = GetStat(SkillKey::attack_scale);
    const float burnRate = GetStat(SkillKey::burn_rate);
    const float burnDuration = GetStat(SkillKey::burn_duration);
    // The table gives the length in cells: 4 cells of 1.5 metres would make a band 6 metres long.
    const float length = GetStat(SkillKey::number_cell_lenght) * Constant::cellSizeXZ;
    for (Troop* victim : ScanHelper::ScanFowardLineEnemy(self, GetXZRange(), length)) {
        if (!victim->IsDamageable())
            continue;
        PlayVFXAtTroop(_hitVFX, *victim);
        // The blow comes before the burn test, so a victim it kills uses no random roll. For a
        // survivor burn_rate is the chance: at 0.3 a roll of 0.25 burns and a roll of 0.3 does
        // not.
        SkillHit(*victim, attackScale);
        // Only a survivor burns.
        if (victim->IsAlive() && !victim->health().IsRunout() && Random::Value() < burnRate)
            victim->Intrinsic().AddBurn(burnDuration);
    }
    PlayVFXAtTroop(_explosiveVFX, self);
    TurnWeaponVFX(true);
}

void ActiveSkillBD_BruteC::OnAnimEnd() {
    StopCastSkill();
    TurnWeaponVFX(false);
}

} // namespace ostrabay
