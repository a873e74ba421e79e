/*
 * Plays the tower and dungeon modes inside a started game and checks what they pay, unlock, show
 * and save. Most tests first write progress directly, through CheatCurrentLevel, OnCurrentLevelWin
 * or SetKeys, then call the controller or open the window and compare the inventory, the ladder
 * and the nodes on screen. Progress is kept as the index of the next level, counted from 0, while
 * RecordWin takes the level's number, counted from 1, so RecordWin(5) clears index 4. Windows need
 * a few steps after a request before their nodes can be read. Some tests put their own functions
 * into shared services to catch a notice or to play the part of the video provider.
 */
#include "events/ModeEndings.h"
#include "events/dungeon/DungeonController.h"
#include "events/dungeon/DungeonWindow.h"
#include "events/tower/TowerController.h"
#include "events/tower/TowerWindow.h"

#include "app/Game.h"
#include "battle/field/BattleInfo.h"
#include "commanders/views/SlotCommanders.h"
#include "data/modes/TowerConfigAsset.h"
#include "drive/WindowPaths.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "fixtures/HomeGameTest.h"
#include "state/flow/GameManager.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrabay {
namespace {

// The whole game on the home screen, with the shipped tower and dungeon tables.
class ModesTest : public HomeGameTest {
protected:
    // Looked up at each call rather than kept, so that a test which calls Restart() goes on with
    // the game started last.
    GameController& Hub() { return *GameManager::Ins()->Controller(); }
    TowerController& Tower() { return Hub().Tower(); }
    DungeonController& Coin() { return Hub().GetDungeon(DungeonType::Coin); }
    static int Count(RewardID type, int id = 0) { return Progress::data()->inventory().GetQuantity(type, id); }
    // Keys are stored per dungeon kind: the item type is DungeonKey and the id is the kind's enum
    // value.
    static int Keys() { return Count(RewardID::DungeonKey, static_cast<int>(DungeonType::Coin)); }
    static void SetKeys(int keys) {
        // Writes the stock itself, past any rule of the controllers. The record is taken by the id
        // 0 while Keys() asks by the Coin kind; the tests rely on both reaching the same record.
        Progress::data()->inventory().GetInventoryUserData(RewardID::DungeonKey).GetItems(0).value = keys;
    }
    // What a level strip's cell shows: its number ("" while hidden), its lock, its mark and its ground.
    struct Cell {
        // The tests fill this by position, as in {"7", false, false}, so the order of the fields
        // is part of their meaning. A ground left out stays empty, and the tower test does not
        // compare it.
        std::string number;
        bool lock = false;
        bool mark = false;
        std::string ground;
    };
    // Reads one level's cell from the recycling strip. The prefix in cell selects the window's own
    // node names, such as "towerStepNumber" or "dungeonStepNumber".
    static Cell CellOf(const RecyclingList& strip, int level, const std::string& cell) {
        const Node* node = strip.NodeOf(level);
        // A recycling list has nodes just for the levels near its view. A level without one gives
        // a readable number text, so the comparison fails with a clear message instead of a null
        // being followed.
        if (!node)
            return {"out of view"};
        const Node& number = *node->FindDescendant(cell + "Number");
        // The label keeps its text while its node is off, so a hidden number has to be turned into
        // "" here.
        return {number.activeSelf() ? number.RequireComponent<Label>().text() : "",
                node->FindDescendant(cell + "Lock")->activeSelf(), node->FindDescendant(cell + "Mark")->activeSelf(),
                node->RequireComponent<Image>().sprite().name()};
    }
    // Presses a node the way a player does, through the input queue, so the hit test and the
    // button's own handling are part of what is checked.
    void Tap(Node& node) {
        // An ASSERT in a helper returns from the helper alone; the test that called Tap goes on,
        // and its next expectations run without the press.
        ASSERT_TRUE(WindowPaths::IsPressable(node));
        const Vec2 centre = WindowPaths::CentreOf(node);
        Shared<Input>().Queue({.type = InputEvent::Type::PointerDown, .position = centre});
        // The press is given frames of its own before the release is queued, so the two are
        // handled as separate moments.
        Step(2);
        Shared<Input>().Queue({.type = InputEvent::Type::PointerUp, .position = centre});
        Step(2);
    }
    // Ends the running game and starts it again from its save. References to windows, nodes or
    // controllers taken before the call must not be used after it.
    void Restart() {
        RunFor(1); // The save store writes a moment after the change.
        RestartEngine();
        Game::Start();
        RunFor(4);
        ASSERT_TRUE(GameManager::Ins() && GameManager::Ins()->IsInHome());
        log.TakeErrors();
    }
};

// Milestone id stands at level index 5 * id + 4, so the first is at 4 and the next at 9. Past the
// authored list the points go on by the same rule while the rewards cycle through the last six
// entries.
TEST_F(ModesTest, PastTheAuthoredMilestonesTheLastSixRepeatFiveLevelsApart) {
    const TowerConfigAsset& config = Tower().Config();
    const int authored = static_cast<int>(config.rewards.size());
    ASSERT_GE(authored, 6);
    ASSERT_EQ(authored % 6, 0) << "so that the repeat keeps in step with the authored list";
    for (int id = 0; id < authored; ++id)
        EXPECT_EQ(config.rewards[id].point, 5 * id + 4) << id;
    // The ids take the first repeated entry, the last of that round, the first of the second round
    // and one in the third. With 12 authored milestones they are 12, 17, 18 and 25, whose rewards
    // come from entries 6, 11, 6 and 7.
    for (const int id : {authored, authored + 5, authored + 6, authored + 13}) {
        const std::optional<ProcessConfig> milestone = Tower().GetReward(id);
        ASSERT_TRUE(milestone);
        EXPECT_EQ(milestone->point, 5 * id + 4);
        ASSERT_EQ(milestone->rewards.size(), 1u);
        EXPECT_EQ(milestone->rewards[0].ToString(), config.rewards[authored - 6 + id % 6].rewards[0].ToString()) << id;
    }
}

TEST_F(ModesTest, MilestonesFillWithinBoundsAndPayOnceEach) {
    struct Case {
        int next, milestone;
        float fill;
    };
    // The fill places the last cleared index, next - 1, between the previous milestone's point and
    // this one's. {3, 0} gives 2 / 4 = 0.5, as the first span runs from 0 to 4; {8, 1} gives (7 -
    // 4) / (9 - 4) = 0.6. The cases {0, 3} and {40, 2} lie outside their spans and must be held at
    // 0 and 1.
    for (const Case& test :
         std::vector<Case>{{0, 0, 0}, {3, 0, 0.5f}, {5, 0, 1}, {5, 1, 0}, {0, 3, 0}, {8, 1, 0.6f}, {40, 2, 1}}) {
        Progress::data()->tower.CheatCurrentLevel(test.next);
        EXPECT_NEAR(Tower().GetFillAmount(test.milestone), test.fill, 1e-4) << test.next << " " << test.milestone;
    }
    // Next index 4 means that index 3 is the last one cleared, one short of the first milestone's
    // point 4.
    Progress::data()->tower.CheatCurrentLevel(4);
    EXPECT_FALSE(Tower().CanClaim(0));
    EXPECT_FALSE(Tower().CanShowNoticeReward());
    Tower().RecordWin(5);
    EXPECT_EQ(Tower().UserData().CurrentLevelIndex(), 5);
    EXPECT_TRUE(Tower().CanShowNoticeReward());
    const int gems = Count(RewardID::Gem);
    Tower().ClaimReward(0);
    // The repeated call is the check: the second claim has to leave the gems alone.
    Tower().ClaimReward(0);
    EXPECT_EQ(Count(RewardID::Gem), gems + Tower().GetReward(0)->rewards.front().Amount) << "paid once";
    EXPECT_FALSE(Tower().CanShowNoticeReward());
    // Milestone 1 has point 9 and the last cleared index is still 4, so the claim has to be
    // refused without marking it.
    Tower().ClaimReward(1);
    EXPECT_FALSE(Tower().IsClaimed(1)) << "not reached";
}

// The special pay falls on indices 4, 9 and 14, the levels numbered 5, 10 and 15. The tower coins
// are read as the last entry of a win's rewards.
TEST_F(ModesTest, EveryFifthTowerWinPaysTheSpecialTowerCoins) {
    const TowerConfigAsset& config = Tower().Config();
    for (int level = 0; level < 15; ++level)
        EXPECT_EQ(Tower().GetWinReward(level).back().Amount,
                  (level % 5 == 4 ? config.winTowerCoinSpecialReward : config.winTowerCoinReward).Amount)
            << level;
    // Index 9 is next, so the win of level number 10 below is a special one: 9 % 5 == 4.
    Progress::data()->tower.CheatCurrentLevel(9);
    const int towerCoins = Count(RewardID::TowerCoin);
    Tower().RecordWin(10);
    EXPECT_EQ(Count(RewardID::TowerCoin), towerCoins + config.winTowerCoinSpecialReward.Amount);
    Tower().RecordLoss();
    EXPECT_EQ(Tower().UserData().loseCount, 1);
    EXPECT_EQ(Tower().UserData().CurrentLevelIndex(), 10) << "a loss never moves the ladder";
}

TEST_F(ModesTest, TheDailyRewardIsFlaggedAndGrantedTogetherAndSurvivesAQuit) {
    std::vector<std::string> notices;
    // The notice is caught here as text. The function holds a reference to the local list, so it
    // is of use just within this test.
    Shared<UIServices>().showNotification = [&](const std::string& text) { notices.push_back(text); };
    EXPECT_TRUE(Tower().ClaimDailyReward().empty()) << "nothing cleared yet";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Clear wave 1 to claim") << "its place filled";
    // A refused claim must not use up the day, or the player could clear the first wave and still
    // get nothing.
    EXPECT_FALSE(Tower().UserData().isDailyClaimed);
    EXPECT_FALSE(Tower().CanShowNotiDailyReward());

    // Next index 6 makes index 5 the last cleared one, which decides the tier of the coin reward.
    Progress::data()->tower.CheatCurrentLevel(6);
    const int coins = Count(RewardID::Coin);
    const std::vector<BaseItem> paid = Tower().ClaimDailyReward();
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0].Amount, Tower().Config().GetCoinReward(1)) << "the tier of cleared level index 5";
    EXPECT_EQ(Count(RewardID::Coin), coins + paid[0].Amount);
    Step(3);
    UIManager& ui = *Shortcut::UI();
    ASSERT_EQ(ui.GetTopWindow()->windowID(), WindowID::RewardInfo) << "the day's pay is shown in the reward window";
    std::vector<std::string> shown;
    // A window also holds labels in parts that are switched off; their texts must not count as
    // shown, so activity is tested through the whole parent chain.
    for (const Label* label : ui.GetTopWindow()->node().GetComponentsInChildren<Label>())
        if (label->node().activeInHierarchy())
            shown.push_back(label->text());
    for (const char* text : {"Daily reward", "Come back every day for a new reward"})
        EXPECT_NE(std::ranges::find(shown, text), shown.end()) << text;
    // Quitting with the reward window open keeps both the flag and the grant.
    Restart();
    // The ui reference above belongs to the game that was ended, so from here on everything is
    // looked up again through Tower(), Count() and Hub().
    EXPECT_TRUE(Tower().UserData().isDailyClaimed);
    EXPECT_EQ(Count(RewardID::Coin), coins + paid[0].Amount);
    EXPECT_TRUE(Tower().ClaimDailyReward().empty()) << "once a day";
    Hub().NewDay();
    EXPECT_TRUE(Tower().CanShowNotiDailyReward());
}

