// The campaign: every chapter's levels have an island of their own with a name and a picture, waves at each difficulty
// that dock only where the island has docks and use all of them, boats of a sensible size, rewards within the wallet's
// caps, and an item in each of a chapter's map chests. The tutorial leans on the first levels: their shape, their
// raiders and what they pay are checked here too.

#include "battle/island/IslandMap.h"
#include "content_check/ContentRule.h"
#include "content_check/CsvTableCheck.h"
#include "data/battle/IslandsOutsideConfig.h"
#include "data/campaign/CampaignConfig.h"
#include "data/commanders/CommanderConfig.h"
#include "data/levels/LevelsConfig.h"
#include "data/terms/TermHelper.h"
#include "data/troops/Classify.h"
#include "data/troops/CommanderUpgradeCSV.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"

#include <array>
#include <limits>
#include <map>
#include <set>

namespace ostrabay {

namespace {

// The boat limits are inclusive and apply to one table row: 12 raiders pass and 13 are reported.
constexpr int MostRaidersOnBoat = 12;
constexpr int MostElitesOnBoat = 3;
// Both caps are inclusive and are held against one reward item at a time, so an item of 20000 gems
// passes and one of 20001 is reported.
constexpr int MostGems = 20000;
constexpr int MostCoins = 500000;
// Indexed by chapter number minus one. Its length is also the number of chapters that
// CheckCampaign expects, so a new chapter needs its level count added here.
constexpr std::array ChapterLevels{12, 15, 20, 20}; // Later chapters unlock by these counts.
constexpr int CalmEasyLevels = 3;                   // Chapter 1's first Easy levels hold neither elite nor boss.
constexpr int StarsOfLevel = 3;                     // One reward for each victory requirement.
constexpr int ChestsOfMap = 3;                      // At a third, two thirds and all of a chapter's stars.
constexpr int TopTier = 2;                          // 5 m: the tutorial's second level climbs to it.
// The kinds that must make the first appearance of their group. CheckCampaign pairs each with the
// test that recognises the group.
constexpr AttackerID FirstElite = AttackerID::E1_BruteA;
constexpr AttackerID FirstBoss = AttackerID::B1_DualWielderA;

// The count serves two ways later: as the exclusive upper bound of a row's BoatPath, and as the
// number of different paths that a level must name.
int DocksOf(const IslandMap& map) {
    int docks = 0;
    for (int row = 0; row < map.rows(); ++row)
        for (int column = 0; column < map.columns(); ++column)
            docks += map.at(column, row).dock ? 1 : 0;
    return docks;
}

// Both the kind and the tier must match, so a house or another non-ground tile at the wanted
// height does not count.
bool HasTier(const IslandMap& map, int tier) {
    for (int row = 0; row < map.rows(); ++row)
        for (int column = 0; column < map.columns(); ++column)
            if (map.at(column, row).kind == IslandMap::Kind::Ground && map.at(column, row).tier == tier)
                return true;
    return false;
}

// A flat tile that no start area, house or higher ground touches, so that it shows from every side.
bool IsFreeTile(const IslandMap& map, int column, int row) {
    const IslandMap::Tile& tile = map.at(column, row);
    // The tile itself must be plain ground outside the start areas before its surroundings matter.
    if (tile.kind != IslandMap::Kind::Ground || tile.start)
        return false;
    // Walks the 3 by 3 block around the tile, diagonals included. The centre is visited too, but
    // it passes, because its tier equals its own.
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) {
            // A neighbour beyond the map's edge hides nothing, so it counts as open. The test also
            // has to come before the at() call below, which would otherwise be given coordinates
            // off the map.
            if (!map.Inside(column + dx, row + dz))
                continue;
            const IslandMap::Tile& near = map.at(column + dx, row + dz);
            // Sea is open whatever its tier; a house of either kind blocks at any height; other
            // tiles block only when higher. For a tile at tier 1, ground at tier 0 or 1 is open
            // and ground at tier 2 is not.
            const bool open = near.kind == IslandMap::Kind::Sea ||
                              (near.kind != IslandMap::Kind::House && near.kind != IslandMap::Kind::MainHouse &&
                               near.tier <= tile.tier);
            if (!open)
                return false;
        }
    return true;
}

// The first battle sends the first team to the island's lesson tile, which must show from every side.
void CheckTutorialIsland(int thLevel, const std::string& island, const IslandMap& map, ContentReport& report) {
    if (thLevel == 1) {
        // The lesson tile is written counting from 1 while the map counts from 0, so "lesson: 3 4"
        // means column 2, row 3. The checks subtract one and the messages print the numbers as the
        // island file has them. Inside is asked first, because IsFreeTile reads the tile without
        // testing its bounds.
        const std::optional<Vec2i>& lesson = map.lessonArea();
        if (!lesson)
            report.Add(island + ".txt", 0, "names no lesson tile for the tutorial (\"lesson: COLUMN ROW\")");
        else if (!map.Inside(lesson->x - 1, lesson->y - 1) || !IsFreeTile(map, lesson->x - 1, lesson->y - 1))
            report.Add(island + ".txt", 0,
                       Format("the tutorial's lesson tile {0},{1} is no free flat tile away from start areas, houses "
                              "and higher ground",
                              lesson->x, lesson->y));
    }
    if (thLevel == 2 && !HasTier(map, TopTier))
        report.Add(island + ".txt", 0, "has no flat tile at 5 m for the tutorial");
}

// Bosses in the wide sense include the elites; a chapter's boss is one that is not an elite.
bool IsChapterBoss(AttackerID kind) {
    // Without the second test an elite would also count as the chapter's boss, and the first elite
    // of the campaign would be reported as a wrong first boss.
    return Classify::NVIsBoss(kind) && !Classify::NVIsElite(kind);
}

// The first level (in campaign order, any difficulty) that holds an elite or a boss must bring only `expected`.
struct FirstStrong {
    // Decides whether a kind belongs to the watched group; a plain function pointer, so a
    // capturing lambda does not fit here.
    bool (*is)(AttackerID);
    AttackerID expected;
    const char* what;
    // Set once the group has appeared. The object outlives a single chapter, so later chapters no
    // longer trigger the check.
    bool seen = false;
};

// Must be called level by level in campaign order, since the first call whose kinds include a
// member of the group settles the matter for good.
void CheckFirstStrong(FirstStrong& first, const std::set<AttackerID>& kinds, const std::string& where,
                      ContentReport& report) {
    if (first.seen)
        return;
    // Gathered in a local flag and stored only after the loop, so that all the kinds of the
    // deciding level are looked at and each wrong one gets its own report.
    bool any = false;
    for (const AttackerID kind : kinds)
        if (first.is(kind)) {
            any = true;
            if (kind != first.expected)
                report.Add(where, 0,
                           Format("brings {0} as the campaign's first {1}; it must be {2}", EnumName(kind), first.what,
                                  EnumName(first.expected)));
        }
    // Becomes true even when the kind was wrong, so one misplaced raider is reported at its first
    // level and not again at later ones.
    first.seen = any;
}

// The boats of one level at one difficulty.
void CheckLevelRows(const std::string& table, const std::vector<const ChapterRowCSV*>& rows, int docks,
                    int topRaiderLevel, std::set<int>& paths, ContentReport& report) {
    // Reads the first row, so rows must not be empty; CheckChapter reports an empty list itself
    // and does not call this.
    const std::string level = Format("level {0} {1}", rows.front()->Level, EnumName(rows.front()->Difficulty));
    // Play time is checked on the first row alone; the values in the level's other rows are not
    // looked at.
    if (rows.front()->AllowPlayTime <= 0)
        report.Add(table, 0, level + ": its first row allows no play time");
    for (const ChapterRowCSV* row : rows) {
        // NVIsBoss covers elites as well as bosses, so both get the smaller limit: a boat of 4
        // elites is reported, a boat of 4 ordinary raiders is not.
        const bool strong = Classify::NVIsBoss(row->attackerID);
        const int most = strong ? MostElitesOnBoat : MostRaidersOnBoat;
        if (row->Quantity < 1 || row->Quantity > most)
            report.Add(table, 0,
                       Format("{0}: a boat of {1} carries {2}, not 1 to {3}", level, EnumName(row->attackerID),
                              row->Quantity, most));
        // Paths count from 0. An island with 3 docks takes paths 0, 1 and 2, and path 3 is
        // reported.
        if (row->BoatPath < 0 || row->BoatPath >= docks)
            report.Add(table, 0,
                       Format("{0}: boat path {1}, but the island has {2} docks", level, row->BoatPath, docks));
        // Waves and raider levels start at 1, and a speed of zero would leave the boat where it
        // is.
        if (row->Wave < 1 || row->AttackerLevel < 1 || row->BoatSpeed <= 0)
            report.Add(table, 0, level + ": a boat without a wave, a raider level or a speed");
        if (row->AttackerLevel > topRaiderLevel)
            report.Add(table, 0,
                       Format("{0}: {1} at level {2}, past the raider level table's top of {3}", level,
                              EnumName(row->attackerID), row->AttackerLevel, topRaiderLevel));
        // The caller owns this set and passes the same one for each difficulty, so a dock used
        // only on a harder difficulty still counts as used.
        paths.insert(row->BoatPath);
    }
}

// Takes the chapter number from 1. Both chapter lists must hold an entry for it, which
// CheckCampaign ensures by looping up to the shorter one.
void CheckChapter(const LevelsConfig& levels, const IslandsOutsideConfig& names, int thChapter, int topRaiderLevel,
                  std::array<FirstStrong, 2>& firsts, ContentReport& report) {
    const TextAsset& asset = levels._chaptersTextAssets[thChapter - 1];
    CheckCsvTable<ChapterRowCSV>(asset.path(), report);
    ChapterCSV chapter;
    chapter.ApplyCSV(asset);
    const auto& islands = levels._chapterIslandARs[thChapter - 1].IslandARs();
    // A chapter beyond the table has no count to compare with, so the bounds test keeps the index
    // valid; CheckCampaign reports the surplus chapter itself.
    if (thChapter <= static_cast<int>(ChapterLevels.size()) &&
        static_cast<int>(islands.size()) != ChapterLevels[thChapter - 1])
        report.Add(
            "config/Levels.json", 0,
            Format("chapter {0} has {1} islands, not {2}", thChapter, islands.size(), ChapterLevels[thChapter - 1]));
    for (int thLevel = 1; thLevel <= static_cast<int>(islands.size()); ++thLevel) {
        const std::string& island = islands[thLevel - 1];
        // The picture is looked up under the island's display name, not its file name, so an
        // island without a name gets one report here and no second one about its picture.
        if (names.GetIslandName(island).empty())
            report.Add("config/IslandsOutsideConfig.json", 0, island + " has no name");
        else if (!Content::Exists("art/AtlasCampaign/" + names.GetIslandName(island) + ".png"))
            report.Add("art/AtlasCampaign", 0, "there is no picture of " + names.GetIslandName(island));
        if (const std::string name = names.GetIslandName(island);
            !name.empty() && !Shared<Localization>().HasTerm(TermHelper::IslandKey(name)))
            report.Add("terms/en", 0, "no term " + TermHelper::IslandKey(name) + ", the name of " + name);
        // Declared outside the try because the boat checks after it still need the count.
        int docks = 0;
        // Each island is loaded under its own handler, so one broken map does not keep the
        // chapter's other levels from being checked.
        try {
            const IslandMap map = IslandMap::Load(island);
            docks = DocksOf(map);
            const IslandOutsideConfig* entry = names.GetIsland(names.GetIslandName(island));
            // An island without an entry is passed over here; its missing name has its own report
            // above.
            if (entry && entry->BoatPathCount() != docks)
                report.Add(
                    "config/IslandsOutsideConfig.json", 0,
                    Format("counts {0} boat paths on {1}, which has {2} docks", entry->BoatPathCount(), island, docks));
            if (thChapter == 1)
                CheckTutorialIsland(thLevel, island, map, report);
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
            // Without a map the dock count would stay 0 and each boat path would be reported as
            // out of range, so the level's boats are skipped.
            continue;
        }
        // Both sets gather over all difficulties of this one level: paths for the dock count at
        // the end, kinds for the first elite and boss.
        std::set<int> paths;
        std::set<AttackerID> kinds;
        for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
            const auto rows = chapter.GetLevelRows(thLevel, difficulty);
            // An empty list is reported and the loop after it then does nothing, so the other
            // difficulties are still checked.
            if (rows.empty())
                report.Add(asset.path(), 0, Format("level {0} has no boats at {1}", thLevel, EnumName(difficulty)));
            else
                CheckLevelRows(asset.path(), rows, docks, topRaiderLevel, paths, report);
            // The middle is tested without division, so odd counts need no rounding. With 12
            // levels, level 5 gives 10 < 12 and is too early, while level 6 gives 12 and is
            // allowed; with 15 levels, level 8 is the first allowed.
            for (const ChapterRowCSV* row : rows) {
                kinds.insert(row->attackerID);
                // A chapter's elites come from its middle on.
                if (Classify::NVIsElite(row->attackerID) && 2 * thLevel < static_cast<int>(islands.size()))
                    report.Add(asset.path(), 0,
                               Format("level {0} {1} brings {2}; elites come from the middle of the chapter on",
                                      thLevel, EnumName(difficulty), EnumName(row->attackerID)));
                // Stricter than the test above, since it also catches bosses that are not elites.
                // An elite on one of these levels is reported by both.
                if (thChapter == 1 && thLevel <= CalmEasyLevels && difficulty == LevelDifficulty::Easy &&
                    Classify::NVIsBoss(row->attackerID))
                    report.Add(asset.path(), 0,
                               Format("level {0} Easy brings {1}; the tutorial's first levels hold no elite or boss",
                                      thLevel, EnumName(row->attackerID)));
            }
        }
        // Runs after all difficulties are gathered, so within a level it makes no difference which
        // difficulty brings the raider.
        for (FirstStrong& first : firsts)
            CheckFirstStrong(first, kinds, Format("{0} level {1}", asset.path(), thLevel), report);
        // The set drops repeats, so this compares different paths with docks: boats on paths 0, 1
        // and 1 of an island with 3 docks name 2 of them and are reported.
        if (static_cast<int>(paths.size()) != docks)
            report.Add(island + ".txt", 0,
                       Format("has {0} docks, but chapter {1}, level {2} names {3} of them", docks, thChapter, thLevel,
                              paths.size()));
    }
}

