/*
 * Starts the real game on a small campaign and takes battles to their end by victory, defeat,
 * revival or leaving, then checks windows, rewards, saved progress and time scale. The battlefield
 * is a fake that records its calls. The windows learn about the battle through shared hooks that
 * read the fixture's members, so a test changes those members to change what the windows see. A
 * test enters the battle first, asks the game for an ending, and lets frames run before it looks
 * at a window.
 */
#include "app/Game.h"
#include "battle/field/BattleInfo.h"
#include "battle/rating/StarRating.h"
#include "battle/rating/TimescaleService.h"
#include "battle/ui/BattleWindowsLink.h"
#include "battle/ui/end/LoseWindow.h"
#include "battle/ui/end/ReviveWindow.h"
#include "battle/ui/end/WinWindow.h"
#include "battle/ui/pause/PauseWindow.h"
#include "data/Constant.h"
#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "data/levels/BoatPathsConfig.h"
#include "data/levels/LevelsConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/tower/TowerController.h"
#include "fixtures/FakeBattleStage.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "state/flow/GameManager.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/MapProgress.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"
#include "support/ScreenCheck.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cctype>

namespace ostrabay {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

// One chapter of two levels at each difficulty: gems for a first win and for each star's chest, coins for a repeat;
// only a Hard level shows coins for a loss.
std::string Campaign() {
    std::string chapter = R"({"chapters": [{"chapterId": 0)";
    for (const char* difficulty : {"Easy", "Normal", "Hard"}) {
        // Lowers the first letter to form the key, so "Easy" becomes "easyLevel". The leading
        // comma is right for each difficulty because chapterId already stands before the first.
        chapter += fmt::format(R"(, "{}Level": [)",
                               std::string(1, static_cast<char>(std::tolower(difficulty[0]))) + (difficulty + 1));
        // In the format string a doubled brace stands for a literal one. The first placeholder
        // puts a comma before the second level only, and the rewardLost one stays empty except on
        // Hard, giving an empty list.
        for (int level = 0; level < 2; ++level)
            chapter += fmt::format(R"({}{{"chapter": 0, "difficulty": "{}", "level": {},
                "firstRewardWin": [{{"Type": "Gem", "Amount": 20}}, {{"Type": "Coin", "Amount": 500}}],
                "rewardWin": [{{"Type": "Coin", "Amount": 100}}], "rewardLost": [{}],
                "firstWinCommanderCard": 5, "winCommanderCard": 1,
                "rewardRequipment": [{{"Type": "Gem", "Amount": 10}}, {{"Type": "Gem", "Amount": 15}},
                                     {{"Type": "Gem", "Amount": 30}}]}})",
                                   level ? ", " : "", difficulty, level,
                                   difficulty == std::string("Hard") ? R"({"Type": "Coin", "Amount": 50})" : "");
        chapter += "]";
    }
    // Closes the chapter, the list of chapters and the root object, in that order.
    return chapter + "}]}";
}