TEST_F(ModesTest, TheTowersFirstTabShowsTheLineupThatFightsItsNextLevel) {
    UIManager& ui = *Shortcut::UI();
    ui.RequestOpenWindow(WindowID::Tower);
    Step(3);
    const UIListSlotCommander* strip =
        ui.GetWindow(WindowID::Tower)->node().GetComponentInChildren<UIListSlotCommander>();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->node().activeInHierarchy());
    // The expected number comes from the saved teams of the formation, the same lineup that goes
    // into the next battle.
    const size_t lineup = Progress::data()->formation().RecentPlayTeams().size();
    ASSERT_GT(lineup, 0u);
    size_t shown = 0;
    for (const UIBaseItem* slot : strip->node().GetComponentsInChildren<UIBaseItem>())
        shown += slot->node().activeInHierarchy() ? 1 : 0;
    // The strip has five places, so a longer lineup still shows five commanders.
    EXPECT_EQ(shown, std::min<size_t>(lineup, 5)) << "a commander in each place of the lineup";
}

// The strip opens with the next level in fifth place where it can: next 10 shows from 10 - 4 = 6.
// Near the start there are fewer cleared levels, so next 0 and next 3 both show from 0.
TEST_F(ModesTest, TheTowersStripShowsFourClearedLevelsBeforeTheNextAndLocksThoseAfter) {
    struct Case {
        int next;
        int firstShown;
        std::vector<std::pair<int, Cell>> cells;
    };
    const std::vector<Case> cases = {
        {0, 0, {{0, {"1", false, true}}, {1, {"", true, false}}}},
        {3, 0, {{2, {"3", false, false}}, {3, {"4", false, true}}, {4, {"", true, false}}}},
        {10, 6, {{6, {"7", false, false}}, {10, {"11", false, true}}, {11, {"", true, false}}}},
    };
    UIManager& ui = *Shortcut::UI();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.next);
        // Progress is set while the window is closed, so each round checks the strip as it is laid
        // out on opening.
        Progress::data()->tower.CheatCurrentLevel(each.next);
        ui.RequestOpenWindow(WindowID::Tower);
        Step(3);
        const RecyclingList& strip = ui.GetWindow(WindowID::Tower)
                                         ->node()
                                         .GetComponentInChildren<UIListTowerReward>()
                                         ->node()
                                         .RequireComponent<RecyclingList>();
        EXPECT_EQ(strip.shownRange().first, each.firstShown);
        for (const auto& [level, expected] : each.cells) {
            const Cell cell = CellOf(strip, level, "towerStep");
            EXPECT_EQ(cell.number, expected.number) << level;
            EXPECT_EQ(cell.lock, expected.lock) << level;
            EXPECT_EQ(cell.mark, expected.mark) << level;
        }
        // Hidden again so that the next case goes through a fresh opening and not through a
        // request for a window already on top.
        ui.RequestHideWindow(WindowID::Tower);
        Step(3);
    }
}

