// Bullet Storm: a volley of bullets, a quarter second apart, each at the target in range and some knocking it
// back; the cast lasts until the last one is out. Its passive adds damage by chance, or to far targets.
#pragma once

#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class ActiveSkillBowC : public TroopActiveSkill {
public:
    static constexpr float BulletDelay = 0.25f;

protected:
    void OnAnimMid() override;

private:
    Routine IEBulletStorm(int numberBullet, float attackScale, float pushBackRate, float pushBackForce);

    Routine _ieBulletStorm;
};

class PassiveSkillBowC : public TroopPassiveSkill {
public:
    float GetBonusActiveDamagePercent(Troop& victim) override;
};

} // namespace ostrabay
