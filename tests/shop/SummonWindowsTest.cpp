// The summon windows over the whole game and its content: the chest window draws before it reveals, the rates show
// each gear's share of its group, and the battle pass closes itself only while it is shown.
#include "data/config/GameConfig.h"
#include "data/gacha/GachaConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/shop/BattlePassConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/HomeGameTest.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "shop/ShopServices.h"
#include "shop/controller/ShopController.h"
#include "shop/passes/BattlePassController.h"
#include "shop/passes/BattlePassWindow.h"
#include "shop/passes/GamePassController.h"
#include "shop/summon/OpenChestWindow.h"
#include "shop/summon/RatesWindows.h"
#include "state/hub/GameController.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

#include <tuple>

namespace ostrabay {
namespace {

// What a list of items holds, comparable.
std::vector<std::tuple<RewardID, int, int, int, std::optional<std::string>>> Held(const std::vector<BaseItem>& items) {
    // The order counts too: two lists compare equal only with the same items at the same
    // positions.
    std::vector<std::tuple<RewardID, int, int, int, std::optional<std::string>>> held;
    for (const BaseItem& item : items)
        held.emplace_back(item.Type, item.Id, item.Amount, item.Value, item.IdString);
    return held;
}

// Runs each test on the home screen with the UI manager at hand. Battle pass tests call SeasonLeft
// before they open the pass, because it replaces the shared services that report the season, and
// TearDown takes those replacements out again.
class SummonWindowsTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        ui = Shortcut::UI();
    }
    void TearDown() override {
        // The services are shared, so the replacements go before the game is torn down; otherwise
        // a made-up season could outlast its test.
        Shared<ShopServices>().isCalendarSynced = nullptr;
        Shared<ShopServices>().season = nullptr;
        HomeGameTest::TearDown();
    }

    GachaController& Gacha(GachaType type) { return Shortcut::Controller()->Shop().GetGachaShop(type); }
    // Calls the button's handler directly, without a pointer event, which is why the button must
    // first be shown to be active. The step afterwards lets the window react. A failed assertion
    // ends Press but not the test that called it.
    void Press(WindowID window, std::string_view id) {
        Node* button = ui->GetWindow(window)->node().FindDescendant(id);
        ASSERT_TRUE(button && button->activeInHierarchy()) << id;
        button->GetComponent<Button>()->onClick();
        Step();
    }
    bool IsOpen(WindowID window) {
        Window* found = ui->GetWindow(window);
        return found && found->IsOpen();
    }
    // A season of the battle pass with that many seconds left.
    static void SeasonLeft(std::int64_t seconds) {
        Shared<ShopServices>().isCalendarSynced = [] { return true; };
        // The season ignores the event type and answers the same number of seconds at every call,
        // so it does not run down as the test's time passes. The number is captured by value
        // because the function outlives this call.
        Shared<ShopServices>().season = [seconds](EventConfigType) {
            return std::optional<ShopServices::Season>({.indexSeason = 0, .timeRemainSeason = seconds, .isOpen = true});
        };
    }

    UIManager* ui = nullptr;
};

