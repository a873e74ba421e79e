/*
 * Checks a milestone track against a small table of its own: how points become bar fill, which
 * milestone is current, and what claiming pays. The fixture overwrites the loaded login config,
 * and the controller reads points, config and claims through the shared progress.
 */
#include "home/milestones/ProcessController.h"
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/home/LoginConfig.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

// Thresholds 20, 40, 60, 80 and 100, each paying its threshold in coins.
class ProcessControllerTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        log.TakeErrors();
        // A reference into the loaded config, so the five milestones written here are the ones the
        // controller meets.
        GroupProcessConfig& track =
            Progress::config()->Get<LoginConfig>().GetGroupProcessConfig(ProcessType::EventStamina);
        track.processes.clear();
        for (int id = 0; id < 5; ++id)
            track.processes[id] =
                ProcessConfig{.id = id, .point = 20 * (id + 1), .rewards = {BaseItem(RewardID::Coin, 20 * (id + 1))}};
    }
    void SetPoints(int points) { Progress::data()->GetProgress(ProcessType::EventStamina).point = points; }
    int Coins() { return Progress::data()->inventory().GetQuantity(RewardID::Coin, 0); }

    // Constructed before SetUp starts the game, so the constructor must not touch the progress.
    ProcessController track{ProcessType::EventStamina};
};

TEST_F(ProcessControllerTest, TheBarFillsInEqualSegmentsOneForEachMilestone) {
    struct Case {
        int points;
        float full;
    };
    // With five segments each is worth 0.2: 10 of the first 20 points fill half a segment, hence
    // 0.1, and 130 stays at 1.
    for (const Case c : {Case{0, 0}, Case{10, 0.1f}, Case{50, 0.5f}, Case{100, 1}, Case{130, 1}}) {
        SetPoints(c.points);
        EXPECT_FLOAT_EQ(track.GetAmountFull(), c.full) << c.points;
    }
    // 30 lies midway between 20 and 40.
    SetPoints(30);
    EXPECT_FLOAT_EQ(track.GetAmountItem(0), 1);
    EXPECT_FLOAT_EQ(track.GetAmountItem(1), 0.5f);
    EXPECT_FLOAT_EQ(track.GetAmountItem(2), 0);
    EXPECT_EQ(track.GetCurrentConfig()->id, 1);
    EXPECT_FLOAT_EQ(ProcessController::GetAmountFull(5, {}), 0) << "a track without milestones";
}

// At 45 points only 20 and 40 are reached; claimed twice, the second still pays once, so the sum
// is 60.
TEST_F(ProcessControllerTest, AReachedMilestonePaysOnceAndTheLastStaysCurrent) {
    SetPoints(45);
    const int before = Coins();
    track.Claim(2);
    EXPECT_EQ(Coins(), before) << "not reached";
    EXPECT_TRUE(track.CanShowNoti());
    track.Claim(0);
    track.Claim(1);
    track.Claim(1);
    EXPECT_EQ(Coins(), before + 60);
    EXPECT_FALSE(track.CanShowNoti());
    SetPoints(100);
    for (int id = 2; id < 5; ++id)
        track.Claim(id);
    EXPECT_EQ(track.GetCurrentConfig()->id, 4);
    track.Reset();
    EXPECT_EQ(track.Point(), 0);
    EXPECT_FALSE(track.IsClaimed(0));
}

} // namespace
} // namespace ostrabay
