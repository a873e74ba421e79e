// The cheat operations' own guard and their handling of what a tester types.
#include "devtools/Cheats.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/Team.h"
#include "data/Constant.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearItemCSV.h"
#include "data/gear/GearsConfig.h"
#include "data/levels/LevelsConfig.h"
#include "data/setup/GameSetup.h"
#include "devtools/UITestQuickCampaign.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "online/cloud/CloudSaveController.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/Window.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

class CheatsTest : public HomeGameTest {};

// The guard sits in the operations themselves, not just in the buttons: calling them directly must
// return false and leave the progress alone.
TEST_F(CheatsTest, APlainRunRefusesEveryOperationAndChangesNothing) {
    ASSERT_FALSE(Cheats::IsAllowed());
    ProgressData& data = *Progress::data();
    const int level = data.account.level;
    EXPECT_FALSE(Cheats::GrantCoin(1000));
    EXPECT_FALSE(Cheats::AddCampaign("0", LevelDifficulty::Hard, "3"));
    EXPECT_FALSE(Cheats::NextDayTime());
    EXPECT_FALSE(Cheats::AddLevelAccount());
    EXPECT_FALSE(Cheats::SkipTutorial());
    EXPECT_EQ(data.account.level, level);
    EXPECT_EQ(data.timeChestNextDay, 0);
    // -1 means that no level has been passed, since level 0 is a real one.
    EXPECT_EQ(Shortcut::Campaign()->GetMaxLevelPassed(0, LevelDifficulty::Easy), -1);
}

TEST_F(CheatsTest, TesterModeSwitchedOnLaterOpensThem) {
    // The guard is asked on each call, so switching the mode on after the game has started is
    // enough.
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::IsAllowed());
    EXPECT_TRUE(Cheats::AddTime(3600));
    // The added time is kept in the progress as an offset in seconds, which is what lets it
    // outlive a restart.
    EXPECT_EQ(Progress::data()->timeChestNextDay, 3600);
    const int ads = Progress::data()->analytic.adCount;
    EXPECT_TRUE(Cheats::Add10CountAds());
    EXPECT_EQ(Progress::data()->analytic.adCount, ads + 10);
    EXPECT_TRUE(Cheats::ResetTimeSaveLoad());
    // The reset value is 1, not 0.
    EXPECT_EQ(Progress::data()->account.timeSaveToCloud, 1);
}

TEST_F(CheatsTest, TypedNumbersOutsideTheirRangeOrNotNumbersAreRefused) {
    struct Case {
        std::string text;
        std::optional<int64_t> expected;
    };
    // Arguments after the text are the fallback, the lowest and the highest value. Empty text
    // gives the fallback 7, and both bounds are allowed. The whole text must be a number, so a
    // trailing letter or a leading space is refused, and so is the last case, which does not fit
    // into 64 bits.
    const std::vector<Case> cases{{"", 7},
                                  {"0", 0},
                                  {"99", 99},
                                  {"100", std::nullopt},
                                  {"-1", std::nullopt},
                                  {"12x", std::nullopt},
                                  {" 3", std::nullopt},
                                  {"99999999999999999999", std::nullopt}};
    for (const Case& each : cases)
        EXPECT_EQ(Cheats::ParseNumber(each.text, 7, 0, 99, "level"), each.expected) << each.text;
}

TEST_F(CheatsTest, AStagePastItsChapterChangesNothing) {
    Shared<GameSetup>().TurnOnDebug();
    // Chapter and level are both typed counting from zero, so "0" is chapter 1 and its twelfth and
    // last level is "11".
    EXPECT_FALSE(Cheats::AddCampaign("0", LevelDifficulty::Easy, "12")) << "chapter 1 has levels 0 to 11";
    EXPECT_FALSE(Cheats::AddCampaign("9", LevelDifficulty::Easy, "0"));
    EXPECT_TRUE(Cheats::AddCampaign("0", LevelDifficulty::Easy, "11"));
}

