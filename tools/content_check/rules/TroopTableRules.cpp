// The troop content: every kind that can take the field has its stat rows and its config, each commander has the
// skills its rarity gives it, the two copies of the skill ladder agree, every star has its row and every level below
// the last cap its price, the knock tables cover every pair, and a new team fits its area.

#include "content_check/ContentRule.h"
#include "content_check/CsvTableCheck.h"
#include "data/battle/CommonConfig.h"
#include "data/commanders/CommanderConfig.h"
#include "data/commanders/CommanderExts.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace ostrabay {

namespace {

// Loads the four troop configs, parses the CSV tables they name and cross-checks the results,
// adding each finding to the shared report. `Load` and `Read` turn a file into an optional: an
// empty one has mostly been reported already, and the checks that need it are skipped.
// `CheckTroopTables` drives everything, from the configs that stand alone to the checks that need
// several files at once. Its order matters, because the star and price check asks the upgrades
// config for its highest level only after every level table has been read and `RuntimeInit` has
// run.
constexpr char TroopsFile[] = "config/Troops.json";
constexpr char CommanderFile[] = "config/Commander.json";
constexpr char CommonFile[] = "config/Common.json";
constexpr char UpgradesFile[] = "config/UpgradesV2.json";

constexpr int AreaHoldsTroops = 18;    // Soldiers that one gather area has places for.
constexpr int SkillTreeAddsTroops = 5; // The most that the skill tree's passive adds to a team.
// This bounds the commander levels listed per skill in the rarity table. It is separate from the
// next constant, which is what a skill's first row must reach: the skill table carries one level
// more than the ladder raises.
constexpr int SkillLevelsOnLadder = 4; // The commander screens show levels 1 to 4.
constexpr int SkillTableLevels = 5;
// A key is rankStar * 10 + countStar, so 14 is rank 1 with 4 stars, and numbers such as 6 to 10
// belong to no star. Keep the list ascending: the caps are compared in this order, each with the
// highest before it.
constexpr std::array StarKeys{0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31};
// The tutorial hands out the first summon and sells the starter packs' commanders: no new player may own them.
constexpr std::array NotAtStart{CommanderID::BowA, CommanderID::SpearA, CommanderID::MageSA};

// Gives the parsed config or nothing, and nothing has always been reported here first, so callers
// skip their checks without adding a message of their own. A missing file and one that fails to
// parse are told apart only in the report.
template <class T>
std::optional<T> Load(const std::string& file, ContentReport& report) {
    if (!Content::Exists(file)) {
        report.Add(file, 0, "is missing");
        return std::nullopt;
    }
    try {
        return LoadJson<T>(file);
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem); // The config rule says the same; the rest needs the file.
        return std::nullopt;
    }
}

// The rows of a table that a config names, after the cell check of its columns; none when it does not read.
template <class Table, class Row>
std::optional<Table> Read(const TextAsset& asset, const std::string& file, ContentReport& report) {
    // An empty key is reported against the config that should name the table, since there is no
    // table file to blame.
    if (asset.key.empty()) {
        report.Add(file, 0, "names no table where it needs one");
        return std::nullopt;
    }
    if (!Content::Exists(asset.path()))
        return std::nullopt; // The config rule reports the missing file.
    // The cell check comes before the parse, so its findings are in the report even when
    // `ApplyCSV` throws and the caller gets no table.
    CheckCsvTable<Row>(asset.path(), report);
    Table table;
    try {
        table.ApplyCSV(asset);
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        return std::nullopt;
    }
    return table;
}

