// The brutes' Maniac: at the middle of the animation the raider attacks faster and more critically for a while.
// While it lasts, the great brute's normal attacks also strike around their target and push back.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"

namespace ostrabay {

class ManiacSkill : public ClipSkill {
public:
    // Starts the buff again: the stat buffs of an earlier cast keep their own end.
    void DoManiac(float attackSpeedBonus, float critRateBonus, float duration);

protected:
    virtual const EffectUnitConfig& ExplosiveVFX() const = 0;

    void OnSetup() override { Preload(ExplosiveVFX()); }
    void OnAnimMid() override;

    Routine _ieManiac;
};

class ActiveSkillB3_BruteA : public ManiacSkill {
public:
    // Of the area normal attacks while the buff lasts.
    float PushBackForce() const;

protected:
    const EffectUnitConfig& ExplosiveVFX() const override;
};

class ActiveSkillE3_BruteA : public ManiacSkill {
protected:
    const EffectUnitConfig& ExplosiveVFX() const override;
};

} // namespace ostrabay
