// The sword commanders' skills: the sickle that sweeps ahead, the flying sword that falls twice, the great blade of
// Manumit, the holy strike, the wind sword, and the passives that sharpen the commander as it kills and bleeds.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "troops/kinds/DefenderKinds.h"
#include "troops/skills/StackingBuff.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class EffectUnit;
class ModelRenderer;
class Node;

// Sickle Attack: a sickle sweeps ahead and knocks back what it passes; a recast ends the last one first.
class ActiveSkillSwordA : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 10;

protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnDisable() override { StopSweep(_ieSickleAttack); }

private:
    Routine _ieSickleAttack;
};

// Sword Falls: the commander dodges for a while, and a shadow sword flies to the enemy and strikes twice.
class ActiveSkillSwordB : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 10;

protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnDisable() override { StopShadow(); }

    EffectUnitConfig _explosiveVFX;
    EffectUnitConfig _shadowVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillSwordB, _explosiveVFX, _shadowVFX, _hitVFX)

private:
    Routine IEDoSwordFalls(float dodgeRate, float dodgeDuration, float attackScale);
    void OnSkillVFXAttackMidEvent();
    void StopShadow();

    Routine _ieSwordFalls;
    Ref<EffectUnit> _shadow;
    Tween _shadowTween;
    int _attackCount = 0;
    float _attackScale = 0;
};

// Manumit: a great blade for a while, faster blows, and each blow sweeps every enemy around (the sword kind's).
class ActiveSkillSwordC : public ClipSkill {
public:
    static constexpr float WEAPON_SCALE_DEFAULT = 1;

protected:
    void OnSetup() override;
    void OnStartCast() override;

    OptionalRef<Node> _normalWeapon;
    OptionalRef<ModelRenderer> _skillWeapon;
    Material _skillWeaponMaterial;
    float _weaponScaleWhenBuff = 5;

    FIELDS(ActiveSkillSwordC, _normalWeapon, _skillWeapon, _skillWeaponMaterial, _weaponScaleWhenBuff)

private:
    void HoldWeapons();
    void SetSkillWeapon(bool isSkillWeaponOn, float scale);

    Routine _ieManumit;
    Tween _weaponTween;
};

// Holy Sword: a strike at everyone ahead, then faster blows for a while.
class ActiveSkillSwordD : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _explosiveVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillSwordD, _explosiveVFX, _hitVFX)

private:
    Routine _ieHolySword;
};

// A wind blade flies at the nearest enemy and strikes it when it is within reach.
class ActiveSkillSwordSA : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _travelVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillSwordSA, _travelVFX, _hitVFX)
};

class PassiveSkillSwordA : public TroopPassiveSkill {
protected:
    void OnSetup() override;
    void OnUpdate() override { _speedStacks.OnUpdate(true); }
    void OnKillEnemyEvent(Troop* victim) override;
    void OnHealthChangeEvent(float total, float remain, float scale, float originalChangeAmount,
                             bool fromCriticalAttack, bool fromRevive) override;

private:
    void OnWaveEnd() { _isBuffActive = false; }

    bool _isBuffActive = false;
    StackingBuff _speedStacks;
};

class PassiveSkillSwordB : public TroopPassiveSkill {
protected:
    void OnSetup() override;
    void OnDodged() override;
};

class PassiveSkillSwordC : public TroopPassiveSkill {
protected:
    void OnSetup() override;
    void OnUpdate() override { _attackStacks.OnUpdate(false); }
    void OnGotAttackedEvent(Troop* attacker, bool isCritical) override;
    void OnKillEnemyEvent(Troop* victim) override;

private:
    StackingBuff _attackStacks;
};

class PassiveSkillSwordD : public TroopPassiveSkill {
public:
    float GetBonusActiveDamagePercent(Troop& victim) override;
    float GetBonusCritRate(Troop& victim) override;

protected:
    void OnSetup() override;
    void OnUpdate() override { _speedStacks.OnUpdate(false); }
    void OnKillEnemyEvent(Troop* victim) override;

private:
    bool VictimIsHealthy(const Troop& victim) const;

    StackingBuff _speedStacks;
};

// Follows each of the commander's blows (the sword kind calls it).
class PassiveSkillSwordSA : public TroopPassiveSkill, public AttackFollowUp {
public:
    void OnPerformAttack(Troop& target) override;

protected:
    void OnSetup() override;
    EffectUnitConfig _windSwordExplosiveVFX;
    EffectUnitConfig _windSwordHitVFX;

    FIELDS(PassiveSkillSwordSA, _windSwordExplosiveVFX, _windSwordHitVFX)
};

} // namespace ostrabay
