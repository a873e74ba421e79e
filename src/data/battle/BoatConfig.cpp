/*
 * Registers BoatConfig under "Boat", the name of its content file.
 */
#include "data/battle/BoatConfig.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(BoatConfig, "Boat");

} // namespace ostrabay