TEST_F(ModesTest, ADungeonsStripMarksTheChosenLevelOnItsKindsGroundAndATapChoosesAnother) {
    // This call takes the level's index, unlike RecordWin: winning index 2 makes index 3 the next
    // level, shown with the number 4.
    Progress::data()->dungeon.GetDungeonData(DungeonType::Sigil).OnCurrentLevelWin(2);
    UIManager& ui = *Shortcut::UI();
    ui.Open<WindowID::Dungeon>(DungeonType::Sigil);
    RunFor(1);
    auto& window = static_cast<DungeonWindow&>(*ui.GetWindow(WindowID::Dungeon));
    ASSERT_EQ(window.selected(), 3) << "it opens on the next level";
    const RecyclingList& strip =
        window.node().GetComponentInChildren<UIListDungeonLevel>()->node().RequireComponent<RecyclingList>();
    const Cell chosen = CellOf(strip, 3, "dungeonStep");
    EXPECT_EQ(chosen.number, "4");
    EXPECT_TRUE(chosen.mark);
    EXPECT_EQ(chosen.ground, "DungeonLevelSigilSelected");
    const Cell locked = CellOf(strip, 4, "dungeonStep");
    EXPECT_TRUE(locked.lock);
    EXPECT_EQ(locked.number, "") << "a locked level hides its number";
    EXPECT_EQ(locked.ground, "DungeonLevelSigil");

    // Kept by value before the tap, to be compared with the range afterwards.
    const auto shown = strip.shownRange();
    Tap(*strip.NodeOf(1));
    EXPECT_EQ(window.selected(), 1);
    EXPECT_TRUE(CellOf(strip, 1, "dungeonStep").mark);
    EXPECT_EQ(CellOf(strip, 1, "dungeonStep").ground, "DungeonLevelSigilSelected");
    EXPECT_FALSE(CellOf(strip, 3, "dungeonStep").mark);
    EXPECT_EQ(CellOf(strip, 3, "dungeonStep").ground, "DungeonLevelSigil");
    EXPECT_EQ(strip.shownRange(), shown) << "a level chosen in view leaves the strip where it was";

    // Eight moves from index 1 end at index 9. The next level is still 3, so this also shows that
    // a locked level can be chosen, and then carries both the lock and the mark.
    for (int step = 0; step < 8; ++step)
        window.Select(window.selected() + 1);
    EXPECT_NE(strip.NodeOf(9), nullptr) << "a level chosen by the arrows out of view comes into it";
    EXPECT_TRUE(CellOf(strip, 9, "dungeonStep").lock);
    EXPECT_TRUE(CellOf(strip, 9, "dungeonStep").mark);
}

