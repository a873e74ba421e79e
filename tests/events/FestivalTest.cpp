/*
 * Drives both festivals inside the running game: wheel, win payouts, bundles and exchanges,
 * quests, badges, and the change of day and season. Open replaces the shared calendar with one of
 * one-day seasons but touches no record itself, so a test calls CheckAndReset afterwards to carry
 * the record into the new season. The checks then look at the saved record, the inventory or the
 * mail, where the controllers leave their results. The last test goes through the window instead,
 * where presses, hiding and elapsed time decide when a spin is booked.
 */
#include "events/festival/FestivalController.h"
#include "events/festival/FestivalWindows.h"

#include "data/config/GameConfig.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/shop/ExchangeItemConfig.h"
#include "data/shop/ShopConfig.h"
#include "data/shop/ShopItemConfig.h"
#include "engine/core/Shared.h"
#include "events/ModeEndings.h"
#include "events/calendar/ServerManager.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "home/quests/AllQuestController.h"
#include "home/quests/CategoryQuestController.h"
#include "services/ads/AdsController.h"
#include "shop/ShopServices.h"
#include "shop/daily/DailyShopController.h"
#include "state/flow/GameManager.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/badges/NotiRules.h"
#include "ui/badges/NotiType.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <ctime>
#include <iterator>
#include <set>

namespace ostrabay {
namespace {

constexpr std::int64_t Day = 86400;

// The whole game on the home screen with both festivals open: the season `season` of days, started today.
class FestivalTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::Campaign()->ChapterIdMax = 2; // Past where both festivals open.
        // Today becomes season 0, the same number the two records are reset to below.
        Open(0);
        // The home screen followed the shipped calendar until now; the records start on this one.
        Progress::data()->halloween.Reset(0);
        Progress::data()->christmas.Reset(0);
    }
    // Both festivals from `seasonsAgo` one-day seasons back to far ahead, fetched.
    void Open(int seasonsAgo) {
        // The start is a midnight and the end lies far off, so the running season's number equals
        // `seasonsAgo`: Open(1) starts yesterday and puts today in season 1.
        const std::int64_t start = Progress::NowInSeconds() / Day * Day - seasonsAgo * Day;
        std::string list = "[";
        // The Ids of Halloween and Christmas. The comma goes in front of the second entry only, as
        // JSON allows none at the end of a list.
        for (const int kind : {4, 9})
            list += std::string(kind == 9 ? "," : "") + R"({"Id": )" + std::to_string(kind) +
                    R"(, "IsActive": true, "StartTime": ")" + Iso(start) +
                    R"(", "EndTime": "2099-01-01T00:00:00Z", "TimeSeason": 86400, "TimeTotalSeason": 86400})";
        Shared<ServerManager>().LoadData(true, list + "]");
    }
    static std::string Iso(std::int64_t seconds) {
        const std::time_t time = seconds;
        // The text takes 20 characters and its closing zero, so 32 are enough for a year of four
        // digits.
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&time));
        return text;
    }
    HalloweenController& Halloween() { return *GameManager::Ins()->Controller()->Event<HalloweenController>(); }
    ChristmasController& Christmas() { return *GameManager::Ins()->Controller()->Event<ChristmasController>(); }
    static int Count(RewardID type) { return Progress::data()->inventory().GetQuantity(type, 0); }
    // Writes the stored amount directly instead of going through GameUtils::EarnData, so a test
    // can set up a balance without earning it.
    static void Set(RewardID type, int amount) {
        Progress::data()->inventory().GetInventoryUserData(type).GetItems(0).value = amount;
    }
};

TEST_F(FestivalTest, TheShippedWheelsHaveTenSlotsAndTheJackpotLast) {
    // The two configs are of different types, and the casts to their common base give the list one
    // element type.
    for (const SeasonConfigAsset* config : {static_cast<const SeasonConfigAsset*>(&Progress::config()->Halloween()),
                                            static_cast<const SeasonConfigAsset*>(&Progress::config()->Christmas())}) {
        ASSERT_EQ(config->luckyWheel.size(), 10u);
        // The jackpot's place matters: at the pity count the wheel gives its last slot, whichever
        // that is.
        EXPECT_EQ(config->luckyWheel.back().point, 1000);
        EXPECT_GT(config->pitySystem, 0);
    }
}

