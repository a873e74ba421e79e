// The skill tree's content: a cost row for every branch level, each passive's table rows all used by a description
// that has exactly their number of places, the pictures the tree shows, teams that still fit an area at the top
// passive level, and a place in the game that pays every kind that the prices ask for.

#include "commanders/skilltree/SkillTreeController.h"
#include "content_check/ContentRule.h"
#include "content_check/PaidKinds.h"
#include "data/Constant.h"
#include "data/battle/CommonConfig.h"
#include "data/commanders/SkillTreeConfigAsset.h"
#include "data/troops/BattlePassiveSkillTreeCSV.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "foundation/format/EnumText.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace ostrabay {
namespace {

// Compares the skill tree's config with the tables, texts, pictures and team sizes that go with
// it, and reports what does not fit. The config is loaded once and handed to the checks of prices,
// earnings and troop room; the passives' check loads its own table and does not need it. That
// check works in both directions, matching the arguments that SkillTreeController places in a
// description against the rows of the table. Guard turns a ContentError into a report line, so a
// failed load ends one check and the next still runs.
constexpr char SkillTreeFile[] = "config/SkillTreeConfigAsset.json";
constexpr int CostRows = 50;
constexpr int PassiveKeys = 20;     // The values that the five passives' descriptions place, all told.
constexpr int AreaHoldsTroops = 18; // Soldiers that one gather area has places for.

// The callable runs at once, so lambdas may capture the caller's locals by reference. Exceptions
// other than ContentError are not caught.
template <class Each>
void Guard(ContentReport& report, Each each) {
    try {
        each();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

void CheckPrices(const SkillTreeConfigAsset& tree, ContentReport& report) {
    if (static_cast<int>(tree.upgrades.size()) != CostRows)
        report.Add(SkillTreeFile, 0, Format("has {0} cost rows, not {1}", tree.upgrades.size(), CostRows));
    int row = 0;
    for (const ListBaseItem& cost : tree.upgrades) {
        // Rows are numbered from 0 in list order, and the number must equal the place.
        if (cost.id != row)
            report.Add(SkillTreeFile, 0, Format("cost row {0} is numbered {1}", row, cost.id));
        if (cost.items.empty())
            report.Add(SkillTreeFile, 0, Format("cost row {0} is free", row));
        for (const BaseItem& item : cost.items)
            if (item.Amount <= 0)
                report.Add(SkillTreeFile, 0, Format("cost row {0} asks for no {1}", row, item.Type));
        ++row;
    }
    if (tree.spentReset.Amount <= 0)
        report.Add(SkillTreeFile, 0, "the reset has no price");
    if (tree.sigilStart.Amount <= 0)
        report.Add(SkillTreeFile, 0, "the start gift is empty");
}

void CheckEarnable(const SkillTreeConfigAsset& tree, ContentReport& report) {
    std::map<RewardID, std::string> paid = PaidKinds();
    // The start gift is a source of its kind only when it holds something. emplace leaves an entry
    // that PaidKinds already has as it is.
    if (tree.sigilStart.Amount > 0)
        paid.emplace(tree.sigilStart.Type, "the skill tree's start gift");
    // The set begins with the reset's price and takes in every cost item, so a kind that many rows
    // ask for is reported once.
    std::set<RewardID> asked{tree.spentReset.Type};
    for (const ListBaseItem& cost : tree.upgrades)
        for (const BaseItem& item : cost.items)
            asked.insert(item.Type);
    for (const RewardID kind : asked)
        if (!paid.contains(kind))
            report.Add(SkillTreeFile, 0, Format("asks for {0}, which nothing in the game pays", kind));
}

void CheckPassives(ContentReport& report) {
    const auto troops = LoadJson<TroopsConfig>("config/Troops.json");
    BattlePassiveSkillTreeCSV table;
    table.ApplyCSV(troops._battlePassiveSkillTreeTA);
    const std::string tablePath = troops._battlePassiveSkillTreeTA.path();
    // Holds each pair of class and key that a description uses. The table's rows are later struck
    // from it, so what remains has no row.
    std::set<std::pair<DefenderClassID, std::string>> used;
    Localization& terms = Shared<Localization>();
    for (const DefenderClassID classID : EnumValues<DefenderClassID>()) {
        const std::vector<SkillTreeController::PassiveArgument> arguments =
            SkillTreeController::PassiveArguments(classID);
        for (const SkillTreeController::PassiveArgument& argument : arguments)
            for (const std::string_view key : {argument.key, argument.keyLevel})
                if (!key.empty())
                    used.emplace(classID, std::string(key));
        const std::string lower = PelsoExtensions::EnumToLowString(classID);
        for (const std::string& key :
             {"skill_tree/skill_tree_passive_" + lower + "_name", "skill_tree/skill_tree_passive_" + lower + "_desc"})
            if (!terms.HasTerm(key))
                report.Add("terms/en", 0, "no term " + key);
        const std::string description = terms.Translate("skill_tree/skill_tree_passive_" + lower + "_desc");
        // The loop goes one place past the last argument on purpose. With two values, {0} and {1}
        // must be in the text and {2} must not.
        for (size_t place = 0; place <= arguments.size(); ++place) {
            const bool has = description.find("{" + std::to_string(place) + "}") != std::string::npos;
            if (has != (place < arguments.size()))
                report.Add("terms/en", 0,
                           Format("the {0} passive's description does not place exactly its {1} values", classID,
                                  arguments.size()));
        }
        for (const char* picture : {"icon_skill_tree_passive_", "troop_size_"})
            if (!Content::Exists("art/AtlasSkillTree/" + std::string(picture) + lower + ".svg"))
                report.Add("art/AtlasSkillTree", 0, "there is no picture " + std::string(picture) + lower);
    }
    if (static_cast<int>(table.rows().size()) != PassiveKeys)
        report.Add(tablePath, 0, Format("has {0} passive rows, not {1}", table.rows().size(), PassiveKeys));
    for (const BattlePassiveSkillRowCSV& row : table.rows())
        if (!used.erase({row.defenderClassID, row.Key}))
            report.Add(tablePath, 0,
                       Format("the {0} row {1} is in no passive's description", row.defenderClassID, row.Key));
    // What is left was asked for by a description and matched by no row. This must come after the
    // loop above, which removes the pairs that have one.
    for (const auto& [classID, key] : used)
        report.Add(tablePath, 0, Format("has no {0} row {1}", classID, key));
    for (const StatID stat : Constant::SkillTree::BranchStats)
        if (!Content::Exists("art/AtlasSkillTree/icon_nhanh_" + PelsoExtensions::EnumToLowString(stat) + ".svg"))
            report.Add("art/AtlasSkillTree", 0, "there is no picture of the " + EnumName(stat) + " branch");
}

void CheckTroopRoom(const SkillTreeConfigAsset& tree, ContentReport& report) {
    // Whole division: with 50 rows and a passive step every 10 levels, the top would be 5. A team
    // of 13 would then just fit the 18 places, and one of 14 would be reported.
    const int topPassive = static_cast<int>(tree.upgrades.size()) / Constant::LevelUnlockSkillPassive;
    const auto common = LoadJson<CommonConfig>("config/Common.json");
    for (const DefenderClassID classID : EnumValues<DefenderClassID>()) {
        const int start = common.StartTroopCountInTeam(classID);
        if (start + topPassive > AreaHoldsTroops)
            report.Add("config/Common.json", 0,
                       Format("{0} teams start with {1} soldiers; the passive's {2} more overflow an area's {3}",
                              classID, start, topPassive, AreaHoldsTroops));
    }
}

void CheckSkillTree(ContentReport& report) {
    // Stays empty when the load throws, and the three checks that need the tree are then skipped.
    std::optional<SkillTreeConfigAsset> tree;
    Guard(report, [&] { tree = LoadJson<SkillTreeConfigAsset>(SkillTreeFile); });
    if (tree) {
        // Needs no Guard for loading, since it reads just the tree it is given.
        CheckPrices(*tree, report);
        Guard(report, [&] { CheckEarnable(*tree, report); });
        Guard(report, [&] { CheckTroopRoom(*tree, report); });
    }
    // Stands outside the if because it does not use the tree, so the passives are checked even
    // when the tree's config cannot be read.
    Guard(report, [&] { CheckPassives(report); });
}

} // namespace

REGISTER_CONTENT_RULE("skill tree", CheckSkillTree);

} // namespace ostrabay
