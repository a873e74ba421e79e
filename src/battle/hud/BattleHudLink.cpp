/*
 * Returns the same link that callers get from Shared<BattleHudLink>().
 */
#include "battle/hud/BattleHudLink.h"

#include "engine/core/Shared.h"

namespace ostrabay {

BattleHudLink& BattleHudLink::Current() {
    return Shared<BattleHudLink>();
}

} // namespace ostrabay
