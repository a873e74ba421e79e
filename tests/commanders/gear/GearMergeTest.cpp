/*
 * Checks how gears are merged into a higher grade and taken apart again. Each case writes its own
 * rules into the fixture's config, fills the bag and calls the helper, which finds a matching
 * rule, takes the inputs out and puts the results in under new save ids. A refusal gives null or
 * an empty list with a log line, and for merges the bag is compared before and after. Since the
 * bag holds shared pointers, the comparisons are by object and not by content.
 */
#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/gear/GearsConfig.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace ostrabay {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// With same set, the inputs must share one gear id as well as having the listed grades; without it
// the grades decide.
GearsMergeUnitConfig Rule(std::vector<RarityEditor> inputs, RarityEditor output, bool same) {
    GearsMergeUnitConfig rule;
    rule._inputs = std::move(inputs);
    rule._output = output;
    rule._inputNeedToSame = same;
    return rule;
}

class GearMergeTest : public CommandersFixture {
protected:
    using Gears = std::vector<std::shared_ptr<GearProgress>>;
    // Replaces the whole rule table, so no rule from the fixture's config can match by chance.
    void Rules(std::vector<GearsMergeUnitConfig> rules) { config.Gears()._mergeConfig._units = std::move(rules); }
};

TEST_F(GearMergeTest, ThreeIdenticalGearsBecomeOneOfTheOutputGradeUnderTheNextSaveId) {
    Rules({Rule({RarityEditor::Rare_0, RarityEditor::Rare_0, RarityEditor::Rare_0}, RarityEditor::Epic_0, true)});
    const Gears inputs = {Bag("w1", RarityEditor::Rare_0), Bag("w1", RarityEditor::Rare_0),
                          Bag("w1", RarityEditor::Rare_0)};
    // Read after the inputs are in the bag, as they take save ids of their own; the merged gear
    // must get the very next one.
    const int lastID = data->inventory().IdGear();
    const auto made = GearHelper::Merge(inputs);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GearID(), "w1");
    EXPECT_EQ(made->rarity(), Rarity(RarityID::Epic, 0));
    EXPECT_EQ(made->AffectSubs().size(), 3u);
    EXPECT_EQ(made->IDSave(), lastID + 1);
    // The result is the one gear left, so all three inputs were consumed.
    EXPECT_THAT(data->inventory().Gears(), ElementsAre(made));
}

TEST_F(GearMergeTest, RefusalsLogAndConsumeNothing) {
    Rules({Rule({RarityEditor::Rare_0, RarityEditor::Rare_0}, RarityEditor::Epic_0, true)});
    // Three separate refusals: a weapon with an armor, a material in the leading place, and two
    // weapons whose ids differ although the rule wants them the same. The last one gets as far as
    // the rules and finds no match.
    const struct {
        std::vector<std::pair<std::string, RarityEditor>> gears;
        const char* log;
    } cases[] = {
        {{{"w1", RarityEditor::Rare_0}, {"a1", RarityEditor::Rare_0}}, "Gears not same type!"},
        {{{"gear_material_id", RarityEditor::Epic_0}, {"w1", RarityEditor::Rare_0}}, "First gear can not be material!"},
        {{{"w1", RarityEditor::Rare_0}, {"w2", RarityEditor::Rare_0}}, "Merge not success"},
    };
    for (const auto& test : cases) {
        Gears gears;
        for (const auto& [id, grade] : test.gears)
            gears.push_back(Bag(id, grade));
        // The bag still holds the gears of the earlier cases, so it is compared with a copy and
        // not with a fixed size.
        const auto before = data->inventory().Gears();
        LogCapture log;
        EXPECT_EQ(GearHelper::Merge(gears), nullptr) << test.log;
        EXPECT_THAT(log.lines, Contains(HasSubstr(test.log)));
        log.TakeErrors();
        EXPECT_EQ(data->inventory().Gears(), before);
    }
}

TEST_F(GearMergeTest, TheHighestOutputWinsAndAHigherPartnerLeads) {
    // Both rules match the same inputs, and the better one stands second, so taking the first
    // match would give Epic_1 in place of Epic_2.
    Rules({Rule({RarityEditor::Epic_0, RarityEditor::Rare_0}, RarityEditor::Epic_1, false),
           Rule({RarityEditor::Epic_0, RarityEditor::Rare_0}, RarityEditor::Epic_2, false)});
    const auto start = Bag("w1", RarityEditor::Rare_0);
    // The partner has the higher grade, so it takes the lead from the first gear and the result
    // carries its id, w2.
    const auto partner = Bag("w2", RarityEditor::Epic_0);
    const auto extra = Bag("w1", RarityEditor::Common_0);
    const auto made = GearHelper::Merge({start, partner, extra});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->rarity(), Rarity(RarityID::Epic, 2));
    EXPECT_EQ(made->GearID(), "w2");
    EXPECT_THAT(data->inventory().Gears(), ElementsAre(extra, made)) << "a gear the rule did not take stays";
}

TEST_F(GearMergeTest, APaidMaterialFillsAnInputWithoutLeavingTheBag) {
    Rules({Rule({RarityEditor::Rare_0, RarityEditor::Rare_0}, RarityEditor::Epic_0, true)});
    const auto start = Bag("w1", RarityEditor::Rare_0);
    // The material is built directly and not put in the bag, as one paid for from elsewhere would
    // be. It fills the second Rare_0 place even though the rule asks for the same gear id.
    const auto material = std::make_shared<GearProgress>("gear_material_id", Rarity(RarityID::Rare, 0));
    const auto made = GearHelper::Merge({start, material});
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(data->inventory().Gears(), ElementsAre(made));
}

TEST_F(GearMergeTest, UnmergedGearsTakeFreshUniqueSaveIds) {
    GearsUnmergeUnitConfig rule;
    rule._input = RarityEditor::Legendary_2;
    rule._outputGear = RarityEditor::Legendary_1;
    rule._outputMaterial = RarityEditor::Epic_0;
    rule._outputMaterialQuantity = 2;
    config.Gears()._unmergeConfig._units = {rule};
    Bag("w2", RarityEditor::Common_0);
    const auto input = Bag("w1", RarityEditor::Legendary_2);
    const auto outputs = GearHelper::Unmerge(input);
    // One gear of the lower grade and two materials, in that order. With w2 already in the bag,
    // this makes the 4 ids counted below.
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0]->rarity(), Rarity(RarityID::Legendary, 1));
    EXPECT_TRUE(outputs[1]->IsMaterial());
    std::set<int> ids;
    for (const auto& gear : data->inventory().Gears())
        ids.insert(gear->IDSave());
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_FALSE(ids.contains(0));
    // The input's id is not handed on to an output, so an old id cannot come to mean a different
    // gear.
    EXPECT_FALSE(ids.contains(input->IDSave()));

    LogCapture log;
    // The outputs cannot be taken apart again: one is a material, and no rule has Legendary_1 as
    // its input.
    EXPECT_TRUE(GearHelper::Unmerge(outputs[1]).empty());
    EXPECT_TRUE(GearHelper::Unmerge(outputs[0]).empty());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Material can't be unmerge!"),
                                       HasSubstr("Can't find config match this input gear!")));
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay
