/*
 * Registers the "Common" config and looks up a class's starting troop count, which has no
 * fallback.
 */
#include "data/battle/CommonConfig.h"

#include "data/config/ConfigMember.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace ostrabay {

REGISTER_CONFIG(CommonConfig, "Common");

int CommonConfig::StartTroopCountInTeam(DefenderClassID classID) const {
    // The test is on the pointer, so a stored count of 0 is returned as a valid answer and does
    // not throw.
    if (const int* count = _startTroopCountInTeams.Find(classID))
        return *count;
    throw ContentError("config/Common.json", 0, Format("_startTroopCountInTeams has no {0}", classID));
}

} // namespace ostrabay
