// The raiders' jump strike: the raider leaps onto its strongest enemy nearby, or its target, and knocks down and
// stuns every enemy around where it lands. The boss reads its numbers from the table; the special raider's are fixed.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"

namespace ostrabay {

class JumpStrikeSkill : public TroopActiveSkill {
protected:
    struct Strike {
        float scanRange = 0; // Metres to look for the strongest enemy.
        float area = 0;      // Metres around the landing point.
        float stunDuration = 0;
        float attackScale = 0;
        float pushBackForce = 0;
    };
    virtual Strike ReadStrike() const = 0;
    virtual const EffectUnitConfig& HitVFX() const = 0;
    virtual const EffectUnitConfig& ExplosiveVFX() const = 0;

    void OnSetup() override;
    void OnStartCast() override;

private:
    void Land(Strike strike);
};

class ActiveSkillB1_DualWielderA : public JumpStrikeSkill {
protected:
    Strike ReadStrike() const override;
    const EffectUnitConfig& HitVFX() const override;
    const EffectUnitConfig& ExplosiveVFX() const override;
};

class ActiveSkillS1_DualWielderA : public JumpStrikeSkill {
public:
    static constexpr float SCAN_RANGE = 10; // Metres.
    static constexpr float AREA = 5;        // Metres.
    static constexpr float PUSH_BACK_FORCE = 10;

protected:
    Strike ReadStrike() const override { return {SCAN_RANGE, AREA, 0, 1, PUSH_BACK_FORCE}; }
    const EffectUnitConfig& HitVFX() const override { return _hitVFX; }
    const EffectUnitConfig& ExplosiveVFX() const override { return _explosiveVFX; }

    EffectUnitConfig _hitVFX;
    EffectUnitConfig _explosiveVFX;

    FIELDS(ActiveSkillS1_DualWielderA, _hitVFX, _explosiveVFX)
};

} // namespace ostrabay
