/*
 * Fixes a dead troop's revive moment from the stage clock when constructed and compares the clock
 * with it on request.
 */
#include "troops/movement/ReviveInfo.h"

#include "data/battle/CommonConfig.h"
#include "engine/core/Time.h"

namespace ostrabay {

ReviveInfo::ReviveInfo(bool isCommander, const CommonConfig& common)
    : _dieTime(Time::stageTime()),
      _reviveTime(_dieTime + (isCommander ? common.CommanderReviveTime() : common.TroopReviveTime())),
      _isCommander(isCommander) {}

// The comparison is strict: after SetReviveImmediately at time 10, this stays false until the
// clock has passed 10.
bool ReviveInfo::CanRevive() const {
    return Time::stageTime() > _reviveTime;
}

void ReviveInfo::SetReviveImmediately() {
    _reviveTime = Time::stageTime();
}

} // namespace ostrabay
