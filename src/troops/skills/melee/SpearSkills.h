// The spear commanders' skills: thrusts and a raid that run through the enemy, the rage that lengthens the
// commander's reach, the thunder that weakens, and the passives that grow with kills and strike again.
#pragma once

#include "engine/core/Ref.h"

#include "data/battle/EffectUnitConfig.h"
#include "engine/render/Material.h"
#include "troops/skills/StackingBuff.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/stats/Stat.h"

#include <optional>

namespace ostrabay {

class PassiveSkillSpearB;
class PassiveSkillSpearD;

// Dragon Tongue: a thrust that pushes back everyone ahead.
class ActiveSkillSpearA : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;
};

// Raid: a charge that sweeps ahead and may stun what it passes; it wakes the passive's second tier.
class ActiveSkillSpearB : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 10;

protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnDisable() override { StopSweep(_ieRaid); } // A fallen spearman's raid ends with its trail.

    EffectUnitConfig _travelVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillSpearB, _travelVFX, _hitVFX)

private:
    Ref<PassiveSkillSpearB> _passiveSkillSpearB;
    Routine _ieRaid;
};

// Rage: for a while the commander reaches farther and strikes faster, and glows.
class ActiveSkillSpearC : public ClipSkill {
protected:
    void OnSetup() override;
    void OnStartCast() override;

    Material _skillVisualMaterial;

    FIELDS(ActiveSkillSpearC, _skillVisualMaterial)

private:
    Routine _ieRage;
};

// Deep Sea Thunder: a band ahead is struck, and those who survive hit softer for a while.
class ActiveSkillSpearD : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _explosiveVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillSpearD, _explosiveVFX, _hitVFX)

private:
    Ref<PassiveSkillSpearD> _passiveSkillSpearD;
};

class PassiveSkillSpearA : public TroopPassiveSkill {
public:
    bool GetIgnoreAttackAffect() override { return _perseveranceActive; }

protected:
    void OnSetup() override;
    void OnUpdate() override { _impactForce.OnUpdate(true); }
    void OnKillEnemyEvent(Troop* victim) override;
    void OnHealthChangeEvent(float total, float remain, float scale, float originalChangeAmount,
                             bool fromCriticalAttack, bool fromRevive) override;

private:
    StackingBuff _impactForce;
    bool _perseveranceActive = false;
    std::optional<Stat::RuntimeBuff> _moveSpeedBuff;
    std::optional<Stat::RuntimeBuff> _attackSpeedBuff;
};

class PassiveSkillSpearB : public TroopPassiveSkill {
public:
    // Raid was cast.
    void OnActiveSkillCasted();

protected:
    void OnSetup() override { _striking = false; }
    void OnAttackEnemyEvent(Troop* target, float takenDamage) override;

private:
    bool _striking = false; // Within its own extra strikes, which roll again in their loop.
};

class PassiveSkillSpearC : public TroopPassiveSkill {
protected:
    void OnSetup() override;
    void OnUpdate() override { _critStacks.OnUpdate(false); }
    void OnAttackEnemyEvent(Troop* target, float takenDamage) override;
    void OnKillEnemyEvent(Troop* victim) override;

private:
    StackingBuff _critStacks;
};

class PassiveSkillSpearD : public TroopPassiveSkill {
public:
    // A survivor of Deep Sea Thunder.
    void OnDeepSeathunderCastedOn(Troop& victim);

protected:
    void OnSetup() override;
};

} // namespace ostrabay
