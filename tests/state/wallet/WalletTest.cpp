/*
 * Checks how GameUtils grants, converts and charges items against a real ProgressData and small
 * hand-made tables. A grant goes in as a list of BaseItem, changes the inventory or formation,
 * raises events and then opens windows. The windows and other outside effects are callbacks in the
 * shared WalletServices, which each test replaces with lambdas that record the call. Where a
 * window's close callback matters, the test keeps it and calls it itself, since later windows wait
 * for it. Saving is checked by flushing and loading a second copy.
 */
#include "state/wallet/Wallet.h"
#include "commanders/gear/GearProgress.h"
#include "data/config/GameConfig.h"
#include "data/gacha/GachaConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Shared.h"
#include "fixtures/GearTables.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/save/VeskSave.h"
#include "services/analytics/AnalyticName.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/WalletServices.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ne;

class Events : public Object {
public:
    void OnCurrency() { ++currencyChanges; }
    // The event must carry its id as a plain int, because any_cast throws on another type.
    void OnBuyIAP(const std::any& id) { purchases.push_back(std::any_cast<int>(id)); }
    void OnClaim() { ++claims; }
    int currencyChanges = 0;
    int claims = 0;
    std::vector<int> purchases;
};

// A new player with one Sword commander, the gear tables of two rows and a duplicate reward for every rarity.
class WalletTest : public EngineTest {
protected:
    // The config is filled before Progress receives it, and Setup runs after that. Listeners are
    // registered last, so the counters in events start with what the test itself does.
    WalletTest() {
        LoadGearTables(config.Gears(), {.items = "w1,wolf,Sword,Weapon\nh1,wolf,Bow,Helm\n",
                                        .base = "Attack,10,0,0,0,1,0,1,0\nHealth,0,0,5,0,1,0,1,0\n"
                                                "CritRate,0,0,0,0,1,0,1,0\n"});
        config.Gacha().rewardConvertHeroOwned.assign(5, BaseItem(RewardID::HeroShard, 30));
        Progress::SetConfig(&config);
        const CommanderID start[] = {CommanderID::SwordA};
        Progress::Setup(start);
        data = Progress::data();
        EventDispatcher::RegisterListener(EventID::CurrencyChange, &events, &Events::OnCurrency);
        EventDispatcher::RegisterListener(EventID::BuyIAP, &events, &Events::OnBuyIAP);
        // Keeps the second parameter of each earn_currency event. Fewer than two parameters, or
        // one that is not a string, would throw here.
        services.logEvent = [this](std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
            if (name == AnalyticName::earn_currency)
                earned.push_back(std::get<std::string>(parameters.at(1).paramValue));
        };
    }

    // The listeners and the config pointer refer to members of this fixture, and the service
    // lambdas capture it or locals of a test. All are dropped here, before the members are
    // destroyed, and Progress is cleared while its config is still set.
    ~WalletTest() override {
        EventDispatcher::ClearAllListener();
        services = {};
        Progress::Clear();
        Progress::SetConfig(nullptr);
    }

    int Held(RewardID type, int id = 0) { return data->inventory().GetQuantity(type, id); }

    GameConfig config;
    WalletServices& services = Shared<WalletServices>();
    ProgressData* data = nullptr;
    Events events;
    std::vector<std::string> earned;
};

