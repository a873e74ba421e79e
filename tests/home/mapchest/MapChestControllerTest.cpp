/*
 * Tests the star chests of a chapter on the controller alone, with no game or window running. The
 * fixture builds its own config with one chapter of ten Easy levels and three gem chests, hands it
 * to Progress and starts a campaign controller on it. Tests then write stars into the level
 * records, and the chest controller works out from them which chests can be claimed. The order of
 * set-up matters, as config, progress and campaign build on one another.
 */
#include "home/mapchest/MapChestController.h"

#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "data/levels/LevelsConfig.h"
#include "home/campaign/CampaignController.h"
#include "state/progress/Inventory.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

#include <vector>

namespace ostrabay {
namespace {

using D = LevelDifficulty;
// Three stars a level make 30 in all, which puts the chests at 10, 20 and 30.
constexpr int levelCount = 10;

// A chapter of ten levels whose Easy chests pay 10, 20 and 30 gems.
class MapChestControllerTest : public EngineTest {
protected:
    MapChestControllerTest() {
        // The fixture's own chapter, whatever the packaged content holds.
        config.Campaign() = {};
        config.Get<LevelsConfig>() = {};
        CampaignChapterConfig& rows = config.Campaign().GetChapter(0);
        rows.easyLevel.clear();
        for (int level = 0; level < levelCount; ++level)
            rows.easyLevel.push_back({.chapter = 0, .difficulty = D::Easy, .level = level});
        config.Campaign().GetMapChest(0).GetDifficulty(D::Easy).rewards = {
            BaseItem(RewardID::Gem, 10), BaseItem(RewardID::Gem, 20), BaseItem(RewardID::Gem, 30)};
        // Progress keeps working with the fixture's config from here on, so the destructor has to
        // detach it again.
        Progress::SetConfig(&config);
        Progress::Setup({});
        log.TakeErrors();
        // Held in an optional so that it can be built here, once the config is filled and the
        // progress is set up.
        campaign.emplace(config);
        campaign->Init();
        // Points into the campaign controller and is valid only as long as that lives.
        chests = &campaign->GetChapter(0)->MapChest();
    }
    ~MapChestControllerTest() override {
        // The fixture's rows have no level tables behind them, which the level look-ups log.
        log.TakeErrors();
        // Runs before the members are destroyed, so Progress lets go of the config while it still
        // exists.
        Progress::Clear();
        Progress::SetConfig(nullptr);
    }

    // Every star on the first `levels` levels.
    void StarLevels(int levels) {
        for (int level = 0; level < levels; ++level)
            Progress::data()->map().GetCampaignProgress(0).GetIsland(level).GetOrCreateDificultyProgress(D::Easy).Win(
                true, true, true);
    }
    std::vector<bool> Claimable(D difficulty) {
        std::vector<bool> claimable;
        for (int index = 0; index < MapChestController::ChestCount; ++index)
            claimable.push_back(chests->CanClaim(difficulty, index));
        return claimable;
    }
    int Gems() { return Progress::data()->inventory().GetQuantity(RewardID::Gem, 0); }

    GameConfig config;
    std::optional<CampaignController> campaign;
    MapChestController* chests = nullptr;
};

TEST_F(MapChestControllerTest, ChestsOpenAtEachThirdOfTheStars) {
    EXPECT_EQ(chests->MaxStar(), 30);
    EXPECT_EQ(Claimable(D::Easy), std::vector<bool>({false, false, false}));
    // 15 stars pass the first mark at 10 but not the second at 20.
    StarLevels(5);
    EXPECT_EQ(chests->CountStar(D::Easy), 15);
    EXPECT_EQ(Claimable(D::Easy), std::vector<bool>({true, false, false}));
    StarLevels(10);
    EXPECT_EQ(Claimable(D::Easy), std::vector<bool>({true, true, true}));
    // Stars count only for their own difficulty: a full Easy chapter opens no Normal chest.
    EXPECT_EQ(Claimable(D::Normal), std::vector<bool>({false, false, false}));
}

TEST_F(MapChestControllerTest, AChestPaysOnceAndTheBadgeGoesOutWithTheLastOne) {
    // 12 stars reach the first chest only, so the second, at 20, has to refuse.
    StarLevels(4);
    EXPECT_TRUE(campaign->CanShowNotiMapChest(D::Easy));
    EXPECT_FALSE(chests->ClaimChestMap(D::Easy, 1));
    EXPECT_TRUE(chests->ClaimChestMap(D::Easy, 0));
    EXPECT_FALSE(chests->ClaimChestMap(D::Easy, 0));
    // Progress was set up empty, so the total is exactly one payment of the first chest.
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(chests->IsClaimed(D::Easy, 0));
    // Two chests are still unclaimed, but neither is within reach, so there is nothing left to
    // announce.
    EXPECT_FALSE(campaign->CanShowNotiMapChest(D::Easy));
    EXPECT_FALSE(campaign->CanShowNotiMapChest(D::Hard));
}

} // namespace
} // namespace ostrabay