TEST_F(CheatsTest, NumbersTypedIntoTheNewCheatsThatAreNotSoundChangeNothing) {
    Shared<GameSetup>().TurnOnDebug();
    ProgressData& data = *Progress::data();
    // The whole save is compared as text, so a change to any saved field by a refused call is
    // noticed, not just a change to the field it was aimed at.
    const std::string before = ToJson(data);
    EXPECT_FALSE(Cheats::AddGear("71001", RarityID::Epic, "0"));
    EXPECT_FALSE(Cheats::AddGear("71001", RarityID::Epic, "2x"));
    EXPECT_FALSE(Cheats::AddGear("no-such-gear", RarityID::Epic, "1"));
    // Too large for a 32-bit amount; it must be refused, not wrapped round to some other number.
    EXPECT_FALSE(Cheats::AddReward(RewardID::Gem, "99999999999", "", ""));
    EXPECT_FALSE(Cheats::AddReward(RewardID::Gem, "-5", "", ""));
    EXPECT_FALSE(Cheats::AddReward(RewardID::CommanderCard, "5", "17", "")) << "no commander 17";
    EXPECT_FALSE(Cheats::AddReward(RewardID::Gear, "1", "", "")) << "gear has its own cheat";
    EXPECT_FALSE(Cheats::ClearTower("1e3"));
    EXPECT_FALSE(Cheats::ClearTower("99999999"));
    EXPECT_FALSE(Cheats::SetTeamLevel(0, "0"));
    EXPECT_FALSE(Cheats::SetTeamLevel(0, "100000"));
    EXPECT_FALSE(Cheats::SetTeamLevel(99, "2"));
    // The player starts with this commander, and a second team under the same one must not appear.
    EXPECT_FALSE(Cheats::GrantCommander(data.formation().teams().front().commanderID())) << "owned already";
    EXPECT_FALSE(Cheats::SpawnBoat(AttackerID::S1_MilitiaA, "1", "1")) << "no battle at home";
    EXPECT_EQ(ToJson(data), before);
}

TEST_F(CheatsTest, TheItemCheatsGrantWhatTheyName) {
    Shared<GameSetup>().TurnOnDebug();
    ProgressData& data = *Progress::data();
    const size_t gears = data.inventory().Gears().size();
    EXPECT_TRUE(Cheats::AddGear("71001", RarityID::Epic, "3"));
    // Three pieces are three entries in the inventory, added at the end, not one entry with a
    // quantity.
    ASSERT_EQ(data.inventory().Gears().size(), gears + 3);
    EXPECT_EQ(data.inventory().Gears().back()->GearID(), "71001");
    EXPECT_EQ(data.inventory().Gears().back()->rarity().rarityID(), RarityID::Epic);

    const int gems = data.inventory().GetQuantity(RewardID::Gem, 0);
    EXPECT_TRUE(Cheats::AddReward(RewardID::Gem, "50", "", ""));
    EXPECT_EQ(data.inventory().GetQuantity(RewardID::Gem, 0), gems + 50);

    EXPECT_TRUE(Cheats::UnlockAllCommanders());
    // Exactly one team for each commander: the ones owned before the cheat must not be added
    // again.
    for (const CommanderID commander : Constant::CommanderUnlock)
        EXPECT_EQ(std::ranges::count(data.formation().teams(), commander, &ProgressTeam::commanderID), 1)
            << EnumName(commander);

    EXPECT_TRUE(Cheats::ClearTower("5"));
    // The index counts from zero, so after five cleared floors it points at the sixth.
    EXPECT_EQ(data.tower.CurrentLevelIndex(), 5);
    EXPECT_TRUE(Cheats::SetTeamLevel(0, "7"));
    EXPECT_EQ(data.formation().teams().front().commanderLevel(), 7);
    EXPECT_TRUE(Cheats::ResetAllTeamLevels());
    EXPECT_EQ(data.formation().teams().front().commanderLevel(), 1);
}

TEST_F(CheatsTest, UnlockAllCampaignWinsEveryLevelOfTheFourChaptersOnEveryDifficulty) {
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::UnlockAllCampaign());
    const LevelsConfig& levels = Progress::config()->Levels();
    ASSERT_EQ(levels.ChapterCount(), 4);
    const std::vector<int> counts{12, 15, 20, 20};
    for (int chapter = 0; chapter < 4; ++chapter) {
        // GetLevelsCount counts chapters from 1, GetMaxLevelPassed from 0. The latter returns the
        // index of the last level won, so a chapter of 12 levels gives 11.
        EXPECT_EQ(levels.GetLevelsCount(chapter + 1), counts[static_cast<size_t>(chapter)]);
        for (const LevelDifficulty difficulty : {LevelDifficulty::Easy, LevelDifficulty::Normal, LevelDifficulty::Hard})
            EXPECT_EQ(Shortcut::Campaign()->GetMaxLevelPassed(chapter, difficulty),
                      counts[static_cast<size_t>(chapter)] - 1)
                << chapter << " " << EnumName(difficulty);
    }
}

