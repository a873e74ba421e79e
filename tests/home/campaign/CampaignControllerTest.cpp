/*
 * Plays a small campaign of four chapters, three difficulties and five levels each, and checks
 * which levels open, where the menu lands and what a win pays. Results go into the shared progress
 * through the level controllers, and the campaign model works out its furthest point from them, so
 * it must be updated after a win. Chapters and levels count from zero in the model, but from one
 * in the calls that start or win a battle. The second fixture adds rewards to the first level and
 * follows gems, coins, cards and energy through the inventory.
 */
#include "home/campaign/CampaignController.h"

#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "data/levels/LevelsConfig.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"

#include <array>
#include <optional>
#include <tuple>

namespace ostrabay {
namespace {

using D = LevelDifficulty;
// The last level's index is levelCount - 1, while levelCount itself is its number in the calls
// that count from one.
constexpr int levelCount = 5;

class CampaignControllerTest : public EngineTest {
protected:
    CampaignControllerTest() {
        // Chapters of our own, without the shipped campaign's levels and islands.
        config.Campaign() = {};
        config.Get<LevelsConfig>() = {};
        for (int chapter = 0; chapter < 4; ++chapter) {
            CampaignChapterConfig& rows = config.Campaign().GetChapter(chapter);
            // The fixture's own rows, whatever the packaged content holds.
            for (const D difficulty : {D::Easy, D::Normal, D::Hard})
                rows.GetDifficulty(difficulty)->clear();
            for (const D difficulty : {D::Easy, D::Normal, D::Hard})
                for (int level = 0; level < levelCount; ++level)
                    rows.GetDifficulty(difficulty)
                        ->push_back({.chapter = chapter, .difficulty = difficulty, .level = level});
        }
        // An empty record: nothing is won and no chapter is open beyond the first.
        Progress::Setup({});
        log.TakeErrors();
        // The model is optional so that it can be built here, after the rows and the progress it
        // reads are in place.
        model.emplace(config);
        model->Init();
    }
    ~CampaignControllerTest() override {
        // The fixture's campaign rows have no level tables behind them, which the level look-ups log.
        log.TakeErrors();
        // Progress is shared by the process, so it is cleared before another test sets up its own.
        Progress::Clear();
    }

    // Records a win the way the battle's win screen does.
    void Win(int chapter, D difficulty, int level) {
        model->GetChapter(chapter)->GetLevel(difficulty, level)->OnBattleEnd(true);
        // Comes after the result is stored, since the furthest level is worked out from the stored
        // results.
        model->UpdateLevelMax();
    }
    // upTo is included: 3 wins levels 0 to 3 and leaves the last one open.
    void WinRun(int chapter, D difficulty, int upTo = levelCount - 1) {
        for (int level = 0; level <= upTo; ++level)
            Win(chapter, difficulty, level);
    }

    // Declared before model, so it is destroyed after the model built on it.
    GameConfig config;
    std::optional<CampaignController> model;
};

TEST_F(CampaignControllerTest, ANewPlayerMayPlayOnlyTheFirstLevel) {
    // A LevelMax of -1 means that nothing is won yet; 0 would mean the first level is.
    EXPECT_EQ(std::tuple(model->ChapterIdMax, model->ChapterDifficultyMax, model->LevelMax),
              std::tuple(0, D::Easy, -1));
    for (const auto [chapter, difficulty, level, playable] :
         {std::tuple{0, D::Easy, 0, true}, {0, D::Easy, 1, false}, {0, D::Normal, 0, false}, {1, D::Easy, 0, false}})
        EXPECT_EQ(model->CanPlay(chapter, difficulty, level), playable)
            << chapter << " " << EnumName(difficulty) << " " << level;
    // This look-up gives the level to play next, not the last one won, hence 0 here against -1
    // below.
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Easy, 0));
    EXPECT_EQ(model->GetChapterMax(), 0);
    EXPECT_EQ(model->GetMaxLevelPassed(), std::tuple(0, D::Easy, -1));
}

