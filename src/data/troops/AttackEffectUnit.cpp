/*
 * Derives a weaker knock from an existing one, scaled by the battle configuration, and leaves the
 * original unchanged.
 */
#include "data/troops/AttackEffectUnit.h"

#include "data/battle/CommonConfig.h"

namespace ostrabay {

AttackEffectUnit AttackEffectUnit::CloneNerfForCommanderBoss(const CommonConfig& common) const {
    // A FlyBack turns into one of the two pushes, chosen by the stun before scaling. The angle
    // becomes 0.
    return {_stunDuration != 0 ? AttackEffectType::PushBackStun : AttackEffectType::PushBack,
            _force * common.NerfPushbackToCommanderBoss(), _stunDuration * common.NerfStunToCommanderBoss(), 0};
}

} // namespace ostrabay
