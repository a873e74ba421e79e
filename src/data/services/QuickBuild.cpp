/*
 * Registers the build's description as a config under the name QuickBuild.
 */
#include "data/services/QuickBuild.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(QuickBuild, "QuickBuild");

} // namespace ostrabay
