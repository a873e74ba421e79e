// The owned teams, the three battle lineups and the gear-slot levels that every commander of a class shares.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "state/progress/ProgressTeam.h"

#include <deque>
#include <vector>

namespace ostrabay {

// A lineup: team ids in order.
struct PlayTeam {
    int id = 0;
    std::vector<int> teams;

    PlayTeam() = default;
    explicit PlayTeam(int id) : id(id) {}

    FIELDS(PlayTeam, id, teams)
};

// The level of each gear slot of one class, in gear-class order.
struct SlotLevels {
    std::vector<int> _levels;

    SlotLevels();
    const std::vector<int>& Levels() const { return _levels; }
    void SlotLevelUp(int slotIndex) { ++_levels.at(static_cast<size_t>(slotIndex)); }

    FIELDS(SlotLevels, _levels)
};

struct ClassSlotLevels : OrderedMap<DefenderClassID, SlotLevels> {
    ClassSlotLevels();
};

class Formation {
public:
    static constexpr int presetCount = 3;

    // Three presets, the slot levels of every class and four slots in every team; a team whose commander no table
    // knows (a damaged save) is dropped, logged, with its places in the lineups.
    void RuntimeSetup();

    std::deque<ProgressTeam>& teams() { return _teams; }
    const std::deque<ProgressTeam>& teams() const { return _teams; }
    int PlayTeamsSelect() const { return playTeamsSelect; }
    const std::deque<PlayTeam>& PlayTeams() const { return playTeams; }
    // The selected preset's own list: callers change it in place.
    std::vector<int>& RecentPlayTeams();

    // Also fills presets 1 and 2 up from preset 0 when they hold fewer ids; saves.
    void SetPlayTeamsSelect(int index);
    // The next team id, at level 1; saves, telling the new team's stats. Callers convert owned commanders first.
    ProgressTeam& CreateNewTeam(CommanderID commanderID);
    // Moves the ids to the end of the selected preset; saves.
    void OnTeamDeployed(const std::vector<int>& teamIds);
    void OnForceTeamDeployed(const std::vector<int>& teamIds);
    // No save.
    void AddTeamInPlayTeam(int teamsSelect, CommanderID commanderID);

    ProgressTeam* GetTeam(int teamID);
    ProgressTeam* GetTeam(CommanderID commanderID);
    // The selected preset's teams, in lineup order.
    std::vector<ProgressTeam*> GetCurrentFomation();
    bool IsOwnedThisCommander(CommanderID commanderID) const;
    bool IsFullSlot() const;
    bool CanPickTeam(int teamId) const;
    std::vector<CommanderID> GetCommandersOwened() const;

    // 0, logged, for a class without levels.
    int GetGearSlotLevel(DefenderClassID classID, int slotIndex) const;
    void GearSlotLevelUp(DefenderClassID classID, int slotIndex);

private:
    const std::vector<int>& SelectedTeams() const;
    void DropUnknownCommanders();

    std::deque<ProgressTeam> _teams;
    int playTeamsSelect = 0;
    std::deque<PlayTeam> playTeams;
    ClassSlotLevels _gearSlotLevels;

    FIELDS(Formation, _teams, WITHIN(playTeamsSelect, 0, NoLimit), playTeams, _gearSlotLevels)
};

} // namespace ostrabay