TEST_F(SummonWindowsTest, TheChestWindowsFreeAndGemButtonsDrawAndRevealTheNewDraw) {
    GachaController& silver = Gacha(GachaType::SilverKey);
    // One silver key is earned first, as the key draw below must succeed.
    GameUtils::EarnData(BaseItem(RewardID::GachaKey, 1, static_cast<int>(GachaType::SilverKey)), "test", false);
    ASSERT_TRUE(silver.GachaKey(1, false));
    // This is a copy because the controller's window data is replaced by the next draw, and the
    // window has to be compared with the first one.
    const std::vector<BaseItem> keyDraw = silver.openChestWindowData.rewards;
    ui->Open<WindowID::OpenChest>(silver.openChestWindowData);
    RunFor(1.5);
    auto* window = ui->GetWindow<OpenChestWindow>(WindowID::OpenChest);
    ASSERT_EQ(Held(window->data().rewards), Held(keyDraw));

    // The record is a reference into the save, so the counts below are read live after each press.
    const GachaProgress& record = Progress::data()->gacha;
    Press(WindowID::OpenChest, "buttonFree");
    // The key draw counted as one and the free draw makes two; a button that only replayed the old
    // reveal would leave the count at one.
    EXPECT_EQ(record.countGachaGear, 2) << "the free button draws";
    EXPECT_GT(record.timeGachaFreeSilver, Progress::NowInSeconds()) << "and starts the free draw's wait";
    EXPECT_EQ(Held(window->data().rewards), Held(silver.openChestWindowData.rewards))
        << "it reveals what the free draw gave";
    // The reveal starts over at the first reward.
    EXPECT_EQ(window->index(), 0);

    GameUtils::EarnData(BaseItem(RewardID::Gem, 1000), "test", false);
    // Press fails on an inactive button, so the reveal gets time before the gem button is used.
    RunFor(1.5);
    Press(WindowID::OpenChest, "buttonGem");
    EXPECT_EQ(record.countGachaGear, 3) << "the gem button draws";
    EXPECT_EQ(Held(window->data().rewards), Held(silver.openChestWindowData.rewards)) << "and reveals its own draw";
}

TEST_F(SummonWindowsTest, ARateIsTheGroupsRateSharedAmongItsGear) {
    // A group of 60 gear at 12 % gives each 0.2 %, not 1/60 read as a percent.
    EXPECT_EQ(UIRateGroupItem::GearRate(12, 60), "0.20%");
    EXPECT_EQ(UIRateGroupItem::GearRate(55, 1), "55.00%");
    // A group without gear reads as zero instead of dividing by zero.
    EXPECT_EQ(UIRateGroupItem::GearRate(3, 0), "0.00%");

    ui->Open<WindowID::Rates>(GachaType::SilverKey);
    Step();
    const auto* list =
        ui->GetWindow(WindowID::Rates)->node().FindDescendant("ratesList")->GetComponent<UIListRateGroup>();
    std::vector<RarityID> shown;
    // The expected groups follow the order of the silver rows, and the comparison checks that
    // order as well as the rarities.
    for (const GearGachaConfig& row : Progress::config()->Gacha().silvers)
        if (row.rate > 0)
            shown.push_back(row.rarityId);
    EXPECT_EQ(list->groups(), shown) << "a rarity of no chance has no group";
}

TEST_F(SummonWindowsTest, AGearDrawGivesOnlyPiecesOfGear) {
    // The gear table's last row names the material's picture; a draw that picked it would make a gear of no kind.
    GachaController& silver = Gacha(GachaType::SilverKey);
    const GearItemCSV& table = Progress::config()->Gears().GearItem();
    // Draws are random, so one pass could miss a bad row by luck; 500 rounds make that unlikely.
    for (int roll = 0; roll < 500; ++roll)
        for (const BaseItem& item : silver.GetGachaConfig(GachaType::SilverKey).items) {
            // The id is tested before it is dereferenced, and the assertion stops the test before
            // the next line reads a missing one.
            ASSERT_TRUE(item.IdString && table.GetGear(*item.IdString)) << "roll " << roll;
            EXPECT_NE(*item.IdString, "gear_material_id") << "roll " << roll;
        }
}

