// Snake Attack: a snake that slithers ahead of the mage, biting and perhaps poisoning each enemy it passes. Its
// passive poisons by chance with every hit the mage deals, and makes each bite strike twice.
#pragma once

#include "engine/core/Ref.h"

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class PassiveSkillMageB;

class ActiveSkillMageB : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 10;
    static constexpr float TravelLength = 20;

protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _travelVFX, _hitVFX;

    FIELDS(ActiveSkillMageB, _travelVFX, _hitVFX)

private:
    Ref<PassiveSkillMageB> _passiveSkillMageB;
    Routine _ieSnakeAttack;
};

class PassiveSkillMageB : public TroopPassiveSkill {
public:
    // Called by the snake for each enemy it bites.
    void OnSnakeAttackCastedOn(Troop& victim, bool castPoision);

protected:
    void OnAttackEnemyEvent(Troop* target, float takenDamage) override;
};

} // namespace ostrabay