TEST_F(WalletTest, AGrantMergesLikeItemsSavesOnceAndShowsOneRewardWindow) {
    std::vector<std::vector<BaseItem>> windows;
    std::function<void(const std::vector<BaseItem>&)> closeWindow;
    services.showRewards = [&](const std::vector<BaseItem>& items, auto onClose) {
        windows.push_back(items);
        closeWindow = onClose;
    };

    // The two Gem entries become one of 30 at the place of the first, ahead of Coin. The merged
    // list is what is returned, shown and logged, and the whole batch raises a single
    // CurrencyChange.
    const auto granted = GameUtils::EarnData(
        {BaseItem(RewardID::Gem, 10), BaseItem(RewardID::Coin, 5), BaseItem(RewardID::Gem, 20)}, "daily_login");
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_TRUE(granted[0].IsSame(BaseItem(RewardID::Gem, 0)));
    EXPECT_EQ(granted[0].Amount, 30);
    EXPECT_EQ(granted[1].Amount, 5);
    EXPECT_EQ(events.currencyChanges, 1);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].size(), 2u);
    EXPECT_EQ(Held(RewardID::Gem), 30);
    EXPECT_EQ(data->analytic.achieveGem, 30);
    EXPECT_THAT(earned, ElementsAre("Gem_0_0_", "Coin_0_0_"));
    // Registered after the grant, so the claims counted come from closing the window.
    EventDispatcher::RegisterListener(EventID::ShowEffectClaim, &events, &Events::OnClaim);
    closeWindow(windows[0]);
    EXPECT_EQ(events.claims, 2) << "each currency flies to its counter";

    VeskSave::Flush();
    EXPECT_EQ(VeskSave::Load<ProgressData>()->inventory().GetQuantity(RewardID::Coin, 0), 5);
}

class Rewarder : public Object {
public:
    void OnCurrency() {
        // bonusLeft drops before the inner grant starts, so a CurrencyChange raised by that grant
        // finds 0 and does not grant again. Without this the calls could recurse without end.
        if (bonusLeft-- > 0)
            nested = GameUtils::EarnData(BaseItem(RewardID::Commander, 1, int(CommanderID::BowA)), "bonus");
    }
    int bonusLeft = 1;
    std::vector<BaseItem> nested;
};

TEST_F(WalletTest, AListenerThatGrantsAgainFromInsideAGrantGetsItsOwnWindows) {
    Rewarder rewarder;
    EventDispatcher::RegisterListener(EventID::CurrencyChange, &rewarder, &Rewarder::OnCurrency);
    std::vector<CommanderID> unlockWindows;
    std::vector<size_t> rewardWindows;
    services.showUnlockCommander = [&](CommanderID commander, std::function<void()> onClose) {
        unlockWindows.push_back(commander);
        onClose();
    };
    services.showRewards = [&](const std::vector<BaseItem>& items, auto) { rewardWindows.push_back(items.size()); };

    // The event fires while the outer grant is still running, so the inner BowA grant shows its
    // unlock and its one-item window first. The outer windows follow with MageB and two items,
    // neither list mixed into the other.
    const auto granted = GameUtils::EarnData(
        {BaseItem(RewardID::Commander, 1, int(CommanderID::MageB)), BaseItem(RewardID::Gem, 5)}, "gacha");
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(rewarder.nested.size(), 1u);
    EXPECT_THAT(unlockWindows, ElementsAre(CommanderID::BowA, CommanderID::MageB));
    EXPECT_THAT(rewardWindows, ElementsAre(1u, 2u));
    EXPECT_EQ(data->formation().teams().size(), 3u);
}

TEST_F(WalletTest, GearIsGrantedOnePieceAtATimeAndAnUnknownIdIsLeftOut) {
    // Equal gear entries are not merged, since each piece gets a save id of its own, and that id
    // replaces the 0 in the returned item. The id "lost" is in no table, so it is logged and
    // skipped.
    const auto granted =
        GameUtils::EarnData({BaseItem(RewardID::Gear, 1, 0, 3, "w1"), BaseItem(RewardID::Gear, 1, 0, 3, "w1"),
                             BaseItem(RewardID::Gear, 1, 0, 2, "lost")},
                            "gear_merge");
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].Id, 2) << "the first gear of a new save";
    EXPECT_EQ(granted[1].Id, 3);
    ASSERT_EQ(data->inventory().Gears().size(), 2u);
    const GearProgress& gear = *data->inventory().Gears()[0];
    EXPECT_EQ(gear.rarity(), Rarity(RarityID::Epic, 0));
    EXPECT_EQ(gear.AffectMain(), GearAffectID::Attack);
    EXPECT_EQ(gear.AffectSubs().size(), 3u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Gear lost not found!"));

    // An amount of 3 becomes three separate items that keep the value 4. The Bow row h1 does not
    // turn up for this player, who owns just SwordA.
    const auto drawn = GameUtils::ConvertData(BaseItem(RewardID::RandomEquipment, 3, 0, 4));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_THAT(drawn, Each(Field(&BaseItem::IdString, std::optional<std::string>("w1"))));
    EXPECT_THAT(drawn, Each(Field(&BaseItem::Value, 4)));
}

