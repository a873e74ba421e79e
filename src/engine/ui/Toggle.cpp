/*
 * Keeps a switch's state and shows the matching look; a click goes through the notifying setter,
 * which stops when nothing changes, so listeners hear only real changes and read the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    Show();
}

void Toggle::Show() {
    if (Node* on = _on.get())
        on->SetActive(_isOn);
    if (Node* off = _off.get())
        off->SetActive(!_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (_interactable)
        SetIsOn(!_isOn);
}

} // namespace ostrabay