TEST_F(CheatsTest, UnlockEverythingGrantsTheWholeListAndTheAccountLevelOf98) {
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::UnlockAll());
    ProgressData& data = *Progress::data();
    EXPECT_EQ(data.account.level, 98);
    // Lower bounds, because the player may hold more than the cheat grants.
    EXPECT_GE(data.inventory().GetQuantity(RewardID::Gem, 0), 19999);
    EXPECT_GE(data.inventory().GetQuantity(RewardID::Coin, 0), 999999);
    EXPECT_GE(data.inventory().GetQuantity(RewardID::CommanderCard, static_cast<int>(CommanderID::MageSA)), 999999);
    // The fourth chapter has 20 levels, so 19 is its last.
    EXPECT_EQ(Shortcut::Campaign()->GetMaxLevelPassed(3, LevelDifficulty::Hard), 19);
    EXPECT_GE(data.inventory().Gears().size(), Progress::config()->Gears().GearItem().GetDrawableGear().size());
}

TEST_F(CheatsTest, AnHourAddedOutlivesARestart) {
    Shared<GameSetup>().TurnOnDebug();
    // Taken before the cheat, so that both checks measure the same shift, once in this run and
    // once after the restart.
    const int64_t before = Shortcut::Time()->NowInSeconds();
    ASSERT_TRUE(Cheats::AddTimeText("3600"));
    EXPECT_NEAR(Shortcut::Time()->NowInSeconds() - before, 3600, 5);
    RunFor(1);
    // The engine is rebuilt and SetUp brings the game home again. Progress and clock are fetched
    // anew afterwards instead of through older pointers.
    RestartEngine(1, true);
    HomeGameTest::SetUp();
    EXPECT_EQ(Progress::data()->timeChestNextDay, 3600);
    // The wider tolerance leaves room for the time the restart itself takes.
    EXPECT_NEAR(Shortcut::Time()->NowInSeconds() - before, 3600, 30);
}

TEST_F(CheatsTest, EndOfDayCrossesTheDayTenSecondsLaterAndIsGoneAfterARestart) {
    Shared<GameSetup>().TurnOnDebug();
    TimeManager& time = *Shortcut::Time();
    // Read before the cheat: once the day has rolled over, the clock would report the end of the
    // next day.
    const int64_t dayEnd = time.EndTimeOfDaySeconds();
    const int64_t newDay = Progress::data()->timeRefreshNewDay;
    ASSERT_TRUE(Cheats::EndDayTime());
    EXPECT_NEAR(time.NowInSeconds(), dayEnd - 10, 1);
    // Unlike AddTime, this shift is not written to the progress, which is why the restart below
    // loses it.
    EXPECT_EQ(Progress::data()->timeChestNextDay, 0) << "for this run only";
    // Longer than the ten seconds left, so midnight falls within this run.
    RunFor(15);
    EXPECT_GT(Progress::data()->timeRefreshNewDay, newDay) << "the day rolled over";
    RestartEngine(1, true);
    HomeGameTest::SetUp();
    // A shift that survived would put the clock past the end of that day.
    EXPECT_LT(Shortcut::Time()->NowInSeconds(), dayEnd - 60);
}

TEST_F(CheatsTest, CleanDataStartsANewPlayerAtHome) {
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::GrantGem(500));
    ASSERT_TRUE(Cheats::UnlockAllCommanders());
    ASSERT_TRUE(Cheats::CleanData());
    Step(2);
    // Fetched after the clean and the two steps, so the checks read the new player's progress and
    // not a reference taken before.
    const ProgressData& data = *Progress::data();
    EXPECT_EQ(const_cast<ProgressData&>(data).inventory().GetQuantity(RewardID::Gem, 0), 0);
    EXPECT_EQ(const_cast<ProgressData&>(data).formation().teams().size(),
              Progress::config()->Common().StartCommanders().size());
    EXPECT_TRUE(game->IsInHome());
}

