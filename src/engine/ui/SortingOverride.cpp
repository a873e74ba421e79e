/*
 * Registers the component; its order is kept in the header's class.
 */
#include "engine/ui/SortingOverride.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(SortingOverride);

} // namespace ostrabay