TEST_F(FestivalTest, ANewSeasonMailsTheLeftoverCurrencyAsCoinsAndStartsTheRecordOver) {
    FestivalProgress& record = Progress::data()->halloween;
    // Brings the record into the running season first, so that the reset further down can come
    // only from the season moving on.
    Halloween().CheckAndReset();
    const int season = record.seasonId;
    Set(RewardID::Bat, 57);
    Set(RewardID::ChristmasCandy, 4);
    record.countSpinWheel = 30;
    record.isSpinFree = true;
    record.isActiveBoostIAP = true;
    // A moment on the clock, ten minutes ahead, and not a flag like the purchased boost. The reset
    // clears the flag and leaves this running.
    record.timeBoostAds = Progress::NowInSeconds() + 600;
    record.GetBundle(3).value = 2;
    CategoryQuestController& quests =
        *GameManager::Ins()->Controller()->Quest().GetCategory(QuestCategoryType::Halloween);
    quests.Trigger(QuestType::PlayCampaign, 2, {}, 0);
    ASSERT_EQ(quests.GetQuest(2).Count(), 2) << "the season's quests count a win";
    const size_t mails = Progress::data()->mail.mails.size();

    Open(1); // The season moves one on.
    Halloween().CheckAndReset();
    EXPECT_EQ(record.seasonId, season + 1);
    EXPECT_EQ(Count(RewardID::Bat), 0);
    ASSERT_EQ(Progress::data()->mail.mails.size(), mails + 1);
    // The mails are ordered by key, and the one just added is expected at the end.
    const MailUserData& mail = std::prev(Progress::data()->mail.mails.end())->second;
    ASSERT_EQ(mail.rewards.size(), 1u);
    EXPECT_EQ(mail.rewards[0].Type, RewardID::Coin);
    EXPECT_EQ(mail.rewards[0].Amount, 57 * Progress::config()->Halloween().BatToCoin);
    // Counted from today's midnight, not from the moment of sending, so the mail lasts between six
    // and seven days.
    EXPECT_EQ(mail.timeEnd, Progress::NowInSeconds() / Day * Day + 7 * Day);
    EXPECT_EQ(record.countSpinWheel, 0);
    EXPECT_FALSE(record.isSpinFree);
    EXPECT_FALSE(record.isActiveBoostIAP);
    EXPECT_EQ(record.GetBundle(3).value, 0);
    EXPECT_TRUE(Halloween().IsActiveBoostAds()) << "the ad boost runs on";
    EXPECT_EQ(Count(RewardID::ChristmasCandy), 4) << "each festival converts its own currency";
    EXPECT_EQ(quests.GetQuest(2).Count(), 0) << "the season's quests start over";

    Halloween().CheckAndReset();
    EXPECT_EQ(Progress::data()->mail.mails.size(), mails + 1) << "nothing left, nothing mailed";
}

