/*
 * Starts a fresh hide timer at each enable and switches the node off when it runs out.
 */
#include "ui/toast/UINotification.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UINotification::OnEnable() {
    _hide.Stop();
    _hide = HideLater();
}

Routine UINotification::HideLater() {
    co_await DelayRealtime(ShowSeconds);
    node().SetActive(false);
}

REGISTER_COMPONENT(UINotification);

} // namespace ostrabay
