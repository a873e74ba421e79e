/*
 * Runs the skill tree controller against a small price table, so every cap, price and refund can
 * be worked out by hand. The fixture swaps the shared config rows for its own and hooks the shared
 * notification callback, which is how refusals reach the tests as toasts. A test either pays for
 * levels through the controller or writes them straight into the saved stats, then reads back
 * levels, prices, toasts and the wallet. Config and services are shared state, so the fixture must
 * fill them before a controller is used and release the callback at the end.
 */
#include "commanders/skilltree/SkillTreeController.h"
#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearServices.h"
#include "data/battle/CommonConfig.h"
#include "data/commanders/SkillTreeConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "state/progress/Progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

std::vector<std::string> Texts(const std::vector<BaseItem>& items) {
    std::vector<std::string> texts;
    for (const BaseItem& item : items)
        texts.push_back(item.ToString());
    return texts;
}

// 30 cost rows: row k costs k + 1 coins and, from row 10, a token. A reset costs 5 gems.
class SkillTreeControllerTest : public CommandersFixture {
protected:
    SkillTreeControllerTest() {
        SkillTreeConfigAsset& tree = config.SkillTree();
        // Rows already in the config would stay in front of the new ones and shift each price.
        tree.upgrades.clear();
        for (int row = 0; row < 30; ++row) {
            ListBaseItem& cost = tree.upgrades.emplace_back();
            cost.id = row;
            cost.items = {BaseItem(RewardID::Coin, row + 1)};
            // Row 9 costs 10 coins alone; row 10 costs 11 coins and one token.
            if (row >= 10)
                cost.items.emplace_back(RewardID::Token, 1);
        }
        tree.spentReset = BaseItem(RewardID::Gem, 5);
        config.Common()._startTroopCountInTeams[DefenderClassID::Sword] = 6;
        Shared<GearServices>().showNotification = [this](const std::string& text) { toasts.push_back(text); };
    }
    // The callback captures this fixture, so it must not outlive it.
    ~SkillTreeControllerTest() override { Shared<GearServices>() = {}; }

    // Writes the levels without paying or checking a cap. The vector needs six entries, as the
    // index is not checked.
    void SetLevels(SkillTreeController& tree, std::vector<int> levels) {
        for (int branch = 0; branch < 6; ++branch)
            tree.UserData().stats.GetItems(branch).value = levels[static_cast<size_t>(branch)];
    }

    std::vector<std::string> toasts;
};

// The lowest branch sets the block: at 0 the cap is 10, at 10 it is 20. The passive level and the
// troop size move with the same step, 0 to 1 and 6 to 7.
TEST_F(SkillTreeControllerTest, ABranchRunsAtMostOneBlockOfTenAheadOfTheLowest) {
    SkillTreeController tree(DefenderClassID::Sword);
    EXPECT_EQ(tree.LevelSkillPassive(), 0);
    EXPECT_EQ(tree.LevelStatCanUpgrade(), 10);
    EXPECT_EQ(tree.GetTroopSize(), 6);
    Give(RewardID::Coin, 1000);
    Give(RewardID::Token, 100);
    // Rows 0 to 9 cost 1 + 2 + ... + 10 = 55 coins, so the refusal that follows comes from the cap
    // and not from an empty wallet.
    for (int level = 0; level < 10; ++level)
        ASSERT_TRUE(tree.Upgrade(true, true)) << level;
    EXPECT_EQ(tree.GetLevel(0), 10);
    EXPECT_EQ(tree.LevelSkillPassive(), 0) << "branches never raised count as 0";
    EXPECT_FALSE(tree.Upgrade(true, true));
    EXPECT_THAT(toasts, ElementsAre(TermHelper::Translate("skill_tree/need_upgrade_other_stat")));

    // One branch at 9 keeps the whole tree in the first block; raising it to 10 completes the
    // block.
    SetLevels(tree, {10, 10, 10, 10, 10, 9});
    tree.StatSelect = 5;
    ASSERT_TRUE(tree.Upgrade(false, true));
    EXPECT_EQ(tree.LevelSkillPassive(), 1);
    EXPECT_EQ(tree.LevelStatCanUpgrade(), 20);
    EXPECT_EQ(tree.GetTroopSize(), 7);
    EXPECT_EQ(data->skillTree.GetSkillTree(DefenderClassID::Sword).GetPassiveSkillLevel(), 1);
}

