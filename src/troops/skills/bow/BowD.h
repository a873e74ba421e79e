// Firework: an arrow that never misses, bursting on the troop it hits over every enemy around it and setting them
// all alight. Its passive stacks critical chance with each kill and hits the wounded harder.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/scene/TemplateKey.h"
#include "troops/skills/StackingBuff.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class ActiveSkillBowD : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

    TemplateKey _fireworkTemplate;
    EffectUnitConfig _hitVFX; // Optional.

    FIELDS(ActiveSkillBowD, _fireworkTemplate, _hitVFX)
};

class PassiveSkillBowD : public TroopPassiveSkill {
public:
    float GetBonusActiveDamagePercent(Troop& victim) override;
    int CritStacks() const { return _buffs.Count(); }

protected:
    void OnSetup() override;
    void OnKillEnemyEvent(Troop* victim) override;
    void OnUpdate() override { _buffs.OnUpdate(); }

private:
    StackingBuff _buffs;
};

} // namespace ostrabay
