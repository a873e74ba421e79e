// The brute archers' skill: at the middle of the animation one straight-flying bomb at the target, bursting on the
// first enemy or on the ground and knocking back everyone in its blast, harder at its centre.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/scene/TemplateKey.h"
#include "troops/skills/TroopActiveSkill.h"

namespace ostrabay {

class BombThrowSkill : public ClipSkill {
protected:
    virtual const TemplateKey& BombTemplate() const = 0;
    virtual AttackEffectUnit Knock() const = 0;
    virtual const EffectUnitConfig& HitVFX() const = 0;
    virtual const EffectUnitConfig& ExplosiveVFX() const = 0;

    void OnSetup() override;
    void OnAnimMid() override;
};

// Ice: the blast also stuns.
class ActiveSkillB2_BruteArcherA : public BombThrowSkill {
protected:
    const TemplateKey& BombTemplate() const override { return _iceSphere; }
    AttackEffectUnit Knock() const override;
    const EffectUnitConfig& HitVFX() const override;
    const EffectUnitConfig& ExplosiveVFX() const override;

    TemplateKey _iceSphere;

    FIELDS(ActiveSkillB2_BruteArcherA, _iceSphere)
};

// Fire: the blast only pushes.
class ActiveSkillE2_BruteArcherA : public BombThrowSkill {
protected:
    const TemplateKey& BombTemplate() const override { return _magicFireArrow; }
    AttackEffectUnit Knock() const override;
    const EffectUnitConfig& HitVFX() const override;
    const EffectUnitConfig& ExplosiveVFX() const override;

    TemplateKey _magicFireArrow;

    FIELDS(ActiveSkillE2_BruteArcherA, _magicFireArrow)
};

} // namespace ostrabay