TEST_F(SkillTreeControllerTest, TheLastCostRowIsTheCapWhateverTheBlock) {
    SkillTreeController tree(DefenderClassID::Sword);
    EXPECT_EQ(tree.MaxLevel(), 30);
    // With the lowest branch at 30 the block rule alone would allow 40, but there are just 30 rows
    // to pay from.
    SetLevels(tree, {30, 30, 30, 30, 30, 30});
    Give(RewardID::Coin, 1000);
    EXPECT_FALSE(tree.CanUpgrade(0, true));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], TermHelper::MaxLevel());
    // At level 30 there is no row 30 to read, so the price shown stays that of row 29: 30 coins
    // and a token.
    EXPECT_EQ(Texts(tree.GetItemSpentUpgrade(0)), Texts(config.SkillTree().upgrades.back().items));
    EXPECT_FALSE(tree.CanShowNotiUpgrade());
}

TEST_F(SkillTreeControllerTest, AQuickUpgradeOfTheOnlyLowestBranchCanPassTheOldCap) {
    SkillTreeController tree(DefenderClassID::Sword);
    SetLevels(tree, {10, 10, 10, 10, 10, 9});
    tree.StatSelect = 5;
    // An empty wallet makes the call fail and leaves the level as it was.
    EXPECT_FALSE(tree.QuickUpgrade());
    EXPECT_EQ(tree.GetLevel(5), 9);
    Give(RewardID::Coin, 1000);
    Give(RewardID::Token, 100);
    // The cap is 10 when the call starts. The first raise lifts the lowest branch to 10 and the
    // cap to 20, so the run goes on to 19. Rows 9 to 18 add up to 145 coins and 9 tokens, well
    // within the gift.
    EXPECT_TRUE(tree.QuickUpgrade());
    EXPECT_EQ(tree.GetLevel(5), 19);
}

TEST_F(SkillTreeControllerTest, AResetRefundsEveryPaidRowForItsPriceAndAnEmptyTreeCostsNothing) {
    SkillTreeController tree(DefenderClassID::Sword);
    Give(RewardID::Gem, 10);
    tree.Reset();
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::Gem, 0), 10);

    // Branch 0 paid rows 0, 1 and 2 and branch 1 paid row 0: 1 + 2 + 3 + 1 = 7 coins, listed row
    // by row and not merged.
    SetLevels(tree, {3, 1, 0, 0, 0, 0});
    EXPECT_EQ(Texts(tree.GetRewardReset()), Texts({BaseItem(RewardID::Coin, 1), BaseItem(RewardID::Coin, 2),
                                                   BaseItem(RewardID::Coin, 3), BaseItem(RewardID::Coin, 1)}));
    tree.Reset();
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::Gem, 0), 5);
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::Coin, 0), 7);
    for (int branch = 0; branch < 6; ++branch)
        EXPECT_EQ(tree.GetLevel(branch), 0);
}

TEST_F(SkillTreeControllerTest, NamesAndIconsFollowTheClassAndBranch) {
    SkillTreeController tree(DefenderClassID::Bow);
    // Stat icons are looked up by branch index, while the passive and troop icons end in the class
    // name.
    EXPECT_EQ(tree.GetIconStat(0), "icon_nhanh_attack");
    EXPECT_EQ(tree.GetIconStat(3), "icon_nhanh_critdamage");
    EXPECT_EQ(tree.GetPassiveSkillIcon(), "icon_skill_tree_passive_bow");
    EXPECT_EQ(tree.GetspearIcon(), "troop_size_bow");
    EXPECT_EQ(tree.GetSizeTroop(2), TermHelper::Translate("skill_tree/size_troop") + ":12");
}

} // namespace
} // namespace ostrabay