// A new day fills the keys up to two and leaves a larger stock alone: 5 stays 5 and 0 becomes 2.
// Videos are not offered as long as there are keys.
TEST_F(ModesTest, ADungeonStartsWithTheDaysKeysAndNeverLosesAStock) {
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Coin().UserData().slotplayads, 2);
    EXPECT_FALSE(Coin().CanShowAds());
    SetKeys(5);
    Hub().NewDay();
    EXPECT_EQ(Keys(), 5);
    SetKeys(0);
    Hub().NewDay();
    EXPECT_EQ(Keys(), 2);
}

TEST_F(ModesTest, AWinUsesAKeyElseAVideoAndPaysTheLevelPlayedWithoutMovingTheLadderBack) {
    // Two wins take the keys from 2 to 0, and the third finds none and takes one of the two
    // videos.
    Coin().RecordWin(1);
    Coin().RecordWin(2);
    Coin().RecordWin(3);
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Coin().UserData().slotplayads, 1) << "the third win took a video";
    EXPECT_EQ(Coin().UserData().CurrentLevelIndex(), 3);
    EXPECT_TRUE(Coin().CanShowAds());

    const int coins = Count(RewardID::Coin);
    // Level number 1 is replayed with index 3 next. The pay must be that of index 0, the last
    // video is used up, and the ladder must not fall back to 1.
    const std::vector<BaseItem> paid = Coin().RecordWin(1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Amount, Coin().GetReward(0).Amount) << "the replayed level's reward";
    EXPECT_EQ(Count(RewardID::Coin), coins + Coin().GetReward(0).Amount);
    EXPECT_EQ(Coin().UserData().CurrentLevelIndex(), 3) << "the ladder keeps its highest level";
    EXPECT_EQ(Coin().UserData().slotplayads, 0);
    EXPECT_FALSE(Coin().CanShowAds()) << "keys and videos gone: key mode, nothing to enter with";
    EXPECT_FALSE(Coin().CanPlay(0, false));

    Coin().RecordLoss();
    EXPECT_EQ(Coin().UserData().loseCount, 1);
}

