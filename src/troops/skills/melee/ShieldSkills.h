// The shield commanders' skills: blows that stun and heal, barriers and shields over allies, the giant, and the
// passives that cut, counter, dodge and deflect what the commander takes.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/core/Ref.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/stats/Stat.h"
#include "troops/troop/Key.h"

#include <optional>
#include <vector>

namespace ostrabay {

class EffectUnit;
class Shield;

// Punish: a stunning blow at everyone ahead; with its bonus it heals the commander by half the damage dealt.
class ActiveSkillShieldA : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

private:
    float DoPunish();
};

// Barrier: heals every ally around, and with its bonus shields them for a few hits.
class ActiveSkillShieldB : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

    EffectUnitConfig _explosiveVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillShieldB, _explosiveVFX, _hitVFX)
};

// Giant: the commander grows and hits harder and lasts longer until the wave ends; with its bonus the growth
// stuns the enemies around.
class ActiveSkillShieldC : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;

private:
    void DoGiant(float giantScale, float buffAttack, float buffHealth);
    void OnCurrentWaveEnd();
    void DropBuffs();

    std::optional<Stat::RuntimeBuff> _attackBuff;
    std::optional<Stat::RuntimeBuff> _healthBuff;
};

// Outbreak: a shadow sweeps ahead and knocks back what it passes, throwing some into the air with its bonus.
class ActiveSkillShieldD : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 10;

protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnDisable() override { StopSweep(_ieSickleAttack); } // The shadow goes with a fallen commander.

    EffectUnitConfig _shadowTravelVFX;
    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillShieldD, _shadowTravelVFX, _hitVFX)

private:
    Routine _ieSickleAttack;
};

// Giant Shield: a field around the commander shields every ally that stands in it; what the shields absorb is
// given back in the commander's next blows.
class ActiveSkillShieldSA : public ClipSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnDisable() override { StopField(); }

    EffectUnitConfig _explosiveVFX; // The field.

    FIELDS(ActiveSkillShieldSA, _explosiveVFX)

private:
    struct Shielded {
        Ref<Troop> troop;
        Key life; // The shield is the ally's only while it lives the life it was given in.
        Ref<Shield> shield;
    };
    Routine IEDoGiantShield(float area, float shieldPercent, float duration, float buffDuration);
    void StopField();

    Routine _ieDoGiantShield;
    Ref<EffectUnit> _field;
};

class PassiveSkillShieldA : public TroopPassiveSkill {
public:
    float GetReduceTakenDamagePercent() override;

protected:
    void OnGotAttackedEvent(Troop* attacker, bool isCritical) override;
};

class PassiveSkillShieldB : public TroopPassiveSkill {
protected:
    void OnSetup() override;
};

class PassiveSkillShieldC : public TroopPassiveSkill {
public:
    float GetReduceTakenDamagePercent() override;

protected:
    void OnGotAttackedEvent(Troop* attacker, bool isCritical) override;
};

class PassiveSkillShieldD : public TroopPassiveSkill {
protected:
    void OnSetup() override;
};

class PassiveSkillShieldSA : public TroopPassiveSkill {
protected:
    void OnSetup() override;
    void OnDie() override;
    void OnHealthChangeEvent(float total, float remain, float scale, float originalChangeAmount,
                             bool fromCriticalAttack, bool fromRevive) override;

    EffectUnitConfig _godLightVFX;

    FIELDS(PassiveSkillShieldSA, _godLightVFX)

private:
    Routine IEDoGodLight(float range, float duration);

    bool _castGodLightOnce = false;
    Routine _ieDoGodLight;
};

} // namespace ostrabay
