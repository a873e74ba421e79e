/*
 * Checks the rules that the saved player records keep, from lineups and gear to dungeon keys and
 * season resets. Tests work either on the live ProgressData that the fixture sets up, or on a
 * record built alone from JSON or a constructor. Records reach into one another, so a dungeon win
 * is read back from keys in the inventory. Refused calls show up in the log, which TakeErrors
 * hands over for comparison.
 */
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

class RecordsTest : public EngineTest {
protected:
    // Setup gets no starting commanders, so a test that needs a team creates it. The log is
    // emptied here to keep setup messages out of the exact error lists compared later, and data is
    // fetched after Setup.
    RecordsTest() {
        Progress::Setup({});
        log.TakeErrors();
        data = Progress::data();
    }
    ~RecordsTest() override { Progress::Clear(); }

    ProgressData* data = nullptr;
};

TEST_F(RecordsTest, LineupsFillFromTheFirstPresetAndDeployedTeamsMoveToTheEnd) {
    Formation formation = FromJson<Formation>(R"({"playTeams":[{"id":0,"teams":[1,2,3]},{"id":1,"teams":[1]},)"
                                              R"({"id":2,"teams":[]}],"_teams":[{"_id":0,"_commanderID":1000},)"
                                              R"({"_id":1,"_commanderID":2000},{"_id":5,"_commanderID":4000}]})");
    formation.RuntimeSetup();
    formation.SetPlayTeamsSelect(2);
    EXPECT_THAT(formation.PlayTeams()[1].teams, ElementsAre(1, 2, 3));
    EXPECT_THAT(formation.RecentPlayTeams(), ElementsAre(1, 2, 3));

    // Team 2 leaves its place in 1, 2, 3 and lands behind 3, while team 4 was not listed and
    // joins. They end as 2, 4, the reverse of the order passed.
    formation.OnTeamDeployed({4, 2});
    EXPECT_THAT(formation.RecentPlayTeams(), ElementsAre(1, 3, 2, 4));
    // The new id is one above the highest, 5, and not the team count, since ids 0, 1 and 5 leave
    // gaps.
    EXPECT_EQ(formation.CreateNewTeam(CommanderID::MageC).ID(), 6);
    EXPECT_EQ(formation.teams().back().Slots().size(), 4u);
}

TEST_F(RecordsTest, CardAndBlueprintMistakesAreLoggedAndChangeNothing) {
    Inventory& inventory = data->inventory();
    inventory.OnEarnCommanderCard(CommanderID::SwordA, 4);
    inventory.OnEarnCommanderCard(CommanderID::SwordA, 0);
    inventory.OnSpentCommanderCard(CommanderID::SwordA, 5);
    inventory.OnSpentGearSlotBlueprint(GearClassID::Helm, 1);
    EXPECT_EQ(inventory.GetCommanderCard(CommanderID::SwordA), 4);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Wallet on earn SwordA fail!", "Wallet on spent SwordA fail!",
                                              "Wallet on spent Helm fail!"));
    EXPECT_EQ(inventory.GetQuantity(RewardID::Blueprints, int(GearClassID::Helm)), 0);
}

TEST_F(RecordsTest, MergedGearLeavesTheBagAndTheResultGetsTheNextSaveId) {
    Inventory& inventory = data->inventory();
    std::vector<std::shared_ptr<GearProgress>> parts;
    for (int i = 0; i < 3; ++i)
        parts.push_back(std::make_shared<GearProgress>());
    // Three gears enter the bag with ids 2, 3 and 4. Merging the outer two leaves the middle one,
    // and the result takes 5 because ids freed by a merge are not handed out again.
    inventory.OnUnmergeSuccess(nullptr, parts);
    auto merged = std::make_shared<GearProgress>();
    inventory.OnMergeSuccess({parts[0], parts[2]}, merged);
    EXPECT_THAT(inventory.Gears(), ElementsAre(parts[1], merged));
    EXPECT_EQ(parts[0]->IDSave(), 2) << "the first id a new save gives; unmerged gear takes fresh ids";
    EXPECT_EQ(parts[2]->IDSave(), 4);
    EXPECT_EQ(merged->IDSave(), 5);
}

