/*
 * Keeps an open popup in step with the currencies. Enabling it refreshes and starts listening,
 * disabling it stops listening, and closing just switches the node off.
 */
#include "ui/widgets/BasePopup.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "foundation/events/EventDispatcher.h"

namespace ostrabay {

void BasePopup::OnCreate() {
    if (Button* button = buttonClose.get())
        button->onClick.Add(this, [this] { OnClose(); });
}

void BasePopup::OnClose() {
    node().SetActive(false);
}

void BasePopup::OnEnable() {
    // Currency changes made while the popup was off reached no listener here, so it catches up
    // before it waits for the next one.
    Refresh();
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &BasePopup::OnRefresh);
}

void BasePopup::OnDisable() {
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &BasePopup::OnRefresh);
}

void BasePopup::OnRefresh(const std::any&) {
    Refresh();
}

REGISTER_COMPONENT(BasePopup);

} // namespace ostrabay
