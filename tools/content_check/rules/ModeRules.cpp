// The tower's and the dungeons' content: the milestones five levels apart in a list whose length the repeat keeps in
// step with, a shop that its six cells can show, wave pools of every kind that a level may draw, no wave with more
// boats than its island has docks, and ad limits that let the day's videos be watched.

#include "content_check/ContentRule.h"
#include "data/Constant.h"
#include "data/battle/IslandsOutsideConfig.h"
#include "data/levels/LevelsConfig.h"
#include "data/levels/TowerDungeonCSV.h"
#include "data/modes/TowerConfigAsset.h"
#include "data/services/AdsConfigAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <algorithm>
#include <map>
#include <set>

namespace ostrabay {
namespace {

// Loads the configs and CSV tables afresh and compares them with each other, adding a line to the
// ContentReport for each mismatch and changing no data. CheckModes runs first the tower's list
// checks, then joins three sources: the levels config names a wave table and its islands, the
// islands config gives their dock counts, and CheckPools holds the table to that count. The ad
// limits come last. Nothing here catches an exception, so a load that throws leaves the function
// and the checks after it do not run.
const std::string TowerFile = "config/TowerConfigAsset.json";
const std::string LevelsFile = "config/Levels.json";
const std::string AdsFile = "config/AdsConfigAsset.json";
// The tower shop's cells.
constexpr int ShopCells = 6;

void CheckTower(ContentReport& report) {
    const auto tower = LoadJson<TowerConfigAsset>(TowerFile);
    const int count = static_cast<int>(tower.rewards.size());
    // Zero is tested by itself because 0 % n is 0 and an empty list would pass as a whole
    // multiple. With six repeating milestones, 12 entries pass and 13 are reported.
    if (count == 0 || count % TowerConfigAsset::RepeatingMilestones != 0)
        report.Add(TowerFile, 0,
                   Format("{0} milestones: past the list the last six repeat, so it holds a multiple of six", count));
    for (int id = 0; id < count; ++id) {
        const ProcessConfig& milestone = tower.rewards[id];
        // Points are level indexes counted from 0: milestone 0 wants 4 and milestone 1 wants 9.
        // The id must equal the place in the list as well, and either mismatch gives the same
        // message.
        if (milestone.id != id || milestone.point != 5 * id + 4)
            report.Add(TowerFile, 0,
                       Format("milestone {0} asks level index {1}: a milestone stands every five levels, at {2}", id,
                              milestone.point, 5 * id + 4));
        if (milestone.rewards.empty())
            report.Add(TowerFile, 0, Format("milestone {0} pays nothing", id));
    }
    std::set<int> ids;
    for (const DailyShopItemConfig& item : tower.towerShops) {
        // insert().second is false when the id is already in the set, so the second and any later
        // use of an id is reported, not the first.
        if (!ids.insert(item.id).second)
            report.Add(TowerFile, 0, Format("the tower shop lists the item {0} twice", item.id));
        if (item.rewards.empty() || item.limit <= 0)
            report.Add(TowerFile, 0, Format("the tower shop's item {0} sells nothing or never sells", item.id));
    }
    if (tower.towerShops.empty() || std::ssize(tower.towerShops) > ShopCells)
        report.Add(
            TowerFile, 0,
            Format("the tower shop holds {0} items; its page shows 1 to {1}", tower.towerShops.size(), ShopCells));
}

// The docks of the island with that scene; 0 when no island has it.
int Docks(const IslandsOutsideConfig& islands, const std::string& islandAR) {
    const std::string name = islands.GetIslandName(islandAR);
    // An empty name means that no island has the scene, so the lookup is skipped. The null it
    // leaves becomes 0 docks, and CheckPools then reports every wave of the table.
    const IslandOutsideConfig* island = name.empty() ? nullptr : islands._islands.Find(name);
    return island ? island->BoatPathCount() : 0;
}

void CheckPools(const std::string& table, int docks, ContentReport& report) {
    TowerDungeonCSV pools;
    pools.ApplyCSV(TextAsset(table));
    const std::string file = "tables/" + table + ".csv";
    std::set<TowerDungeonPoolType> kinds;
    std::map<std::tuple<TowerDungeonPoolType, int, int>, int> boats;
    for (const TowerDungeonRowCSV& row : pools.rows()) {
        kinds.insert(row.PoolType);
        // One row is one boat. operator[] starts a new wave at 0, so three rows with the same
        // type, level and wave count 3, which an island of two docks cannot take.
        ++boats[{row.PoolType, row.PoolLevel, row.Wave}];
    }
    for (const TowerDungeonPoolType kind : EnumValues<TowerDungeonPoolType>())
        if (!kinds.contains(kind))
            report.Add(file, 0, "no pool of the kind " + EnumName(kind) + ", which some levels draw");
    for (const auto& [wave, count] : boats)
        if (count > docks)
            report.Add(file, 0,
                       Format("the {0} pool {1}'s wave {2} sends {3} boats to an island of {4} docks",
                              std::get<0>(wave), std::get<1>(wave), std::get<2>(wave), count, docks));
}

void CheckModes(ContentReport& report) {
    CheckTower(report);
    const auto levels = LoadJson<LevelsConfig>(LevelsFile);
    const auto islands = LoadJson<IslandsOutsideConfig>("config/IslandsOutsideConfig.json");
    CheckPools(levels._towerTextAsset.ToText(), Docks(islands, levels._towerIslandAR), report);
    int docks = 0;
    // One table serves the dungeon islands, so its waves are held to a single dock count: islands
    // of 4, 3 and 5 docks give 3.
    for (const std::string& island : levels._dungeonIslandARs)
        docks = docks == 0 ? Docks(islands, island) : std::min(docks, Docks(islands, island));
    if (std::ssize(levels._dungeonIslandARs) != std::ssize(EnumValues<DungeonType>()))
        report.Add(LevelsFile, 0, "the dungeons need one island for each kind, in the order of their kinds");
    CheckPools(levels._dungeonTextAsset.ToText(), docks, report);
    const auto ads = LoadJson<AdsConfigAsset>(AdsFile);
    for (const AdsType type : {AdsType::DungeonAdsCoin, AdsType::DungeonAdsToken, AdsType::DungeonAdsSigil}) {
        const auto row = std::ranges::find(ads.configs, type, &AdsConfig::adsType);
        // The end test stands first because row may be dereferenced only when the type was found.
        // A missing row and a limit that is too low share one message; a limit equal to the day's
        // entries passes.
        if (row == ads.configs.end() || row->limit < Constant::DungeonAdsRewardPerDay)
            report.Add(
                AdsFile, 0,
                Format("{0} allows fewer videos than the {1} entries a day", type, Constant::DungeonAdsRewardPerDay));
    }
}

} // namespace

REGISTER_CONTENT_RULE("modes", CheckModes);

} // namespace ostrabay
