/*
 * Works out who is in the lineup and who is not, and shapes item lists into rows for a hero
 * inventory. A lineup is a vector of team ids; the short overloads pass the formation's
 * RecentPlayTeams to the ones that take a vector, so both follow the same rules. Undeployed and
 * NotOwned filter by class through MatchesFilter, and Section builds on Rows by putting a title
 * row in front.
 */
#include "commanders/lineup/Lineup.h"

#include "commanders/gear/GearController.h"
#include "data/Constant.h"
#include "services/analytics/FirebaseService.h"
#include "state/helpers/CommanderSort.h"
#include "state/progress/Formation.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>

namespace ostrabay::Lineup {

bool MatchesFilter(DefenderClassID classID, ClassCommander filter) {
    // All is tested first, so it is never converted to a defender class.
    return filter == ClassCommander::All || classID == ClassCommanderExtension::GetDefenderClassID(filter);
}

std::vector<CommanderID> Commanders(Formation& formation) {
    std::vector<CommanderID> lineup;
    // Ids without a team are left out, so the result can be shorter than the lineup and its
    // positions need not match the lineup's.
    for (const int teamID : formation.RecentPlayTeams())
        if (const ProgressTeam* team = formation.GetTeam(teamID))
            lineup.push_back(team->commanderID());
    return lineup;
}

std::vector<BaseItem> Undeployed(Formation& formation, ClassCommander filter) {
    return Undeployed(formation, formation.RecentPlayTeams(), filter);
}

std::vector<BaseItem> Undeployed(Formation& formation, const std::vector<int>& pick, ClassCommander filter) {
    std::vector<BaseItem> items;
    // Walks the owned teams and keeps those whose id is not in pick. Items carry the commander id,
    // not the team id.
    for (const ProgressTeam& team : formation.teams())
        if (std::ranges::find(pick, team.ID()) == pick.end() && MatchesFilter(team.classID(), filter))
            items.emplace_back(RewardID::Commander, 1, static_cast<int>(team.commanderID()));
    return GameUtils::SortCommander(items);
}

std::vector<BaseItem> NotOwned(Formation& formation, ClassCommander filter) {
    std::vector<CommanderID> ids;
    for (const CommanderID id : Constant::CommanderUnlock)
        if (!formation.IsOwnedThisCommander(id) && MatchesFilter(Shortcut::Gear().GetCommander(id).ClassID(), filter))
            ids.push_back(id);
    std::vector<BaseItem> items;
    // Sorted as plain ids before the items are made, unlike Undeployed, which sorts finished
    // items.
    for (const CommanderID id : GameUtils::SortCommanderID(ids))
        items.emplace_back(RewardID::Commander, 1, static_cast<int>(id));
    return items;
}

std::vector<HeroInventoryData> Rows(const std::vector<BaseItem>& items, bool isBlack) {
    std::vector<HeroInventoryData> rows;
    // Every row is filled to CellsPerRow, with empty cells after the last item. If CellsPerRow
    // were 5, then 7 items would make two rows, the second with 2 items and 3 empty cells. No
    // items give no rows. BlackItems gets one flag per cell, empty ones too, so both vectors keep
    // the same length.
    for (size_t start = 0; start < items.size(); start += CellsPerRow) {
        HeroInventoryData row;
        for (size_t index = start; index < start + CellsPerRow; ++index) {
            row.Items.push_back(index < items.size() ? std::optional(items[index]) : std::nullopt);
            row.BlackItems.push_back(isBlack);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<HeroInventoryData> Section(const std::string& title, const std::vector<BaseItem>& items, bool isBlack,
                                       bool keepEmptyRow) {
    std::vector<HeroInventoryData> rows{{.Title = title}};
    std::vector<HeroInventoryData> cells = Rows(items, isBlack);
    // An empty section is just its title row unless the caller asks for a row of blank cells
    // beneath it.
    if (cells.empty() && keepEmptyRow)
        cells.push_back({.Items = std::vector<std::optional<BaseItem>>(CellsPerRow),
                         .BlackItems = std::vector<bool>(CellsPerRow, isBlack)});
    rows.insert(rows.end(), cells.begin(), cells.end());
    return rows;
}

// Edits the formation's own list in place.
bool Exchange(Formation& formation, int slotTeamId, int otherTeamId) {
    return Exchange(formation.RecentPlayTeams(), formation, slotTeamId, otherTeamId);
}

bool Exchange(std::vector<int>& lineup, Formation& formation, int slotTeamId, int otherTeamId) {
    const auto slot = std::ranges::find(lineup, slotTeamId);
    // Refuses when the slot's team is not in the lineup, both ids are equal or the other team does
    // not exist; the lineup is then unchanged.
    if (slot == lineup.end() || slotTeamId == otherTeamId || !formation.GetTeam(otherTeamId))
        return false;
    // A team already in the lineup trades places, which keeps it from being listed twice; one from
    // outside replaces the slot's team. From 1, 2, 3, exchanging 1 with 3 gives 3, 2, 1, and
    // exchanging 1 with 7 gives 7, 2, 3.
    if (const auto other = std::ranges::find(lineup, otherTeamId); other != lineup.end())
        std::iter_swap(slot, other);
    else
        *slot = otherTeamId;
    return true;
}

void ReportPresetClick(int preset) {
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("hero", "team_" + std::to_string(preset + 1), 0);
}

} // namespace ostrabay::Lineup