TEST_F(SummonWindowsTest, ARewardTableMergesTheSameRewardIntoItsFirstEntry) {
    RandomRewardItem shards;
    shards.rewardType = RewardID::HeroShard;
    shards.rewardId = 1;
    shards.quantity = 1;
    shards.quantityMax = 3;
    shards.rate = 8;
    // The gems keep the shards' id, amounts and rate and differ only in type, so they show that an
    // equal id alone does not merge two rewards.
    RandomRewardItem gems = shards;
    gems.rewardType = RewardID::Gem;
    RandomRewardItem more = shards;
    more.quantity = 2;
    more.quantityMax = 4;
    more.rate = 5;
    const std::vector<RandomRewardItem> merged = UIRateCommander::Merge({shards, gems, more});
    // The shards and the later entry become one and the gems stay apart. The amounts add up at
    // both ends, 1 + 2 = 3 and 3 + 4 = 7, while the rate stays 8 and does not become 13.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].quantity, 3);
    EXPECT_EQ(merged[0].quantityMax, 7);
    EXPECT_EQ(merged[0].rate, 8) << "the first entry's rate stays";
    // Equal bounds read as one number, different ones as a range.
    EXPECT_EQ(UIRateCommanderItem::AmountText(3, 3), "3");
    EXPECT_EQ(UIRateCommanderItem::AmountText(1, 5), "1-5");
}

TEST_F(SummonWindowsTest, TheBattlePassClosesItselfAtTheSeasonsEndAndNothingElse) {
    // Five seconds remain, so a close scheduled when the pass opens would fall due within the six
    // seconds run below, after the pass is hidden and the shop is on top.
    SeasonLeft(5);
    ui->RequestOpenWindow(WindowID::BattlePassWindow);
    Step();
    ASSERT_TRUE(IsOpen(WindowID::BattlePassWindow));
    ui->RequestHideWindow(WindowID::BattlePassWindow);
    Step();
    ui->RequestOpenWindow(WindowID::Shop);
    RunFor(6);
    EXPECT_TRUE(IsOpen(WindowID::Shop)) << "the close of a hidden pass went off and closed what stood on top";

    ui->RequestHideWindow(WindowID::Shop);
    // The same window is opened again, now with no time left, to show that the pass still closes
    // itself while it is shown.
    SeasonLeft(0);
    ui->RequestOpenWindow(WindowID::BattlePassWindow);
    Step();
    RunFor(1.5);
    EXPECT_FALSE(IsOpen(WindowID::BattlePassWindow)) << "a season without time left closes the pass";
}

TEST_F(SummonWindowsTest, ABoughtLevelSlidesTheMarkerDownToItAndTheBuyButtonOnToTheNextLevel) {
    // A whole day is left, so the season's end cannot close the pass while the slide is being
    // watched.
    SeasonLeft(86400);
    ui->RequestOpenWindow(WindowID::BattlePassWindow);
    Step();
    Window* window = ui->GetWindow(WindowID::BattlePassWindow);
    auto* list = window->node().FindDescendant("bpList")->GetComponent<BattlePassCellRow>();
    // The helpers below dereference these cells without a check, so all three must exist first.
    ASSERT_TRUE(list->CellOf(0) && list->CellOf(1) && list->CellOf(2));
    const auto part = [&](int level, std::string_view id) { return list->CellOf(level)->node().FindDescendant(id); };
    const auto place = [&](int level, std::string_view id) {
        return part(level, id)->GetComponent<RectTransform>()->anchoredPosition();
    };
    // At level 0 the buy button stands on the next level's cell.
    ASSERT_TRUE(part(1, "bpBuy")->activeSelf());

    // The level as a gem purchase leaves it: the points granted, then the event.
    GamePassController& pass = Shortcut::Controller()->GetBattlePass(BattlePassType::Normal);
    // Exactly the cost of level 0 is added, which raises the pass to level 1 with nothing over.
    pass.AddExp(pass.Config()->GetLevelConfig(0).exp);
    ASSERT_EQ(pass.UserData().level, 1);
    EventDispatcher::PostEvent(EventID::BuyLevelBattlePass);
    // A short run stops in the middle of the slide: the markers have already changed cells, but
    // their offset from the resting place is still above 1.
    RunFor(0.1);
    EXPECT_FALSE(part(0, "bpCurrent")->activeSelf()) << "the old level keeps its marker";
    EXPECT_TRUE(part(1, "bpCurrent")->activeSelf());
    EXPECT_GT(place(1, "bpCurrent").y, 1) << "the marker starts from the level above";
    EXPECT_FALSE(part(1, "bpBuy")->activeSelf()) << "the bought level keeps its buy button";
    EXPECT_TRUE(part(2, "bpBuy")->activeSelf());
    EXPECT_GT(place(2, "bpBuy").y, 1) << "the next buy button starts from the bought level";
    // The burst waits for the marker to arrive.
    EXPECT_FALSE(part(1, "bpReached")->activeSelf());

    // By now the slide is over, so the positions can be compared exactly. The buy button rests 10
    // units left of its anchor, the marker right on it.
    RunFor(1.2);
    EXPECT_FALSE(list->CellOf(1)->isMoving());
    EXPECT_EQ(place(1, "bpCurrent"), Vec2(0, 0));
    EXPECT_EQ(place(2, "bpBuy"), Vec2(-10, 0));
    EXPECT_TRUE(part(1, "bpReached")->activeSelf()) << "the level reached shows its burst";
    EXPECT_FALSE(part(0, "bpCurrent")->activeSelf());
    // Levels count from 0 in the data and from 1 on screen, so level 1 reads "2".
    EXPECT_EQ(window->node().FindDescendant("bpLevel")->GetComponent<Label>()->text(), "2");
    // The premium offers' worth reads in the pass's own words.
    EXPECT_EQ(window->node().FindDescendant("bpProfit1")->GetComponent<Label>()->text(),
              TermHelper::Translate("ui/return_format", {std::string("x5")}));
}

