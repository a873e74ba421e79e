// A skill that is always on: up to four tiers, each locked or unlocked at a level, reacting to its owner's events
// and answering the damage pipeline's four questions. Every override of `OnSetup` resets all the state the skill
// keeps, because a pooled troop sets its skills up again for each life.
#pragma once

#include "troops/skills/TroopSkill.h"

#include <string>
#include <vector>

namespace ostrabay {

class TroopPassiveSkill : public TroopSkill {
public:
    // Once in each life of the owner, after its active skill.
    void Setup(Troop& troop, Key troopKey);

    // Whether tier `thSkill` (from 1) is unlocked.
    bool CanCastSkill(int thSkill) const;
    // A tier's value at its level; ask `CanCastSkill` first.
    float GetStat(int thSkill, const std::string& statKey) const;
    const std::vector<int>& skillLevels() const { return _skillLevels; }

    // The damage pipeline's questions. A fraction taken off every hit the owner takes:
    virtual float GetReduceTakenDamagePercent() { return 0; }
    // Extra damage and critical chance of the owner's normal attacks on `victim`:
    virtual float GetBonusActiveDamagePercent(Troop& /*victim*/) { return 0; }
    virtual float GetBonusCritRate(Troop& /*victim*/) { return 0; }
    // True drops the push, stun or throw of every hit the owner takes:
    virtual bool GetIgnoreAttackAffect() { return false; }

protected:
    virtual void OnSetup() {}
    // total, remain, scale (remain / total), signed change, from a critical hit, from a revive.
    virtual void OnHealthChangeEvent(float /*total*/, float /*remain*/, float /*scale*/, float /*originalChangeAmount*/,
                                     bool /*fromCriticalAttack*/, bool /*fromRevive*/) {}
    virtual void OnGotAttackedEvent(Troop* /*attacker*/, bool /*isCritical*/) {}
    virtual void OnAttackEnemyEvent(Troop* /*target*/, float /*takenDamage*/) {}
    virtual void OnKillEnemyEvent(Troop* /*victim*/) {}
    virtual void OnDodged() {}
    virtual void OnDie() {}

    // Entry n - 1 is tier n's level, 0 when locked. Defenders take theirs from their commander's rarity and level;
    // raiders keep the list of their template.
    std::vector<int> _skillLevels;

    FIELDS(TroopPassiveSkill, _skillLevels)

private:
    void Unsubscribe();
};

} // namespace ostrabay
