// Natural Power: a wave ahead of the mage that strikes the enemies in it and heals the allies. Its passive shields
// those allies against one hit, and heals and strengthens the mage.
#pragma once

#include "engine/core/Ref.h"

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

#include <vector>

namespace ostrabay {

class PassiveSkillMageD;

class ActiveSkillMageD : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _explosiveVFX, _hitVFX;

    FIELDS(ActiveSkillMageD, _explosiveVFX, _hitVFX)

private:
    Ref<PassiveSkillMageD> _passiveSkillMageD;
};

class PassiveSkillMageD : public TroopPassiveSkill {
public:
    // After the wave, with every troop it reached, of both sides.
    void OnNaturalPowerCasted(const std::vector<Troop*>& castedTroops);
};

} // namespace ostrabay