// A campaign battle on the real windows: a battlefield that only writes down what it is asked, the battle's facts
// set by the test, and a video player that the test finishes by hand.
class EndWindowsTest : public EngineTest {
protected:
    void SetUp() override {
        // Has to be in place before Game::Start, so that the game loads this campaign.
        Content::Put("config/CampaignConfig.json", Campaign());
        Game::Start();
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        game->SetBattleStage(&stage);
        // Chapter and level count from 1 here, while the JSON and the controllers' GetChapter and
        // GetLevel count from 0. Both mean the same first level.
        battle = BattleInfo(game->Config()->Levels(), 1, 1, LevelDifficulty::Easy);
        // The island's lanes, on which the level's own plan is made.
        lanes._paths.assign(4, BoatPathConfig{});
        Shared<LevelsConfig::CurrentBattle>().boatPaths = [this] { return &lanes; };
        // The hooks hand out the addresses of members or read them when called, so a test may
        // assign a new battle, rating or wave later and the windows will see it. Loading another
        // battle is only written down, which leaves the game in the current one.
        Shared<BattleWindowsLink>() = {
            .battleInfo = [this] { return &battle; },
            .starRating = [this] { return &stars; },
            .waveIndex = [this] { return wave; },
            .waveCount = [] { return 4; },
            .commanderDamage = [] { return std::vector<std::pair<CommanderID, float>>{{CommanderID::SwordA, 300}}; },
            .loadBattleFromBattle = [this](const BattleInfo& next) { loaded.push_back(next); },
        };
        HelperServices& ads = Shared<HelperServices>();
        ads.isRewardedAvailable = [] { return true; };
        // The callback is kept instead of being run, so the video counts as playing until
        // FinishVideo is called.
        ads.requestRewardedVideo = [this](AdsType, std::function<void(bool, AdsType)> done) {
            videoDone = std::move(done);
        };
        // Gives enough energy to start battles; tests that compare energy measure from the amount
        // they find or empty the stock first.
        GameUtils::EarnData(BaseItem(RewardID::Energy, 30), "test", false);
        // Drops what was logged during the start, so that the checks at the end of a test see only
        // errors from the test itself.
        log.TakeErrors();
    }
    void TearDown() override {
        // This also runs when SetUp stopped at its assertion, so the manager may not exist.
        if (GameManager* live = GameManager::Ins()) {
            // The stage is a member of this fixture and is about to be destroyed, so the manager
            // must not keep its address.
            live->SetBattleStage(nullptr);
            Shared<LevelsConfig::CurrentBattle>().boatPaths = nullptr;
        }
        // These hooks capture the fixture and would dangle in the next test.
        Shared<BattleWindowsLink>() = {};
        Shared<UIServices>().getIcon = nullptr;
        // A test that ends with a pause still held would otherwise leave the next one frozen.
        Shared<TimescaleService>().Reset();
    }

    void EnterBattle() {
        game->LoadBattleFromHome();
        RunFor(3);
        ASSERT_TRUE(game->IsBattling());
        // The 180 seconds are the time limit that Win oversteps with its run of 200 seconds when
        // the win is meant to be late.
        stars.PrepareBattle(180);
        stars.OnBattleStart();
        // Entering the battle makes calls of its own; clearing them lets a test search the list
        // for what happened afterwards.
        stage.calls.clear();
    }
    template <class T>
    T& WindowOf(WindowID id) {
        return *game->UI()->GetWindow<T>(id);
    }
    // A window that has not been created yet counts as closed.
    bool IsOpen(WindowID id) { return game->UI()->GetWindow(id) && game->UI()->GetWindow(id)->IsOpen(); }
    // Refuses a button that is hidden itself or through a parent, so a press stands for something
    // a player could do. After the click it no longer touches the window, since the click may lead
    // to its destruction, and it runs one frame for the effects.
    void Press(const Component& window, const char* id) {
        Node* node = window.node().FindDescendant(id);
        ASSERT_TRUE(node && node->activeInHierarchy()) << id;
        // The game's own button type has its own click handler; a plain Button is fired through
        // its callback.
        if (UIBaseButton* button = node->GetComponent<UIBaseButton>())
            button->HandleOnClick();
        else
            node->RequireComponent<Button>().onClick();
        Step();
    }
    std::string Text(const Component& window, const char* id) {
        return window.node().FindDescendant(id)->RequireComponent<Label>().text();
    }
    void FinishVideo(bool watched) {
        ASSERT_TRUE(videoDone);
        // The member is emptied before the callback runs, so the callback may ask for another
        // video, and finishing a video that was never requested fails the assertion above.
        std::exchange(videoDone, nullptr)(watched, AdsType::None);
        Step();
    }
    // Wins with these stars and waits for the victory window.
    void Win(bool housesStanding, bool inTime) {
        // The second star depends on the houses and the third on the time, while the first comes
        // with the win itself. Win(false, false) therefore earns one star and Win(true, true)
        // three.
        if (!housesStanding)
            stars.OnHouseDestroyed();
        RunFor(inTime ? 1 : 200);
        // The rating is closed before the game is asked to end, because the victory window reads
        // the stars from it.
        stars.OnBattleEnd(true);
        game->RequestEndBattle(true);
        RunFor(2);
        ASSERT_TRUE(IsOpen(WindowID::Win));
    }
    int Owned(const BaseItem& item) { return Shortcut::Inventory()->GetQuantity(item); }
    // Looks up the first level of the first chapter. It throws instead of asserting, since a fatal
    // assertion cannot be used in a function that returns a value.
    CampaignLevelController& Level(LevelDifficulty difficulty) {
        CampaignController* campaign = Shortcut::Campaign();
        CampaignChapterController* chapter = campaign ? campaign->GetChapter(0) : nullptr;
        CampaignLevelController* level = chapter ? chapter->GetLevel(difficulty, 0) : nullptr;
        if (!level)
            throw std::runtime_error("no campaign level 1-1");
        return *level;
    }

