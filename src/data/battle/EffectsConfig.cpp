/*
 * Registers EffectsConfig, skill effects included, under the name "Effects".
 */
#include "data/battle/EffectsConfig.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(EffectsConfig, "Effects");

} // namespace ostrabay
