// Pays for and performs one level raise of a commander, turning commander EXP items into the missing cards first.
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

} // namespace CommanderLevelRaise

} // namespace ostrabay