TEST_F(FestivalTest, TheWheelChargesTheMultiplierOfItsStartAndGivesTheLastSlotAtThePityCount) {
    HalloweenController& festival = Halloween();
    const std::vector<LuckyWheelConfig>& wheel = festival.Config().luckyWheel;
    const int pity = festival.Config().pitySystem;
    FestivalProgress& record = festival.UserData();
    // The multipliers form a ring of seven, so seven presses end where they began.
    for (int press = 0; press < 7; ++press)
        festival.NextMultiplier();
    EXPECT_EQ(festival.GetMultiplier(), 1) << "seven presses come round to x1";
    EXPECT_EQ(festival.SpinCost().Amount, 20);
    // This ends only because x10 is one of the ring's steps.
    while (festival.GetMultiplier() != 10)
        festival.NextMultiplier();

    Set(RewardID::Bat, 10000);
    // Exactly at the limit, not past it, the next draw is already forced. Slot 9 is the tenth and
    // last.
    record.countSpinWheel = pity;
    EXPECT_EQ(festival.DoSpin(), 9) << "the pity count forces the last slot";
    const int before = Progress::data()->GetProgress(ProcessType::EventHalloweenGacha).point;
    festival.NextMultiplier(); // Pressed while the wheel turns: the spin keeps the cost it started with.
    // The multiplier is handed in and not read from the controller, which has moved on by now. At
    // x10 the spin costs 10 * 20 = 200 Bats and earns 10 * 1000 points.
    festival.SpinComplete(9, 10);
    EXPECT_EQ(Count(RewardID::Bat), 10000 - 200);
    // A spin counts as many times as its multiplier, so the count after the forced spin is 10, not
    // 1. The two spins below add 10 and 30 and bring it to 50.
    EXPECT_EQ(record.countSpinWheel, 10) << "the count restarts at the forced spin";
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventHalloweenGacha).point, before + 10 * 1000);

    int freeSlot = -1;
    // A ticket cost of zero marks the free slot; if there were several, the last would be taken.
    for (size_t i = 0; i < wheel.size(); ++i)
        if (wheel[i].wheelTicketCost == 0)
            freeSlot = static_cast<int>(i);
    ASSERT_GE(freeSlot, 0) << "the shipped wheel has a free slot";
    festival.SpinComplete(freeSlot, 10);
    EXPECT_TRUE(record.isSpinFree);
    EXPECT_EQ(festival.SpinCost().Amount, 0);
    const int bats = Count(RewardID::Bat);
    // Slot 0 at x30 would cost 600 Bats if the free spin from the booking before did not cover it.
    festival.SpinComplete(0, 30);
    EXPECT_EQ(Count(RewardID::Bat), bats) << "a free spin costs nothing, whatever the multiplier";
    EXPECT_EQ(record.countSpinWheel, 10 + 10 + 30);

    record.countSpinWheel = 0;
    std::set<int> drawn;
    for (int spin = 0; spin < 400; ++spin)
        drawn.insert(festival.DoSpin());
    // The bound is loose on purpose: slots of low weight may be missing from 400 draws, but a draw
    // stuck on a few slots would still show. A -1 would mean that the weights led to no slot.
    EXPECT_GT(drawn.size(), 5u) << "below the pity count the draw is weighted over the slots";
    EXPECT_FALSE(drawn.count(-1));
}

