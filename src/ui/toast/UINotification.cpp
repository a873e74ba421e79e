#include "ui/toast/UINotification.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(UINotification);

} // namespace ostrabay