TEST_F(RecordsTest, ATakenSlotKeepsItsGearAndABadSlotIndexIsLogged) {
    ProgressTeam& team = data->formation().CreateNewTeam(CommanderID::SwordA);
    auto first = std::make_shared<GearProgress>();
    auto second = std::make_shared<GearProgress>();
    team.Slots()[1].EquipGear(first);
    team.Slots()[1].EquipGear(second);
    EXPECT_EQ(team.GetGear(1), first);
    EXPECT_EQ(team.GetIndexSlot(first.get()), 1);
    EXPECT_EQ(team.GetIndexSlot(second.get()), -1);
    EXPECT_EQ(team.UnEquipGear(4), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cant find slot 4"));

    // The gear went straight into the slot and was not in the bag, so the single entry found there
    // comes from unequipping.
    EXPECT_EQ(team.UnEquipGear(1), first);
    ASSERT_EQ(data->inventory().Gears().size(), 1u);
    EXPECT_EQ(data->inventory().Gears()[0], first) << "the same gear goes back to the bag";

    ProgressTeam copy = ProgressTeam::CloneTemporaryTemp(team, 900);
    EXPECT_EQ(copy.ID(), 900);
    EXPECT_EQ(copy.commanderID(), CommanderID::SwordA);
}

TEST_F(RecordsTest, CampaignStarsAndTheBestDifficultyStay) {
    MapProgress& map = data->map();
    EXPECT_FALSE(map.IsLevelPassed(1, 1, LevelDifficulty::Easy));
    EXPECT_EQ(map.GetCampaignProgress(0).Islands().size(), 1u);

    IslandProgress& island = map.GetCampaignProgress(0).GetIsland(2);
    island.OnBattleEnd(true, LevelDifficulty::Easy);
    island.OnBattleEnd(true, LevelDifficulty::Hard);
    island.OnBattleEnd(true, LevelDifficulty::Easy);
    EXPECT_EQ(island.Difficulty(), LevelDifficulty::Hard);

    IslandDificultyProgress& stars = island.GetOrCreateDificultyProgress(LevelDifficulty::Hard);
    // Stars add up over wins: the first win sets flags one and three, the second adds the middle
    // one, so 3 are counted.
    stars.Win(true, false, true);
    stars.Win(true, true, false);
    EXPECT_EQ(stars.CountStar(), 3);
    EXPECT_FALSE(stars.IsClaimed(2));
    stars.Claim(2);
    EXPECT_THAT(stars.claimed, ElementsAre(false, false, true));

    EXPECT_TRUE(map.IsAllWin());
    map.GetCampaignProgress(1).GetIsland(0).OnBattleEnd(false, LevelDifficulty::Easy);
    EXPECT_TRUE(map.IsAllWin()) << "a level never won is ignored";
    // This island was won before, so losing on it now turns IsAllWin false, unlike the loss in
    // campaign 1.
    island.OnBattleEnd(false, LevelDifficulty::Easy);
    EXPECT_FALSE(map.IsAllWin());
}

TEST_F(RecordsTest, ADungeonWinNeverMovesTheLadderBackAndPaysWithAKeyThenAnAdPlay) {
    DungeonUserData& dungeon = data->dungeon.GetDungeonData(DungeonType::Sigil);
    ValueUserData& keys =
        data->inventory().GetInventoryUserData(RewardID::DungeonKey).GetItems(int(DungeonType::Sigil));
    keys.value = 1;
    // A new day lifts one key to 2 but leaves 5 alone. keys refers to the inventory's own entry,
    // so the dungeon's changes show in it.
    dungeon.NewDay();
    EXPECT_EQ(keys.value, 2);
    keys.value = 5;
    dungeon.NewDay();
    EXPECT_EQ(keys.value, 5);

    keys.value = 1;
    // The win on 4 opens index 5 and takes the last key. The win on 1 finds no key, so it uses up
    // an ad play.
    dungeon.OnCurrentLevelWin(4);
    dungeon.OnCurrentLevelWin(1);
    EXPECT_EQ(dungeon.CurrentLevelIndex(), 5) << "a replayed lower level";
    EXPECT_EQ(keys.value, 0);
    EXPECT_EQ(dungeon.slotplayads, 1);
    dungeon.slotplayads = 0;
    dungeon.OnCurrentLevelWin(5);
    EXPECT_EQ(dungeon.CurrentLevelIndex(), 6);
    EXPECT_EQ(data->dungeon.GetDungeonMaxLevel(), 6);
}

TEST_F(RecordsTest, ARoguelikeRunHoldsTheStreakItStartedWith) {
    RoguelikeProgress& roguelike = data->Roguelike();
    for (int win = 0; win < 3; ++win) {
        roguelike.OnStartGame();
        roguelike.OnWin();
    }
    // Starting a run leaves the streak at 3, and winning it makes 4.
    roguelike.OnStartGame();
    EXPECT_EQ(roguelike.WinStreak(), 3);
    roguelike.OnWin();
    EXPECT_EQ(roguelike.WinStreak(), 4);
    EXPECT_EQ(roguelike.ThFloor(), 5);

    roguelike.OnStartGame();
    roguelike.OnLose(true);
    EXPECT_EQ(roguelike.WinStreak(), 4);
    roguelike.OnStartGame();
    roguelike.OnLose(false);
    EXPECT_EQ(roguelike.WinStreak(), 0);
}

TEST_F(RecordsTest, SkillBranchesAreReadByTheirIdsWhateverTheirOrder) {
    SkillTreeUserData tree(DefenderClassID::Bow);
    // Branches are added in the order 2, 0, 1, so reading by position would give 25 for branch 0
    // instead of 12.
    tree.stats.GetItems(2).value = 25;
    tree.stats.GetItems(0).value = 12;
    tree.stats.GetItems(1).value = 30;
    EXPECT_EQ(tree.GetBranchLevel(0), 12);
    EXPECT_EQ(tree.GetBranchLevel(2), 25);
    EXPECT_EQ(tree.GetBranchLevel(5), 0);
    EXPECT_EQ(tree.GetPassiveSkillLevel(), 1);
    tree.stats.GetItems(3).value = 9;
    EXPECT_EQ(tree.GetPassiveSkillLevel(), 0);
    EXPECT_EQ(SkillTreeUserData().GetPassiveSkillLevel(), 0);
}

TEST_F(RecordsTest, TheLoginWeekMovesOnOnlyFromAClaimedDay) {
    DailyLoginProgress login;
    login.dayCanClaim = 6;
    login.GetClaimedAds(3).Claim();
    login.NewDay();
    EXPECT_EQ(login.dayCanClaim, 6) << "an unclaimed day stays";
    login.isClaimed = true;
    EXPECT_TRUE(login.IsClaimedDay(6));
    // Days count from 0 to 6, so a claimed day 6 wraps to 0, and ad claim 3, used earlier, is open
    // again.
    login.NewDay();
    EXPECT_EQ(login.dayCanClaim, 0);
    EXPECT_TRUE(login.GetClaimedAds(3).CanClaim());

    StarterPackProgress pack;
    pack.NewDay();
    EXPECT_EQ(pack.dayCanClaim, 0);
    pack.Claim();
    pack.NewDay();
    EXPECT_EQ(pack.dayCanClaim, 1);
}

TEST_F(RecordsTest, SeasonResetsClearTheSeasonAndKeepWhatRunsOn) {
    // Time is fixed at 1000 so that the mail ending at 1000 tests the boundary: it has expired at
    // that very moment.
    Shared<Progress::Clock>() = {[] { return std::int64_t{1000}; }, [] { return true; }};
    data->halloween.GetExchangeShop(3).BuyBundle();
    data->halloween.timeBoostAds = 5000;
    data->halloween.Reset(2);
    EXPECT_TRUE(data->halloween.exchangeShop.empty());
    EXPECT_EQ(data->halloween.timeBoostAds, 5000);

    data->inventory().GetInventoryUserData(RewardID::Rolling).GetItems(0).value = 8;
    data->rolling.Reset(4);
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::Rolling, 0), 0);

    data->loopOffer.weekBuy = 4;
    data->loopOffer.hasBuyBundle1 = true;
    data->loopOffer.Reset(1);
    EXPECT_EQ(data->loopOffer.weekBuy, 4);
    data->loopOffer.Reset(2);
    EXPECT_EQ(data->loopOffer.weekBuy, 0);

    MailUserData& mail = data->mail.GetMail(7);
    mail.timeEnd = 1000;
    EXPECT_TRUE(mail.HasExpired());
    EXPECT_EQ(data->analytic.GetBattleMode(ModeID::Story, LevelDifficulty::Hard, 1).GetBattleId(), "10012000");
    EXPECT_TRUE(data->analytic.analyticBattleModeDic.contains(2 + 1000000 + 1000));
    // The clock is shared, so the fixed time must not stay behind. A failed EXPECT does not end
    // the test, so this line is still reached.
    Shared<Progress::Clock>() = {};
}

} // namespace
} // namespace ostrabay
