/*
 * Repairs loaded lineup data, then answers questions about teams and changes them. Lineups hold
 * team ids, not teams, so readers resolve each id through GetTeam, and a team that goes must have
 * its id taken out of the presets too. RuntimeSetup has to run first, because the selected preset
 * is reached through an index that it brings into range. Most changes end in
 * Progress::OnDataChanged; AddTeamInPlayTeam leaves that to its caller.
 */
#include "state/progress/Formation.h"

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"

#include <algorithm>

namespace ostrabay {

// The parentheses matter: they mean maxSlotInCommander entries of level 1, where braces would make
// a list of two numbers.
SlotLevels::SlotLevels() : _levels(Constant::maxSlotInCommander, 1) {}

ClassSlotLevels::ClassSlotLevels() {
    for (const DefenderClassID classID : EnumValues<DefenderClassID>())
        try_emplace(classID);
}

void Formation::RuntimeSetup() {
    // A damaged save may hold fewer presets than the lineup screens index.
    while (playTeams.size() < presetCount)
        playTeams.emplace_back(static_cast<int>(playTeams.size()));
    // The presets were filled up above, so index 0 exists by the time it is chosen here.
    if (playTeamsSelect < 0 || playTeamsSelect >= static_cast<int>(playTeams.size())) {
        Log::Error("Formation | play team preset {0} out of range, preset 0 selected", playTeamsSelect);
        playTeamsSelect = 0;
    }
    // try_emplace adds the classes that a save lacks and leaves the levels of those present alone.
    for (const DefenderClassID classID : EnumValues<DefenderClassID>())
        _gearSlotLevels.try_emplace(classID);
    // Short lists are padded with level 1; levels already there keep their values and slots.
    for (auto& [classID, levels] : _gearSlotLevels)
        if (levels._levels.size() < static_cast<size_t>(Constant::maxSlotInCommander))
            levels._levels.resize(Constant::maxSlotInCommander, 1);
    // Runs before the teams' own setup, so that setup sees only teams with a declared commander.
    DropUnknownCommanders();
    for (ProgressTeam& team : _teams)
        team.RuntimeSetup();
}

// The ids are noted while the teams are erased, since afterwards nothing would tell which lineup
// places to clear. If team 4 goes, a lineup of 2, 4, 7 becomes 2, 7, and this is done in every
// preset, not just the selected one.
void Formation::DropUnknownCommanders() {
    std::vector<int> dropped;
    std::erase_if(_teams, [&](const ProgressTeam& team) {
        if (IsDeclared(team.commanderID()))
            return false;
        Log::Error("Formation | team {0} has commander {1}, which no table knows; the team is dropped", team.ID(),
                   static_cast<int>(team.commanderID()));
        dropped.push_back(team.ID());
        return true;
    });
    for (PlayTeam& preset : playTeams)
        std::erase_if(preset.teams, [&](int id) { return std::ranges::find(dropped, id) != dropped.end(); });
}

// at() throws for an index outside the presets, so playTeamsSelect must stay in range;
// RuntimeSetup and SetPlayTeamsSelect both check it.
std::vector<int>& Formation::RecentPlayTeams() {
    return playTeams.at(static_cast<size_t>(playTeamsSelect)).teams;
}

const std::vector<int>& Formation::SelectedTeams() const {
    return playTeams.at(static_cast<size_t>(playTeamsSelect)).teams;
}

void Formation::SetPlayTeamsSelect(int index) {
    if (index < 0 || index >= static_cast<int>(playTeams.size())) {
        Log::Error("Formation | no play team preset {0}", index);
        return;
    }
    playTeamsSelect = index;
    const std::vector<int>& first = playTeams[0].teams;
    // A shorter preset is replaced whole, not merged: with 5, 2, 8 in preset 0, a preset holding
    // only 2 becomes 5, 2, 8. The index check above also proves that playTeams[0] exists.
    for (size_t preset = 1; preset < playTeams.size() && preset < presetCount; ++preset)
        if (playTeams[preset].teams.size() < first.size())
            playTeams[preset].teams = first;
    Progress::OnDataChanged();
}

ProgressTeam& Formation::CreateNewTeam(CommanderID commanderID) {
    // One above the highest id in use, not the number of teams, because dropped teams leave gaps:
    // ids 0 and 3 give 4, and an empty list gives 0.
    int id = 0;
    for (const ProgressTeam& team : _teams)
        id = std::max(id, team.ID() + 1);
    ProgressTeam& team = _teams.emplace_back(id, commanderID, 1);
    Progress::OnDataChanged(EventID::TeamStatChange, id);
    return team;
}

void Formation::OnTeamDeployed(const std::vector<int>& teamIds) {
    std::vector<int>& lineup = RecentPlayTeams();
    // Walks backwards, so the first id passed ends up last: a lineup of 1, 2, 3 with 1, 2 deployed
    // becomes 3, 2, 1. Erasing before appending keeps an id from standing twice.
    for (auto id = teamIds.rbegin(); id != teamIds.rend(); ++id) {
        std::erase(lineup, *id);
        lineup.push_back(*id);
    }
    Progress::OnDataChanged();
}

void Formation::OnForceTeamDeployed(const std::vector<int>& teamIds) {
    // Takes the list as given, order and repeats included, and drops the former lineup.
    RecentPlayTeams() = teamIds;
    Progress::OnDataChanged();
}

void Formation::AddTeamInPlayTeam(int teamsSelect, CommanderID commanderID) {
    const ProgressTeam* team = GetTeam(commanderID);
    if (!team || teamsSelect < 0 || teamsSelect >= static_cast<int>(playTeams.size()))
        return;
    std::vector<int>& lineup = playTeams[static_cast<size_t>(teamsSelect)].teams;
    if (lineup.size() < static_cast<size_t>(Constant::maxSlotInCommander) &&
        std::ranges::find(lineup, team->ID()) == lineup.end())
        lineup.push_back(team->ID());
}

// Null when no team matches. The pointer leads into the deque: adding a team at the end keeps it
// valid, but erasing teams may not.
ProgressTeam* Formation::GetTeam(int teamID) {
    const auto found = std::ranges::find(_teams, teamID, &ProgressTeam::ID);
    return found == _teams.end() ? nullptr : &*found;
}

ProgressTeam* Formation::GetTeam(CommanderID commanderID) {
    const auto found = std::ranges::find(_teams, commanderID, &ProgressTeam::commanderID);
    return found == _teams.end() ? nullptr : &*found;
}

std::vector<ProgressTeam*> Formation::GetCurrentFomation() {
    std::vector<ProgressTeam*> lineup;
    // Ids without a team are skipped, so the result can be shorter than the lineup.
    for (const int id : SelectedTeams())
        if (ProgressTeam* team = GetTeam(id))
            lineup.push_back(team);
    return lineup;
}

bool Formation::IsOwnedThisCommander(CommanderID commanderID) const {
    return std::ranges::find(_teams, commanderID, &ProgressTeam::commanderID) != _teams.end();
}

bool Formation::IsFullSlot() const {
    return SelectedTeams().size() >= static_cast<size_t>(Constant::defenseTeamSlotInBattle);
}

bool Formation::CanPickTeam(int teamId) const {
    // Both iterators must come from the same vector, which holds because SelectedTeams returns a
    // reference and not a copy.
    return !IsFullSlot() && std::ranges::find(SelectedTeams(), teamId) == SelectedTeams().end();
}

std::vector<CommanderID> Formation::GetCommandersOwened() const {
    std::vector<CommanderID> owned;
    for (const ProgressTeam& team : _teams)
        owned.push_back(team.commanderID());
    return owned;
}

int Formation::GetGearSlotLevel(DefenderClassID classID, int slotIndex) const {
    const SlotLevels* levels = _gearSlotLevels.Find(classID);
    if (!levels) {
        Log::Error("GetGearSlotLevel fail. Not found {0}", EnumName(classID));
        return 0;
    }
    // A missing class gives 0, but a slot index outside the list makes at() throw.
    return levels->Levels().at(static_cast<size_t>(slotIndex));
}

void Formation::GearSlotLevelUp(DefenderClassID classID, int slotIndex) {
    SlotLevels* levels = _gearSlotLevels.Find(classID);
    if (!levels) {
        Log::Error("GearSlotLevelUp fail. Not found {0}", EnumName(classID));
        return;
    }
    levels->SlotLevelUp(slotIndex);
    Progress::OnDataChanged();
}

} // namespace ostrabay