    FakeBattleStage stage;
    BoatPathsConfig lanes;
    GameManager* game = nullptr;
    BattleInfo battle;
    StarRating stars;
    // Counted from 0, so 2 is shown as the third wave.
    int wave = 2;
    std::vector<BattleInfo> loaded;
    // Empty whenever no video is waiting to be finished.
    std::function<void(bool, AdsType)> videoDone;
};

TEST_F(EndWindowsTest, AFirstWinPaysItsFirstRewardsAndEveryStarChestOnceAtTheBattlesDifficulty) {
    // The map screen points at another difficulty than the battle's.
    Shortcut::Campaign()->SetChapterDifficulty(LevelDifficulty::Hard);
    const CampaignLevelConfig& config = Level(LevelDifficulty::Easy).Config();
    ASSERT_FALSE(config.firstRewardWin.empty());
    ASSERT_EQ(config.rewardRequipment.size(), 3u);
    // The second chest holds 15 gems. Only its type and id matter below, where all payments of the
    // same kind are added up.
    const BaseItem chest = config.rewardRequipment[1];
    const int before = Owned(chest);

    EnterBattle();
    Win(true, true);
    WinWindow& window = WindowOf<WinWindow>(WindowID::Win);
    EXPECT_TRUE(window.IsFirstWin());
    IslandDificultyProgress& easy =
        Level(LevelDifficulty::Easy).UserData().GetOrCreateDificultyProgress(LevelDifficulty::Easy);
    EXPECT_EQ(easy.CountStar(), 3);
    for (int star = 0; star < 3; ++star)
        EXPECT_TRUE(easy.IsClaimed(star)) << star;
    // The difficulty selected on the map must stay without stars, or the win was booked to the
    // wrong one.
    EXPECT_EQ(Level(LevelDifficulty::Hard).UserData().GetOrCreateDificultyProgress(LevelDifficulty::Hard).CountStar(),
              0);
    int chestsOfThatKind = 0;
    for (const BaseItem& item : config.rewardRequipment)
        chestsOfThatKind += item.Type == chest.Type && item.Id == chest.Id ? item.Amount : 0;
    int rewardsOfThatKind = 0;
    for (const BaseItem& item : config.firstRewardWin)
        rewardsOfThatKind += item.Type == chest.Type && item.Id == chest.Id ? item.Amount : 0;
    // The chests pay 10 + 15 + 30 = 55 gems and the first win 20, so at least 75 must have
    // arrived.
    EXPECT_GE(Owned(chest) - before, chestsOfThatKind + rewardsOfThatKind);

    // Won again: the repeat rewards, and no chest twice.
    Press(window, "buttonReturn");
    RunFor(4);
    ASSERT_TRUE(game->IsInHome());
    EnterBattle();
    const int again = Owned(chest);
    Win(true, true);
    EXPECT_FALSE(WindowOf<WinWindow>(WindowID::Win).IsFirstWin());
    int repeatOfThatKind = 0;
    for (const BaseItem& item : config.rewardWin)
        repeatOfThatKind += item.Type == chest.Type && item.Id == chest.Id ? item.Amount : 0;
    // The repeat reward consists of coins, so the expected sum in gems is 0. An exact comparison
    // reveals a chest that is paid a second time.
    EXPECT_EQ(Owned(chest) - again, repeatOfThatKind);
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, AStarMissedNowIsClaimedByALaterWin) {
    EnterBattle();
    Win(false, false);
    // The reference is used again after the reload below, which works because progress belongs to
    // the saved data and not to the battle.
    IslandDificultyProgress& easy =
        Level(LevelDifficulty::Easy).UserData().GetOrCreateDificultyProgress(LevelDifficulty::Easy);
    EXPECT_EQ(easy.CountStar(), 1);
    EXPECT_TRUE(easy.IsClaimed(0));
    EXPECT_FALSE(easy.IsClaimed(1));
    game->ReloadCurrentBattle();
    RunFor(4);
    ASSERT_TRUE(game->IsBattling());
    // The restarted battle needs a fresh rating, or the destroyed house and the 200 seconds of the
    // first try would still count. Assigning in place keeps the address that the windows were
    // given.
    stars = StarRating();
    stars.PrepareBattle(180);
    stars.OnBattleStart();
    Win(true, false);
    // This win is late as well, so it adds the second star to the first and leaves the third open,
    // two in all.
    EXPECT_TRUE(easy.IsClaimed(1));
    EXPECT_FALSE(easy.IsClaimed(2));
    EXPECT_EQ(easy.CountStar(), 2);
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, TheVideoDoublesTheRewardsOnceAndNextLoadsTheNextLevelForEnergy) {
    EnterBattle();
    Win(true, true);
    WinWindow& window = WindowOf<WinWindow>(WindowID::Win);
    // A copy, because the video changes the window's own list and the amounts from before are
    // needed for the comparison.
    const std::vector<BaseItem> rewards = window.Rewards();
    ASSERT_FALSE(rewards.empty());
    const BaseItem first = rewards.front();
    const int before = Owned(first);
    // Collects the texts of the visible labels as a measure of how many tiles are shown.
    const auto tiles = [&] {
        std::vector<std::string> shown;
        for (const Label* label : window.node().GetComponentsInChildren<Label>())
            if (label->node().activeInHierarchy())
                shown.push_back(label->text());
        return shown;
    };
    const size_t tilesBefore = tiles().size();
    Press(window, "buttonAds");
    FinishVideo(true);
    EXPECT_EQ(tiles().size(), tilesBefore - 1) << "doubled rewards keep one tile a kind (the button's text is gone)";
    EXPECT_GE(Owned(first) - before, first.Amount);
    EXPECT_FALSE(window.node().FindDescendant("buttonAds")->activeSelf());
    // Compares by index, so the doubled list has to keep the order of the original one. A reward
    // of 20 must now read 40; gear is left out of this rule.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].Type != RewardID::Gear)
            EXPECT_EQ(window.Rewards()[i].Amount, rewards[i].Amount * 2);

    const int energy = Owned(BaseItem(RewardID::Energy, 1));
    Press(window, "buttonNext");
    // The hook only recorded the request, so the battle to load can be examined without a scene
    // change.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].thChapter(), 1);
    EXPECT_EQ(loaded[0].thLevel(), 2);
    EXPECT_EQ(loaded[0].Difficulty(), LevelDifficulty::Easy);
    EXPECT_EQ(energy - Owned(BaseItem(RewardID::Energy, 1)), Shortcut::Campaign()->SpentEnergy.Amount);
    // Until the islands are authored, the next level's has none.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("GetIslandAR")));
}

