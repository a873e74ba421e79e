/*
 * Checks what the purchase of a package grants and records: rewards, VIP coins, the purchase
 * count, the hooks of single packages and the event that tells of the purchase. A test adds its
 * packages to the catalogue, calls Rebuild, and then buys with Buy or hands a package out as a
 * reward with Give. Both ways count the purchase and post the event for a known package. The
 * outcome is read from the wallet, the save, the posted ids and the log.
 */
#include "shop/purchase/PurchaseService.h"
#include "data/config/GameConfig.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "foundation/events/EventDispatcher.h"
#include "shop/ShopGameTest.h"
#include "shop/controller/ShopController.h"
#include "shop/passes/IAPPassController.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {
namespace {

using P = IAPPackageID;

// Keeps the posted package ids in the order they came, repeats included, so a purchase told twice
// shows. The listener is bound to this object.
struct Posts : Object {
    std::vector<int> bought;
};

class PurchaseServiceTest : public ShopGameTest {
protected:
    void SetUp() override {
        ShopGameTest::SetUp();
        // Rebuild is left to the tests, so that each can add its own packages before the
        // controllers are made.
        Add<ShopItemConfig>(Catalogue().gems, P::SG_03, 4.99f, {BaseItem(RewardID::Gem, 500)});
        EventDispatcher::RegisterListener(EventID::IAPPurchaseDone,
                                          Callback<const std::any&>(&posts, [this](const std::any& id) {
                                              // The event carries the id as an int. any_cast asks
                                              // for that exact type and throws for another one,
                                              // the enum itself included.
                                              posts.bought.push_back(std::any_cast<int>(id));
                                          }));
    }
    int Purchases(P id) { return Progress::data()->shop().GetPurchasedCount(id); }

    Posts posts;
};

TEST_F(PurchaseServiceTest, AGemPackPaysDoubleGemsAndVipCoinsOnlyTheFirstTime) {
    Rebuild();
    const int gems = Count(RewardID::Gem);
    const int vip = Count(RewardID::VipCoin);
    // The false has the player answer No. Nothing may be paid, counted or posted, and the doubled
    // first purchase must still be open afterwards.
    Buy(P::SG_03, false);
    EXPECT_EQ(Count(RewardID::Gem), gems) << "No buys nothing";
    EXPECT_EQ(Purchases(P::SG_03), 0);
    EXPECT_FALSE(IsBusy()) << "the spinner hides when nothing was bought";
    EXPECT_TRUE(posts.bought.empty());

    Buy(P::SG_03);
    EXPECT_EQ(Count(RewardID::Gem), gems + 1000);
    EXPECT_EQ(Count(RewardID::VipCoin), vip + 100) << "ceil(10 x 4.99) doubled";
    // The second purchase pays the plain 500 gems and 50 VIP coins, since 49.9 is rounded up. The
    // totals become 1500 and 150.
    Buy(P::SG_03);
    EXPECT_EQ(Count(RewardID::Gem), gems + 1500);
    EXPECT_EQ(Count(RewardID::VipCoin), vip + 150);
    EXPECT_EQ(Purchases(P::SG_03), 2);
    EXPECT_EQ(posts.bought, (std::vector{2, 2}));
    EXPECT_FALSE(IsBusy());
}

TEST_F(PurchaseServiceTest, APackageHandedOutAsARewardIsGrantedOnceEvenWhenItContainsItself) {
    // The package lists itself among its rewards, so granting it asks for the same grant again.
    // The inner one is refused with a log line while the outer one finishes; without that stop the
    // grant would call itself without end.
    Add<ShopItemConfig>(Catalogue().iapOther, P::RevivePack, 1,
                        {BaseItem(RewardID::Gem, 7), BaseItem(RewardID::IAP, 1, static_cast<int>(P::RevivePack))});
    Rebuild();
    const int gems = Count(RewardID::Gem);
    // For a reward of the IAP kind, the third argument carries the package id.
    Give(BaseItem(RewardID::IAP, 1, static_cast<int>(P::RevivePack)));
    EXPECT_EQ(Count(RewardID::Gem), gems + 7);
    EXPECT_EQ(Purchases(P::RevivePack), 1);
    EXPECT_EQ(posts.bought, std::vector{static_cast<int>(P::RevivePack)});
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("already being granted")));
}

TEST_F(PurchaseServiceTest, AnUnknownPackageIsToldAsBoughtAndWritesNothingIntoTheSave) {
    Rebuild();
    Give(BaseItem(RewardID::IAP, 1, 999));
    // Without an argument the count covers all packages, so an entry under 999 would show here
    // too.
    EXPECT_EQ(Progress::data()->shop().GetPurchasedCount(), 0);
    EXPECT_EQ(posts.bought, std::vector{999});
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("not found config 999")));
}