TEST_F(ModesTest, ASweepPaysTheHighestClearedLevelForOneKey) {
    // Counts the calls of the sweep's callback, which must not come for a refused sweep and must
    // come once for a granted one.
    int swept = 0;
    EXPECT_FALSE(Coin().Sweep([&] { ++swept; })) << "nothing cleared";
    // Index 6 becomes the highest cleared level, so GetReward(6) is what the sweep has to pay.
    Progress::data()->dungeon.GetDungeonData(DungeonType::Coin).OnCurrentLevelWin(6);
    SetKeys(2);
    const int coins = Count(RewardID::Coin);
    EXPECT_TRUE(Coin().Sweep([&] { ++swept; }));
    EXPECT_EQ(swept, 1);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Count(RewardID::Coin), coins + Coin().GetReward(6).Amount);
}

TEST_F(ModesTest, AnAdEntryStartsTheBattleOnlyOnceTheVideoWasWatched) {
    // Without keys the entry has to go by a video, which is the path under test.
    SetKeys(0);
    HelperServices& services = Shared<HelperServices>();
    std::function<void(bool, AdsType)> finish;
    services.isRewardedAvailable = [] { return true; };
    // Holds the provider's answer back, so the test decides when the video ends and whether it was
    // watched. The type handed on is the one requested, whatever type finish is called with.
    services.requestRewardedVideo = [&](AdsType type, auto done) {
        finish = [done, type](bool watched, AdsType) { done(watched, type); };
    };
    int started = 0;
    ASSERT_TRUE(Coin().CanShowAds());
    Coin().Enter(0, [&] { ++started; });
    ASSERT_TRUE(finish);
    finish(false, AdsType::DungeonAdsCoin);
    EXPECT_EQ(started, 0) << "a video closed early starts nothing";
    // A failed video leaves nothing pending; a second Enter asks again and replaces finish.
    Coin().Enter(0, [&] { ++started; });
    finish(true, AdsType::DungeonAdsCoin);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Coin().UserData().slotplayads, 2) << "the entry is paid by the win, not the video";

    // No win was recorded above, so just index 0 is open and index 3 must be refused before a
    // video could matter.
    Coin().Enter(3, [&] { ++started; });
    EXPECT_EQ(started, 1) << "a locked level";
    log.TakeErrors();
}