TEST_F(EndWindowsTest, TheVideoIsOfferedThoughTheWinHasNoRewards) {
    // A level whose wins pay nothing, and a win that earns no star chest.
    auto& config = const_cast<CampaignLevelConfig&>(Level(LevelDifficulty::Easy).Config());
    config.firstRewardWin.clear();
    config.rewardWin.clear();
    config.RateReward.rate = 0;
    config.rewardRequipment.clear();
    EnterBattle();
    // The win still earns its first star, but with the chest list emptied there is nothing for
    // that star to pay.
    Win(false, false);
    WinWindow& window = WindowOf<WinWindow>(WindowID::Win);
    ASSERT_TRUE(window.Rewards().empty());
    EXPECT_TRUE(window.node().FindDescendant("buttonAds")->activeSelf());
    log.TakeErrors();
}

TEST_F(EndWindowsTest, ReturnGoesHomeThoughTheSceneChangeDestroysTheWindowThatWaits) {
    EnterBattle();
    Win(true, true);
    // A Ref turns false once its window is destroyed, which a plain reference could not show after
    // the scene change.
    const Ref<Window> window(&WindowOf<WinWindow>(WindowID::Win));
    Press(*window, "buttonReturn");
    RunFor(4);
    EXPECT_TRUE(game->IsInHome());
    EXPECT_FALSE(window);
    EXPECT_THAT(stage.calls, Contains("clear"));
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, PauseFreezesTheBattleAndLeavingLandsHomeWithoutAResult) {
    EnterBattle();
    game->UI()->RequestOpenWindow(WindowID::Pause);
    Step();
    PauseWindow& pause = WindowOf<PauseWindow>(WindowID::Pause);
    EXPECT_EQ(Time::timeScale(), 0);
    // The two restart buttons exclude each other: a campaign battle shows this one and a tower
    // battle the other.
    EXPECT_TRUE(pause.node().FindDescendant("buttonRestart")->activeSelf());
    EXPECT_FALSE(pause.node().FindDescendant("buttonRestartTowerDungeon")->activeSelf());
    Press(pause, "buttonResume");
    EXPECT_EQ(Time::timeScale(), 1);

    // Over a pause held by the HUD's revive strip, resuming leaves the battle still.
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, true);
    game->UI()->RequestOpenWindow(WindowID::Pause);
    Step();
    // Reopening shows the same window object, so the reference from the first opening can still be
    // used.
    Press(pause, "buttonResume");
    EXPECT_EQ(Time::timeScale(), 0);
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);

    // The back key closes the pause beneath its question, and the answer leaves all the same.
    game->UI()->RequestOpenWindow(WindowID::Pause);
    Step();
    Press(pause, "buttonQuit");
    ASSERT_TRUE(IsOpen(WindowID::Noti));
    // Press and release are queued in separate frames, so that the game sees the key go down and
    // then up.
    Shared<Input>().Queue({.type = InputEvent::Type::KeyDown, .key = KeyCode::Escape});
    Step();
    Shared<Input>().Queue({.type = InputEvent::Type::KeyUp, .key = KeyCode::Escape});
    Step();
    EXPECT_FALSE(IsOpen(WindowID::Pause));
    Press(*game->UI()->GetWindow(WindowID::Noti), "notiYesNoYes");
    // Behind the clouds the battle runs again, and whatever would end it now is ignored.
    EXPECT_EQ(Time::timeScale(), 1);
    game->RequestEndBattle(true);
    RunFor(4);
    EXPECT_TRUE(game->IsInHome());
    // The win requested while leaving must not have reached the battlefield.
    EXPECT_THAT(stage.calls, Not(Contains("won")));
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, RestartingFromThePauseCostsTheBattlesEnergyOrNothingHappens) {
    EnterBattle();
    const BaseItem energy(RewardID::Energy, 1);
    // Spends the whole stock, so the restart cannot be paid for. The window then stays open, the
    // battle stays frozen and the stage is not cleared.
    GameUtils::SpentData(BaseItem(RewardID::Energy, Owned(energy)), "test");
    game->UI()->RequestOpenWindow(WindowID::Pause);
    Step();
    Press(WindowOf<PauseWindow>(WindowID::Pause), "buttonRestart");
    RunFor(1);
    EXPECT_TRUE(IsOpen(WindowID::Pause));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_THAT(stage.calls, Not(Contains("clear")));

    GameUtils::EarnData(BaseItem(RewardID::Energy, 20), "test", false);
    Press(WindowOf<PauseWindow>(WindowID::Pause), "buttonRestart");
    RunFor(4);
    EXPECT_TRUE(game->IsBattling());
    EXPECT_THAT(stage.calls, Contains("clear"));
    // The stock was 0 before the 20 were added, so the remainder shows that the restart was
    // charged exactly once.
    EXPECT_EQ(Owned(energy), 20 - Shortcut::Campaign()->SpentEnergy.Amount);
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, TheReviveCountdownRunsWhileThePauseHoldsTheBattleAndEndsItAsLost) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    Step();
    ReviveWindow& revive = WindowOf<ReviveWindow>(WindowID::Revive);
    ASSERT_TRUE(revive.IsOpen());
    EXPECT_EQ(Time::timeScale(), 0);
    // The wave index 2 is shown as 3, out of the four waves that the hook reports.
    EXPECT_EQ(Text(revive, "textCurrentWave"), "Wave 3/4");
    // The time scale is 0 here, so the label can only go down if the countdown runs in real time.
    // Five seconds leave it at 5, and the six that follow take it past the end.
    RunFor(5);
    EXPECT_EQ(Text(revive, "textTime"), "5");
    RunFor(6);
    EXPECT_FALSE(revive.IsOpen());
    EXPECT_TRUE(IsOpen(WindowID::Lose));
    EXPECT_THAT(stage.calls, Contains("lost"));
    // The window has to give up its hold on the time when it closes, or the defeat would stay
    // frozen.
    EXPECT_EQ(Time::timeScale(), 1);
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, TheBackKeyDeclinesTheReviveAndTheDefeatFollows) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    Step();
    ReviveWindow& revive = WindowOf<ReviveWindow>(WindowID::Revive);
    ASSERT_TRUE(revive.IsOpen());
    const auto backKey = [&] {
        Shared<Input>().Queue({.type = InputEvent::Type::KeyDown, .key = KeyCode::Escape});
        Step();
        Shared<Input>().Queue({.type = InputEvent::Type::KeyUp, .key = KeyCode::Escape});
        Step();
    };
    backKey();
    // Gives the game one more frame to go from the declined offer to the defeat window.
    Step();
    EXPECT_FALSE(revive.IsOpen());
    EXPECT_TRUE(IsOpen(WindowID::Lose));
    EXPECT_THAT(stage.calls, Contains("lost"));
    EXPECT_THAT(stage.calls, Not(Contains("revive")));
    EXPECT_EQ(Time::timeScale(), 1);
    backKey();
    EXPECT_TRUE(IsOpen(WindowID::Lose)) << "the defeat window stays";
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, TheCountdownHoldsWhileTheVideoPlaysAndAVideoThatEndsLateRevivesNothing) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    Step();
    ReviveWindow& revive = WindowOf<ReviveWindow>(WindowID::Revive);
    RunFor(2);
    const float left = revive.TimeLeft();
    Press(revive, "buttonAds");
    // Far longer than the whole countdown, so the window would have closed if the time were still
    // running.
    RunFor(30);
    EXPECT_TRUE(revive.IsOpen());
    EXPECT_FLOAT_EQ(revive.TimeLeft(), left);
    // Cut short: the countdown goes on.
    FinishVideo(false);
    RunFor(1);
    EXPECT_LT(revive.TimeLeft(), left);

    // Given up while a second video plays, whose reward then arrives.
    Press(revive, "buttonAds");
    Press(revive, "buttonIgnore");
    // Giving up starts the end of the battle while the second video's callback is still pending.
    // That callback then arrives with a full reward and must find nothing left to revive.
    ASSERT_TRUE(game->IsEnding());
    FinishVideo(true);
    EXPECT_THAT(stage.calls, Not(Contains("revive")));
    EXPECT_FALSE(game->IsRevivedOnce());
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, AGemClickAfterTheBattleEndedKeepsTheGems) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    Step();
    const BaseItem gems(RewardID::Gem, Constant::GemRevive);
    // Enough gems for the price are at hand, so the refused purchase cannot be due to a lack of
    // them.
    GameUtils::EarnData(gems, "test", false);
    const int owned = Owned(gems);
    game->ForceEndBattle(); // the battle ends while the offer still shows
    Press(WindowOf<ReviveWindow>(WindowID::Revive), "buttonReviveGem");
    EXPECT_EQ(Owned(gems), owned);
    EXPECT_THAT(stage.calls, Not(Contains("revive")));
}

