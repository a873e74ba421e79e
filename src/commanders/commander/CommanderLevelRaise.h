// Pays for and performs one level raise of a commander, turning commander EXP items into the missing cards first; and
// turns EXP items into a commander's cards on the player's request.
#pragma once

#include "data/items/BaseItem.h"

#include <string>
#include <vector>

namespace ostrabay {

class CommanderController;

namespace CommanderLevelRaise {

// The commander's level-up row with its card item bound to that commander.
std::vector<BaseItem> Price(const CommanderController& commander);

// The row can be paid, commander EXP items counting towards the cards.
bool CanPay(const CommanderController& commander);

// Every test runs before anything is spent. Empty when the level rose, else the refusal to show the player.
std::string Raise(CommanderController& commander);

// Turns that many commander EXP items into the commander's cards, shown in the reward popup; false, and nothing
// changed, for no items or more than the player holds.
bool ExchangeExp(const CommanderController& commander, int amount);

} // namespace CommanderLevelRaise

} // namespace ostrabay
