// Feeds the stat registry from the live progress: each formation team with its worn gear at its slot levels, and
// each class's skill tree; and, during a roguelike battle, the run's ranks, boons, exchanges and boost.
#pragma once

#include "troops/stats/StatQueries.h"

namespace ostrabay {

class ProgressStatQueries : public StatQueries {
public:
    std::vector<TeamStatInput> FormationTeams() const override;
    int SkillTreeBranchLevel(DefenderClassID classID, int branch) const override;
    int SkillTreePassiveLevel(DefenderClassID classID) const override;
    bool AutoSkillOn() const override;

    bool RoguelikeAttackBoost() const override;
    float RoguelikeCommanderRankBonus(int rank) const override;
    float RoguelikeWaveBonus(int wave) const override;
    std::vector<std::pair<StatID, float>> RoguelikeRaiderBonus(AttackerID attackerID) const override;
    float RoguelikeSkillRangeBonus(const Troop& troop) const override;
    float RoguelikeHitBonus(const Troop& attacker, const Troop& victim, bool isNormalAttack) const override;
    float RoguelikeIgnoreDefenceRate(const Troop& attacker) const override;
    float RoguelikeAdverseEffectBonus(const Troop& caster) const override;
};

} // namespace ostrabay
