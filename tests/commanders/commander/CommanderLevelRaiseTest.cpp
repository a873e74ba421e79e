/*
 * Checks the paid level raise, in which EXP items stand in for missing commander cards one for
 * one. Raise returns an empty string on success and the text of a toast on refusal, so a caller
 * reads the outcome from the string. The cases compare the wallet before and after, because a
 * refusal must leave cards, EXP items and coins as they were. CanPay has to agree with Raise on
 * the same wallet.
 */
#include "commanders/commander/CommanderLevelRaise.h"

#include "commanders/CommandersFixture.h"
#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "data/commanders/CommanderConfig.h"
#include "data/terms/TermHelper.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class CommanderLevelRaiseTest : public CommandersFixture {
protected:
    CommanderController& Sword() { return Shortcut::Gear().GetCommander(CommanderID::SwordA); }
    int Held(RewardID type, int id = 0) { return data->inventory().GetQuantity(type, id); }
    int Cards() { return data->inventory().GetCommanderCard(CommanderID::SwordA); }
    // Brings a count to an exact amount by spending or giving the difference; an equal count needs
    // neither. The cases below share one wallet, so what one leaves over would otherwise leak into
    // the next.
    void Hold(RewardID type, int amount, int id = 0) {
        const int held = Held(type, id);
        if (held > amount)
            GameUtils::SpentData(BaseItem(type, held - amount, id), "test");
        else if (held < amount)
            Give(type, amount - held, id);
    }
};

TEST_F(CommanderLevelRaiseTest, CardsShortOfTheCostAreMadeFromExpItemsAndOnlyThen) {
    struct Case {
        int cards, exp, coins;
        bool raised;
        int cardsAfter, expAfter, coinsAfter;
    };
    // The row of every level costs 5 cards and 50 coins.
    const Case cases[] = {
        {3, 4, 60, true, 0, 2, 10},  // two EXP items become two cards
        {7, 4, 60, true, 2, 4, 10},  // more cards than needed: no EXP item is touched
        {3, 1, 60, false, 3, 1, 60}, // too few even with EXP items: the toast names the cards
        {9, 9, 10, false, 9, 9, 10}, // coins short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cards << " cards, " << c.exp << " exp, " << c.coins << " coins");
        sword->SetCommanderLevel(1);
        Hold(RewardID::CommanderCard, c.cards, static_cast<int>(CommanderID::SwordA));
        Hold(RewardID::ExpCommander, c.exp);
        Hold(RewardID::Coin, c.coins);
        // EXP items count as cards here: 3 cards and 4 EXP items make 7, which covers 5, while 3
        // and 1 make 4 and do not. Coins have no substitute.
        EXPECT_EQ(CommanderLevelRaise::CanPay(Sword()), c.cards + c.exp >= 5 && c.coins >= 50);
        const std::string refusal = CommanderLevelRaise::Raise(Sword());
        EXPECT_EQ(refusal.empty(), c.raised) << refusal;
        // The toast names what is short: the cards, or else the coins.
        if (!c.raised) {
            // The item carries the full price of the row and not the missing part; the check uses
            // it for its name.
            const BaseItem shortItem =
                c.coins < 50 ? BaseItem(RewardID::Coin, 50)
                             : BaseItem(RewardID::CommanderCard, 5, static_cast<int>(CommanderID::SwordA));
            EXPECT_NE(refusal.find(TermHelper::GetName(shortItem)), std::string::npos) << refusal;
            // Searching for an empty name succeeds in any text, so the check above would pass with
            // a blank name. Comparing with the toast built from an empty name closes that gap.
            EXPECT_NE(refusal, TermHelper::Translate("noti/not_enough", {""})) << "a name, and not an empty one";
        }
        EXPECT_EQ(sword->commanderLevel(), c.raised ? 2 : 1);
        EXPECT_EQ(Cards(), c.cardsAfter);
        EXPECT_EQ(Held(RewardID::ExpCommander), c.expAfter);
        EXPECT_EQ(Held(RewardID::Coin), c.coinsAfter);
    }
}

TEST_F(CommanderLevelRaiseTest, EveryItemOfTheRowIsTestedBeforeAnythingIsSpent) {
    // A row of cards and tokens only: the tokens stand where the coins usually do.
    config.Get<CommanderConfig>().GetLevelUpConfig(1).rewards = {BaseItem(RewardID::CommanderCard, 5),
                                                                 BaseItem(RewardID::Token, 10)};
    sword->SetCommanderLevel(1);
    Give(RewardID::CommanderCard, 2, static_cast<int>(CommanderID::SwordA));
    Give(RewardID::ExpCommander, 5);
    Give(RewardID::Token, 9);
    EXPECT_FALSE(CommanderLevelRaise::Raise(Sword()).empty());
    EXPECT_EQ(sword->commanderLevel(), 1);
    EXPECT_EQ(Cards(), 2) << "no card was made from EXP items";
    EXPECT_EQ(Held(RewardID::ExpCommander), 5);
    EXPECT_EQ(Held(RewardID::Token), 9);

    // The tenth token completes the price. The 2 cards are topped up with 3 EXP items, which
    // leaves 2 of the 5, and all the tokens go.
    Give(RewardID::Token, 1);
    EXPECT_EQ(CommanderLevelRaise::Raise(Sword()), "");
    EXPECT_EQ(sword->commanderLevel(), 2);
    EXPECT_EQ(Held(RewardID::ExpCommander), 2);
    EXPECT_EQ(Held(RewardID::Token), 0);
}

TEST_F(CommanderLevelRaiseTest, ACommanderNotOwnedOrAtItsCapIsRefusedWithItsOwnToast) {
    // Cards and coins are given for both refusals, so neither can come from a short wallet.
    Give(RewardID::CommanderCard, 50, static_cast<int>(CommanderID::SwordB));
    Give(RewardID::Coin, 1000);
    CommanderController& stranger = Shortcut::Gear().GetCommander(CommanderID::SwordB);
    EXPECT_EQ(CommanderLevelRaise::Raise(stranger), TermHelper::Translate("noti/unlock_commander_first"));

    // The cap is read from the controller because it moves with the star.
    sword->SetCommanderLevel(Sword().GetLevelMax());
    Give(RewardID::CommanderCard, 50, static_cast<int>(CommanderID::SwordA));
    EXPECT_EQ(CommanderLevelRaise::Raise(Sword()), TermHelper::Translate("noti/hero_max_level"));
    EXPECT_EQ(Cards(), 50);
}

TEST_F(CommanderLevelRaiseTest, ExpItemsBecomeTheCommandersCardsOnlyAsFarAsTheyAreHeld) {
    Hold(RewardID::CommanderCard, 0, static_cast<int>(CommanderID::SwordA));
    Hold(RewardID::ExpCommander, 4);
    // Zero and negative amounts are refused, and so is 5 with 4 held. A refusal changes nothing;
    // it does not convert the 4 that are there.
    for (const int refused : {0, -1, 5}) {
        EXPECT_FALSE(CommanderLevelRaise::ExchangeExp(Sword(), refused)) << refused;
        EXPECT_EQ(std::pair(Cards(), Held(RewardID::ExpCommander)), std::pair(0, 4)) << refused;
    }
    // The exchange is one to one: 3 of the 4 EXP items become 3 cards and 1 remains.
    EXPECT_TRUE(CommanderLevelRaise::ExchangeExp(Sword(), 3));
    EXPECT_EQ(std::pair(Cards(), Held(RewardID::ExpCommander)), std::pair(3, 1));
}

} // namespace
} // namespace ostrabay