TEST_F(CampaignControllerTest, EachWinOpensTheNextLevelOfItsRun) {
    WinRun(0, D::Easy, 3);
    EXPECT_TRUE(model->CanPlay(0, D::Easy, 4));
    EXPECT_FALSE(model->CanPlay(0, D::Normal, 0));
    EXPECT_EQ(model->GetChapter(0)->GetLevelPassMax(D::Easy), 3);
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Easy, 4));
    EXPECT_EQ(std::tuple(model->ChapterIdMax, model->LevelMax), std::tuple(0, 3));
    // Levels 0 to 3 are won, which makes four of five in the text.
    EXPECT_EQ(model->GetChapterLevel(D::Easy), "4/5");
    EXPECT_EQ(Progress::data()->analytic.campaignCurrent, 3);
}

TEST_F(CampaignControllerTest, AHarderRunNeedsTheFirstAndTheLastLevelOfTheEasierOne) {
    // Wins the last level on its own, skipping those before it, to show that it does not open
    // Normal without the first level.
    model->GetChapter(0)->GetLevel(D::Easy, levelCount - 1)->OnBattleEnd(true);
    EXPECT_FALSE(model->CanPlay(0, D::Normal, 0));
    Win(0, D::Easy, 0);
    EXPECT_TRUE(model->CanPlay(0, D::Normal, 0));
    EXPECT_FALSE(model->CanPlay(0, D::Hard, 0));
}

TEST_F(CampaignControllerTest, FinishingAChapterOpensTheNextChapterAndNormalTogether) {
    WinRun(0, D::Easy);
    EXPECT_TRUE(model->CanPlay(1, D::Easy, 0));
    EXPECT_TRUE(model->CanPlay(0, D::Normal, 0));
    EXPECT_EQ(model->GetChapterMax(), 1);
    // The menu already points at chapter 1, although the furthest win is still in chapter 0.
    EXPECT_EQ(model->GetChapterMaxInMainMenu(), std::tuple(1, D::Easy, levelCount - 1));
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Normal, 0));

    WinRun(0, D::Normal);
    WinRun(0, D::Hard);
    // Nothing follows the last Hard level, so the answer stays on it instead of moving to an index
    // of 5.
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Hard, levelCount - 1));
}

TEST_F(CampaignControllerTest, AHardWinOpensTheEasierRunsWithoutTheirStars) {
    // One Hard win counts as passed on Easy and Normal too, so level 1 opens there, but the star
    // is recorded for Hard alone.
    Win(0, D::Hard, 0);
    EXPECT_TRUE(model->CanPlay(0, D::Easy, 1));
    EXPECT_TRUE(model->CanPlay(0, D::Normal, 1));
    EXPECT_EQ(model->GetChapter(0)->CountStar(D::Hard), 1);
    EXPECT_EQ(model->GetChapter(0)->CountStar(D::Easy), 0);
    EXPECT_EQ(model->ChapterDifficultyMax, D::Hard);
}

TEST_F(CampaignControllerTest, TheLastChapterIsAsFarAsTheMenuGoes) {
    for (int chapter = 0; chapter < 4; ++chapter)
        WinRun(chapter, D::Easy);
    EXPECT_EQ(model->ChapterIdMax, 3);
    // Finishing chapter 0 gave 1 above; finishing chapter 3 must not give 4, which does not exist.
    EXPECT_EQ(model->GetChapterMax(), 3);
    EXPECT_EQ(std::get<0>(model->GetChapterMaxInMainMenu()), 3);
}

TEST_F(CampaignControllerTest, TheLastBattleSteersWhereTheMenuReopens) {
    WinRun(0, D::Easy, 2);
    // Chapter 1 and level 4 count from one here, so chapter 0 is remembered.
    model->StartBattle(1, 4, D::Easy);
    EXPECT_EQ(std::pair(model->chapterPlayed, model->chapterDifficultyPlayed), std::pair(0, D::Easy));
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Easy, 3));

    // A battle on a chapter's last level forgets it, so the menu falls back to the furthest chapter.
    model->StartBattle(1, levelCount, D::Normal);
    EXPECT_EQ(model->chapterPlayed, -1);
    WinRun(0, D::Easy);
    model->WinBattle(1, levelCount, D::Easy);
    EXPECT_EQ(model->GetChapterMax(), 1);
    // Level 3 is not the last, so the battle is remembered: chapter number 2 becomes index 1.
    model->WinBattle(2, 3, D::Hard);
    EXPECT_EQ(std::pair(model->chapterPlayed, model->chapterDifficultyPlayed), std::pair(1, D::Hard));
}