TEST_F(CheatsTest, ASpawnedBoatSailsIntoTheRunningBattle) {
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::QuickBattle(1, 2, LevelDifficulty::Easy));
    // The battle takes some frames to load. The limit turns a battle that never starts into a
    // failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && !game->IsBattling(); ++frame)
        Step();
    ASSERT_TRUE(game->IsBattling());
    AttackSide& raiders = *Shortcut::Battlefield()->attackSide();
    RunFor(0.5);
    // Counted after the battle has run for a moment, so crews that were there from the start are
    // not taken for the spawned one.
    const size_t crews = raiders.Teams().size();
    // A boat with a crew of zero is refused. The last text is the crew size, as the count of 3
    // below shows.
    EXPECT_FALSE(Cheats::SpawnBoat(AttackerID::S1_MilitiaA, "1", "0"));
    EXPECT_TRUE(Cheats::SpawnBoat(AttackerID::S1_MilitiaA, "2", "3"));
    Step();
    ASSERT_EQ(raiders.Teams().size(), crews + 1);
    EXPECT_EQ(raiders.Teams().back()->TroopCount(), 3);
    log.TakeErrors();
}

// The cloud copy emptied by the cheat is no copy: the load leaves the running save as it is.
TEST_F(CheatsTest, LoseInARoguelikeBattleOffersTheReviveInsteadOfEndingIt) {
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::QuickRoguelike());
    // Waits for the battle with a frame limit, as the loading spreads over many frames.
    for (int frame = 0; frame < 900 && !game->IsBattling(); ++frame)
        Step();
    ASSERT_TRUE(game->IsBattling());
    RunFor(1);
    // The call succeeds, yet the battle is not over: losing first opens the revive window, and the
    // battle goes on until that is answered.
    EXPECT_TRUE(Cheats::LoseBattle());
    Step();
    Window* revive = Shortcut::UI()->GetWindow(WindowID::Revive);
    ASSERT_TRUE(revive);
    EXPECT_TRUE(revive->IsOpen());
    EXPECT_TRUE(game->IsBattling()) << "the battle waits for the answer";
    log.TakeErrors();
}

// The grants and the battle cheats close the panel; what changes the progress at large leaves it open.
TEST_F(CheatsTest, OnlyTheButtonsThatSaySoCloseThePanel) {
    Shared<GameSetup>().TurnOnDebug();
    Step();
    Window* debug = Shortcut::UI()->debugWindow();
    ASSERT_TRUE(debug);
    Node& panel = *debug->node().FindDescendant("cheatPanel");
    // Calls the click handler directly, without a pointer position, and steps once so that the
    // click takes effect. A failed assertion in here leaves just this lambda, not the whole test.
    const auto tap = [&](const char* id) {
        Node* button = debug->node().FindDescendant(id);
        ASSERT_TRUE(button) << id;
        button->RequireComponent<UIBaseButton>().HandleOnClick();
        Step();
    };
    // Pairs each button with whether its click must hide the panel. The clean-data button comes
    // before others in the list, so the debug window and its panel have to outlive the reset for
    // the remaining rows to work.
    const struct {
        const char* button;
        bool closes;
    } cases[] = {
        {"cpCoin", true},          {"cpGem", true},           {"cpGrantCommander", true},
        {"cpAllCommanders", true}, {"cpAddGear", false},      {"cpAddReward", false},
        {"cpUnlockAll", false},    {"cpAddCampaign", false},  {"cpUnlockCampaign", false},
        {"cpClearTower", false},   {"cpAccountLevel", false}, {"cpAddTime", false},
        {"cpNextDay", false},      {"cpEndDay", false},       {"cpSkipTutorial", false},
        {"cpAds", false},          {"cpCloudTimes", false},   {"cpCleanData", false},
        {"cpWin", true},           {"cpLose", true},          {"cpKillCommander", false},
        {"cpKillTroop", false},    {"cpSpawnBoat", true},     {"cpCleanCloud", true},
        {"cpClose", true},
    };
    for (const auto& each : cases) {
        // The panel may still be open from the row before. The button has to leave it open then,
        // so it opens the panel and does not toggle it.
        tap("dbgCheat");
        ASSERT_TRUE(panel.activeSelf());
        tap(each.button);
        EXPECT_EQ(!panel.activeSelf(), each.closes) << each.button;
        // Each tap waits out the button's guard against a double tap.
        for (int frame = 0; frame < 15; ++frame)
            Step();
    }
    log.TakeErrors();
}