// Every level has an island of its own, and every island one name: of two names for one scene, only the first shows.
void CheckIslandsOwned(const LevelsConfig& levels, const IslandsOutsideConfig& names, ContentReport& report) {
    // Maps an island to the first level that uses it. The emplace below leaves an existing entry
    // alone, so a third level on the same island is also reported against the first.
    std::map<std::string, std::string> levelOf;
    for (int thChapter = 1; thChapter <= levels.ChapterCount(); ++thChapter)
        for (int thLevel = 1; thLevel <= levels.GetLevelsCount(thChapter); ++thLevel) {
            const std::string island = levels.GetIslandAR(thChapter, thLevel);
            const std::string level = Format("{0}-{1}", thChapter, thLevel);
            if (const auto [first, isNew] = levelOf.emplace(island, level); !isNew)
                report.Add("config/Levels.json", 0,
                           Format("level {0} plays on {1}, the island of level {2}", level, island, first->second));
        }
    // The same method turned round: keyed by the island's reference, it keeps the first name met
    // and reports each further one.
    std::map<std::string, std::string> nameOf;
    for (const auto& [name, island] : names._islands)
        if (const auto [first, isNew] = nameOf.emplace(island.AssetReferenceGUID(), name); !isNew)
            report.Add("config/IslandsOutsideConfig.json", 0,
                       Format("{0} and {1} both name {2}", first->second, name, island.AssetReferenceGUID()));
}

