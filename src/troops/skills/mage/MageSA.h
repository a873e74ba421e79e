// Frost Attack: a blade of frost that sweeps ahead of the mage, hardest on the enemies in its path's centre,
// knocking back and slowing each. Its passive quickens the mage as it casts, lets the frost stun the healthy, and
// once in each life, when the mage is badly hurt, bursts into a stunning permafrost.
#pragma once

#include "engine/core/Ref.h"

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"

namespace ostrabay {

class PassiveSkillMageSA;

class ActiveSkillMageSA : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 10;
    static constexpr float ATTACK_TRAVEL_LENGHT = 20;

    // The damage factor for an enemy `distance` from the sweep's line: the maximum on the line, the minimum at the
    // radius and beyond.
    static float AttackScaleAt(float distance, float radius, float scaleMax, float scaleMin);

protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _shadowVFX, _hitVFX;

    FIELDS(ActiveSkillMageSA, _shadowVFX, _hitVFX)

private:
    Ref<PassiveSkillMageSA> _passiveSkillMageSA;
    Routine _ieSickleAttack;
    bool _atSweepOrigin = false; // While the sweep's first node is being dealt.
};

class PassiveSkillMageSA : public TroopPassiveSkill {
public:
    struct StunInfo {
        float rate = 0;
        float duration = 0;
        float healthScaleThreshold = 0; // Only enemies with more of their health left than this are stunned.
    };

    // When the frost is cast.
    void OnFrostCasted();
    // All 0 while the second tier is locked.
    StunInfo GetStunInfo() const;

protected:
    void OnSetup() override;
    void OnHealthChangeEvent(float total, float remain, float scale, float originalChangeAmount,
                             bool fromCriticalAttack, bool fromRevive) override;

    EffectUnitConfig _permafrostExplosiveVFX, _permafrostHitVFX;

    FIELDS(PassiveSkillMageSA, _permafrostExplosiveVFX, _permafrostHitVFX)

private:
    void Permafrost();

    bool _castPermafrostOnce = false;
};

} // namespace ostrabay
