/*
 * Switches a pane's node and state together, and ignores a show or hide that would change nothing,
 * so `OnShow` and `OnHide` strictly alternate.
 */
#include "ui/window/Pane.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/window/Window.h"

namespace ostrabay {

void Pane::Setup(Window& owner) {
    _owner = &owner;
    // Set directly instead of through `Hide`, so `OnHide` does not run at set-up.
    node().SetActive(false);
    _state = State::Hide;
    OnSetup();
}

void Pane::Show() {
    if (_state != State::Hide)
        return;
    node().SetActive(true);
    _state = State::Show;
    OnShow();
}

void Pane::Hide() {
    if (_state != State::Show)
        return;
    node().SetActive(false);
    _state = State::Hide;
    OnHide();
}

REGISTER_COMPONENT(Pane);

} // namespace ostrabay