TEST_F(FestivalTest, AWinPaysTheBoostedSumOfItsFeatsAndVipCoinsFillTheOpenFestivalsTracks) {
    HalloweenController& festival = Halloween();
    FestivalProgress& record = festival.UserData();
    const SeasonConfigAsset& config = festival.Config();
    // Chapter 99 lies beyond the bonus table, so its last row applies, just as chapter -3 falls
    // back to the first. The 170 seconds earn the bonus for a win under 180, and the two houses at
    // full health are paid one by one.
    const FestivalWin win{.chapter = 99,
                          .difficulty = 1,
                          .firstClear = true,
                          .noHouseDestroyed = true,
                          .seconds = 170,
                          .housesAtFullHealth = 2,
                          .elites = 1,
                          .bosses = 1};
    const float feats = config.firstClearBonus + config.clear + config.noHouseDestroyed + config.clearUnder180 +
                        2 * config.houses100HpBonus + config.eliteDestroyedBonus + config.bossDestroyedBonus;
    const float bonus = config.chapterBonus.back() * config.difficultyBonus[1];
    struct Case {
        bool iap;
        std::int64_t adSeconds;
        float boost;
    };
    // The purchased boost replaces the one from the video: with both active the factor is 3, not 3
    // * 1.2 = 3.6.
    for (const Case& test : {Case{false, 0, 1.f}, Case{false, 600, 1.2f}, Case{true, 600, 3.f}}) {
        record.isActiveBoostIAP = test.iap;
        record.timeBoostAds = Progress::NowInSeconds() + test.adSeconds;
        // The fraction is cut once, after boost, bonuses and feats have been multiplied.
        EXPECT_EQ(festival.WinAmount(win), static_cast<int>(test.boost * bonus * feats)) << test.boost;
    }
    EXPECT_EQ(festival.GetChapterBonus(-3), config.chapterBonus.front());
    Shared<ServerManager>().LoadData(true, "[]");
    EXPECT_EQ(festival.WinAmount(win), 0) << "a shut festival pays nothing";
    Open(0);

    // Zero lies in the past, so the boost has to be counted from now and not from the stored time.
    // After two videos it ends an hour from now.
    record.timeBoostAds = 0;
    festival.OnBoostAdWatched();
    festival.OnBoostAdWatched();
    EXPECT_EQ(record.timeBoostAds, Progress::NowInSeconds() + 3600);

    const int halloweenVip = Progress::data()->GetProgress(ProcessType::EventHalloweenVipCoin).point;
    const int christmasVip = Progress::data()->GetProgress(ProcessType::EventChristmasVipCoin).point;
    // One earning of 7 coins raises both tracks by the full 7; it is not split between the
    // festivals.
    GameUtils::EarnData(BaseItem(RewardID::VipCoin, 7), "test", false);
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventHalloweenVipCoin).point, halloweenVip + 7);
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventChristmasVipCoin).point, christmasVip + 7);
}

TEST_F(FestivalTest, AWinWithBothFestivalsOpenPaysBothCurrencies) {
    Set(RewardID::Bat, 0);
    Set(RewardID::ChristmasCandy, 0);
    const FestivalWin win{.chapter = 1, .seconds = 300};
    // The call pays as well as reports: the drops are already in the inventory when it returns,
    // which is why both balances were set to zero before it.
    const std::vector<BaseItem> drops = ModeEndings::FestivalDrops(win);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(Count(RewardID::Bat), Halloween().WinAmount(win));
    EXPECT_EQ(Count(RewardID::ChristmasCandy), Christmas().WinAmount(win));
    EXPECT_GT(Count(RewardID::Bat), 0);

    Shared<ServerManager>().LoadData(true, "[]");
    EXPECT_TRUE(ModeEndings::FestivalDrops(win).empty()) << "shut festivals drop nothing";
}

TEST_F(FestivalTest, BundlesCountOnTheRecordOfTheSeasonThatIsRunning) {
    HalloweenController& festival = Halloween();
    ASSERT_FALSE(festival.GetAllBundle().empty()) << "the shipped shop sells Halloween bundles";
    // This reference and the ware's are kept across the change of season below. The controllers
    // must look their counts up in the current record, since entries they had held on to would be
    // gone with the old season.
    EventBundleController& bundle = *festival.GetAllBundle().front();
    EXPECT_EQ(bundle.sourceFree, "halloween_bundle_free");
    EXPECT_EQ(festival.GetBundle(-1), nullptr);
    ASSERT_FALSE(festival.GetAllExchangeShop().empty()) << "the shipped shop exchanges Halloween wares";
    DailyShopController& ware = *festival.GetAllExchangeShop().front();
    Set(ware.Config().spent.Type, 1000);
    bundle.BuyComplete();
    ASSERT_TRUE(ware.TryBuy());
    Open(1); // A new season replaces the record's bundles and exchanges.
    festival.CheckAndReset();
    EXPECT_EQ(festival.UserData().GetBundle(bundle.BundleId()).value, 0);
    EXPECT_EQ(festival.UserData().GetExchangeShop(ware.Id).limit, 0);
    // Bought through the shop's services this time, not by BuyComplete, and the count must land in
    // the same record.
    Shared<ShopServices>().buyEventBundle(bundle.Config().iapPackageID, bundle.BundleId());
    EXPECT_EQ(festival.UserData().GetBundle(bundle.BundleId()).value, 1) << "counted in the fresh record";
    ASSERT_TRUE(ware.TryBuy());
    EXPECT_EQ(festival.UserData().GetExchangeShop(ware.Id).limit, 1) << "counted in the fresh record";
}

TEST_F(FestivalTest, TheDayChangeWaitsForTheSyncedClockThenRenewsTheDaysBundlesAndVipTrackOpenOrNot) {
    HalloweenController& festival = Halloween();
    FestivalProgress& record = festival.UserData();
    EventBundleController& bundle = *festival.GetAllBundle().at(0);
    EventBundleController& seasonal = *festival.GetAllBundle().at(1);
    // Changes the loaded config so that one bundle renews by the day while its neighbour keeps
    // lasting the season.
    Progress::config()->Shop().GetHalloween(bundle.BundleId()).bundleResetType = BundleResetType::Day;
    ASSERT_EQ(seasonal.Config().bundleResetType, BundleResetType::None) << "the shipped bundles last the season";
    // Puts the day back to a used state: both bundles bought once more, 40 points on the VIP
    // track, and a stored day end of 0, which makes a renewal due.
    const auto bought = [&] {
        bundle.BuyComplete();
        seasonal.BuyComplete();
        Progress::data()->GetProgress(ProcessType::EventHalloweenVipCoin).point = 40;
        record.timeNewDay = 0;
    };
    bought();
    int syncs = 0;
    HelperServices& services = Shared<HelperServices>();
    services.hasNetwork = [] { return true; };
    services.startClockSync = [&syncs] { ++syncs; };
    services.startOnlineServices = {};
    const std::int64_t now = Progress::NowInSeconds();
    // The clock stands still at `now`, so midnight cannot pass between the call and the checks.
    // Its second function says whether the time is synced, and here it is not.
    Shared<Progress::Clock>() = {[now] { return now; }, [] { return false; }};
    festival.CheckAndRefreshNewDay();
    EXPECT_EQ(syncs, 1) << "an unsynced clock asks for the sync";
    // The stored day end stays at 0, so the renewal is only put off and still due once the clock
    // is synced.
    EXPECT_EQ(record.timeNewDay, 0);
    EXPECT_EQ(bundle.UserData().value, 1);

    Shared<Progress::Clock>() = {[now] { return now; }, [] { return true; }};
    Shared<ServerManager>().LoadData(true, "[]"); // Shut, and the day still changes.
    festival.CheckAndRefreshNewDay();
    // With `now` at 200000, the day began at 172800 and its last second is 259199.
    EXPECT_EQ(record.timeNewDay, now / Day * Day + Day - 1) << "the last second of today";
    EXPECT_EQ(bundle.UserData().value, 0);
    EXPECT_EQ(seasonal.UserData().value, 1) << "only the day's bundles start over";
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventHalloweenVipCoin).point, 0);
    bought();
    // A stored end equal to the present second has not passed yet, so the purchases made just
    // before must survive the call.
    record.timeNewDay = now;
    festival.CheckAndRefreshNewDay();
    EXPECT_EQ(bundle.UserData().value, 1) << "once a day";
}

TEST_F(FestivalTest, ADoneQuestOfTheSeasonRaisesItsOwnFestivalsBadge) {
    EXPECT_FALSE(NotiRules::Evaluate(NotiType::EventHalloweenQuest, 0));
    CategoryQuestController& quests =
        *GameManager::Ins()->Controller()->Quest().GetCategory(QuestCategoryType::Halloween);
    quests.Trigger(QuestType::PlayCampaign, 3, {}, 0);
    EXPECT_TRUE(NotiRules::Evaluate(NotiType::EventHalloweenQuest, 0)) << "three wins of three, waiting for the claim";
    EXPECT_FALSE(NotiRules::Evaluate(NotiType::EventChristmasQuest, 0)) << "Christmas counts its own quests";
    Open(1);
    Halloween().CheckAndReset();
    EXPECT_FALSE(NotiRules::Evaluate(NotiType::EventHalloweenQuest, 0)) << "the next season's quests start over";
}

