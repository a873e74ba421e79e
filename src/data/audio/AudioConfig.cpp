/*
 * Registers AudioConfig as the config named "Audio"; the type itself is in the header.
 */
#include "data/audio/AudioConfig.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(AudioConfig, "Audio");

} // namespace ostrabay
