/*
 * Registers the `IslandTutorial` component, whose whole behaviour is in its header.
 */
#include "battle/island/IslandTutorial.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(IslandTutorial);

} // namespace ostrabay