TEST_F(CampaignControllerTest, AFirstLevelLostAtANewDifficultyIsOfferedAgain) {
    WinRun(0, D::Easy);
    WinRun(0, D::Normal);
    // The first Hard battle is lost: the chapter is remembered at Hard, where nothing is won yet.
    model->StartBattle(1, 1, D::Hard);
    model->GetChapter(0)->GetLevel(D::Hard, 0)->OnBattleEnd(false);
    // Without a win on Hard the answer is its first level, not a level after the finished Normal
    // run.
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Hard, 0));
    EXPECT_TRUE(model->CanPlay(0, D::Hard, 0));
    Win(0, D::Hard, 0);
    EXPECT_EQ(model->GetMaxLevelPassedNew(0), std::pair(D::Hard, 1));
}

TEST_F(CampaignControllerTest, ARebuiltModelReadsTheSavedResultsAndSelectsTheNextChapter) {
    WinRun(0, D::Easy);
    // Both values are set on the old model to show that they live in memory and do not pass to a
    // rebuilt one.
    model->SetChapterSelect(0);
    model->chapterPlayed = 0;
    CampaignController rebuilt(config);
    rebuilt.Init();
    EXPECT_EQ(std::tuple(rebuilt.ChapterIdMax, rebuilt.LevelMax), std::tuple(0, levelCount - 1));
    // The furthest win is in chapter 0, yet its Easy run is complete, so the rebuilt model selects
    // chapter 1.
    EXPECT_EQ(rebuilt.ChapterSelect(), 1);
    EXPECT_EQ(rebuilt.chapterPlayed, -1);
}

TEST_F(CampaignControllerTest, ChapterSelectionWrapsAroundAndLookupsStayInside) {
    model->SetChapterSelect(0);
    model->OnPrevChapterSelect();
    EXPECT_EQ(model->ChapterSelect(), 3);
    model->OnNextChapterSelect();
    EXPECT_EQ(model->ChapterSelect(), 0);
    // Valid indexes end at 3 for chapters and 4 for levels; the first index past either end gives
    // null, so callers must check.
    EXPECT_EQ(model->GetChapter(4), nullptr);
    EXPECT_EQ(model->GetChapter(0)->GetLevel(D::Easy, levelCount), nullptr);
    // On Easy the step back from a first level leads to the previous chapter; on Hard it leads to
    // Normal in the same chapter. At the very start there is nothing before it, and the level
    // comes back as -1.
    EXPECT_EQ(model->GetPrevLevel(1, D::Easy, 0), std::tuple(0, D::Easy, levelCount - 1));
    EXPECT_EQ(model->GetPrevLevel(1, D::Hard, 0), std::tuple(1, D::Normal, levelCount - 1));
    EXPECT_EQ(model->GetPrevLevel(0, D::Easy, 0), std::tuple(0, D::Easy, -1));
}

// The win screen's rules, without the screen: a level that pays 20 gems on its first win and 100 coins after, a chest
// of gems for each star, and cards for the one team that played.
class CampaignWinTest : public CampaignControllerTest {
protected:
    CampaignWinTest() {
        // The base fixture has already built the model, so the row is changed in place in the
        // config that the model was given.
        CampaignLevelConfig& row = config.Campaign().GetChapter(0).GetLevel(D::Easy, 0);
        row.firstRewardWin = {BaseItem(RewardID::Gem, 20)};
        row.rewardWin = {BaseItem(RewardID::Coin, 100), BaseItem(RewardID::Gear, 1, 3)};
        // Amounts of 1, 10 and 100 make any sum show which stars' chests were paid: 11 means the
        // first two.
        row.rewardRequipment = {BaseItem(RewardID::Gem, 1), BaseItem(RewardID::Gem, 10), BaseItem(RewardID::Gem, 100)};
        row.firstWinCommanderCard = 5;
        row.winCommanderCard = 1;
        team = Progress::data()->formation().CreateNewTeam(CommanderID::SwordA).ID();
        // One recent team, so cards go to SwordA alone and the counts below are exact.
        Progress::data()->formation().RecentPlayTeams() = {team};
        log.TakeErrors();
    }

    CampaignLevelController& Level() { return *model->GetChapter(0)->GetLevel(D::Easy, 0); }
    int Held(RewardID type) { return Progress::data()->inventory().GetQuantity(type, 0); }

    int team = 0;
};

