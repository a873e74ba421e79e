/*
 * Registers the list of item ceilings as a config named ServerConfig.
 */
#include "data/services/ServerConfig.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(ServerConfig, "ServerConfig");

} // namespace ostrabay
