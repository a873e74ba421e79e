/*
 * Works on a copy of the commander's level-up row whose card item names that commander, so the
 * wallet calls touch the right cards. Raise runs its refusals first, then exchanges EXP items for
 * missing cards, pays the row and lifts the level, in that order. ExchangeExp makes the same trade
 * by itself, for an amount the caller chooses.
 */
#include "commanders/commander/CommanderLevelRaise.h"

#include "commanders/commander/CommanderController.h"
#include "data/terms/TermHelper.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

namespace ostrabay::CommanderLevelRaise {

std::vector<BaseItem> Price(const CommanderController& commander) {
    // A copy, because the row belongs to the shared config and setting the card's Id there would
    // show up for other commanders.
    std::vector<BaseItem> row = commander.GetItemSpentUpgrade();
    for (BaseItem& item : row)
        if (item.Type == RewardID::CommanderCard)
            item.Id = static_cast<int>(commander.commanderID());
    return row;
}

bool CanPay(const CommanderController& commander) {
    return GameUtils::CanSpentCurrency(Price(commander), false, true);
}

std::string Raise(CommanderController& commander) {
    if (!commander.IsOwned())
        return TermHelper::Translate("noti/unlock_commander_first");
    if (!commander.CanUpgrade())
        return TermHelper::Translate("noti/hero_max_level");
    ProgressData* data = Progress::data();
    if (!data)
        return {};
    const std::vector<BaseItem> row = Price(commander);
    // Coins, tokens and anything else first, wherever they stand in the row; then the cards.
    for (const BaseItem& item : row)
        if (item.Type != RewardID::CommanderCard && !GameUtils::CanSpentCurrency(item, false, false))
            return TermHelper::Translate("noti/not_enough", {TermHelper::GetName(item)});
    Inventory& inventory = data->inventory();
    // Several card items in a row add up to one cost; the last of them supplies the name for the
    // refusal.
    int cost = 0;
    const BaseItem* card = nullptr;
    for (const BaseItem& item : row)
        if (item.Type == RewardID::CommanderCard) {
            cost += item.Amount;
            card = &item;
        }
    const int held = inventory.GetCommanderCard(commander.commanderID());
    if (card && held + inventory.GetQuantity(RewardID::ExpCommander, 0) < cost)
        return TermHelper::Translate("noti/not_enough", {TermHelper::GetName(*card)});
    // With a cost of 50 and 30 cards held, 20 EXP items become 20 cards, and the full row can then
    // be paid in cards. Enough cards, or a row without any, gives 0 or less and skips the
    // exchange.
    const int shortfall = cost - held;
    if (shortfall > 0) {
        const std::string source = "change_exp_commander_to_commander_card";
        GameUtils::SpentData(BaseItem(RewardID::ExpCommander, shortfall), source);
        GameUtils::EarnData(BaseItem(RewardID::CommanderCard, shortfall, static_cast<int>(commander.commanderID())),
                            source, false);
    }
    GameUtils::SpentData(row, "commander_level_up");
    // UpgradeLevel spends nothing, so it must follow the payment above.
    commander.UpgradeLevel();
    return {};
}

bool ExchangeExp(const CommanderController& commander, int amount) {
    const BaseItem exp(RewardID::ExpCommander, amount);
    // The amount is tested first, so zero or a negative number never reaches the wallet.
    if (amount <= 0 || !GameUtils::CanSpentCurrency(exp, false, false))
        return false;
    GameUtils::SpentData(exp, "use_exp_commander");
    GameUtils::EarnData(BaseItem(RewardID::CommanderCard, amount, static_cast<int>(commander.commanderID())),
                        "use_exp_commander", true);
    return true;
}

} // namespace ostrabay::CommanderLevelRaise
