// The axe thrower's skill: at the middle of the animation it throws an axe at the raider it chose, which cuts
// through up to three troops on its way.
#pragma once

#include "engine/scene/TemplateKey.h"
#include "troops/skills/TroopActiveSkill.h"

namespace ostrabay {

class ActiveSkillS1_InfantryA : public ClipSkill {
public:
    static constexpr int AXE_MAX_TROOP_CAN_HIT = 3;

protected:
    void OnSetup() override { Preload(_axeTemplate); }
    void OnAnimMid() override;

    TemplateKey _axeTemplate;
    float _axeFlySpeed = 10; // Metres a second.

    FIELDS(ActiveSkillS1_InfantryA, _axeTemplate, _axeFlySpeed)
};

} // namespace ostrabay