// Gems and coins alone have a cap here; amounts of other kinds pass unchecked.
void CheckRewards(const std::vector<BaseItem>& items, const std::string& where, ContentReport& report) {
    for (const BaseItem& item : items)
        if ((item.Type == RewardID::Gem && item.Amount > MostGems) ||
            (item.Type == RewardID::Coin && item.Amount > MostCoins))
            report.Add("config/CampaignConfig.json", 0,
                       Format("{0} pays {1} {2}", where, item.Amount, EnumName(item.Type)));
}

void CheckCampaignRewards(const CampaignConfig& campaign, const LevelsConfig& levels, ContentReport& report) {
    const std::string file = "config/CampaignConfig.json";
    for (int thChapter = 1; thChapter <= levels.ChapterCount(); ++thChapter) {
        // The parameter is const while the chapter is held by a mutable reference, so the lookups
        // go to a local copy.
        CampaignConfig copy = campaign;
        // The campaign config counts chapters from 0, while the levels config is asked with
        // numbers from 1.
        CampaignChapterConfig& chapter = copy.GetChapter(thChapter - 1);
        for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
            const auto& list = *chapter.GetDifficulty(difficulty);
            if (static_cast<int>(list.size()) != levels.GetLevelsCount(thChapter))
                report.Add(file, 0,
                           Format("chapter {0} has {1} {2} levels, and {3} islands", thChapter, list.size(),
                                  EnumName(difficulty), levels.GetLevelsCount(thChapter)));
            for (const CampaignLevelConfig& level : list) {
                // The level field also counts from 0, so the text adds one to agree with the other
                // reports.
                const std::string where =
                    Format("chapter {0}, level {1} {2}", thChapter, level.level + 1, EnumName(difficulty));
                // A lost battle shows these rewards but never pays them.
                if (!level.rewardLost.empty())
                    report.Add(file, 0, where + " promises rewards for a loss");
                if (static_cast<int>(level.rewardRequipment.size()) != StarsOfLevel)
                    report.Add(file, 0,
                               Format("{0} pays {1} star rewards, not {2}", where, level.rewardRequipment.size(),
                                      StarsOfLevel));
                // The chance is in whole percent with both ends allowed: 0 and 100 pass, 101 is
                // reported.
                if (level.RateReward.rate < 0 || level.RateReward.rate > 100)
                    report.Add(file, 0,
                               Format("{0} gives its chance reward at {1} percent", where, level.RateReward.rate));
                CheckRewards(level.firstRewardWin, where, report);
                CheckRewards(level.rewardWin, where, report);
                CheckRewards(level.rewardRequipment, where, report);
                // Wraps the single chance reward in a one-element list so that it meets the same
                // caps as the rest.
                CheckRewards({level.RateReward.reward}, where, report);
            }
        }
        for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
            const std::vector<BaseItem>& chests = copy.GetMapChest(thChapter - 1).GetDifficulty(difficulty).rewards;
            const std::string where = Format("the map chests of chapter {0} {1}", thChapter, EnumName(difficulty));
            // A chest without its item opens and pays nothing.
            if (static_cast<int>(chests.size()) != ChestsOfMap)
                report.Add(file, 0, Format("{0} pay {1} rewards, not {2}", where, chests.size(), ChestsOfMap));
            CheckRewards(chests, where, report);
        }
    }
}