TEST_F(PurchaseServiceTest, ABundleWithoutItsControllerIsStillGrantedAndTheSpinnerHides) {
    Add<BundleShopConfig>(Catalogue().chapterPack, P::CP_02, 2, {BaseItem(RewardID::Gem, 30)}).limit = 1;
    Rebuild();
    // The catalogue changed under the running shop: the pack has no controller.
    Add<BundleShopConfig>(Catalogue().chapterPack, P::CP_03, 2, {BaseItem(RewardID::Gem, 40)});
    // Init makes the new pack known to the catalogue alone. A Rebuild here would also give it a
    // controller, and the case under test would be gone.
    Catalogue().Init();
    const int gems = Count(RewardID::Gem);
    Buy(P::CP_03);
    EXPECT_EQ(Count(RewardID::Gem), gems + 40);
    EXPECT_EQ(Purchases(P::CP_03), 1);
    EXPECT_FALSE(IsBusy());
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("CP_03 has no bundle controller")));
    // For comparison, a pack that has its controller: the purchase is counted against its limit.
    Buy(P::CP_02);
    EXPECT_EQ(Shop().GetBundleShop(P::CP_02)->UserData().limit, 1);
}

TEST_F(PurchaseServiceTest, AHookWithoutItsConfigOrLevelIsSkippedAndTheRestOfTheGrantGoesOn) {
    // An event bundle whose entry holds no bundle number, and a pass level that no level of its pass sells.
    Progress::config()->IAPPass().GetIAPPassConfig(IAPPassType::EventHero).levels = {};
    // Both packages have a catalogue entry with rewards, so only the extra step tied to the
    // package can fail.
    for (const P id : {P::EventHero_01, P::EventHeroPass_05})
        Add<ShopItemConfig>(Catalogue().iapOther, id, 1, {BaseItem(RewardID::Gem, 25)});
    Rebuild();
    for (const P id : {P::EventHero_01, P::EventHeroPass_05}) {
        const int gems = Count(RewardID::Gem);
        Buy(id);
        EXPECT_EQ(Count(RewardID::Gem), gems + 25) << EnumName(id);
        EXPECT_EQ(Purchases(id), 1) << EnumName(id);
        EXPECT_FALSE(IsBusy()) << EnumName(id);
        // The errors are taken in each round and must name the package of that round.
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(EnumName(id)))) << EnumName(id);
    }
    EXPECT_EQ(posts.bought, (std::vector{static_cast<int>(P::EventHero_01), static_cast<int>(P::EventHeroPass_05)}));
}

TEST_F(PurchaseServiceTest, AHeroPassLevelPaysItsPremiumRewardAloneAndItsFreeOneOnTheTrack) {
    IAPPassConfig& pass = Progress::config()->IAPPass().GetIAPPassConfig(IAPPassType::EventHero);
    // The rows open at 1, 6 and 11 exp and pay 100, 101 and 102 coins free and 10, 11 and 12 gems
    // as premium. The package of a row is found by adding to the first id, which needs the three
    // ids to follow each other in the enum.
    for (int level = 0; level < 3; ++level) {
        IAPPassLevelConfig& row = pass.GetLevelConfig(level);
        row = {level,
               1 + level * 5,
               static_cast<P>(static_cast<int>(P::EventHeroPass_01) + level),
               {BaseItem(RewardID::Coin, 100 + level), BaseItem(RewardID::Gem, 10 + level)}};
    }
    // The shop entry has no rewards of its own, so the 12 gems can come only from the pass row of
    // level 2.
    Add<ShopItemConfig>(Catalogue().iapOther, P::EventHeroPass_03, 1, {});
    Rebuild();
    const int gems = Count(RewardID::Gem);
    const int coins = Count(RewardID::Coin);
    Buy(P::EventHeroPass_03);
    EXPECT_EQ(Count(RewardID::Gem), gems + 12);
    EXPECT_EQ(Count(RewardID::Coin), coins) << "the free reward waits for the level";
    IAPPassController& track = Hub().GetIAPPass(IAPPassType::EventHero);
    // 11 exp reaches all three levels, so their free coins are paid together. The gems must stay
    // as they were: level 2 has paid its own, and the premium rewards of the other two were not
    // bought.
    track.SetExp(11);
    track.ClaimAll({});
    EXPECT_EQ(Count(RewardID::Coin), coins + 100 + 101 + 102);
    EXPECT_EQ(Count(RewardID::Gem), gems + 12) << "the bought premium reward is not paid again";
}

TEST_F(PurchaseServiceTest, HooksSetTheirFlagsAndTheMonthlyPackRunsThirtyDaysFromEachPurchase) {
    // The high limit leaves room for the second monthly pack.
    for (const P id : {P::BattlePassPremium3, P::MonthlyPack, P::DailyGemPack})
        Add<BundleShopConfig>(Catalogue().bundle, id, 5, {BaseItem(RewardID::Gem, 1)}).limit = 100;
    Rebuild();
    Buy(P::BattlePassPremium3);
    const BattlePassUserData& pass = Progress::data()->battlePass.GetBattlePass(BattlePassType::Normal);
    EXPECT_TRUE(pass.isActivePremium2);
    EXPECT_FALSE(pass.isActivePremium1);

    Buy(P::MonthlyPack);
    PassDays(20);
    // Bought on day 20, the second pack ends on day 50 and not on day 60: the end is counted from
    // the new purchase, and the ten days left of the first are not added.
    Buy(P::MonthlyPack);
    EXPECT_EQ(Progress::data()->shop().monthlyPack.timeEndMonthlyPack, Now() + 30 * 86400);

    Buy(P::DailyGemPack);
    EXPECT_TRUE(Shop().DailyGemPack.IsActive());
    EXPECT_FALSE(Shop().DailyGemPack.Claim(true)) << "the purchase day counts as claimed";
}

} // namespace
} // namespace ostrabay
