#include "commanders/commander/ProgressStatQueries.h"

#include "commanders/gear/GearHelper.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {

std::vector<TeamStatInput> ProgressStatQueries::FormationTeams() const {
    std::vector<TeamStatInput> teams;
    ProgressData* data = Progress::data();
    if (!data)
        return teams;
    for (const ProgressTeam& team : data->formation().teams()) {
        TeamStatInput& input = teams.emplace_back();
        input.teamID = team.ID();
        input.commanderID = team.commanderID();
        // A stored 0 means level 1.
        input.commanderLevel = std::max(team.commanderLevel(), 1);
        for (size_t slot = 0; slot < input.gears.size(); ++slot)
            if (const std::shared_ptr<GearProgress> gear = team.GetGear(static_cast<int>(slot)))
                input.gears[slot] = WornGear{
                    gear->GearID(), GearHelper::GetAffects(
                                        *gear, GearHelper::GetGearSlotLevel(team.classID(), static_cast<int>(slot)))};
    }
    return teams;
}

int ProgressStatQueries::SkillTreeBranchLevel(DefenderClassID classID, int branch) const {
    ProgressData* data = Progress::data();
    return data ? data->skillTree.GetSkillTree(classID).GetBranchLevel(branch) : 0;
}

int ProgressStatQueries::SkillTreePassiveLevel(DefenderClassID classID) const {
    ProgressData* data = Progress::data();
    return data ? data->skillTree.GetSkillTree(classID).GetPassiveSkillLevel() : 0;
}

bool ProgressStatQueries::AutoSkillOn() const {
    ProgressData* data = Progress::data();
    return data && data->map().IsAutoSkillOn();
}

} // namespace ostrabay
