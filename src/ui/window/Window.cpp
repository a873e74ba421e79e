/*
 * Keeps a window's node and state in step and guards who may change them. The group calls `Setup`
 * once, then `Show` and `Hide`, passing itself as `verify`; a call with another group or in the
 * wrong state is dropped without a log. Subclasses act through hooks such as `OnSetup`, `OnShow`
 * and `OnHide`, which run after the state has changed.
 */
#include "ui/window/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/Pane.h"

namespace ostrabay {

void Window::Setup(Group& owner, WindowID windowID) {
    _owner = &owner;
    _windowID = windowID;
    // A mismatch is only logged; setup goes on with the id given.
    if (!IsFor(windowID))
        Log::Error("Window | the template of {0} holds another window's class", windowID);
    if (Button* button = buttonClose.get())
        button->onClick.Add(this, [this] { OnClickButtonClose(); });
    for (const Ref<Pane>& pane : panes)
        pane->Setup(*this);
    node().SetActive(false);
    _state = State::Hide;
    OnSetup();
}

void Window::Show(Group* verify, std::any showParam, Callback<> onClose) {
    if (verify != _owner.get() || _state != State::Hide)
        return;
    node().SetActive(true);
    _state = State::Show;
    if (onClose)
        _onClose = std::move(onClose);
    OnShow(showParam);
}

void Window::Hide(Group* verify) {
    if (verify != _owner.get() || _state != State::Show)
        return;
    node().SetActive(false);
    // Set before the hook and the callback, since `Show` ignores a window that is not in `Hide`
    // and the callback may show this one again.
    _state = State::Hide;
    OnHide();
    // A copy, since the callback may open this window again with another one.
    if (const Callback<> onClose = _onClose)
        onClose();
}

bool Window::Adopt(std::any&) const {
    return true;
}

const std::type_info& Window::paramType() const {
    return typeid(void);
}

bool Window::IsFor(WindowID) const {
    return true;
}

Group* Window::owner() const {
    return _owner.get();
}

void Window::ShowPane(int paneIndex) {
    for (int index = 0; index < static_cast<int>(panes.size()); ++index) {
        Pane* pane = panes[index].get();
        if (!pane)
            continue;
        if (index == paneIndex)
            pane->Show();
        else
            pane->Hide();
    }
}

void Window::HideAllPanes() {
    for (const Ref<Pane>& pane : panes)
        if (pane)
            pane->Hide();
}

Task<> Window::DelayRefresh(float timeDelay) {
    if (timeDelay <= 0 || timeDelay > LongestRefreshDelay)
        co_return;
    // Renewing ends an earlier wait: if a 2 s call comes while a 5 s one is pending, only the 2 s
    // one refreshes. The token is held locally because `_delayRefresh` may have a newer one when
    // the wait ends.
    _delayRefresh.Renew();
    const CancelToken token = _delayRefresh.token();
    if (co_await Delay(timeDelay, token).Finished() && !token.isCancelled())
        DelayRefreshComplete();
}

void Window::OnClickButtonClose() {
    // Without a manager the window stays open, though the click still sounds.
    if (UIManager* manager = Shortcut::UI())
        manager->RequestHideWindow(_windowID, false);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void Window::OnShow(const std::any&) {
    PlaySound();
}

void Window::PlaySound() {
    if (_windowID != WindowID::Noti && _windowID != WindowID::Debug)
        Shared<UIServices>().PlaySound(&UISoundConfig::popupCommon);
}

// Hiding deactivates the node, which leads here, so a pending refresh does not fire on a hidden
// window.
void Window::OnDisable() {
    _delayRefresh.Cancel();
}

REGISTER_COMPONENT(Window);

} // namespace ostrabay
