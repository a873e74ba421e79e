// The brutes' strikes: a blow at everyone in a half-disc or a band ahead, and the double scratch that lengthens the
// raider's reach and speeds its attacks for a while. The great brutes show their weapon's glow while they strike.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "troops/skills/TroopActiveSkill.h"

namespace ostrabay {

class Node;

// Every enemy in the half-disc ahead takes a blow with this knock.
class ForwardStrikeSkill : public ClipSkill {
protected:
    void Strike(std::optional<AttackEffectUnit> knock, const EffectUnitConfig& hitVFX,
                const EffectUnitConfig& explosiveVFX);
};

class ActiveSkillE1_BruteA : public ForwardStrikeSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;
};

// A great brute's weapon glows while its skill acts; the glow is hidden at set-up.
class WeaponGlowSkill : public ForwardStrikeSkill {
protected:
    void OnSetup() override;
    void TurnWeaponVFX(bool isOn);

    OptionalRef<Node> _weaponVFX;
    EffectUnitConfig _explosiveVFX;

    FIELDS(WeaponGlowSkill, _weaponVFX, _explosiveVFX)
};

class ActiveSkillBD_BruteA : public WeaponGlowSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnAnimEnd() override;

    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillBD_BruteA, _hitVFX)
};

class ActiveSkillBD_BruteB : public WeaponGlowSkill {
protected:
    void OnAnimMid() override;

    Routine _ieDoubleScratch;
};

// A band ahead: each victim that survives the blow may catch fire.
class ActiveSkillBD_BruteC : public WeaponGlowSkill {
protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnAnimEnd() override;

    EffectUnitConfig _hitVFX;

    FIELDS(ActiveSkillBD_BruteC, _hitVFX)
};

} // namespace ostrabay
