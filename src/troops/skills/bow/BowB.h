// Deadly Spear: a spear that passes through a line of enemies, making them bleed and, with its bonus, stunning
// them. Its passive sharpens the critical chance for the whole battle.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class ActiveSkillBowB : public ClipSkill {
public:
    static constexpr int MaxTroopsPierced = 50;

protected:
    void OnSetup() override { Preload(_hitVFX); }
    void OnAnimMid() override;

    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillBowB, _hitVFX)
};

class PassiveSkillBowB : public TroopPassiveSkill {
protected:
    void OnSetup() override;
};

} // namespace ostrabay
