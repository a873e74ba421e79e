/*
 * Registers RectMask, a component with no fields or methods of its own.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(RectMask);

} // namespace ostrabay