TEST_F(ModesTest, AfterADungeonBattleTheSameLevelIsFreeAndTheNextOneNeedsAKey) {
    // The battle record alone carries what ModeEndings needs: which mode, which kind and which
    // level was fought.
    const BattleInfo lost = Coin().Battle(1);
    std::vector<int> loaded;
    // Stands in for the loading of a battle and notes the level number, so no battle is really
    // started.
    const ModeEndings::LoadBattle load = [&](const BattleInfo& battle) { loaded.push_back(battle.thLevel()); };
    SetKeys(0);
    // Keys and videos are both emptied, so a retry that goes through can't have been paid for by
    // either.
    Progress::data()->dungeon.GetDungeonData(DungeonType::Coin).slotplayads = 0;
    ModeEndings::Play(lost, false, load);
    EXPECT_EQ(loaded, std::vector<int>{1}) << "a retry costs nothing";
    EXPECT_FALSE(ModeEndings::Next(lost).canPlay);
    ModeEndings::Play(lost, true, load);
    EXPECT_EQ(loaded.size(), 1u) << "no key, no video: no next level";
    SetKeys(1);
    // Winning index 0 opens index 1, the level numbered 2, which is the one after the lost battle.
    Progress::data()->dungeon.GetDungeonData(DungeonType::Coin).OnCurrentLevelWin(0);
    // Set once more so that the checks below start from exactly one key, whatever recording the
    // win did to the stock.
    SetKeys(1);
    EXPECT_TRUE(ModeEndings::Next(lost).canPlay);
    ModeEndings::Play(lost, true, load);
    EXPECT_EQ(loaded, (std::vector<int>{1, 2}));
    EXPECT_EQ(Keys(), 1) << "the key is paid by the win";
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay
