/*
 * Checks the shop controller and the offers it runs: daily items, coin packs, triggered bundles,
 * journey packs, sales, special packs, starter packs and the loop offer. A test fills the
 * catalogue first, then calls Rebuild to make the controllers, and then drives them with
 * purchases, triggers and time. SkipTime is used for the expiry of offers, and PassDays where the
 * daily rollover has to take part. Limits, triggers and drawn items live in the save, which the
 * tests read through Record and UserData.
 */
#include "shop/controller/ShopController.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Shared.h"
#include "shop/ShopGameTest.h"
#include "shop/ShopServices.h"
#include "shop/bundle/BundleShopController.h"
#include "shop/loop/LoopOfferController.h"
#include "state/hub/GameController.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <set>

namespace ostrabay {
namespace {

using P = IAPPackageID;

// Twelve daily-shop items priced 10 gems for 5 coins each; item 0 is paid with a video, item 11 resets weekly.
// Three paid refreshes a day, for 5, 10 and 20 gems.
class ShopControllerTest : public ShopGameTest {
protected:
    // The catalogue is filled here but the controllers are not built yet, so a test can add more
    // entries before its own Rebuild.
    void SetUp() override {
        ShopGameTest::SetUp();
        for (int id = 0; id < 12; ++id) {
            DailyShopItemConfig& item = Catalogue().dailyShops.emplace_back();
            item.id = id;
            // The video item's placeholder price is one of a thing the player holds, so that a charge shows.
            item.spent = id == 0 ? BaseItem(RewardID::Item, 1) : BaseItem(RewardID::Gem, 10);
            item.rewards = {BaseItem(RewardID::Coin, 5)};
            item.limit = 1;
            item.bundleResetType = id == 11 ? BundleResetType::Week : BundleResetType::Day;
        }
        // The position in the list is the number of refreshes already paid for that day.
        Catalogue().spentRefreshDailyShop = {BaseItem(RewardID::Gem, 5), BaseItem(RewardID::Gem, 10),
                                             BaseItem(RewardID::Gem, 20)};
        Give(BaseItem(RewardID::Gem, 1000));
        Give(BaseItem(RewardID::Item, 1));
    }
    ShopProgress& Record() { return Progress::data()->shop(); }
    // Must be called before Rebuild to get a controller. The section is a deque, so the returned
    // reference stays valid when more bundles are added at its end. A duration of 0 sets no end:
    // such a bundle still shows after eight days in the spending test.
    BundleShopConfig& AddBundle(std::deque<BundleShopConfig>& section, P id, std::vector<BundleTriggerConfig> triggers,
                                std::int64_t duration = 0) {
        BundleShopConfig& bundle = Add<BundleShopConfig>(section, id, 3, {BaseItem(RewardID::Gem, 10)});
        bundle.limit = 1;
        bundle.duration = duration;
        bundle.bundleTriggers = std::move(triggers);
        return bundle;
    }
};

TEST_F(ShopControllerTest, TheDailyShopKeepsItsSlotsUntilAPaidRefreshOrANewDay) {
    Rebuild();
    Shop().CheckAndInitDailyShop();
    // A copy, so that the second call can be compared with the first draw. Nine of the twelve
    // items are drawn, the video item first.
    const std::vector<int> slots = Record().dailyShopIds;
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(slots[0], 0);
    // A set drops repeats, so nine entries mean that no item was drawn twice.
    EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), 9u);
    Shop().CheckAndInitDailyShop();
    EXPECT_EQ(Record().dailyShopIds, slots);

    DailyShopController& ad = Shop().GetDailyShop(0);
    DailyShopController& paid = Shop().GetDailyShop(slots[1]);
    EXPECT_TRUE(ad.IsAds());
    const int gems = Count(RewardID::Gem);
    ad.Buy();
    EXPECT_EQ(Count(RewardID::Gem), gems) << "a video is the whole price of an ad item";
    EXPECT_EQ(Count(RewardID::Item), 1) << "nor is its placeholder price charged";
    paid.Buy();
    EXPECT_EQ(Count(RewardID::Gem), gems - 10);
    EXPECT_FALSE(paid.CanBuy());
    // Items are looked up by id and not by slot, so the weekly item can be bought whether or not
    // it was drawn. Its limit has to be used up before the refreshes to show that they leave it
    // alone.
    Shop().GetDailyShop(11).Buy();

    // The price climbs with each refresh. After the third there is no further price: refreshing is
    // refused, and the price shown stays at the last one, 20.
    for (const int price : {5, 10, 20}) {
        const int before = Count(RewardID::Gem);
        EXPECT_TRUE(Shop().RefreshDailyShop());
        EXPECT_EQ(Count(RewardID::Gem), before - price);
    }
    EXPECT_TRUE(paid.CanBuy()) << "a refresh renews the day's items";
    EXPECT_FALSE(Shop().GetDailyShop(11).CanBuy()) << "but not the week's";
    EXPECT_FALSE(Shop().CanRefreshDailyShop());
    EXPECT_FALSE(Shop().RefreshDailyShop());
    EXPECT_EQ(Shop().GetSpentRefreshDailyShop()->Amount, 20);

    Shop().CheckAndInitDailyShop();
    const std::vector<int> refreshed = Record().dailyShopIds;
    // The rollover only empties the slots; the draw is left to the next CheckAndInitDailyShop. It
    // also sets the refreshes back, so the first costs 5 gems again.
    PassDays(1);
    EXPECT_TRUE(Record().dailyShopIds.empty()) << "drawn again at the next visit";
    EXPECT_TRUE(Shop().CanRefreshDailyShop());
    EXPECT_EQ(Shop().GetSpentRefreshDailyShop()->Amount, 5);
}

TEST_F(ShopControllerTest, TheShopsBuyButtonsPayOnlyWhatCanBePaidAndSellNoVideoItemForCurrency) {
    Rebuild();
    DailyShopController& ad = Shop().GetDailyShop(0);
    DailyShopController& paid = Shop().GetDailyShop(1);
    // TryBuy refuses a video item and leaves its limit untouched, so the video can still pay it
    // out. Buy, used for the same kind of item in the test above, grants without a charge.
    EXPECT_FALSE(ad.TryBuy()) << "a video item is bought by its video alone";
    EXPECT_TRUE(ad.CanBuy());
    EXPECT_TRUE(paid.TryBuy());
    EXPECT_FALSE(paid.TryBuy()) << "bought up";
    // A negative amount equal to the whole stock brings the gems to 0.
    Give(BaseItem(RewardID::Gem, -Count(RewardID::Gem)));
    const int coins = Count(RewardID::Coin);
    EXPECT_FALSE(Shop().GetDailyShop(2).TryBuy()) << "no gems left";
    EXPECT_EQ(Count(RewardID::Coin), coins);

    // The list is replaced because coin packs are bought by their index: 0 becomes the video pack
    // and 1 the gem pack. Each entry is filled before the next is added, so no reference has to
    // outlive an insertion.
    Catalogue().coins = {};
    ShopCoinConfig& video = Catalogue().coins.emplace_back();
    // A price of zero could be paid at any time, so the refusal below has to come from the Ads
    // type and not from the wallet.
    video.spent = BaseItem(RewardID::Item, 0);
    video.rewards = {BaseItem(RewardID::Coin, 300)};
    video.shopItemType = ShopItemType::Ads;
    ShopCoinConfig& forGems = Catalogue().coins.emplace_back();
    forGems.spent = BaseItem(RewardID::Gem, 60);
    forGems.rewards = {BaseItem(RewardID::Coin, 1500)};
    forGems.shopItemType = ShopItemType::Gem;
    EXPECT_FALSE(Shop().BuyCoinPack(1)) << "the price cannot be paid";
    EXPECT_FALSE(Shop().BuyCoinPack(0)) << "a video pack is not sold";
    // An index past the end of the list is answered with false.
    EXPECT_FALSE(Shop().BuyCoinPack(7));
    EXPECT_EQ(Count(RewardID::Coin), coins);
    Give(BaseItem(RewardID::Gem, 100));
    EXPECT_TRUE(Shop().BuyCoinPack(1));
    EXPECT_EQ(Count(RewardID::Gem), 40);
    Shop().OnCoinPackAdsComplete(0);
    // Index 1 is the gem pack, and a finished video must not pay it: only 300 coins come on top of
    // the 1500 bought.
    Shop().OnCoinPackAdsComplete(1);
    EXPECT_EQ(Count(RewardID::Coin), coins + 1500 + 300) << "a video pays only a video pack";
}

TEST_F(ShopControllerTest, BundlesTriggerOnceWhenEveryTriggerPassesAndShowUntilTheyExpire) {
    using T = BundleTriggerType;
    // Both triggers must pass. The first is met here by a win on Normal on island 1 of campaign 0,
    // the second by account level 3.
    AddBundle(Catalogue().chapterPack, P::CP_01, {{T::Campaign, "0;Normal;1"}, {T::LevelAccount, "3"}}, 3600);
    AddBundle(Catalogue().bundle, P::RemoveAds, {{T::NotTrigger, ""}});
    // No package bears this name. Rebuild logs the entry and goes on, and the bundle stays without
    // a trigger that could pass.
    AddBundle(Catalogue().bundle, P::CP_02, {{T::AfterBuy, "SG_99"}});
    AddBundle(Catalogue().bundle, P::CP_03, {});
    Rebuild();
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("AfterBuy trigger \"SG_99\"")));
    BundleShopController& chapter = *Shop().GetBundleShop(P::CP_01);
    IslandProgress& island = Progress::data()->map().GetCampaignProgress(0).GetIsland(1);
    // The level is met before any battle, so the difficulty of the win alone decides between the
    // two checks that follow.
    Progress::data()->account.level = 3;
    island.OnBattleEnd(true, LevelDifficulty::Easy);
    Shop().TriggerBundle(T::Campaign);
    EXPECT_FALSE(chapter.UserData().IsTrigger()) << "won on Easy, asked on Normal";
    island.OnBattleEnd(true, LevelDifficulty::Normal);
    Shop().TriggerBundle(T::Campaign);
    ASSERT_TRUE(chapter.UserData().IsTrigger());
    EXPECT_TRUE(chapter.CanShow());
    // The end is inclusive: after 3600 seconds the bundle still shows, one second later it does
    // not.
    Application::SkipTime(3600);
    EXPECT_TRUE(chapter.CanShow()) << "to the last second of its hour";
    Application::SkipTime(1);
    EXPECT_FALSE(chapter.CanShow());

    EXPECT_FALSE(Shop().GetBundleShop(P::RemoveAds)->UserData().IsTrigger());
    EXPECT_FALSE(Shop().GetBundleShop(P::CP_02)->UserData().IsTrigger()) << "a broken trigger never passes";
    EXPECT_TRUE(Shop().GetBundleShop(P::CP_03)->UserData().IsTrigger()) << "no trigger passes at once";
}

TEST_F(ShopControllerTest, ASpendingBandCountsTheLastSevenDaysOfPurchases) {
    // The band runs from 5 to 20 in price. The one purchase of 6 falls inside it, while nothing
    // spent falls below.
    AddBundle(Catalogue().bundle, P::CP_04, {{BundleTriggerType::TotalPriceBought, "5;20"}});
    Add<ShopItemConfig>(Catalogue().gems, P::SG_02, 6, {BaseItem(RewardID::Gem, 10)});
    Rebuild();
    BundleShopController& band = *Shop().GetBundleShop(P::CP_04);
    EXPECT_FALSE(band.PassAllTrigger());
    Buy(P::SG_02);
    EXPECT_TRUE(band.PassAllTrigger());
    EXPECT_TRUE(band.UserData().IsTrigger()) << "a purchase evaluates the triggers";
    // After eight days the purchase has left the window and the sum is below 5 again.
    // PassAllTrigger is worked out anew on each call, but the trigger mark is kept in the save, so
    // the bundle goes on showing.
    PassDays(8);
    EXPECT_FALSE(band.PassAllTrigger());
    EXPECT_TRUE(band.CanShow()) << "a triggered bundle stays triggered";
}

TEST_F(ShopControllerTest, OneJourneyPackIsOfferedAtATime) {
    // All three could be offered at once, as their trigger asks for nothing. Only the rule of one
    // at a time holds the second and third back.
    for (const P id : {P::Journey_Pack_01, P::Journey_Pack_02, P::Journey_Pack_03})
        AddBundle(Catalogue().journeyPacks, id, {{BundleTriggerType::None, ""}}, 3600);
    Rebuild();
    Shop().TriggerBundle(BundleTriggerType::LevelAccount);
    EXPECT_EQ(Shop().GetJourneyPackCanShow()->iapPackageId, P::Journey_Pack_01);
    EXPECT_FALSE(Shop().GetJourneyPack(P::Journey_Pack_02)->UserData().IsTrigger());
    // The purchase uses up the first pack's limit and evaluates the triggers itself, so the second
    // pack is out without another TriggerBundle call.
    Buy(P::Journey_Pack_01);
    EXPECT_EQ(Shop().GetFlashSaleAutoShow(WindowID::UserJourneyPack)->iapPackageId, P::Journey_Pack_02);
    // The second pack runs out unbought. An expired pack makes room for the next just as a bought
    // one does.
    Application::SkipTime(3601);
    Shop().TriggerBundle(BundleTriggerType::LevelAccount);
    EXPECT_EQ(Shop().GetJourneyPackCanShow()->iapPackageId, P::Journey_Pack_03);
}

TEST_F(ShopControllerTest, TheRemoveAdsSalesFollowTheAdsWatched) {
    // NotTrigger keeps the common evaluation away from both sales, so they appear only through the
    // call made for them.
    for (const P id : {P::RemoveAdsSale1, P::RemoveAdsSale2})
        AddBundle(Catalogue().bundle, id, {{BundleTriggerType::NotTrigger, ""}}, 3600);
    Rebuild();
    // A reference into the save, so the assignment below is what the controller reads. 120 is
    // enough for both sales, as the second comes out later with the same count; until then it
    // waits only for the first to end.
    int& ads = Progress::data()->analytic.adCount;
    ads = 120;
    Shop().TriggetBundleAdsSale();
    EXPECT_EQ(Shop().GetRemoveAdsSaleCanShow()->iapPackageId, P::RemoveAdsSale1);
    Shop().TriggetBundleAdsSale();
    EXPECT_FALSE(Shop().GetBundleShop(P::RemoveAdsSale2)->UserData().IsTrigger()) << "while sale 1 shows";
    Application::SkipTime(3601);
    Shop().TriggetBundleAdsSale();
    EXPECT_EQ(Shop().GetRemoveAdsSaleCanShow()->iapPackageId, P::RemoveAdsSale2);
    // Set while the second sale is still within its hour, so the flag alone hides it.
    Record().isAdsRemoved = true;
    EXPECT_FALSE(Shop().CanShowRemoveAdsSale());
}

TEST_F(ShopControllerTest, SpecialPacksRenewByTheirOwnPeriod) {
    for (const auto& [id, reset] :
         {std::pair(P::SDL_01, BundleResetType::Day), std::pair(P::SW_01, BundleResetType::Week),
          std::pair(P::SM_01, BundleResetType::Month)}) {
        // A price of 0 makes the daily pack a video pack; the other two are sold for money.
        SpecialPackConfig& pack =
            Add<SpecialPackConfig>(Catalogue().specialPack, id, id == P::SDL_01 ? 0 : 2, {BaseItem(RewardID::Coin, 3)});
        pack.limit = 1;
        pack.bundleResetType = reset;
    }
    Rebuild();
    SpecialPackController& daily = Shop().GetSpecialPack(P::SDL_01);
    EXPECT_TRUE(daily.IsAds);
    const int coins = Count(RewardID::Coin);
    // The finished video pays the reward and counts against the limit of 1 in one step.
    daily.OnShowAdsComplete({});
    EXPECT_EQ(Count(RewardID::Coin), coins + 3);
    EXPECT_TRUE(daily.IsLimit());
    Buy(P::SW_01);
    Buy(P::SM_01);
    EXPECT_TRUE(Shop().GetSpecialPack(P::SW_01).IsLimit()) << "counted by the common grant";
    // The rollovers are called one by one, since a skip in time could bring several together. Each
    // must free its own pack and leave the longer periods used up.
    Shop().NewDay();
    EXPECT_TRUE(daily.CanBuy());
    EXPECT_TRUE(Shop().GetSpecialPack(P::SW_01).IsLimit());
    Shop().NewWeek();
    EXPECT_TRUE(Shop().GetSpecialPack(P::SW_01).CanBuy());
    EXPECT_TRUE(Shop().GetSpecialPack(P::SM_01).IsLimit());
    Shop().NewMonth();
    EXPECT_TRUE(Shop().GetSpecialPack(P::SM_01).CanBuy());
}