TEST_F(SummonWindowsTest, ThePassesButtonShowsItsLevelTheWayToTheNextAndTheSeasonsTimeLeft) {
    // Three days and five hours, which the button must show as "03d05h".
    SeasonLeft(3 * 86400 + 5 * 3600);
    // The pass opens with the second chapter's first level.
    CampaignController& campaign = *Shortcut::Campaign();
    // Wins every Easy level of the first chapter and one of the second, the least that this test
    // needs to open the pass.
    for (const auto [chapter, levels] : {std::pair{0, campaign.GetChapter(0)->MaxLevel()}, {1, 1}})
        for (int level = 0; level < levels; ++level) {
            CampaignLevelController& won = *campaign.GetChapter(chapter)->GetLevel(LevelDifficulty::Easy, level);
            won.UserData().GetOrCreateDificultyProgress(LevelDifficulty::Easy).Win(true, false, false);
            won.OnBattleEnd(true);
        }
    // The highest level is worked out from the wins above before the pass checks whether it is
    // open, and points are added only after that check.
    campaign.UpdateLevelMax();
    Shortcut::Controller()->BattlePass().CheckAndReset();
    GamePassController& pass = Shortcut::Controller()->GetBattlePass(BattlePassType::Normal);
    // Level 0 is paid in full and level 1 by half, so the label reads "2" and the bar stands near
    // 0.5. The tolerance of 0.02 leaves room for rounding the half.
    pass.AddExp(pass.Config()->GetLevelConfig(0).exp + pass.Config()->GetLevelConfig(1).exp / 2);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    Step();
    Node& home = ui->GetWindow(WindowID::Home)->node();
    ASSERT_TRUE(home.FindDescendant("buttonBattlePass")->activeSelf());
    EXPECT_EQ(home.FindDescendant("battlePassLevel")->GetComponent<Label>()->text(), "2");
    EXPECT_NEAR(home.FindDescendant("battlePassBar")->GetComponent<Image>()->fillAmount(), 0.5f, 0.02f);
    EXPECT_THAT(home.FindDescendant("battlePassLeft")->GetComponent<Label>()->text(), testing::HasSubstr("03d05h"));

    // Points paid with a quest's other rewards move the button on as they come.
    GameUtils::EarnData(BaseItem(RewardID::BattlePassPoint, pass.Config()->GetLevelConfig(1).exp), "test", false);
    Step();
    EXPECT_EQ(home.FindDescendant("battlePassLevel")->GetComponent<Label>()->text(), "3");
}

} // namespace
} // namespace ostrabay
