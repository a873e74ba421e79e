/*
 * Holds the rules for gears: config lookup, slot levels, the stats a gear gives, and merging and
 * unmerging. The functions work on the save and config reached through Progress and answer with
 * null, 0 or an empty result when these are absent. Merging is split in two: PlanMerge decides
 * without changing anything, and CanMerge and Merge both rely on it, so a preview and the real
 * merge follow the same rules. New gears are built here, but the inventory swaps them for the old
 * ones. Grades and affects are decoded from the names of their enumerators, which makes those
 * names part of the rules.
 */
#include "commanders/gear/GearHelper.h"

#include "commanders/gear/GearProgress.h"
#include "commanders/sort/StableSort.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

namespace ostrabay::GearHelper {

// Null while no config is available. The pointer leads into the config, which keeps ownership.
const GearsConfig* Tables() {
    const GameConfig* config = Progress::config();
    return config ? &config->Gears() : nullptr;
}

const GearItemRowCSV* GetGearConfig(const std::string& gearID) {
    const GearsConfig* gears = Tables();
    return gears ? gears->GearItem().GetGear(gearID) : nullptr;
}

// The numeric value of the rarity is the count itself: value 3 means three sub affects. Reordering
// that enum would change the counts.
int GetSubAffectCount(RarityID rarityID) {
    return static_cast<int>(rarityID);
}

Rarity ToRarity(RarityEditor grade) {
    // The name is parsed once for each grade and kept for the rest of the program's run.
    static std::map<RarityEditor, Rarity> known;
    auto found = known.find(grade);
    if (found == known.end()) {
        // The part before the underscore names the rarity, the part after it the stars: a name
        // ending in "_2" gives 2 stars, one without an underscore 0. An unknown rarity falls back
        // to Common. Text after the underscore must start with a number, or std::stoi throws.
        const std::string name = EnumName(grade);
        const size_t split = name.find('_');
        const auto rarityID = ParseEnum<RarityID>(name.substr(0, split)).value_or(RarityID::Common);
        const int stars = split == std::string::npos ? 0 : std::stoi(name.substr(split + 1));
        found = known.emplace(grade, Rarity(rarityID, stars)).first;
    }
    Log::Info("RarityEditor {0} to Rarity {1} {2}", EnumName(grade), EnumName(found->second.rarityID()),
              found->second.nStar());
    return found->second;
}

namespace {

ProgressTeam* FindTeam(int teamID) {
    ProgressData* data = Progress::data();
    ProgressTeam* team = data ? data->formation().GetTeam(teamID) : nullptr;
    if (!team)
        Log::Error("Can't find team {0}", teamID);
    return team;
}

} // namespace

// The level is stored by class and slot, so it survives a change of gear. The 0 stands for no save
// at all.
int GetGearSlotLevel(DefenderClassID classID, int slotIndex) {
    ProgressData* data = Progress::data();
    if (!data) {
        Log::Error("GetGearSlotLevel fail. Not found {0}", EnumName(classID));
        return 0;
    }
    return data->formation().GetGearSlotLevel(classID, slotIndex);
}

void GearSlotLevelUp(DefenderClassID classID, int slotIndex) {
    if (ProgressData* data = Progress::data())
        data->formation().GearSlotLevelUp(classID, slotIndex);
}

void EquipGear(const std::shared_ptr<GearProgress>& gear, int teamID) {
    if (ProgressTeam* team = FindTeam(teamID))
        team->EquipGear(gear);
}

// Hands back the gear taken off, or null when the team is not found.
std::shared_ptr<GearProgress> UnEquipGear(int teamID, int slotIndex) {
    ProgressTeam* team = FindTeam(teamID);
    return team ? team->UnEquipGear(slotIndex) : nullptr;
}

// Each amount is base * rate + growth * upgrade rate * steps. With base 100, rate 1.5, growth 10,
// upgrade rate 2 and slot level 4, that is 150 + 10 * 2 * 3 = 210. Unknown gear ids give an empty
// list.
std::vector<AffectUnit> GetAffects(const GearProgress& gear, int slotLevel) {
    std::vector<AffectUnit> affects;
    const GearsConfig* tables = Tables();
    const GearItemRowCSV* row = GetGearConfig(gear.GearID());
    if (!tables || !row)
        return affects;
    const GearClassID slot = row->gearClassID;
    const Rarity rarity = gear.rarity();
    // Level 1 is the starting point and adds no growth, hence one step fewer than the level.
    const auto steps = static_cast<float>(slotLevel - 1);
    const auto add = [&](GearAffectID affect, float amount) {
        const auto [stat, type] = GearAffectIDExts::ToAffectStat(affect);
        affects.emplace_back(stat, type, amount);
    };
    if (const auto main = tables->GearBaseStat().GetMainAffect(slot)) {
        // A slot class without a growth entry keeps its base amount at every level.
        const auto change = tables->GearLevelUp().GetMainAffect(slot);
        add(main->affect,
            main->value * tables->RarityBaseRate().GetRateMain(rarity) +
                (change ? change->value : 0) * tables->RarityBaseRate().GetUpgradeRateMain(rarity) * steps);
    }
    for (const GearAffectID sub : gear.AffectSubs())
        add(sub, tables->GearBaseStat().GetSubAffect(slot, sub) * tables->RarityBaseRate().GetRateSub(rarity) +
                     tables->GearLevelUp().GetSubAffect(slot, sub) *
                         tables->RarityBaseRate().GetUpgradeRateSub(rarity) * steps);
    return affects;
}

namespace {

// What a merge of these gears would do: the lead gear's id, the grade made and the gears consumed.
struct MergePlan {
    std::string gearID;
    RarityEditor output{};
    // Holds pointers, so two separate gears with equal ids and grades count as two, while the same
    // gear can't fill two inputs.
    std::unordered_set<std::shared_ptr<GearProgress>> picked;
};

std::optional<MergePlan> PlanMerge(const std::vector<std::shared_ptr<GearProgress>>& gears) {
    const GearsConfig* tables = Tables();
    if (!tables || gears.empty())
        return std::nullopt;
    // Sorting a copy leaves the caller's order alone.
    std::vector<std::shared_ptr<GearProgress>> ordered = gears;
    // Highest grade first, and at equal grade real gears before materials. Ties keep the caller's
    // order, so among equal gears the one passed first becomes the lead.
    StableSort(ordered, [](const auto& a, const auto& b) {
        const auto gradeA = a->rarity().rarityEditor();
        const auto gradeB = b->rarity().rarityEditor();
        if (gradeA != gradeB)
            return gradeA > gradeB;
        return !a->IsMaterial() && b->IsMaterial();
    });
    const GearProgress& lead = *ordered.front();
    // Happens when the list has no real gear, or when a material outranks every real gear in it.
    if (lead.IsMaterial()) {
        Log::Error("First gear can not be material!");
        return std::nullopt;
    }
    const GearItemRowCSV* leadRow = GetGearConfig(lead.GearID());
    bool sameID = true;
    // Real gears must share the lead's gear class. A differing gear id is merely noted, since some
    // rules allow it. Materials have no say in either check.
    for (const auto& gear : ordered) {
        if (gear->IsMaterial())
            continue;
        const GearItemRowCSV* row = GetGearConfig(gear->GearID());
        if (!leadRow || !row || row->gearClassID != leadRow->gearClassID) {
            Log::Error("Gears not same type!");
            return std::nullopt;
        }
        sameID = sameID && gear->GearID() == lead.GearID();
    }
    std::vector<const GearsMergeUnitConfig*> rules;
    for (const GearsMergeUnitConfig& unit : tables->MergeConfig().Units())
        rules.push_back(&unit);
    // Trying the highest output first means the first rule that fits is also the best one.
    StableSort(rules, [](const auto* a, const auto* b) { return a->Output() > b->Output(); });
    for (const GearsMergeUnitConfig* rule : rules) {
        // More gears than inputs are fine, and the surplus is not consumed. The same-id condition
        // covers every real gear passed, including those the rule would leave over.
        if (ordered.size() < rule->Inputs().size() || (rule->InputNeedToSame() && !sameID))
            continue;
        MergePlan plan{lead.GearID(), rule->Output(), {}};
        bool matched = true;
        // Each input takes the first gear of exactly that grade not yet picked; a higher one is no
        // substitute. Inputs 3, 3, 2 against gears 3, 3, 2, 2 pick the first three. Real gears go
        // before materials of the same grade.
        for (const RarityEditor grade : rule->Inputs()) {
            const auto found = std::ranges::find_if(ordered, [&](const auto& gear) {
                return gear->rarity().rarityEditor() == grade && !plan.picked.contains(gear);
            });
            // One unfilled input rejects the rule. The picks go with its plan, so the next rule
            // starts from none.
            if (found == ordered.end()) {
                matched = false;
                break;
            }
            plan.picked.insert(*found);
        }
        if (matched)
            return plan;
    }
    return std::nullopt;
}

} // namespace

bool CanMerge(const std::vector<std::shared_ptr<GearProgress>>& gears) {
    return PlanMerge(gears).has_value();
}

std::shared_ptr<GearProgress> Merge(const std::vector<std::shared_ptr<GearProgress>>& gears) {
    ProgressData* data = Progress::data();
    // Without a save no plan is made, because there would be no inventory to take the result.
    std::optional<MergePlan> plan = data ? PlanMerge(gears) : std::nullopt;
    if (!plan) {
        Log::Info("GearHelper | Merge not success");
        return nullptr;
    }
    // The result is a new gear with the lead's id at the rule's output grade; the consumed gears
    // are not altered here.
    auto output = std::make_shared<GearProgress>(plan->gearID, ToRarity(plan->output));
    Log::Info("GearHelper | Merge success. newGear: {0}, at: {1}", output->GearID(), EnumName(plan->output));
    data->inventory().OnMergeSuccess(plan->picked, output);
    return output;
}

// Every refusal returns an empty list before the inventory is touched. On success the gear comes
// first, followed by the materials: a quantity of 2 gives three entries.
std::vector<std::shared_ptr<GearProgress>> Unmerge(const std::shared_ptr<GearProgress>& inputGear) {
    std::vector<std::shared_ptr<GearProgress>> outputs;
    const GearsConfig* tables = Tables();
    ProgressData* data = Progress::data();
    if (!tables || !data || !inputGear)
        return outputs;
    if (inputGear->IsMaterial()) {
        Log::Error("Material can't be unmerge!");
        return outputs;
    }
    const RarityEditor grade = inputGear->rarity().rarityEditor();
    const auto& units = tables->UnmergeConfig().Units();
    // The rule depends on the grade alone; the first one whose input equals it is taken.
    const auto rule = std::ranges::find_if(units, [&](const auto& unit) { return unit.Input() == grade; });
    if (rule == units.end()) {
        Log::Error("Can't find config match this input gear!");
        return outputs;
    }
    outputs.push_back(std::make_shared<GearProgress>(inputGear->GearID(), ToRarity(rule->OutputGear())));
    for (int i = 0; i < rule->OutputMaterialQuantity(); ++i)
        outputs.push_back(
            std::make_shared<GearProgress>(Constant::Gear::gearMaterialID, ToRarity(rule->OutputMaterial())));
    Log::Info("GearHelper | Unmerge success. outputGear: {0}, at: {1}. And {2} material at {3}", inputGear->GearID(),
              EnumName(rule->OutputGear()), rule->OutputMaterialQuantity(), EnumName(rule->OutputMaterial()));
    // Called once the outputs are complete, so the inventory exchanges the input for the whole set
    // in one step.
    data->inventory().OnUnmergeSuccess(inputGear, outputs);
    return outputs;
}

} // namespace ostrabay::GearHelper

