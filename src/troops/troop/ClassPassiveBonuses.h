// The class bonuses of the defending side's skill tree that reach a troop's attacks and hits; only defenders have
// them, and each answers 0 for a troop of another class.
#pragma once

namespace ostrabay {

class Troop;

class ClassPassiveBonuses {
public:
    struct DefenseCut {
        float chance = 0;
        float percent = 0;  // Of the target's Defense.
        float duration = 0; // Seconds.
    };
    struct SkillBuff {
        float damageBonus = 0;   // A fraction of the skill's damage.
        float durationBonus = 0; // A fraction of its stun's duration.
    };

    virtual ~ClassPassiveBonuses() = default;
    // The chance that a sword's attack strikes again a moment later.
    virtual float SwordComboRate(const Troop& troop) const = 0;
    virtual DefenseCut SpearReduceDef(const Troop& troop) const = 0;
    // Extra damage of a bow shooting from more than a metre above its target.
    virtual float BowHigherBonusDamage(const Troop& troop) const = 0;
    // The share of a ranged hit that a shield keeps off.
    virtual float ShieldReduceRangeAttack(const Troop& troop) const = 0;
    virtual SkillBuff MageSkillDamageBuff(const Troop& troop) const = 0;
};

} // namespace ostrabay