TEST_F(WalletTest, CommandersUnlockOnceAndEveryOtherCopyBecomesItsDuplicateReward) {
    std::vector<CommanderID> unlockWindows;
    std::vector<std::function<void()>> closeUnlock;
    int rewardWindows = 0;
    services.showUnlockCommander = [&](CommanderID commander, std::function<void()> onClose) {
        unlockWindows.push_back(commander);
        closeUnlock.push_back(std::move(onClose));
    };
    services.showRewards = [&](const std::vector<BaseItem>&, auto) { ++rewardWindows; };

    // Ownership is followed through the list: the first BowA unlocks, so the second already counts
    // as a duplicate. Two unlocks and two shard items of different classes make the four entries
    // returned.
    const auto granted = GameUtils::EarnData({BaseItem(RewardID::Commander, 1, int(CommanderID::BowA)),
                                              BaseItem(RewardID::Commander, 1, int(CommanderID::SwordA)),
                                              BaseItem(RewardID::Commander, 1, int(CommanderID::BowA)),
                                              BaseItem(RewardID::Commander, 1, int(CommanderID::MageB))},
                                             "gacha");
    EXPECT_TRUE(data->formation().IsOwnedThisCommander(CommanderID::BowA));
    EXPECT_TRUE(data->formation().IsOwnedThisCommander(CommanderID::MageB));
    EXPECT_EQ(data->formation().teams().size(), 3u);
    EXPECT_EQ(Held(RewardID::HeroShard, int(DefenderClassID::Sword)), 30) << "SwordA was owned";
    EXPECT_EQ(Held(RewardID::HeroShard, int(DefenderClassID::Bow)), 30) << "BowA came twice";
    EXPECT_THAT(data->formation().RecentPlayTeams(), ElementsAre(0, 1, 2));
    EXPECT_THAT(data->account.notiAvatars, ElementsAre(int(CommanderID::MageB), int(CommanderID::BowA)));

    // Unlock windows open one at a time, the last unlocked first, and closing one opens the next.
    ASSERT_THAT(unlockWindows, ElementsAre(CommanderID::MageB));
    EXPECT_EQ(rewardWindows, 0) << "the reward window waits for the unlock windows";
    closeUnlock[0]();
    ASSERT_THAT(unlockWindows, ElementsAre(CommanderID::MageB, CommanderID::BowA));
    closeUnlock[1]();
    EXPECT_EQ(rewardWindows, 1);
    EXPECT_EQ(granted.size(), 4u);
}

TEST_F(WalletTest, ARandomCommanderSkipsTheNewbieEventsOwnWhileItsButtonShows) {
    services.isNewbieEventShowing = [] { return true; };
    for (int draw = 0; draw < 200; ++draw)
        EXPECT_THAT(GameUtils::ConvertData(BaseItem(RewardID::Commander, 1, 0)),
                    Each(Field(&BaseItem::Id, Ne(int(CommanderID::MageA)))));
}

TEST_F(WalletTest, SplitBlueprintsAddUpToTheAmount) {
    std::set<size_t> splits;
    for (int draw = 0; draw < 60; ++draw) {
        // With the id -1 the amount is split over one to three ids from 0 up. The last part takes
        // the remainder, so 10 in three parts gives 3, 3 and 4.
        const auto parts = GameUtils::ConvertData(BaseItem(RewardID::Blueprints, 10, -1));
        splits.insert(parts.size());
        int total = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].Id, int(i));
            EXPECT_EQ(parts[i].Amount, 10 / int(parts.size()) + (i + 1 == parts.size() ? 10 % int(parts.size()) : 0));
            total += parts[i].Amount;
        }
        EXPECT_EQ(total, 10);
    }
    EXPECT_EQ(splits, (std::set<size_t>{1, 2, 3}));
}