// Works in both directions: each expected name must match some row's Name exactly, and then every
// row has its values checked, including rows that no expected name asked for.
void CheckStatRows(const TroopStatCSV& table, const std::string& path, std::span<const std::string> names,
                   ContentReport& report) {
    for (const std::string& name : names)
        if (!std::ranges::any_of(table.rows(), [&](const TroopStatRowCSV& row) { return row.Name == name; }))
            report.Add(path, 0, "has no row for " + name);
    for (const TroopStatRowCSV& row : table.rows()) {
        // The worth is a multiplier of the normal hit, so 1.5 passes, while 1 is reported because
        // a critical hit would add nothing.
        if (row.CritDamage <= 1)
            report.AddAt(
                path, row.Name + ",",
                Format("{0} has Crit Dmg {1}: a critical hit's worth counts from 1", row.Name, row.CritDamage));
        // Chances and the share of a hit that resistance cuts are fractions: 1 % is written 0.01.
        const std::pair<const char*, float> fractions[] = {{"Crit rate", row.CritRate},
                                                           {"Dmg Res rate", row.DamageResistanceRate},
                                                           {"Dmg Res", row.DamageResistance},
                                                           {"Accuracy", row.Accuracy}};
        // Both ends are allowed: 0, 0.05 and 1 pass, while 5, written for 5 %, is reported. One
        // row can give up to four reports here, one for each column.
        for (const auto& [column, value] : fractions)
            if (value < 0 || value > 1)
                report.AddAt(
                    path, row.Name + ",",
                    Format("{0} has {1} {2}: a chance or a share lies within 0 to 1", row.Name, column, value));
    }
}

// The stat tables name their rows by the enumerator's own spelling, so this list is what
// `CheckStatRows` looks for. Adding an enumerator therefore demands a new row in each table
// checked against it.
template <class Id>
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (Id id : EnumValues<Id>())
        names.emplace_back(EnumName(id));
    return names;
}

// A kind needs an entry under its id, and that entry's classification must point back to the same
// id. Without the second test, an entry copied from another kind with its old ids left in would
// pass as present.
void CheckKindConfigs(const TroopsConfig& troops, ContentReport& report) {
    for (CommanderID id : EnumValues<CommanderID>()) {
        const TroopConfig* config = troops.commanders.Find(id);
        if (!config) {
            report.Add(TroopsFile, 0, Format("has no config for the commander {0}", id));
            continue;
        }
        const Classify& classify = config->Stat().classify();
        if (!classify.IsDefense() || classify._commanderID != id ||
            classify._defenderID != CommanderExts::ToClassID(id))
            report.AddAt(TroopsFile, Format("\"{0}\"", id),
                         Format("{0} is not classified as a defender of its own class", id));
    }
    for (AttackerID id : EnumValues<AttackerID>()) {
        const TroopConfig* config = troops.attackers.Find(id);
        if (!config) {
            report.Add(TroopsFile, 0, Format("has no config for the raider {0}", id));
            continue;
        }
        const Classify& classify = config->Stat().classify();
        // A value-initialised class id counts as no class, so a raider whose class was never
        // filled in is reported even when its own id is right.
        if (classify.IsDefense() || classify._attackerID != id || classify._attackerClassID == AttackerClassID{})
            report.AddAt(TroopsFile, Format("\"{0}\"", id), Format("{0} is not classified as a raider of a class", id));
    }
}

// Active skill 1 and each passive skill of the commander's rarity need rows, the first of which has a value at every
// level: the screens take a skill's highest level from it.
void CheckCommanderSkills(const TroopSkillCSV& table, const std::string& path, ContentReport& report) {
    // A commander with two passive skills is checked three times: active 1, passive 1 and passive
    // 2. Rows for passives beyond its rarity's count are not looked at.
    for (CommanderID id : EnumValues<CommanderID>()) {
        const std::vector<TroopSkillRowCSV> rows = table.GetListTroopSkillRowCSV(id);
        const auto check = [&](SkillType type, int index) {
            // An active row matches whatever its ThSkill says, while a passive one must carry the
            // wanted index. The search stops at the first match, so row order in the table decides
            // which row is measured for its levels.
            const auto first = std::ranges::find_if(rows, [&](const TroopSkillRowCSV& row) {
                return row.type == type && (type == SkillType::Active || row.ThSkill == index);
            });
            if (first == rows.end())
                report.Add(path, 0, Format("has no rows for {0}'s {1} skill {2}", id, type, index));
            else if (first->GetMaxLevel() < SkillTableLevels)
                report.AddAt(
                    path, Format("{0},,{1},{2},{3},", id, type, first->ThSkill, first->Key),
                    Format("{0}'s {1} skill {2} has no value at every level in its first row", id, type, index));
        };
        check(SkillType::Active, 1);
        for (int tier = 1; tier <= HeroRarityConfig::GetPassiveSkillCount(id); ++tier)
            check(SkillType::Passive, tier);
    }
}

