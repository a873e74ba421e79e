/*
 * Checks the order in which gear is listed and the combined filter for commander class and gear
 * type. The sorting test puts gear in the bag, sorts it and compares save ids, which tell apart
 * even two pieces with the same id and rarity. The filter test builds the widget from markup,
 * presses its buttons and collects what the callback reports. It also follows the folding class
 * row, whose flag and visible state are updated at different moments.
 */
#include "commanders/sort/SortGear.h"
#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/sort/UIFilterCommanderGear.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class SortGearTest : public CommandersFixture {
protected:
    // Sorting takes progress entries but returns their controllers, so the result is mapped back
    // to save ids for comparison.
    std::vector<int> Order(const std::vector<std::shared_ptr<GearProgress>>& gears) {
        std::vector<int> ids;
        for (const GearItemController* gear : SortGear::Sorted(gears))
            ids.push_back(gear->UserData()->IDSave());
        return ids;
    }
};

TEST_F(SortGearTest, RarityThenStarsThenClassThenIdThenInputOrder) {
    const auto epic2 = Bag("w1", RarityEditor::Epic_1);
    const auto bowMythic = Bag("b1", RarityEditor::Mythic_0);
    const auto legendary3 = Bag("w2", RarityEditor::Legendary_3);
    const auto epic4 = Bag("w1", RarityEditor::Epic_2);
    const auto bowCommon = Bag("b1", RarityEditor::Common_0);
    const auto swordCommonW2 = Bag("w2", RarityEditor::Common_0);
    // These two tie on every key, so they can only keep their order if the sort respects the input
    // order.
    const auto swordCommonA1 = Bag("a1", RarityEditor::Common_0);
    const auto swordCommonA1Again = Bag("a1", RarityEditor::Common_0);
    const std::vector gears = {epic2,     bowMythic,     legendary3,    epic4,
                               bowCommon, swordCommonW2, swordCommonA1, swordCommonA1Again};
    // The Mythic piece leads although it is a Bow, so rarity outranks class. Epic_2 comes before
    // Epic_1. Among the Common pieces Sword precedes Bow, and a1 precedes w2 although w2 was given
    // first.
    EXPECT_THAT(Order(gears),
                testing::ElementsAre(bowMythic->IDSave(), legendary3->IDSave(), epic4->IDSave(), epic2->IDSave(),
                                     swordCommonA1->IDSave(), swordCommonA1Again->IDSave(), swordCommonW2->IDSave(),
                                     bowCommon->IDSave()));
    EXPECT_TRUE(SortGear::Sorted(std::vector<std::shared_ptr<GearProgress>>{}).empty());
}

TEST_F(SortGearTest, TheCombinedFilterReportsBothChoicesAndItsClassRowStartsClosed) {
    Node& root = Build(R"(<canvas><commanderGearFilter id="filter"/></canvas>)");
    auto& filter = root.FindDescendant("filter")->RequireComponent<UIFilterCommanderGear>();
    // The callback holds this list by reference, so it has to live as long as the taps below.
    std::vector<std::pair<ClassCommander, ClassGear>> reported;
    filter.SetData(ClassCommander::Sword, ClassGear::Helm, [&](ClassCommander classCommander, ClassGear classGear) {
        reported.emplace_back(classCommander, classGear);
    });
    // Calls the click handler directly, without pointer input or layout.
    const auto tap = [&](const char* id) { root.FindDescendant(id)->RequireComponent<Button>().onClick(); };
    const auto classRowShown = [&] { return root.FindDescendant("filterClass")->activeInHierarchy(); };
    const auto arrowY = [&] { return root.FindDescendant("iconArrow")->localScale().y; };
    EXPECT_FALSE(classRowShown());

    tap("buttonArrow");
    EXPECT_TRUE(classRowShown());
    // The arrow is turned over by a negative vertical scale, not by a second image.
    EXPECT_EQ(arrowY(), -1);
    tap("filterAll");
    tap("filter0");
    tap("filterBoots");
    // Each tap changes one choice and reports both: the gear type first becomes All while Sword
    // stays, then the class becomes All, then the type becomes Boots. Opening the row reports
    // nothing.
    EXPECT_THAT(reported, testing::ElementsAre(std::pair(ClassCommander::Sword, ClassGear::All),
                                               std::pair(ClassCommander::All, ClassGear::All),
                                               std::pair(ClassCommander::All, ClassGear::Boots)));

    // Shown again, the class row is closed at the next refresh.
    filter.node().SetActive(false);
    filter.node().SetActive(true);
    // The flag is already cleared here, before Refresh brings the row and the arrow in line with
    // it.
    EXPECT_FALSE(filter.isActiveFilterClass());
    filter.Refresh();
    EXPECT_FALSE(classRowShown());
    EXPECT_EQ(arrowY(), 1);
}

} // namespace
} // namespace ostrabay