TEST_F(EndWindowsTest, AWatchedVideoRevivesTheBattle) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    Step();
    Press(WindowOf<ReviveWindow>(WindowID::Revive), "buttonAds");
    FinishVideo(true);
    EXPECT_THAT(stage.calls, Contains("revive"));
    // The revival is also remembered by the game, not just passed on to the stage.
    EXPECT_TRUE(game->IsRevivedOnce());
    EXPECT_FALSE(IsOpen(WindowID::Revive));
    EXPECT_EQ(Time::timeScale(), 1);
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(EndWindowsTest, ADefeatShowsTheWaveReachedAndReplaysForEnergy) {
    EnterBattle();
    // An index far beyond the level's waves, to show that the window limits what it displays.
    wave = 9;
    game->RequestEndBattle(false);
    Step();
    LoseWindow& lose = WindowOf<LoseWindow>(WindowID::Lose);
    ASSERT_TRUE(lose.IsOpen());
    // Held to the level's own three waves, whatever the battle in hand says it had.
    EXPECT_EQ(Text(lose, "textWave"), "3/3");
    EXPECT_EQ(Level(LevelDifficulty::Easy).UserData().LoseCount(), 1);
    // This level shows nothing for a loss, so neither the reward row nor its heading is left over an empty space.
    EXPECT_FALSE(lose.node().FindDescendant("rewardList")->activeSelf());
    EXPECT_FALSE(lose.node().FindDescendant("rewardTitle")->activeSelf());

    // Five teams or fewer: the team button only says why it is locked.
    Press(lose, "buttonTeam");
    // Still ending means that the press did not lead away from the defeat.
    EXPECT_TRUE(game->IsEnding());

    // Measured after the defeat, so the difference covers the replay alone.
    const int energy = Owned(BaseItem(RewardID::Energy, 1));
    Press(lose, "buttonReplay");
    RunFor(4);
    EXPECT_TRUE(game->IsBattling());
    EXPECT_EQ(energy - Owned(BaseItem(RewardID::Energy, 1)), Shortcut::Campaign()->SpentEnergy.Amount);
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

// The team screen lies at home: the button goes on after the scene change has destroyed the window.
TEST_F(EndWindowsTest, TheTeamButtonOfADefeatLeadsHomeToTheCommanders) {
    Formation& formation = Progress::data()->formation();
    // Adds teams only while the count has not passed the button's threshold. The assertion below
    // makes sure that these three commanders were enough.
    for (const CommanderID commander : {CommanderID::SpearA, CommanderID::MageC, CommanderID::ShieldD})
        if (static_cast<int>(formation.teams().size()) <= LoseWindow::TeamButtonTeams)
            formation.CreateNewTeam(commander);
    ASSERT_GT(static_cast<int>(formation.teams().size()), LoseWindow::TeamButtonTeams);
    EnterBattle();
    game->RequestEndBattle(false);
    Step();
    const Ref<Window> lose(&WindowOf<LoseWindow>(WindowID::Lose));
    Press(*lose, "buttonTeam");
    RunFor(4);
    EXPECT_FALSE(lose);
    EXPECT_TRUE(game->IsInHome());
    // The team picker opens once home is reached.
    const Window* pick = game->UI()->GetWindow(WindowID::PickCommander);
    EXPECT_TRUE(pick && pick->IsOpen());
}

// The tower's own end bodies come with the tower; until then its windows lead home, and its restart is free.
TEST_F(EndWindowsTest, ATowerWinPaysItsLevelAndLeadsBackToTheTower) {
    // Replaced before the battle is entered; the hook returns the member's address, so the windows
    // see a tower battle from the start.
    battle = BattleInfo::CreateTowerBattle(game->Config()->Levels(), *Progress::data());
    EnterBattle();
    game->UI()->RequestOpenWindow(WindowID::Pause);
    Step();
    const Component& pause = WindowOf<PauseWindow>(WindowID::Pause);
    EXPECT_FALSE(pause.node().FindDescendant("buttonRestart")->activeSelf());
    EXPECT_TRUE(pause.node().FindDescendant("buttonRestartTowerDungeon")->activeSelf());
    Press(pause, "buttonResume");

    const int coins = Owned(BaseItem(RewardID::Coin, 1));
    Win(true, true);
    const Component& win = WindowOf<WinWindow>(WindowID::Win);
    EXPECT_FALSE(win.node().FindDescendant("storyBody")->activeSelf());
    // Takes the first reward of tower level 0 to be coins and expects exactly that amount on top
    // of the earlier stock.
    EXPECT_EQ(Owned(BaseItem(RewardID::Coin, 1)), coins + game->Controller()->Tower().GetWinReward(0)[0].Amount);
    // The index counts from 0, so 1 means that the first level is done and the second is next.
    EXPECT_EQ(Progress::data()->tower.CurrentLevelIndex(), 1);
    Press(win, "buttonReturnMode");
    RunFor(4);
    EXPECT_TRUE(game->IsInHome());
    const Window* tower = game->UI()->GetWindow(WindowID::Tower);
    EXPECT_TRUE(tower && tower->IsOpen()) << "home to the tower";
    log.TakeErrors();
}

// A mode's defeat names what was lost, the tower's level or the expedition's floor, and the wave out of its waves.
TEST_F(EndWindowsTest, AModesDefeatNamesTheLevelOrFloorAndTheWaveReached) {
    RoguelikeProgress& run = Progress::data()->Roguelike();
    run.OnWin();
    run.OnWin();
    // Built before any of these defeats, so the tower battle still stands at its first level and
    // is captioned "Tower 1".
    const std::pair<BattleInfo, const char*> cases[] = {
        {BattleInfo::CreateTowerBattle(game->Config()->Levels(), *Progress::data()), "Tower 1"},
        {BattleInfo::CreateRoguelikeBattle(game->Config()->Levels(), *Progress::data(), 3), "Floor 3"},
    };
    EnterBattle();
    for (const auto& [lost, caption] : cases) {
        // The game itself entered an ordinary campaign battle; swapping the member changes only
        // what the windows are told about it.
        battle = lost;
        wave = 2;
        game->RequestEndBattle(false);
        Step();
        const LoseWindow& lose = WindowOf<LoseWindow>(WindowID::Lose);
        ASSERT_TRUE(lose.IsOpen()) << caption;
        EXPECT_EQ(Text(lose, "textMode"), caption);
        // Index 2 gives the third wave, and the total is the 4 from the hook.
        EXPECT_EQ(Text(lose, "textWave"), "3/4") << caption;
        EXPECT_FALSE(lose.node().FindDescendant("storyZone")->activeSelf()) << caption;
        // Puts the game back into a running battle, since the next case needs one that can be
        // lost.
        game->ReloadCurrentBattle();
        RunFor(4);
    }
    log.TakeErrors();
}

// Each window on the screens that the game must hold. With OSTRABAY_GALLERY_DIR set, the frames are kept there.
TEST_F(EndWindowsTest, EveryWindowDrawsReadablyOnEveryScreen) {
    // Stand-ins for the item icons, which their features provide.
    Shared<UIServices>().getIcon = [](const BaseItem& item) {
        return Sprite::Find(item.Type == RewardID::Gem    ? "icons/gem"
                            : item.Type == RewardID::Coin ? "icons/coin"
                                                          : "icons/helm");
    };
    EnterBattle();
    // Shows one open window on each supported screen and checks and captures it there. Each frame
    // gets half a second after the resize for the layout and running animations to settle, and the
    // usual size is restored for the presses that follow.
    const auto capture = [this](WindowID id, const char* name) {
        for (const ScreenSize screen : SupportedScreens) {
            Shared<Screen>().FitWindow(screen.width, screen.height);
            RunFor(0.5);
            const std::string shot = fmt::format("{}_{}x{}", name, screen.width, screen.height);
            ExpectReadable(game->UI()->GetWindow(id)->node(), shot);
            CaptureScreen(shot);
        }
        Shared<Screen>().FitWindow(540, 960);
    };
    game->UI()->RequestOpenWindow(WindowID::Pause);
    Step();
    capture(WindowID::Pause, "Pause");
    Press(WindowOf<PauseWindow>(WindowID::Pause), "buttonResume");
    game->RequestAskForReviveWhenLost();
    Step();
    capture(WindowID::Revive, "Revive");
    // Pays for the revival, which returns the battle to play so that it can be won next.
    GameUtils::EarnData(BaseItem(RewardID::Gem, Constant::GemRevive), "test", false);
    Press(WindowOf<ReviveWindow>(WindowID::Revive), "buttonReviveGem");
    Win(true, false);
    capture(WindowID::Win, "Win");
    Press(WindowOf<WinWindow>(WindowID::Win), "buttonStatsHero");
    // The damage figures are a view within the victory window, so the same id is captured under
    // another name.
    capture(WindowID::Win, "WinDamage");
    // The battle has already been won; only a restarted one can be lost for the last capture.
    game->ReloadCurrentBattle();
    RunFor(4);
    game->RequestEndBattle(false);
    Step();
    capture(WindowID::Lose, "Lose");
    // Tolerates errors about activating a group and fails on any other; an empty log passes too.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Activate group")));
}

} // namespace
} // namespace ostrabay
