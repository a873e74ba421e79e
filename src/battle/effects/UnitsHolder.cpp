/*
 * Registers a component without behaviour, whose presence alone marks a node.
 */
#include "battle/effects/UnitsHolder.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(UnitsHolder);

} // namespace ostrabay
