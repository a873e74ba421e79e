// Snow Storm: a burst of frost around the mage that strikes and stuns every enemy near it. Its passive lengthens
// the stun and, after the burst, lets the mage's bolts stun for a while.
#pragma once

#include "engine/core/Ref.h"

#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

#include <utility>

namespace ostrabay {

class PassiveSkillMageC;

class ActiveSkillMageC : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

private:
    Routine IEPassiveBuffAffect(float duration);

    Ref<PassiveSkillMageC> _passiveSkillMageC;
    int _echoes = 0; // Echoes under way: a later cast's echo runs beside an earlier one.
};

class PassiveSkillMageC : public TroopPassiveSkill {
public:
    // How much longer the storm's stun lasts: 1 while the first tier is locked.
    float GetStormStunScale() const;
    // Whether the storm grants its echo, and for how long.
    std::pair<bool, float> GetEchoBuffInfo() const;
};

} // namespace ostrabay
