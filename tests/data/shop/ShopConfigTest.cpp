/*
 * Covers the shop's package index, its currency conversions and the folding of CSV rows into
 * offers. Init builds the index once the sections are filled, while each Convert call merges the
 * rows sharing a key into one entry. The kinds of offer treat a zero cell differently: some keep
 * the earlier value and the daily offer takes the zero. Lookups by key add a blank entry that
 * cannot be bought, whereas lookups by package or item give null.
 */
#include "data/shop/ShopConfig.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Mind the order: the quantity comes before the id here, while the struct is filled by name.
BaseItemConfig Reward(RewardID type, int quantity, int id = 0) {
    BaseItemConfig reward;
    reward.rewardType = type;
    reward.rewardId = id;
    reward.quantity = quantity;
    return reward;
}

TEST(ShopConfig, TheIndexKeepsThePackageOfTheFirstSection) {
    ShopConfig shop;
    // Three sections claim SG_01: gems, the first entry of iapOther and the Halloween bundle. The
    // gems entry has to win.
    shop.gems.emplace_back().iapPackageID = IAPPackageID::SG_01;
    shop.iapOther.emplace_back().iapPackageID = IAPPackageID::SG_01;
    shop.iapOther.emplace_back().iapPackageID = IAPPackageID::RevivePack;
    shop.halloween[3].bundleId = 3; // Its package was left at 0, which is SG_01.
    shop.Init();

    // The lookup returns the element itself and not a copy, so the pointer holds only while the
    // list keeps its elements in place.
    EXPECT_EQ(shop.GetIAPConfig(IAPPackageID::SG_01), &shop.gems[0]);
    EXPECT_EQ(shop.GetIAPConfig(IAPPackageID::RevivePack), &shop.iapOther[1]);
    EXPECT_EQ(shop.GetIAPConfig(IAPPackageID::MonthlyPack), nullptr);

    ShopConfig alone;
    alone.halloween[3].bundleId = 3;
    alone.Init();
    // Without a rival the bundle is found under the default package, so a value of 0 is indexed
    // like any other. The lookup returns the base type, hence the cast.
    EXPECT_EQ(dynamic_cast<EventBundleConfig*>(alone.GetIAPConfig(IAPPackageID::SG_01))->bundleId, 3);
}

TEST(ShopConfig, VipCoinsAreTheCeilingOfThePriceTimesTheRate) {
    const ShopConfig shop;
    EXPECT_EQ(shop.GetVipCoinConvert(0.99f).Amount, 5);
    // Rounding up does not impose a minimum: a price of 0 stays at 0 coins.
    EXPECT_EQ(shop.GetVipCoinConvert(0).Amount, 0);
    EXPECT_EQ(shop.GetVipCoinConvert(4.99f).Type, RewardID::VipCoin);
}

TEST(ShopConfig, AGemConversionMatchesTheItemWhateverItsAmount) {
    ShopConfig shop;
    GemConversionCsv row;
    row.gemQuantity = 30;
    row.reward = Reward(RewardID::GachaKey, 1, 1);
    shop.gemConversionCsv = {row};
    shop.ConvertGemConversion();

    // The amounts differ, 10 against 1, but kind and id agree. The last check changes the id to 0
    // and finds nothing.
    const GemConversion* conversion = shop.GetGemConversion(BaseItem(RewardID::GachaKey, 10, 1));
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(conversion->itemOutput.Type, RewardID::Gem);
    EXPECT_EQ(conversion->itemOutput.Amount, 30);
    EXPECT_EQ(shop.GetGemConversion(BaseItem(RewardID::GachaKey, 1, 0)), nullptr);
}

TEST(ShopConfig, AnUnknownKeyAddsOneBlankRowThatCannotBeBought) {
    ShopConfig shop;
    // The first call adds the row and the second returns the same one, so asking repeatedly does
    // not make the list grow.
    DailyShopItemConfig& first = shop.GetDailyShops(7);
    DailyShopItemConfig& again = shop.GetDailyShops(7);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(shop.dailyShops.size(), 1u);
    EXPECT_FALSE(first.CanBeBought());
    EXPECT_TRUE(first.rewards.empty());
    EXPECT_FALSE(shop.GetLoopOffer(IAPPackageID::LoopOffer_01).CanBeBought());
    EXPECT_FALSE(shop.GetStarterPack(IAPPackageID::StarterPack_1).CanBeBought());

    // What bars a purchase is being created by a lookup, not being blank: this row has only an id
    // and can be bought. Adding it may move the list's elements, so the references above are not
    // used after this.
    shop.dailyShops.emplace_back().id = 8; // As a file would hold it.
    EXPECT_TRUE(shop.GetDailyShops(8).CanBeBought());
}

