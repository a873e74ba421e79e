/*
 * Checks BaseItem with its stored and short text forms, the import rows that turn into items, and
 * the lookup that creates missing entries. A text id can be empty or missing, and the two are not
 * the same item: the constructor with arguments gives an empty one, a default-built item has none.
 * Import rows are folded one at a time with Convert, and each row type has its own rule for ids
 * and quantities.
 */
#include "data/items/BaseItem.h"
#include "data/Lookup.h"
#include "data/items/BaseItemConfig.h"
#include "data/items/RewardConfig.h"
#include "engine/core/Serialize.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TEST(BaseItem, SameItemIgnoresTheAmountButNotTheTextId) {
    BaseItem gem(RewardID::Gem, 5, 0);
    EXPECT_TRUE(gem.IsSameItem(BaseItem(RewardID::Gem, 900, 0)));
    // The constructor takes kind, amount, id, value and text id. This item differs by id, and the
    // one two lines on by value.
    EXPECT_FALSE(gem.IsSameItem(BaseItem(RewardID::Gem, 5, 1)));
    EXPECT_FALSE(gem.IsSameItem(BaseItem(RewardID::Coin, 5, 0)));
    EXPECT_FALSE(gem.IsSameItem(BaseItem(RewardID::Gem, 5, 0, 1)));

    BaseItem unnamed;
    unnamed.Type = RewardID::Gem;
    unnamed.Amount = 5;
    EXPECT_FALSE(unnamed.IdString.has_value());
    EXPECT_FALSE(gem.IsSameItem(unnamed)) << "an empty text id is not a missing one";
    EXPECT_TRUE(unnamed.IsSame(BaseItem(unnamed)));
}

TEST(BaseItem, CloneIsIndependentAndTextNamesKindAmountId) {
    const BaseItem card(RewardID::CommanderCard, 3, 1100);
    BaseItem copy = card.Clone();
    copy.Amount += 10;
    EXPECT_EQ(card.Amount, 3);
    EXPECT_EQ(card.ToString(), "CommanderCard 3 1100");
}

TEST(BaseItem, StoredFormKeepsNumbersAndANullTextId) {
    BaseItem item;
    item.Type = RewardID::Gear;
    item.Amount = 1;
    // A missing text id is written as null and read back as missing. Stored as empty text, it
    // would come back as a different item for IsSameItem.
    EXPECT_EQ(ToJson(item), R"({"Id":0,"Amount":1,"Type":7,"Value":0,"IdString":null})");
    const BaseItem back = FromJson<BaseItem>(ToJson(item));
    EXPECT_FALSE(back.IdString.has_value());
    EXPECT_EQ(FromJson<BaseItem>(R"({"Type":7,"IdString":"74103"})").IdString, "74103");
}