TEST_F(CheatsTest, TheQuickBattleKeepsTheChosenLevelWhereTheChapterHasItAndTakesTheFirstTenCommanders) {
    Shared<GameSetup>().TurnOnDebug();
    Step();
    Window* debug = Shortcut::UI()->debugWindow();
    ASSERT_TRUE(debug);
    UITestQuickCampaign& quick = *debug->node().GetComponentInChildren<UITestQuickCampaign>(true);
    Dropdown& levels = debug->node().FindDescendant("qbLevel")->RequireComponent<Dropdown>();
    quick.OnChapterChanged(2);
    // Level 19 is the last of the third chapter's 20. The first chapter has 12, so the choice is
    // cut to 11; the second has 15, so 11 stays and does not jump back to 19.
    levels.SetValueWithoutNotify(19);
    quick.OnChapterChanged(0);
    EXPECT_EQ(levels.options().size(), 12u);
    EXPECT_EQ(levels.value(), 11) << "the last level of a shorter chapter";
    quick.OnChapterChanged(1);
    EXPECT_EQ(levels.options().size(), 15u);
    EXPECT_EQ(levels.value(), 11) << "kept where the chapter has it";
    // Opens the cheat panel and then its second tab, where the label checked next is found.
    for (const char* button : {"dbgCheat", "cpTab2"})
        debug->node().FindDescendant(button)->RequireComponent<UIBaseButton>().HandleOnClick();
    Step();
    EXPECT_EQ(debug->node().FindDescendant("qbRoguelike")->RequireComponent<Label>().text(), "Rougue F1 W0");

    // Before the unlock the pool is simply all the teams the player has.
    EXPECT_EQ(Cheats::QuickRoguelikePool().size(), Progress::data()->formation().teams().size()) << "fewer than ten";
    ASSERT_TRUE(Cheats::UnlockAllCommanders());
    const std::vector<CommanderID> pool = Cheats::QuickRoguelikePool();
    ASSERT_EQ(pool.size(), 10u);
    // The pool keeps the formation's order, so it is the first ten teams and not a random pick.
    for (size_t index = 0; index < pool.size(); ++index)
        EXPECT_EQ(pool[index], Progress::data()->formation().teams()[index].commanderID());
}

TEST_F(CheatsTest, AnEmptiedCloudCopyIsNoCopyAndTheRunningSaveStays) {
    Shared<GameSetup>().TurnOnDebug();
    // Steps the game until the task ends, since the work moves on with the frames. The limit is 20
    // seconds of real time on the steady clock, which game time cheats cannot shift. A task still
    // pending by then fails the check.
    const auto finish = [this](const auto& task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
            Step();
        EXPECT_EQ(task.status(), TaskStatus::Done);
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The login runs on its own after the start, so its user info has to be waited for before the
    // ID can be read.
    while (!Shared<GameLogin>().UserInfo() && std::chrono::steady_clock::now() < end)
        Step();
    ASSERT_TRUE(Shared<GameLogin>().UserInfo());
    const std::string id = Shared<GameLogin>().UserInfo()->UserId;
    ProgressData& data = *Progress::data();
    data.account.userId = id;
    // Puts the last cloud save a full interval into the past, so the upload is due.
    data.account.timeSaveToCloud -= SaveLoadCloud::TimeSaveToCloud;
    const Task<CloudResponse> upload = Shared<GameLogin>().SaveLoad().SaveToCloud(false);
    finish(upload);
    // A real copy must exist first, otherwise the empty result further down would prove nothing.
    ASSERT_TRUE(upload.result().IsSuccess());

    const Task<bool> emptied = Cheats::EmptyCloudCopy();
    finish(emptied);
    EXPECT_TRUE(emptied.result());
    const Task<std::shared_ptr<ProgressData>> copy = Shared<GameLogin>().SaveLoad().LoadFromCloud(id);
    finish(copy);
    EXPECT_FALSE(copy.result()) << "an empty copy is no copy";

    // Makes the running save differ from what was uploaded, so loading the old copy over it would
    // show in the comparison.
    ASSERT_TRUE(Cheats::GrantGem(123));
    const std::string running = ToJson(*Progress::data());
    // The pointer is compared as well as the text: the load must neither swap in another progress
    // object nor change the present one.
    const ProgressData* before = Progress::data();
    CloudSaveController controller;
    const Task<bool> load = controller.LoadFlow();
    finish(load);
    EXPECT_FALSE(load.result());
    EXPECT_EQ(Progress::data(), before);
    EXPECT_EQ(ToJson(*Progress::data()), running);
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay
