// Where the game pays each kind of reward to the player, for the rules that check that a price can be earned.
#pragma once

#include "data/ids/RewardID.h"

#include <map>
#include <string>

namespace ostrabay {

// Each kind that some place pays, with the first such place found: the idle chest, the play-time chain, the login
// week, the quests and the campaign. Throws ContentError when one of their configs does not read.
std::map<RewardID, std::string> PaidKinds();

} // namespace ostrabay