// The hero rarity table and the commander config's skill rows are two copies of one ladder: per skill, the commander
// levels at which it reaches levels 1, 2, 3 and 4. The active skill opens with the commander.
void CheckSkillLadder(const HeroRaritySkillLevelCSV& table, const std::string& path, const CommanderConfig& commander,
                      ContentReport& report) {
    std::map<std::pair<SkillType, int>, std::vector<int>> fromTable, fromConfig;
    for (const HeroRaritySkillLevelRowCSV& row : table.rows()) {
        // Active rows are all filed under index 1, whatever their ThSkill. The config's rows keep
        // their own index, so its active skill has to be written with index 1 for the two maps to
        // agree.
        std::vector<int>& levels = fromTable[{row.skillType, row.skillType == SkillType::Active ? 1 : row.ThSkill}];
        // The next level expected is one more than the number already collected: after levels 1
        // and 2, a row must say 3. The commander level is stored even when the row is out of
        // order, so the comparisons below still see every row.
        if (row.SkillLevel != std::ssize(levels) + 1)
            report.Add(path, 0,
                       Format("lists skill level {0} of {1} skill {2} out of order", row.SkillLevel, row.skillType,
                              row.ThSkill));
        levels.push_back(row.CommanderLevel);
    }
    for (const CommanderSkillConfig& row : commander.skillConfigs)
        fromConfig[{row.skillType, row.index}].push_back(row.heroLevel);
    // Compares skills, number of levels and their order in one go, so any difference gives a
    // single report. Rows of different skills may be interleaved in either file, but the rows of
    // one skill must come in the same order in both.
    if (fromTable != fromConfig)
        report.Add(CommanderFile, 0, "skillConfigs and " + path + " disagree on the levels that raise the skills");
    for (const auto& [skill, levels] : fromTable) {
        if (std::ssize(levels) > SkillLevelsOnLadder)
            report.Add(path, 0,
                       Format("raises {0} skill {1} past level {2}", skill.first, skill.second, SkillLevelsOnLadder));
        // Equal neighbours pass: 1, 10, 10, 20 is accepted and 1, 20, 10 is reported.
        if (!std::ranges::is_sorted(levels))
            report.Add(path, 0, Format("raises {0} skill {1} at falling commander levels", skill.first, skill.second));
    }
    const auto active = fromTable.find({SkillType::Active, 1});
    if (active == fromTable.end() || active->second.empty() || active->second.front() != 1)
        report.Add(path, 0, "does not open the active skill at commander level 1");
}

// Every star on the ladder has its row with a rising cap, and every level below the last cap has a price with cards.
void CheckStarsAndPrices(CommanderConfig& commander, const UpgradesConfigV2& upgrades, ContentReport& report) {
    // Starting from 0 makes the first star's cap at least 1. If no star has a row, this stays 0
    // and the price loop below has nothing to walk.
    int lastCap = 0;
    for (int key : StarKeys) {
        const CommanderStarConfig* star = commander.GetStarConfig(key);
        if (!star) {
            report.Add(CommanderFile, 0, Format("has no row for star {0}", key));
            continue;
        }
        // The key is stored three ways, as the map's key, as the row's own field and as its two
        // star counts, and all must agree: row 14 needs key 14, rankStar 1 and countStar 4.
        if (star->key != key || star->rankStar * 10 + star->countStar != key)
            report.AddAt(CommanderFile, Format("\"{0}\"", key), Format("star {0} names another key", key));
        if (star->levelMax <= lastCap)
            report.AddAt(
                CommanderFile, Format("\"{0}\"", key),
                Format("star {0} caps the level at {1}, no higher than the star before it", key, star->levelMax));
        // Keeps the highest cap seen, so one low star does not lower the bar: with caps 10, 20,
        // 15, 18, both 15 and 18 are reported.
        lastCap = std::max(lastCap, star->levelMax);
    }
    // The reverse of the loop above, which finds only missing stars: a row under a key such as 10
    // would otherwise go unnoticed.
    for (const auto& [key, star] : commander.starConfigs)
        if (std::ranges::find(StarKeys, key) == StarKeys.end())
            report.AddAt(CommanderFile, Format("\"{0}\"", key), Format("star {0} is on no ladder", key));
    // The price at a level pays for leaving it, so the last cap itself needs none: with a last cap
    // of 100, levels 1 to 99 are checked.
    for (int level = 1; level < lastCap; ++level) {
        const CommanderLevelUpConfig* price = commander.levelUps.Find(level);
        // A missing price, a price without cards and a card amount of 0 all count as no price.
        // Other rewards beside the cards make no difference.
        const bool withCards = price && std::ranges::any_of(price->rewards, [](const BaseItem& item) {
                                   return item.Type == RewardID::CommanderCard && item.Amount > 0;
                               });
        if (!withCards)
            report.Add(CommanderFile, 0, Format("level {0} has no price in cards: it would be free", level));
    }
    if (upgrades.GetCommanderMaxLevelCanReach() < lastCap)
        report.Add(UpgradesFile, 0,
                   Format("the commander level table stops at {0}, below the last cap {1}",
                          upgrades.GetCommanderMaxLevelCanReach(), lastCap));
}

