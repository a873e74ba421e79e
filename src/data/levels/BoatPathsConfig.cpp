/*
 * Registers the lane component, whose data and accessors are declared inline.
 */
#include "data/levels/BoatPathsConfig.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(BoatPathsConfig);

} // namespace ostrabay
