// Every defender kind (`CommanderID`; a commander and its soldiers share it): a component on the kind's template that
// says how its one attack lands, and what its skills lend it while they buff.
#pragma once

#include "engine/core/Ref.h"

#include "engine/scene/TemplateKey.h"
#include "troops/troop/Defender.h"

#include <limits>

namespace ostrabay {

// A passive skill that acts after each of its owner's blows, as the sword commander's does.
class AttackFollowUp {
public:
    virtual ~AttackFollowUp() = default;
    virtual void OnPerformAttack(Troop& target) = 0;
};

// The base's single normal hit.
#define OSTRABAY_PLAIN_DEFENDER(Name)                                                                                  \
    class Defender##Name : public Defender {};

// A normal attack shot as an arrow (a mage's bolt is one too), forced to hit by the accuracy roll.
#define OSTRABAY_ARCHER_DEFENDER(Name)                                                                                 \
    class Defender##Name : public Defender {                                                                           \
    protected:                                                                                                         \
        void OnSetupDone() override;                                                                                   \
        void OnPerformAttack(Troop* target) override;                                                                  \
                                                                                                                       \
    private:                                                                                                           \
        TemplateKey _arrowTemplate;                                                                                    \
        FIELDS(Defender##Name, _arrowTemplate)                                                                         \
    };

OSTRABAY_PLAIN_DEFENDER(ShieldA)
OSTRABAY_PLAIN_DEFENDER(ShieldB)
OSTRABAY_PLAIN_DEFENDER(ShieldC)
OSTRABAY_PLAIN_DEFENDER(ShieldD)
OSTRABAY_PLAIN_DEFENDER(SpearA)
OSTRABAY_PLAIN_DEFENDER(SpearB)
OSTRABAY_PLAIN_DEFENDER(SpearC)
OSTRABAY_PLAIN_DEFENDER(SpearD)
OSTRABAY_PLAIN_DEFENDER(SwordA)
OSTRABAY_PLAIN_DEFENDER(SwordB)
OSTRABAY_PLAIN_DEFENDER(SwordD)

OSTRABAY_ARCHER_DEFENDER(BowD)
OSTRABAY_ARCHER_DEFENDER(MageA)
OSTRABAY_ARCHER_DEFENDER(MageB)
OSTRABAY_ARCHER_DEFENDER(MageD)
OSTRABAY_ARCHER_DEFENDER(MageSA)

#undef OSTRABAY_PLAIN_DEFENDER
#undef OSTRABAY_ARCHER_DEFENDER

// Shoots arrows; while its skill buffs, bombs that burst around the target.
class DefenderBowA : public Defender {
public:
    // The blast of the extra bomb that the bow passive throws.
    static constexpr float NORMAL_BOMB_RANGE = 1.5f;

    // A bomb of its Attack that bursts over its active skill's range and pushes by the skill's force; the skill
    // throws these too.
    void BuffedAttack(Troop& target);
    const TemplateKey& BombTemplate() const { return _bombTemplate; }

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _arrowTemplate;
    TemplateKey _bombTemplate;
    FIELDS(DefenderBowA, _arrowTemplate, _bombTemplate)
};

// Shoots arrows; its skill throws its own spear.
class DefenderBowB : public Defender {
public:
    const TemplateKey& SkillSpearTemplate() const { return _skillSpearTemplate; }

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _arrowTemplate;
    TemplateKey _skillSpearTemplate;
    FIELDS(DefenderBowB, _arrowTemplate, _skillSpearTemplate)
};

// Shoots arrows; its skill fires its own bullet.
class DefenderBowC : public Defender {
public:
    const TemplateKey& BulletTemplate() const { return _bulletTemplate; }

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _bulletTemplate;
    TemplateKey _arrowTemplate;
    FIELDS(DefenderBowC, _bulletTemplate, _arrowTemplate)
};

// Shoots bolts; while its skill buffs and its passive's second tier is open, each has that tier's chance to stun.
class DefenderMageC : public Defender {
protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _arrowTemplate;
    FIELDS(DefenderMageC, _arrowTemplate)
};

// A sword that, while its skill buffs, sweeps every enemy within the skill's range back.
class DefenderSwordC : public Defender {
protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;
};

// A shield commander whose giant shields store what they absorb and give it back in its next blows.
class DefenderShieldSA : public Defender {
public:
    // Called by its giant-shield skill when the shield ends.
    void BuffNormalAttackFromActiveSkill(float totalReduceDamage, float duration);
    float BuffAttackDamage() const { return _buffAttackDamage; }

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    float _buffAttackDamage = 0;
    float _buffUntil = -std::numeric_limits<float>::max(); // Game time.
};

// A sword commander whose passive skill follows each of its blows; its soldiers, who lack the passive, only strike.
class DefenderSwordSA : public Defender {
protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    Ref<AttackFollowUp> _passiveSkillSwordSA; // Its own passive skill, on its node.
};

} // namespace ostrabay