// Level bonuses add up segment by segment, so the segments must climb.
void CheckLevelSegments(const CommanderUpgradeCSV& table, const std::string& path, ContentReport& report) {
    if (table.rows().empty())
        report.Add(path, 0, "has no level segment");
    // Each segment is known by its upper level alone and starts where the one before it ends.
    // Upper levels 10, 20, 20 give one report, for the third, which would cover no level.
    int upper = 0;
    for (const CommanderUpgradeRowCSV& row : table.rows()) {
        if (row.UpperLevel <= upper)
            report.Add(path, 0, Format("the segment up to level {0} does not climb above {1}", row.UpperLevel, upper));
        upper = std::max(upper, row.UpperLevel);
    }
}

// `fromDefenders` tells which side strikes, and so which pair of id columns is filled. Both
// directions are turned into (commander, raider), so one loop over all combinations serves all
// four tables; passing the wrong flag would read the other direction's columns.
void CheckKnockTable(const TextAsset& asset, bool fromDefenders, ContentReport& report) {
    const auto table = Read<BaseCSV<TroopAttackEffectRowCSV>, TroopAttackEffectRowCSV>(asset, TroopsFile, report);
    if (!table)
        return;
    // A set, so a pair listed twice counts once and is not reported; only absent pairs are.
    std::set<std::pair<CommanderID, AttackerID>> pairs;
    for (const TroopAttackEffectRowCSV& row : table->rows())
        pairs.insert(fromDefenders ? std::pair(row.FromDefenderID, row.ToAttackerID)
                                   : std::pair(row.ToDefenderID, row.FromAttackerID));
    for (CommanderID commander : EnumValues<CommanderID>())
        for (AttackerID raider : EnumValues<AttackerID>())
            if (!pairs.contains({commander, raider}))
                report.Add(asset.path(), 0, Format("has no row for {0} and {1}", commander, raider));
}

void CheckStartingTeams(const CommonConfig& common, ContentReport& report) {
    for (DefenderClassID classID : EnumValues<DefenderClassID>()) {
        // No entry and a count below 1 are the same finding. Otherwise the team is measured at its
        // largest: 13 soldiers plus 5 just fill the 18 places, and 14 are reported.
        const int* count = common._startTroopCountInTeams.Find(classID);
        if (!count || *count < 1)
            report.Add(CommonFile, 0, Format("gives a new {0} team no soldiers", classID));
        else if (*count + SkillTreeAddsTroops > AreaHoldsTroops)
            report.AddAt(CommonFile, Format("\"{0}\"", classID),
                         Format("{0} teams start with {1} soldiers; with the skill tree's {2} more they overflow "
                                "the {3} places of an area",
                                classID, *count, SkillTreeAddsTroops, AreaHoldsTroops));
    }
    if (common.StartCommanders().empty())
        report.Add(CommonFile, 0, "gives a new player no commander");
    for (CommanderID id : common.StartCommanders())
        if (std::ranges::find(NotAtStart, id) != NotAtStart.end())
            report.AddAt(CommonFile, Format("\"{0}\"", id),
                         Format("{0} must not be a starting commander: the tutorial gives it later", id));
}