TEST_F(ShopControllerTest, AStarterPackPaysDayOneWithItsVipCoinsAndOneDayAfterEachRollover) {
    AddBundle(Catalogue().bundle, P::StarterPack_1, {{BundleTriggerType::None, ""}});
    StarterPackConfig& pack = Catalogue().starterPacks.emplace_back();
    pack.iapPackageId = P::StarterPack_1;
    // The days pay 100, 200 and 300 coins, 600 in all, so each total below shows which days were
    // paid.
    for (int day = 0; day < 3; ++day)
        pack.days.push_back({day, {BaseItem(RewardID::Coin, 100 * (day + 1))}});
    Rebuild();
    StarterPackItemController& starter = *Shop().StarterPack.GetController(P::StarterPack_1);
    Shop().TriggerBundle(BundleTriggerType::LevelAccount);
    EXPECT_TRUE(starter.CanShowButtonMainMenu());
    const int coins = Count(RewardID::Coin);
    const int vip = Count(RewardID::VipCoin);
    // Buying pays day one at once. The price of 3 gives 30 VIP coins through the common grant, and
    // day one brings another 30.
    Buy(P::StarterPack_1);
    EXPECT_EQ(Count(RewardID::Coin), coins + 100);
    EXPECT_EQ(Count(RewardID::VipCoin), vip + 60) << "the grant's 30 and day one's 30";
    EXPECT_FALSE(starter.CanClaim());
    // Nothing is due yet, so this claim must pay nothing.
    starter.ClaimDay({}, false);
    EXPECT_EQ(Count(RewardID::Coin), coins + 100);
    log.TakeErrors();
    // Three rollovers without a claim open only the second day. The third opens with the first
    // rollover after the second day was claimed, so a player who stays away gets the days later
    // but loses none.
    PassDays(3);
    EXPECT_TRUE(starter.CanClaim(1));
    EXPECT_FALSE(starter.CanClaim(2)) << "a missed day waits";
    starter.ClaimDay({}, false);
    PassDays(1);
    starter.ClaimDay({}, false);
    EXPECT_EQ(Count(RewardID::Coin), coins + 600);
    EXPECT_FALSE(starter.CanShowButtonMainMenu());
}

TEST_F(ShopControllerTest, TheLoopOfferClimbsAStepForEachSeasonWithAPurchase) {
    // The ids are reached by adding to the first, so they must follow each other in the enum. The
    // limit of 10 makes sure that a step is not left because it was sold out.
    for (int step = 0; step < 6; ++step) {
        SpecialPackConfig& offer = Catalogue().loopOffer[static_cast<P>(static_cast<int>(P::LoopOffer_01) + step)];
        offer.iapPackageID = static_cast<P>(static_cast<int>(P::LoopOffer_01) + step);
        offer.price = 1;
        offer.limit = 10;
        offer.rewards = {BaseItem(RewardID::Gem, 1)};
    }
    ShopServices::Season season{0, Now(), 7 * 86400, true};
    // The services are shared and outlast the test, so whatever is set here has to be taken back
    // at its end.
    ShopServices& services = Shared<ShopServices>();
    services.isCalendarSynced = [] { return true; };
    // The season is captured by reference: assigning to the local variable below is enough to let
    // the controller see a new season.
    services.season = [&season](EventConfigType) { return season; };
    Rebuild();
    season.timeStartSeason = Now();
    LoopOfferController& loop = Hub().LoopOffer();
    EXPECT_EQ(loop.GetItemId(), P::LoopOffer_01);
    // A step lasts 48 hours from the start of the season, so one hour is left after 47. The
    // purchase moves on to the next step with its own full 48 hours.
    Application::SkipTime(47 * 3600);
    EXPECT_NEAR(loop.GetTimeRemain(), 3600, 1);
    Buy(P::LoopOffer_01);
    EXPECT_EQ(loop.GetItemId(), P::LoopOffer_02);
    EXPECT_NEAR(loop.GetTimeRemain(), 48 * 3600, 1);
    // After the second purchase the button is gone, although the catalogue holds four more steps.
    Buy(P::LoopOffer_02);
    EXPECT_FALSE(loop.CanShowButtonMainMenu());

    // The new season starts at the second step, one above the start of the last. Two purchases
    // were made in that season, yet it counts as a single step up.
    season = {1, Now(), 7 * 86400, true};
    loop.CheckAndReset();
    EXPECT_EQ(loop.GetItemId(), P::LoopOffer_02) << "a step up after a season with a purchase";
    // Nothing was bought in season 1, so the climb is lost and the start falls back to the first
    // step.
    season = {2, Now(), 7 * 86400, true};
    loop.CheckAndReset();
    EXPECT_EQ(loop.GetItemId(), P::LoopOffer_01) << "back to the first after one without";
    // The season lambda refers to a local variable, so it must be gone before the test returns.
    services.isCalendarSynced = nullptr;
    services.season = nullptr;
}

} // namespace
} // namespace ostrabay