// The first wins of 1-1 and 1-2 on Easy pay everything that raising a commander from level 1 to 2 costs.
void CheckFirstLevelUpPaid(const CampaignConfig& campaign, const CommanderConfig& commander, ContentReport& report) {
    CampaignConfig copy = campaign;
    const auto& easy = *copy.GetChapter(0).GetDifficulty(LevelDifficulty::Easy);
    // Sums what both levels pay by kind. Kinds never paid read as 0 from the map, so a price in
    // such a kind is reported instead of being passed over.
    std::map<RewardID, int> paid;
    // The second bound covers a config that lists fewer than two Easy levels; what is there is
    // still summed.
    for (int index = 0; index < 2 && index < static_cast<int>(easy.size()); ++index) {
        for (const BaseItem& item : easy[index].firstRewardWin)
            paid[item.Type] += item.Amount;
        // Commander cards have a field of their own beside the reward list, so they are added to
        // the same sum by hand.
        paid[RewardID::CommanderCard] += easy[index].firstWinCommanderCard;
    }
    CommanderConfig prices = commander;
    // Row 1 is the price of going from level 1 to 2. If the wins pay 300 and 500 coins and the row
    // asks for 1000, then 800 < 1000 is reported; a surplus is fine.
    for (const BaseItem& item : prices.GetLevelUpConfig(1).rewards)
        if (paid[item.Type] < item.Amount)
            report.Add("config/CampaignConfig.json", 0,
                       Format("the first wins of 1-1 and 1-2 pay {0} {1}, but a commander's level 2 costs {2}",
                              paid[item.Type], EnumName(item.Type), item.Amount));
}

