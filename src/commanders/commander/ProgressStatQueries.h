// Feeds the stat registry from the live progress: each formation team with its worn gear at its slot levels.
#pragma once

#include "troops/stats/StatQueries.h"

namespace ostrabay {

class ProgressStatQueries : public StatQueries {
public:
    std::vector<TeamStatInput> FormationTeams() const override;
};

} // namespace ostrabay
