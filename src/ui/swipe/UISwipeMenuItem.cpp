/*
 * Registers the menu's item component, whose methods are defined in its class.
 */
#include "ui/swipe/UISwipeMenuItem.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(UISwipeMenuItem);

} // namespace ostrabay
