// The lineup questions of the commander screens: who is in the selected lineup, who is owned outside it, who is not
// owned, each class-filtered and ordered by hero rarity; and the one change these screens make, an exchange.
#pragma once

#include "commanders/commander/CommanderController.h"
#include "data/items/BaseItem.h"

#include <string>
#include <vector>

namespace ostrabay {

class Formation;

// One row of a sectioned commander grid: a section header (a title) or up to five cells; an empty cell has no item.
struct HeroInventoryData {
    std::string Title;
    std::vector<std::optional<BaseItem>> Items;
    std::vector<bool> BlackItems;
};

namespace Lineup {

inline constexpr int MaxSlot = 5;
inline constexpr int CellsPerRow = 5;

bool MatchesFilter(DefenderClassID classID, ClassCommander filter);
std::vector<CommanderID> Commanders(Formation& formation);
// Owned teams outside the lineup, as Commander items, rarest first and otherwise in formation order.
std::vector<BaseItem> Undeployed(Formation& formation, ClassCommander filter);
// The same outside another pick of team ids.
std::vector<BaseItem> Undeployed(Formation& formation, const std::vector<int>& pick, ClassCommander filter);
// Commanders that no team holds, rarest first and otherwise in list order.
std::vector<BaseItem> NotOwned(Formation& formation, ClassCommander filter);
// The items five to a row, the last row padded with empty cells.
std::vector<HeroInventoryData> Rows(const std::vector<BaseItem>& items, bool isBlack);
// A header titled `title`, then the items five to a row, the last row padded. With no items the section is one row of
// empty cells when `keepEmptyRow`, else the header alone.
std::vector<HeroInventoryData> Section(const std::string& title, const std::vector<BaseItem>& items, bool isBlack,
                                       bool keepEmptyRow);

// Puts the team `otherTeamId` at the place of `slotTeamId`: a team outside the lineup takes the place, one inside
// it trades places. The lineup keeps its length. False, and nothing changed, when the slot's team is not in the
// lineup or either team is unknown.
bool Exchange(Formation& formation, int slotTeamId, int otherTeamId);
// The same in another pick of team ids.
bool Exchange(std::vector<int>& pick, Formation& formation, int slotTeamId, int otherTeamId);

// Tells analytics that preset `preset` (0, 1, 2) was picked: "team_1" to "team_3".
void ReportPresetClick(int preset);

} // namespace Lineup
} // namespace ostrabay