void CheckTroopTables(ContentReport& report) {
    std::optional<TroopsConfig> troops = Load<TroopsConfig>(TroopsFile, report);
    std::optional<CommanderConfig> commander = Load<CommanderConfig>(CommanderFile, report);
    std::optional<UpgradesConfigV2> upgrades = Load<UpgradesConfigV2>(UpgradesFile, report);
    // The starting teams need no other file, so they are checked before the early returns below
    // can end the rule.
    if (const std::optional<CommonConfig> common = Load<CommonConfig>(CommonFile, report))
        CheckStartingTeams(*common, report);
    // Everything below is skipped without the troops config, the star and price checks included,
    // although those read only the other two files.
    if (!troops)
        return;
    CheckKindConfigs(*troops, report);

    const std::vector<std::string> commanders = Names<CommanderID>(), raiders = Names<AttackerID>();
    // Commander and troop stats are both looked up by commander names, raider stats by raider
    // names. A table that does not read is passed over here, since its rows cannot be judged.
    const auto stats = [&](const TextAsset& asset, const std::vector<std::string>& names) {
        if (const auto table = Read<TroopStatCSV, TroopStatRowCSV>(asset, TroopsFile, report))
            CheckStatRows(*table, asset.path(), names, report);
    };
    stats(troops->_commanderStatTA, commanders);
    stats(troops->_troopStatTA, commanders);
    stats(troops->_attackerStatTA, raiders);
    if (const auto skills = Read<TroopSkillCSV, TroopSkillRowCSV>(troops->_commanderSkillTA, TroopsFile, report))
        CheckCommanderSkills(*skills, troops->_commanderSkillTA.path(), report);
    // The results of these two reads are dropped on purpose: only the cell check and the parse
    // matter, as no further rule here looks at their rows.
    Read<TroopSkillCSV, TroopSkillRowCSV>(troops->_bossSkillTA, TroopsFile, report);
    Read<BattlePassiveSkillTreeCSV, BattlePassiveSkillRowCSV>(troops->_battlePassiveSkillTreeTA, TroopsFile, report);
    CheckKnockTable(troops->_commander2AttackerNAE_TA, true, report);
    CheckKnockTable(troops->_defender2AttackerNAE_TA, true, report);
    CheckKnockTable(troops->_attacker2CommanderNAE_TA, false, report);
    CheckKnockTable(troops->_attacker2DefenderNAE_TA, false, report);

    const TextAsset& ladder = troops->rarityConfig._skillLevelTextAsset;
    const auto levels = Read<HeroRaritySkillLevelCSV, HeroRaritySkillLevelRowCSV>(ladder, TroopsFile, report);
    // Comparing the two copies needs both files. This stands before the test of the upgrades
    // config, so the ladder is still checked when that one is absent.
    if (levels && commander)
        CheckSkillLadder(*levels, ladder.path(), *commander, report);

    if (!upgrades)
        return;
    // A branch's bonus is a fraction of the stat for each level: 1 % is written 0.01.
    for (const SkillTreeUpgradeUnitV2& unit : upgrades->_skillTree._units)
        for (const float value : unit._branchPercentValues)
            if (value < 0 || value >= 1)
                report.Add(UpgradesFile, 0,
                           Format("the skill tree's segment up to level {0} adds {1} a level: a fraction lies below 1",
                                  unit.UpperLevel(), value));
    // Gathers the outcome of all five level tables below. It is combined with &= rather than ended
    // at the first failure, so every table gets its own reports.
    bool levelTablesRead = true;
    for (const TextAsset* asset : {&upgrades->_commanderUpgradeTA, &upgrades->_attackerUpgradeTA}) {
        const auto table = Read<CommanderUpgradeCSV, CommanderUpgradeRowCSV>(*asset, UpgradesFile, report);
        levelTablesRead &= table.has_value();
        if (table)
            CheckLevelSegments(*table, asset->path(), report);
    }
    for (const TextAsset* asset :
         {&upgrades->_towerLevelTA, &upgrades->_dungeonLevelTA, &upgrades->_roguelikeLevelTA}) {
        const auto table =
            Read<AttackerTowerDungeonLevelCSV, AttackerTowerDungeonLevelRowCSV>(*asset, UpgradesFile, report);
        levelTablesRead &= table.has_value();
        if (table && table->rows().empty())
            report.Add(asset->path(), 0, "has no level: a raider's scale would have nothing to cycle through");
    }
    if (commander && levelTablesRead) {
        // Runs only once all five tables have been read on their own, and must come before the
        // next call, which asks the upgrades for the highest commander level.
        upgrades->RuntimeInit();
        CheckStarsAndPrices(*commander, *upgrades, report);
    }
}

} // namespace

REGISTER_CONTENT_RULE("troop tables", CheckTroopTables);

} // namespace ostrabay