namespace ostrabay::GearAffectIDExts {

// The name carries both answers: Attack_Percent is read as the stat Attack with IndirectPercent,
// while CritRate has no underscore and gives IndirectAdd. Any underscore counts as percent,
// whatever follows it. A stat that can't be parsed becomes Factor.
std::pair<StatID, AddType> ToAffectStat(GearAffectID affect) {
    const std::string name = EnumName(affect);
    const size_t split = name.find('_');
    const StatID stat = ParseEnum<StatID>(name.substr(0, split)).value_or(StatID::Factor);
    return {stat, split == std::string::npos ? AddType::IndirectAdd : AddType::IndirectPercent};
}

bool IsPercent(GearAffectID affect) {
    // The names without an underscore have to be listed, because ToAffectStat reports them as
    // IndirectAdd and the default branch would call them flat. Affects not listed follow their add
    // type.
    switch (affect) {
    case GearAffectID::Attack_Percent:
    case GearAffectID::Defense_Percent:
    case GearAffectID::Health_Percent:
    case GearAffectID::CritRate:
    case GearAffectID::CritDamage:
    case GearAffectID::DamageResistanceRate:
    case GearAffectID::DamageResistance: return true;
    default: {
        const AddType type = ToAffectStat(affect).second;
        return type == AddType::DirectPercent || type == AddType::IndirectPercent;
    }
    }
}

} // namespace ostrabay::GearAffectIDExts
