/*
 * Fetches the entry of an animation that must exist; Find is the choice where it may be absent.
 */
#include "data/troops/TroopAnimConfig.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace ostrabay {

const AnimUnitConfig& TroopAnimConfig::operator[](AnimType type) const {
    // The reference points into anims, so it lasts only as long as that entry.
    if (const AnimUnitConfig* unit = anims.Find(type))
        return *unit;
    throw ContentError("config/Troops.json", 0, Format("an animation config has no {0}", type));
}

} // namespace ostrabay
