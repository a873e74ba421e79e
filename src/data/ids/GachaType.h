#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A kind of gacha draw: keys draw gear, scrolls draw heroes.
ENUM(GachaType, SilverKey = 0, GoldKey = 1, SummonSroll = 2, DiamondKey = 3, PremiumSummonSroll = 4,
     CommonSummonSroll = 5, EventSummonSroll = 6);

namespace GachaExtension {

constexpr bool IsGachaHero(GachaType type) {
    return type == GachaType::SummonSroll || type > GachaType::DiamondKey;
}

} // namespace GachaExtension

} // namespace ostrabay