void CheckCampaign(ContentReport& report) {
    try {
        const auto levels = LoadJson<LevelsConfig>("config/Levels.json");
        const auto names = LoadJson<IslandsOutsideConfig>("config/IslandsOutsideConfig.json");
        const auto campaign = LoadJson<CampaignConfig>("config/CampaignConfig.json");
        // A mismatch is reported but does not stop the rule: the chapters that have both a table
        // and islands are still checked below.
        if (levels._chaptersTextAssets.size() != levels._chapterIslandARs.size())
            report.Add("config/Levels.json", 0, "the chapters' tables and islands differ in number");
        if (levels._chapterIslandARs.size() != ChapterLevels.size())
            report.Add("config/Levels.json", 0,
                       Format("has {0} chapters, not {1}", levels._chapterIslandARs.size(), ChapterLevels.size()));
        // A raider past the table's top gains nothing more, so a level above it only misleads whoever tunes.
        CommanderUpgradeCSV raiderLevels;
        raiderLevels.ApplyCSV(LoadJson<UpgradesConfigV2>("config/UpgradesV2.json")._attackerUpgradeTA);
        // With an empty level table the top becomes the largest int, so the missing table does not
        // make each boat look like a raider past the top.
        const int topRaiderLevel =
            raiderLevels.rows().empty() ? std::numeric_limits<int>::max() : raiderLevels.GetMaxLevelCanReach();
        // Created once and passed by reference through the chapters, because "first" means first
        // in the whole campaign and not in a chapter.
        std::array<FirstStrong, 2> firsts{FirstStrong{Classify::NVIsElite, FirstElite, "elite"},
                                          FirstStrong{IsChapterBoss, FirstBoss, "boss"}};
        // The order matters: chapters must run upwards for the two first-appearance checks to see
        // the levels as a player meets them.
        for (int thChapter = 1; thChapter <= static_cast<int>(std::min(levels._chaptersTextAssets.size(),
                                                                       levels._chapterIslandARs.size()));
             ++thChapter)
            CheckChapter(levels, names, thChapter, topRaiderLevel, firsts, report);
        CheckIslandsOwned(levels, names, report);
        CheckCampaignRewards(campaign, levels, report);
        CheckFirstLevelUpPaid(campaign, LoadJson<CommanderConfig>("config/Commander.json"), report);
    } catch (const ContentError& error) {
        // Island errors are caught inside CheckChapter. One that arrives here, such as a config
        // that does not load, ends the rule, so the checks after it wait until that file is
        // mended.
        report.Add(error.file, error.line, error.problem);
    }
}

} // namespace

// CheckCampaign has internal linkage, so this registration is how the rest of the tool reaches it.
REGISTER_CONTENT_RULE("campaign", CheckCampaign);

} // namespace ostrabay
