// The inline icon tags of rich-text labels.
#pragma once

#include "data/ids/RewardID.h"

#include <string>

namespace ostrabay {

// The tags that rich-text labels replace with a small icon.
namespace EmojiHelper {

inline constexpr char Coin[] = "<sprite=0>";
inline constexpr char Gem[] = "<sprite=1>";

std::string ChestKey(ChestID chestID);

} // namespace EmojiHelper

} // namespace ostrabay