TEST_F(CampaignWinTest, AWinGrantsItsRewardsAndEachNewStarsChestOnceAndOpensTheNextLevel) {
    const int gems = Held(RewardID::Gem);
    const int coins = Held(RewardID::Coin);
    // The win itself earns the first star and the two flags decide the second and third: true and
    // false give two stars.
    const CampaignController::Win first = model->RecordWin(Level(), true, false);
    EXPECT_TRUE(first.firstWin);
    EXPECT_EQ(first.stars, (std::array{true, true, false}));
    // The level's reward, then the first two stars' chests merged into one.
    ASSERT_EQ(first.rewards.size(), 2u);
    EXPECT_EQ(first.rewards[1].Amount, 11);
    // 20 gems for the first win and 11 from the chests; the repeat reward's 100 coins are not paid
    // yet.
    EXPECT_EQ(Held(RewardID::Gem), gems + 20 + 11);
    EXPECT_EQ(first.cardsPerTeam, 5);
    ASSERT_EQ(first.commanderCards.size(), 1u);
    EXPECT_EQ(Progress::data()->inventory().GetCommanderCard(CommanderID::SwordA), 5);
    EXPECT_TRUE(model->CanPlay(0, D::Easy, 1));
    EXPECT_EQ(model->LevelMax, 0);

    // A repeat with fewer stars takes none away and pays no chest twice; the third star's chest comes with it.
    const CampaignController::Win second = model->RecordWin(Level(), false, true);
    EXPECT_FALSE(second.firstWin);
    // Only the third chest is new, so 100 gems are added; the second star, missed this time, stays
    // claimed.
    EXPECT_EQ(Held(RewardID::Gem), gems + 20 + 11 + 100);
    EXPECT_EQ(Held(RewardID::Coin), coins + 100);
    // Five cards from the first win and one from the repeat.
    EXPECT_EQ(Progress::data()->inventory().GetCommanderCard(CommanderID::SwordA), 6);
    const CampaignController::Win third = model->RecordWin(Level(), false, false);
    // Coins and gear, with no chest entry left to add.
    EXPECT_EQ(third.rewards.size(), 2u);
    EXPECT_EQ(Held(RewardID::Gem), gems + 20 + 11 + 100);
    IslandDificultyProgress& record = Level().UserData().GetOrCreateDificultyProgress(D::Easy);
    for (int star = 0; star < 3; ++star)
        EXPECT_TRUE(record.IsClaimed(star)) << star;

    // The video pays all but the gear once more, the second win's chest among them, and doubles what the screen shows.
    std::vector<BaseItem> shown = second.rewards;
    CampaignController::DoubleRewardsByAds(shown);
    // The second win, the third win and the video pay 100 coins each.
    EXPECT_EQ(Held(RewardID::Coin), coins + 300);
    EXPECT_EQ(Held(RewardID::Gem), gems + 20 + 11 + 200);
    // The list from the second win holds coins first and gear second: the coins shown go from 100
    // to 200, and the gear stays at 1.
    EXPECT_EQ(shown[0].Amount, 200);
    EXPECT_EQ(shown[1].Amount, 1);
}

TEST_F(CampaignWinTest, TheNextLevelIsPaidForOnlyWhenTheEnergyIsThere) {
    model->RecordWin(Level(), true, true);
    // Empties the energy, then gives back one less than the price, so the outcome does not depend
    // on a new player's starting amount.
    GameUtils::SpentData(BaseItem(RewardID::Energy, Held(RewardID::Energy)), "test");
    GameUtils::EarnData(BaseItem(RewardID::Energy, model->SpentEnergy.Amount - 1), "test", false);
    EXPECT_EQ(model->SpendForNextLevel(Level()), std::nullopt);
    // A refusal must leave the energy untouched, not take what is there.
    EXPECT_EQ(Held(RewardID::Energy), model->SpentEnergy.Amount - 1);

    // One more makes exactly the price, which has to be enough.
    GameUtils::EarnData(BaseItem(RewardID::Energy, 1), "test", false);
    const std::optional<CampaignController::NextBattle> next = model->SpendForNextLevel(Level());
    ASSERT_TRUE(next);
    // The next battle is numbered from one: level index 1 of chapter index 0 is chapter 1, level
    // 2.
    EXPECT_EQ(std::tuple(next->thChapter, next->thLevel, next->difficulty), std::tuple(1, 2, D::Easy));
    EXPECT_EQ(Held(RewardID::Energy), 0);
}

} // namespace
} // namespace ostrabay
