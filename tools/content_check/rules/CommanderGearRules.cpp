// The commanders' and the gear's content: every commander has its name, avatar, card and a portrait of its own that
// moves, one team colour that its models wear and that no raider does, every skill its icon, name and a description
// with a place for each of its value rows; every class and slot has at least three named and drawn sets, each slot
// one main stat and enough sub stats to roll, every grade its row, every level its price, every set its two bonuses,
// every percent stat a fraction, and the blacksmith all of its recipes.

#include "content_check/ContentRule.h"
#include "content_check/PaidKinds.h"
#include "data/Constant.h"
#include "data/commanders/CommanderConfig.h"
#include "data/gear/GearUpgradeConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/puppet/Puppet.h"
#include "engine/text/Localization.h"
#include "foundation/format/EnumText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

namespace ostrabay {
namespace {

// These paths are used both to load the configs and to name the file in a report, so the two
// cannot drift apart.
constexpr char TroopsFile[] = "config/Troops.json";
constexpr char GearsFile[] = "config/Gears.json";
constexpr char GearUpgradeFile[] = "config/GearUpgrade.json";
constexpr char CommanderFile[] = "config/Commander.json";

constexpr int CommanderCount = 23;
constexpr int SkillCount = 72;
// This and the sub stat count are minimums, so more is accepted; the grade rows and merge recipes
// below must match exactly.
constexpr int SetsPerSlot = 3;
constexpr int SubStatsPerSlot = 5;
constexpr int GradeRows = 15;
constexpr int MergeRecipes = 14;
constexpr const char* RequiredGear = "74103"; // A gear that the game hands out by its id.

// Runs one check and turns a ContentError into a report entry, so that a broken file costs only
// the rest of that check. Findings added before the throw are kept, and exceptions of other types
// pass through.
template <class Each>
void Guard(ContentReport& report, Each each) {
    try {
        each();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

// The term files keep their keys in lower case, as the game asks for them.
std::string TermOf(std::string key) {
    // The key is taken by value, so lowering it in place leaves the caller's string alone. The
    // parameter is unsigned char because tolower is undefined for negative values, which a plain
    // char can hold.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Shared<Localization>().Translate(key);
}

// An empty text counts as missing. The report prints the key as it was passed in, before TermOf
// lowers it.
void CheckTerm(const std::string& key, ContentReport& report) {
    if (TermOf(key).empty())
        report.Add("terms/en", 0, "no term " + key);
}

// Takes the path without its extension; the check looks for an .svg file.
void CheckPicture(const std::string& path, ContentReport& report) {
    if (!Content::Exists(path + ".svg"))
        report.Add(path, 0, "there is no such picture");
}

void CheckPortraits(ContentReport& report) {
    if (static_cast<int>(EnumValues<CommanderID>().size()) != CommanderCount)
        report.Add("commanders", 0,
                   Format("the game has {0} commanders, not {1}", EnumValues<CommanderID>().size(), CommanderCount));
    // Maps the full text of a portrait file to the commander that first used it, which makes
    // finding a duplicate a single lookup.
    std::map<std::string, std::string> drawnBy;
    for (const CommanderID id : EnumValues<CommanderID>()) {
        const std::string name = EnumName(id);
        CheckTerm("commander/commander_" + name + "_name", report);
        CheckPicture("art/AtlasCommander/Commander" + name, report);
        CheckPicture("art/AtlasCommander/Commander" + name + "_manh", report);
        CheckPicture("art/AtlasSetting/avatar_icon_" + name, report);
        const std::string key = "puppets/Icon/" + name;
        // Guarded for each commander, so a portrait that fails to load is reported and the next
        // commander is still checked. The lambda runs at once, which is why capturing the loop's
        // locals by reference is fine.
        Guard(report, [&] {
            const Puppet puppet = Puppet::Load(key);
            if (!puppet.FindClip("idle"))
                report.Add(key + ".svg", 0, "has no idle clip: the portrait would stand still");
            // The comparison is by exact file content: two files that differ in a single space
            // count as different drawings. Since emplace keeps the first owner, a third copy is
            // also reported against the first commander.
            const auto [other, isNew] = drawnBy.emplace(Content::Read(key + ".svg"), name);
            if (!isNew)
                report.Add(key + ".svg", 0, Format("draws the same portrait as {0}", other->second));
        });
    }
}

// The colour that a model's <colors> gives to `name`, following its first use of another model that it
// dresses in; none when neither names it.
std::optional<std::string> ModelColour(const std::string& model, const std::string& name) {
    const std::string file = model + ".xml";
    // A model without a file yields no colour rather than an error, so CheckTeamColours reports it
    // as dressed in "nothing".
    if (!Content::Exists(file))
        return std::nullopt;
    // The match results point into this string, so it has to stay a named local for as long as
    // they are read.
    const std::string text = Content::Read(file);
    std::smatch found;
    // The model's own colour wins over an inherited one. The name goes into the pattern unescaped,
    // so it must be a plain word; the whitespace before it stops "iron" from matching inside a
    // longer attribute name, and [^>]* keeps the search within the opening tag.
    if (std::regex_search(text, found, std::regex("<colors[^>]*\\s" + name + "=\"([^\"]+)\"")))
        return found[1].str();
    // Only the first matching use is followed, and the search repeats there by the same rules, so
    // a colour can come from several models down. The attribute is taken without an extension,
    // since the call adds .xml itself.
    if (std::regex_search(text, found, std::regex("<use model=\"(models/troops/[^\"]+)\"")))
        return ModelColour(found[1].str(), name);
    return std::nullopt;
}

// Scales the channel differences to steps of 255 and ignores alpha. Black to white gives the
// square root of 3 times 255, about 441.
float Distance(const Color& a, const Color& b) {
    const Color d = a - b;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b) * 255;
}

// A team shows one colour, its commander's: the table's colour is the cloth of the commander's model and of its
// soldiers', and lies well away from the raiders' wine and iron.
void CheckTeamColours(ContentReport& report) {
    constexpr float Apart = 80; // Of 441, the distance from black to white.
    auto troops = LoadJson<TroopsConfig>(TroopsFile);
    std::map<std::string, Color> raiders;
    // A name that is absent from the palette or whose text is no colour is left out of the map,
    // and the size test below then reports it. The commanders are still compared with whatever was
    // found.
    for (const char* name : {"wine", "iron"})
        if (const auto text = ModelColour("models/palette", name))
            if (const auto colour = Color::FromText(*text))
                raiders.emplace(name, *colour);
    if (raiders.size() != 2)
        report.Add("models/palette.xml", 0, "names no wine or no iron, the raiders' colours");
    for (const CommanderID id : EnumValues<CommanderID>()) {
        const TroopConfig* config = troops.commanders.Find(id);
        if (!config)
            continue; // The troop tables rule reports it.
        const Color team = config->Stat().CommanderExtraStat().color();
        const std::string name = EnumName(id);
        // The commander's model and the soldiers' model are checked separately, so each that
        // strays gets its own report.
        for (const std::string& model : {"models/troops/commanders/" + name, "models/troops/soldiers/" + name}) {
            const auto cloth = ModelColour(model, "cloth");
            // Text that does not parse as a colour ends up like a missing one: both leave this
            // empty and are reported.
            const auto colour = cloth ? Color::FromText(*cloth) : std::nullopt;
            // The tolerance of 1 absorbs rounding between the table's colour and the model's text.
            // Two channels that are each one step off already give about 1.4 and are reported.
            if (!colour || Distance(*colour, team.WithAlpha(1)) > 1)
                report.Add(model + ".xml", 0,
                           Format("dresses {0} in {1}, not in the team's colour {2}", name, cloth.value_or("nothing"),
                                  team.ToText()));
        }
        // Measured against each raider colour in turn. A difference of 40 in all three channels
        // gives about 69 and is too near; 50 in all three gives about 87 and passes.
        for (const auto& [raider, colour] : raiders)
            if (Distance(colour, team) < Apart)
                report.Add(TroopsFile, 0,
                           Format("{0}'s team colour {1} lies too near the raiders' {2}", name, team.ToText(), raider));
    }
}

void CheckSkills(ContentReport& report) {
    auto troops = LoadJson<TroopsConfig>(TroopsFile);
    TroopSkillCSV table;
    table.ApplyCSV(troops._commanderSkillTA);
    // Counts the table rows of each skill. The commander, the type and the number together
    // identify a skill, since an active and a passive one may share a number.
    std::map<std::tuple<CommanderID, SkillType, int>, int> rowsOf;
    for (const TroopSkillRowCSV& row : table.rows())
        ++rowsOf[{row.commanderID, row.type, row.ThSkill}];
    // Compares the number of different skills, not of rows: a skill that spreads over three rows
    // counts once.
    if (static_cast<int>(rowsOf.size()) != SkillCount)
        report.Add(troops._commanderSkillTA.path(), 0,
                   Format("holds {0} commander skills, not {1}", rowsOf.size(), SkillCount));
    for (const auto& [skill, rows] : rowsOf) {
        const auto [id, type, number] = skill;
        const bool active = type == SkillType::Active;
        // Icons of passive skills are numbered one higher than the table: active 1 looks for an
        // icon ending in _1, passive 1 for one ending in _2. The term keys below use the table's
        // number unchanged.
        CheckPicture("art/AtlasCommander/icon_skill_" + PelsoExtensions::EnumToLowString(id) + "_" +
                         std::to_string(active ? number : number + 1),
                     report);
        const std::string stem =
            "commander/" + EnumName(id) + "_skill_" + (active ? "active" : "passive") + "_" + std::to_string(number);
        CheckTerm(stem + "_name", report);
        CheckTerm(stem + "_desc", report);
        // The description takes the values of the skill's rows in table order; a place past the last row reads nothing.
        const std::string description = TermOf(stem + "_desc");
        // Walks from one opening brace to the next, so each place in the text is examined, also
        // when one is used twice.
        for (size_t open = description.find('{'); open != std::string::npos; open = description.find('{', open + 1)) {
            int place = 0;
            const char* first = description.data() + open + 1;
            const char* last = description.data() + description.size();
            // Only a brace followed by a number and directly by a closing brace is taken as a
            // place; other text in braces is passed over. Places count from 0, so with 2 rows {0}
            // and {1} are filled and {2} is reported. The test against last comes before the
            // character is read, because the number may end the text.
            if (const auto read = std::from_chars(first, last, place);
                read.ec == std::errc() && read.ptr != last && *read.ptr == '}' && place >= rows)
                report.Add("terms/en", 0, Format("{0} places value {1}, past its {2} table rows", stem, place, rows));
        }
    }
}

void CheckGearItems(const GearsConfig& gears, ContentReport& report) {
    const std::string table = gears._gearItemTextAsset.path();
    // The sets found for each pair of class and slot. Several rows of one set collapse into one
    // entry, so the count is of sets and not of gear.
    std::map<std::pair<DefenderClassID, GearClassID>, std::set<std::string>> sets;
    bool hasMaterial = false;
    for (const GearItemRowCSV& row : gears.GearItem().GetAllGear()) {
        // The merge material shares the table but is not a piece to wear, so it is noted and kept
        // out of the set counts and of the name and picture checks.
        if (row.GearID == Constant::Gear::gearMaterialID) {
            hasMaterial = true;
            continue;
        }
        sets[{row.defenderClassID, row.gearClassID}].insert(row.SetID);
        CheckTerm("item/name_gear_" + row.GearID, report);
        CheckPicture("art/AtlasItem/" + row.GearID, report);
    }
    if (!hasMaterial)
        report.Add(table, 0, Format("has no row {0}, which merges take as a material", Constant::Gear::gearMaterialID));
    if (!gears.GearItem().GetGear(RequiredGear))
        report.Add(table, 0, Format("has no gear {0}", RequiredGear));
    for (const DefenderClassID classID : EnumValues<DefenderClassID>()) {
        for (const GearClassID slot : EnumValues<GearClassID>()) {
            // The lookup creates an empty set for a pair that has no rows, so a slot missing
            // altogether is reported with 0 sets.
            const std::set<std::string>& found = sets[{classID, slot}];
            if (static_cast<int>(found.size()) < SetsPerSlot)
                report.Add(table, 0,
                           Format("{0} has {1} sets of {2}, not {3}", classID, found.size(), slot, SetsPerSlot));
        }
        // Joins the sets of all slots, so a set that has pieces in several slots has its bonuses
        // checked once for the class.
        std::set<std::string> classSets;
        for (const GearClassID slot : EnumValues<GearClassID>())
            classSets.insert(sets[{classID, slot}].begin(), sets[{classID, slot}].end());
        // Each set needs a row for 2 pieces and another for 4; one missing both gets two reports.
        for (const std::string& setID : classSets)
            for (const int pieces : {2, 4})
                if (std::ranges::none_of(gears.GearSameSetBonus().rows(), [&](const GearSameSetBonusRowCSV& row) {
                        // The class is part of the match, so a bonus that another class has under
                        // the same set id does not count.
                        return row.defenderClassID == classID && row.setID == setID && row.numberSameGear == pieces;
                    }))
                    report.Add(gears._gearSameSetBonusTextAsset.path(), 0,
                               Format("{0}'s set {1} has no {2}-piece bonus", classID, setID, pieces));
    }
}

void CheckGearStats(const GearsConfig& gears, ContentReport& report) {
    const std::string table = gears._gearBaseStatTextAsset.path();
    for (const GearClassID slot : EnumValues<GearClassID>()) {
        // Counts the stats with a positive main value for this slot. Exactly one is wanted: 0
        // would leave the slot without a main stat, and 2 would make the choice ambiguous.
        int mains = 0;
        for (const GearBaseStatRowCSV& row : gears.GearBaseStat().rows())
            mains += row.Main().Of(slot) > 0 ? 1 : 0;
        if (mains != 1)
            report.Add(table, 0, Format("gives {0} {1} main stats, not one", slot, mains));
        const size_t subs = gears.GearBaseStat().GetSubAffects(slot).size();
        if (static_cast<int>(subs) < SubStatsPerSlot)
            report.Add(table, 0, Format("lets {0} roll {1} sub stats, not {2}", slot, subs, SubStatsPerSlot));
    }
    if (static_cast<int>(gears.RarityBaseRate().rows().size()) != GradeRows)
        report.Add(gears._rarityBaseRateTextAsset.path(), 0,
                   Format("has {0} grade rows, not {1}", gears.RarityBaseRate().rows().size(), GradeRows));
    if (static_cast<int>(gears.MergeConfig().Units().size()) != MergeRecipes)
        report.Add(GearsFile, 0,
                   Format("has {0} merge recipes, not {1}", gears.MergeConfig().Units().size(), MergeRecipes));
}

// Every percent stat of gear is written as a fraction, 1 % as 0.01: a piece's first value stays below 1, and a chance
// or the share of a hit that resistance cuts stays below 1 also at the top grade and level.
void CheckGearUnits(const GearsConfig& gears, ContentReport& report) {
    // The stats that must stay below 1 also at the top. It is a subset of isFraction, whose other
    // stats, such as CritDamage, may grow past 1 and are held only to their starting value.
    const auto isChance = [](GearAffectID affect) {
        return affect == GearAffectID::CritRate || affect == GearAffectID::DamageResistanceRate ||
               affect == GearAffectID::DamageResistance;
    };
    const auto isFraction = [&](GearAffectID affect) {
        return isChance(affect) || affect == GearAffectID::CritDamage || EnumName(affect).ends_with("_Percent");
    };
    // The four maxima are taken column by column and may come from different grades, so the result
    // is the highest value that the columns allow together.
    float topMain = 0, topSub = 0, topUpMain = 0, topUpSub = 0;
    for (const RarityBaseRateRowCSV& row : gears.RarityBaseRate().rows()) {
        topMain = std::max(topMain, row.RateMain);
        topSub = std::max(topSub, row.RateSub);
        topUpMain = std::max(topUpMain, row.UpgradeRateMain);
        topUpSub = std::max(topUpSub, row.UpgradeRateSub);
    }
    // A piece starts at level 1, so reaching the top takes one step fewer than there are levels.
    const auto steps = static_cast<float>(Constant::MaxLevelGear - 1);
    const std::string table = gears._gearBaseStatTextAsset.path();
    for (const GearBaseStatRowCSV& row : gears.GearBaseStat().rows()) {
        // Flat stats are written in whole amounts, so the limit of 1 does not apply to them.
        if (!isFraction(row.Stat))
            continue;
        // Stays null for a stat without a level-up row. Its growth per level then counts as 0, and
        // the top value is the first value times the top rate.
        const GearLevelUpRowCSV* change = nullptr;
        for (const GearLevelUpRowCSV& up : gears.GearLevelUp().rows())
            if (up.Stat == row.Stat)
                change = &up;
        for (const GearClassID slot : EnumValues<GearClassID>()) {
            const float main = row.Main().Of(slot), sub = row.Sub().Of(slot);
            // Runs the same two tests for the main and the sub value, each with its own rates and
            // growth.
            for (const auto& [kind, value, rate, upRate, perLevel] :
                 {std::tuple{"main", main, topMain, topUpMain, change ? change->Main().Of(slot) : 0.f},
                  std::tuple{"sub", sub, topSub, topUpSub, change ? change->Sub().Of(slot) : 0.f}}) {
                // A value written as 5 instead of 0.05 is caught here and shown as 500%.
                // Otherwise, for chance stats, the top is worked out: 0.05 at rate 4 with 0.01 a
                // level at rate 2 over 19 steps gives 0.2 + 0.38 = 0.58 and passes, while 0.03 a
                // level gives 1.34 and is reported.
                if (value >= 1)
                    report.AddAt(table, EnumName(row.Stat) + ",",
                                 Format("{0} as a {1} stat of {2} starts at {3}, which reads as {4}%: a fraction "
                                        "lies below 1",
                                        row.Stat, kind, slot, value, value * 100));
                else if (const float top = value * rate + perLevel * upRate * steps; isChance(row.Stat) && top >= 1)
                    report.AddAt(table, EnumName(row.Stat) + ",",
                                 Format("{0} as a {1} stat of {2} reaches {3}% at the top grade and level: one piece "
                                        "would make it certain",
                                        row.Stat, kind, slot, top * 100));
            }
        }
    }
}

void CheckSetBonusUnits(const GearsConfig& gears, ContentReport& report) {
    // Bonuses not marked as percent are skipped. Both ends are excluded: 0 would add nothing, and
    // 1 already reads as 100%.
    for (const GearSameSetBonusRowCSV& row : gears.GearSameSetBonus().rows())
        if (row.isPercent && (row.statValue <= 0 || row.statValue >= 1))
            report.Add(gears._gearSameSetBonusTextAsset.path(), 0,
                       Format("{0}'s set {1} of {2} pieces adds {3} {4} in percent: a fraction lies below 1",
                              row.defenderClassID, row.setID, row.numberSameGear, row.statValue, row.statID));
}

void CheckGearPrices(ContentReport& report) {
    auto upgrade = LoadJson<GearUpgradeConfig>(GearUpgradeFile);
    // A gear starts at level 1; the row of each level below the top is the price of the next.
    for (int level = 1; level < Constant::MaxLevelGear; ++level) {
        const LevelUpConfig* row = upgrade.gearUpgrades.Find(level);
        // A missing row and a row whose quantities are all zero are treated alike, since neither
        // costs the player anything.
        const bool paid = row && std::ranges::any_of(row->rewards, [](const auto& item) { return item.quantity > 0; });
        if (!paid)
            report.Add(GearUpgradeFile, 0, Format("level {0} has no price: enhancing it would be free", level));
    }
}

// Every kind that a commander's level or star, or a gear's level, asks for is paid somewhere in the game.
void CheckEarnable(ContentReport& report) {
    // Maps each kind that is asked for to the file that asks. The first entry stays, so a kind
    // that both commanders and gear need is reported under the commander file.
    std::map<RewardID, std::string> asked;
    auto commander = LoadJson<CommanderConfig>(CommanderFile);
    for (const auto& [level, row] : commander.levelUps)
        for (const BaseItem& item : row.rewards)
            asked.emplace(item.Type, CommanderFile);
    // Stars store their prices as shard counts in fields of their own, so they are translated into
    // reward kinds here; a count of 0 asks for nothing.
    for (const auto& [key, star] : commander.starConfigs) {
        if (star.heroShard > 0)
            asked.emplace(RewardID::HeroShard, CommanderFile);
        if (star.heroClassShard > 0)
            asked.emplace(RewardID::HeroClassShard, CommanderFile);
    }
    // The loaded config is a temporary that the loop keeps alive, because gearUpgrades is a data
    // member of it. Reaching the rows through a function that returns a reference would not extend
    // its life before C++23, so give the config a name if this changes.
    for (const auto& [level, row] : LoadJson<GearUpgradeConfig>(GearUpgradeFile).gearUpgrades)
        for (const BaseItemConfig& item : row.rewards)
            if (item.quantity > 0)
                asked.emplace(item.rewardType, GearUpgradeFile);
    // Held as a copy because the line below adds to it. That insertion leaves an existing entry
    // for cards alone, so it matters only where cards are not paid directly.
    std::map<RewardID, std::string> paid = PaidKinds();
    // A level-up turns commander EXP items into the cards that it lacks.
    if (const auto exp = paid.find(RewardID::ExpCommander); exp != paid.end())
        paid.emplace(RewardID::CommanderCard, exp->second);
    for (const auto& [kind, file] : asked)
        if (!paid.contains(kind))
            report.Add(file, 0, Format("asks for {0}, which nothing in the game pays", kind));
}

void CheckCommandersAndGear(ContentReport& report) {
    // Each check has its own guard, so a file that fails to load in one does not silence the
    // others.
    Guard(report, [&] { CheckPortraits(report); });
    Guard(report, [&] { CheckSkills(report); });
    Guard(report, [&] { CheckTeamColours(report); });
    // The gear checks share one guard and one loaded config, so an error in one of them skips
    // those that follow in this block.
    Guard(report, [&] {
        auto gears = LoadJson<GearsConfig>(GearsFile);
        // Comes right after loading and before the checks, which read the tables through the
        // config's accessors.
        gears.RuntimeInit();
        CheckGearItems(gears, report);
        CheckGearStats(gears, report);
        CheckGearUnits(gears, report);
        CheckSetBonusUnits(gears, report);
    });
    Guard(report, [&] { CheckGearPrices(report); });
    Guard(report, [&] { CheckEarnable(report); });
}

} // namespace

// CheckCommandersAndGear is local to this file, so this registration is how the tool finds it; the
// text is the name that the rule is registered under.
REGISTER_CONTENT_RULE("commanders and gear", CheckCommandersAndGear);

} // namespace ostrabay