TEST_F(WalletTest, PassPointsAndPurchasesAreHandedOnAndNotListed) {
    std::vector<BaseItem> passPoints;
    services.earnBattlePass = [&](const BaseItem& item) { passPoints.push_back(item); };
    // Pass points go to the service and the purchase goes out as a BuyIAP event carrying 102, so
    // Energy is all that the returned list holds.
    const auto granted = GameUtils::EarnData(
        {BaseItem(RewardID::BattlePassPoint, 40), BaseItem(RewardID::IAP, 1, 102), BaseItem(RewardID::Energy, 7)},
        "shop_buy_coin");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].Type, RewardID::Energy);
    EXPECT_EQ(passPoints.size(), 1u);
    EXPECT_THAT(events.purchases, ElementsAre(102));
    EXPECT_EQ(Held(RewardID::Energy), 7);
}

TEST_F(WalletTest, ATestOfCostsStopsAtTheFirstThatCannotBePaid) {
    std::vector<BaseItem> notices;
    int energyWindows = 0;
    services.showNotEnough = [&](const BaseItem& item, bool) { notices.push_back(item); };
    services.showBuyEnergy = [&] { ++energyWindows; };
    GameUtils::EarnData(BaseItem(RewardID::Coin, 50), "test", false);

    // Neither cost can be paid, as 50 coins and no gems are held, but a single notice for Coin
    // shows that the check ended there.
    EXPECT_FALSE(GameUtils::CanSpentCurrency({BaseItem(RewardID::Coin, 100), BaseItem(RewardID::Gem, 5)}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Type, RewardID::Coin);
    EXPECT_FALSE(GameUtils::CanSpentCurrency(BaseItem(RewardID::Energy, 5)));
    EXPECT_EQ(energyWindows, 1);
    EXPECT_TRUE(GameUtils::CanSpentCurrency(std::vector<BaseItem>{}));

    data->inventory().OnEarnCommanderCard(CommanderID::SwordA, 4);
    GameUtils::EarnData(BaseItem(RewardID::ExpCommander, 7), "test", false);
    const BaseItem cards(RewardID::CommanderCard, 10, int(CommanderID::SwordA));
    EXPECT_FALSE(GameUtils::CanSpentCurrency(cards, false));
    // The last argument lets ExpCommander fill the gap: 4 cards and 7 of it cover the price of 10,
    // while 4 cards alone do not.
    EXPECT_TRUE(GameUtils::CanSpentCurrency(cards, false, true));
}

TEST_F(WalletTest, EveryPaymentIsSavedAndEnergyFeedsTheStaminaPass) {
    int passExp = 0;
    services.isStaminaEventShowing = [] { return true; };
    services.addStaminaPassExp = [&](int exp) { passExp += exp; };
    GameUtils::EarnData({BaseItem(RewardID::Energy, 20), BaseItem(RewardID::Gem, 100)}, "test", false);
    // The state before paying is written first, so the later load shows what the payment itself
    // saved: 20 - 5 energy and 100 - 30 gems.
    VeskSave::Flush();

    GameUtils::SpentData({BaseItem(RewardID::Energy, 5), BaseItem(RewardID::Gem, 30)}, "play_mode_Story");
    EXPECT_EQ(passExp, 5);
    EXPECT_EQ(data->analytic.spentGem, 30);
    // One change for the whole grant and one for each of the two costs.
    EXPECT_EQ(events.currencyChanges, 3);
    VeskSave::Flush();
    auto saved = VeskSave::Load<ProgressData>();
    EXPECT_EQ(saved->inventory().Energy(), 15);
    EXPECT_EQ(saved->inventory().GetQuantity(RewardID::Gem, 0), 70);
}

} // namespace
} // namespace ostrabay