TEST(ShopConfig, AConversionMergesTheRowsOfAKeyInTheOrderTheyCome) {
    ShopConfig shop;
    const auto row = [](IAPPackageID package, float price, int limit, int quantity) {
        SpecialPackConfigCsv csv;
        csv.iapPackageId = package;
        csv.price = price;
        csv.limit = limit;
        csv.reward = Reward(RewardID::Gem, quantity);
        return csv;
    };
    // SDL_02 appears twice with another key in between. The entries keep the order of first
    // appearance, and the last row adds its 20 gems while its zero price and limit leave 4.99 and
    // 3 in place.
    shop.specialPackCsv = {row(IAPPackageID::SDL_02, 4.99f, 3, 10), row(IAPPackageID::SDL_01, 0, 1, 5),
                           row(IAPPackageID::SDL_02, 0, 0, 20)};
    shop.ConvertSpecialPack();

    EXPECT_TRUE(shop.specialPackCsv.empty());
    ASSERT_EQ(shop.specialPack.size(), 2u);
    const SpecialPackConfig& pack = shop.specialPack[0];
    EXPECT_EQ(pack.iapPackageID, IAPPackageID::SDL_02);
    EXPECT_FLOAT_EQ(pack.price, 4.99f);
    EXPECT_EQ(pack.limit, 3);
    ASSERT_EQ(pack.rewards.size(), 2u);
    EXPECT_EQ(pack.rewards[1].Amount, 20);
    EXPECT_TRUE(pack.CanBeBought());
}

TEST(ShopConfig, AnEventBundleTakesTheLargestPackageOfItsRows) {
    ShopConfig shop;
    EventBundleConfigCsv first;
    first.bundleId = 2;
    first.iapPackageId = IAPPackageID::Christmas_02;
    EventBundleConfigCsv second = first;
    // SG_01 has the value 0, so the larger Christmas_02 stays although this row comes later.
    second.iapPackageId = IAPPackageID::SG_01;
    shop.christmasCsv = {first, second};
    shop.ConvertChristmas();
    EXPECT_EQ(shop.GetChristmas(2).iapPackageID, IAPPackageID::Christmas_02);
    EXPECT_EQ(shop.christmas.size(), 1u);
}

TEST(ShopRows, BundleFoldsKeepTriggersDurationsAndLimits) {
    BundleShopConfig bundle;
    BundleShopConfigCsv row;
    // A reward of quantity 0 is dropped, but the row's trigger and duration still count.
    row.reward = Reward(RewardID::Gem, 0);
    row.bundleTriggerType = BundleTriggerType::AfterBuy;
    row.triggerValue = "SG_01";
    row.duration = 86400;
    bundle.Convert(row);
    EXPECT_TRUE(bundle.rewards.empty());
    ASSERT_EQ(bundle.bundleTriggers.size(), 1u);

    // A duration of 0 means the row states none: 86400 survives the first 0, -1 replaces it, and
    // the second 0 leaves -1 standing. A trigger type of None adds no trigger either.
    for (const auto& [duration, expected] : {std::pair{0, 86400}, {-1, -1}, {0, -1}}) {
        row.duration = duration;
        row.bundleTriggerType = BundleTriggerType::None;
        bundle.Convert(row);
        EXPECT_EQ(bundle.duration, expected);
    }
    EXPECT_EQ(bundle.bundleTriggers.size(), 1u);

    DailyShopItemConfig daily;
    DailyShopItemConfigCsv dailyRow;
    dailyRow.limit = 5;
    daily.Convert(dailyRow);
    dailyRow.limit = 0;
    daily.Convert(dailyRow);
    EXPECT_EQ(daily.limit, 0) << "the last row of a daily offer wins, zeros included";
}

TEST(ShopRows, ThePackRewardOfAKindIsTheFirstOfThatKind) {
    ShopItemConfig pack;
    // Two rewards are gems; the first, 100, is returned, and the amounts are not added up.
    pack.rewards = {BaseItem(RewardID::Energy, 5), BaseItem(RewardID::Gem, 100), BaseItem(RewardID::Gem, 7)};
    ASSERT_NE(pack.GetItemReward(RewardID::Gem), nullptr);
    EXPECT_EQ(pack.GetItemReward(RewardID::Gem)->Amount, 100);
    EXPECT_EQ(pack.GetItemReward(RewardID::Coin), nullptr);
}

} // namespace
} // namespace ostrabay
