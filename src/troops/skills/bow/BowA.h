// Boom Rain: for a while the bomber throws bombs in place of arrows and attacks faster and harder, and at the
// middle of the cast one bomb flies at the target. Its passive sometimes throws a second bomb after a hit and
// sharpens its critical chance.
#pragma once

#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class ActiveSkillBowA : public ClipSkill {
protected:
    void OnStartCast() override { DoBoomRain(); }
    void OnAnimMid() override;

private:
    void DoBoomRain();

    Routine _ieBoomRainBuff;
};

class PassiveSkillBowA : public TroopPassiveSkill {
protected:
    void OnSetup() override;
    void OnAttackEnemyEvent(Troop* target, float takenDamage) override;

private:
    Routine IEThrowAnotherBomb(Ref<Troop> target);

    Routine _ieThrowAnotherBomb;
};

} // namespace ostrabay