TEST(BaseItem, ShortFormOfConfigs) {
    // `item` stays empty where the text has to be rejected.
    struct Case {
        const char* text;
        std::optional<BaseItem> item;
    };
    // The form is kind, an optional id after a colon, the amount and an optional rarity. How the
    // id is read depends on the kind: SwordB becomes 1100, Any becomes -1, 7 stays a number, and a
    // gear's id is kept as text with Id 0. Epic ends up as value 3. Unknown names, an amount in
    // words and extra text at the end give no item.
    const Case cases[] = {
        {"Gem 30", BaseItem(RewardID::Gem, 30, 0)},
        {"GachaKey:GoldKey 1", BaseItem(RewardID::GachaKey, 1, 1)},
        {"Commander:SwordB 1", BaseItem(RewardID::Commander, 1, 1100)},
        {"Blueprints:Any 6", BaseItem(RewardID::Blueprints, 6, -1)},
        {"Gear:74103 1 Epic", BaseItem(RewardID::Gear, 1, 0, 3, "74103")},
        {"Random:7 2", BaseItem(RewardID::Random, 2, 7)},
        {"Gems 30", std::nullopt},
        {"Gem thirty", std::nullopt},
        {"Gem 30 Epic extra", std::nullopt},
        {"Commander:Nobody 1", std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<BaseItem> item = BaseItem::FromText(each.text);
        ASSERT_EQ(item.has_value(), each.item.has_value()) << each.text;
        if (item) {
            EXPECT_TRUE(item->IsSameItem(*each.item)) << each.text;
            // Checked separately, because IsSameItem leaves the amount out.
            EXPECT_EQ(item->Amount, each.item->Amount) << each.text;
        }
    }
}

TEST(BaseItemConfig, ConvertsInTheConstructorsOrderAndMakesANewItemEachTime) {
    BaseItemConfig row;
    row.rewardType = RewardID::Gear;
    // Id, quantity and value are all different, so two of them swapped on the way to BaseItem
    // would show.
    row.rewardId = 4;
    row.quantity = 2;
    row.value = 3;
    row.idString = "74103";
    BaseItem first = row.ConvertBaseItem();
    EXPECT_EQ(first.Type, RewardID::Gear);
    EXPECT_EQ(first.Id, 4);
    EXPECT_EQ(first.Amount, 2);
    EXPECT_EQ(first.Value, 3);
    EXPECT_EQ(first.IdString, "74103");
    first.Amount = 99;
    EXPECT_EQ(row.ConvertBaseItem().Amount, 2);
    EXPECT_EQ(row.quantity, 2);

    // The id stands before the amount here, the reverse of BaseItem's constructor. A mix-up would
    // show even though IsSameItem ignores amounts, since the id would then be 50.
    const SpentItemConfig price{RewardID::Gem, 0, 50};
    EXPECT_TRUE(price.ConvertBaseItem().IsSameItem(BaseItem(RewardID::Gem, 50, 0, 0, "")));
}

TEST(ImportRows, FoldRulesOfTheSharedRows) {
    RewardConfig reward;
    reward.Convert({4, BaseItemConfig(BaseItem(RewardID::Gem, 10))});
    // A row with id 0 continues the reward: id 4 stays and the coins are added to it.
    reward.Convert({0, BaseItemConfig(BaseItem(RewardID::Coin, 20))});
    EXPECT_EQ(reward.id, 4);
    ASSERT_EQ(reward.rewards.size(), 2u);
    EXPECT_EQ(reward.rewards[1].Type, RewardID::Coin);

    ProcessConfig step;
    step.id = 3;
    // The step keeps the id 3 it already has and ignores the row's 9. Its points come from this
    // row and stay 100 when the next one brings 40.
    step.Convert({9, 100, BaseItemConfig(BaseItem(RewardID::Gem, 0))});
    step.Convert({0, 40, BaseItemConfig(BaseItem(RewardID::Coin, 1))});
    EXPECT_EQ(step.id, 3);
    EXPECT_EQ(step.point, 100);
    EXPECT_EQ(step.rewards.size(), 2u) << "a row of no quantity still adds its item";

    ListBaseItem list;
    // This list takes only positive quantities: 0 and -2 are dropped, and 1 is added.
    list.Convert({1, BaseItemConfig(BaseItem(RewardID::Gem, 0))});
    list.Convert({1, BaseItemConfig(BaseItem(RewardID::Gem, -2))});
    EXPECT_TRUE(list.items.empty());
    list.Convert({1, BaseItemConfig(BaseItem(RewardID::Gem, 1))});
    EXPECT_EQ(list.items.size(), 1u);
}

struct Step {
    int id = 0;
    std::vector<BaseItem> rewards;
};

// Authored by default, so the lookup has to clear the flag itself on an entry it makes for a
// missing key.
struct Offer {
    int id = 0;
    bool isAuthored = true;
};

TEST(Lookup, AMissingKeyIsStoredOnceWithNothingInIt) {
    // Holds one step with id 0 and a reward, so a new entry copied from an existing one would show
    // by its rewards. Adding at the end of a deque leaves references to its elements valid, so
    // `first` can be held across later lookups.
    std::deque<Step> steps(1);
    steps[0].rewards.emplace_back(RewardID::Gem, 5);
    Step& first = Lookup::GetOrCreate(steps, &Step::id, 7);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_TRUE(first.rewards.empty());
    EXPECT_EQ(&Lookup::GetOrCreate(steps, &Step::id, 7), &first);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(Lookup::GetOrCreate(steps, &Step::id, 0).rewards.size(), 1u);

    OrderedMap<int, Offer> offers;
    offers[1] = Offer{1};
    EXPECT_FALSE(Lookup::GetOrCreate(offers, &Offer::id, 2).isAuthored) << "made on a miss: not for sale";
    EXPECT_TRUE(Lookup::GetOrCreate(offers, &Offer::id, 1).isAuthored);
    EXPECT_EQ(offers.size(), 2u);
}

} // namespace
} // namespace ostrabay