TEST_F(FestivalTest, TheShopsBadgeWaitsForABundleThatAVideoBuys) {
    HalloweenController& festival = Halloween();
    // Checked first, because without a video to show the badge would stay off for that reason and
    // the next check would prove nothing.
    ASSERT_TRUE(GameManager::Ins()->Controller()->GetAds(AdsType::HalloweenShop).CanShowAds());
    EXPECT_FALSE(festival.CanShowNoticeShop()) << "the shipped shop sells no bundle for a video";
    // A reference into the loaded config, so changing the row changes what the controller sees at
    // its next question.
    EventBundleConfig& row = Progress::config()->Shop().GetHalloween(festival.GetAllBundle().front()->BundleId());
    row.shopItemType = ShopItemType::Ads;
    EXPECT_TRUE(festival.CanShowNoticeShop());
    // Purchases are counted up towards the limit, so a count equal to it means that none are left.
    festival.UserData().GetBundle(row.bundleId).value = row.limit;
    EXPECT_FALSE(festival.CanShowNoticeShop()) << "the video's bundle is bought up";
}

TEST_F(FestivalTest, TheWheelsScreenBooksEachSpinOnceAndSettlesOneThatItsScreenLeftTurning) {
    HalloweenController& festival = Halloween();
    FestivalProgress& record = festival.UserData();
    UIManager& ui = *Shortcut::UI();
    // Opening is only requested, and the frames stepped here carry it out. The tab is looked up
    // anew on each call, so no reference from before the window was hidden is used again.
    const auto wheelTab = [this, &ui]() -> UIHalloweenLuckyWheelTab& {
        ui.RequestOpenWindow(WindowID::Halloween);
        Step(3);
        return *ui.GetWindow(WindowID::Halloween)->node().GetComponentInChildren<UIHalloweenLuckyWheelTab>();
    };
    Set(RewardID::Bat, 10);
    wheelTab().DoSpin();
    EXPECT_FALSE(festival.IsSpinning()) << "short of a spin's 20 Bats, the wheel does not turn";

    Set(RewardID::Bat, 100);
    UIHalloweenLuckyWheelTab& tab = wheelTab();
    tab.DoSpin();
    ASSERT_TRUE(festival.IsSpinning());
    // All three presses come while the wheel turns and must leave the spin as it is: no second
    // charge, no free spin and no new multiplier.
    tab.DoSpin();
    tab.DoSpinFree();
    tab.OnChangeMultiplier();
    EXPECT_EQ(festival.GetMultiplier(), 1) << "the multiplier stays while the wheel turns";
    // Hiding the window cuts the animation short, so the spin has to be booked without the wheel
    // coming to rest on screen.
    ui.RequestHideWindow(WindowID::Halloween);
    RunFor(0.5);
    EXPECT_FALSE(festival.IsSpinning()) << "a spin left turning is booked a moment later";
    EXPECT_EQ(record.countSpinWheel, 1);
    EXPECT_EQ(Count(RewardID::Bat), 80) << "one spin, charged once";

    UIHalloweenLuckyWheelTab& again = wheelTab();
    // The first spin's slot is drawn at random and may have been the free one, so the second costs
    // either nothing or 20 Bats.
    const int cost = record.isSpinFree ? 0 : 20;
    again.DoSpin();
    ASSERT_TRUE(festival.IsSpinning()) << "the wheel left mid-spin turns again";
    // Long enough for the wheel to stop by itself, so the skip that follows comes too late to book
    // anything.
    RunFor(6);
    EXPECT_FALSE(festival.IsSpinning());
    again.OnSkipAnimation();
    EXPECT_EQ(record.countSpinWheel, 2) << "a skip after the spin stopped books nothing more";
    EXPECT_EQ(Count(RewardID::Bat), 80 - cost);
}

} // namespace
} // namespace ostrabay
