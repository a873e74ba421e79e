// Feeds the stat registry from the live progress: each formation team with its worn gear at its slot levels, and
// each class's skill tree.
#pragma once

#include "troops/stats/StatQueries.h"

namespace ostrabay {

class ProgressStatQueries : public StatQueries {
public:
    std::vector<TeamStatInput> FormationTeams() const override;
    int SkillTreeBranchLevel(DefenderClassID classID, int branch) const override;
    int SkillTreePassiveLevel(DefenderClassID classID) const override;
    bool AutoSkillOn() const override;
};

} // namespace ostrabay
