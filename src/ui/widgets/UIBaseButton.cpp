/*
 * Puts the game's behaviour on top of an engine button. Clicks pass through HandleOnClick, which
 * drops quick repeats before it fires OnClick, while presses are polled in OnUpdate and drive the
 * scale of the content node. The look is switched separately by SetActiveButton, which first makes
 * sure that Init has run.
 */
#include "ui/widgets/UIBaseButton.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ostrabay {

void UIBaseButton::OnBuilt() {
    if (!buttonClick)
        buttonClick = node().GetComponent<Button>();
    if (!buttonClick)
        throw std::runtime_error("a button of the game needs a Button on its node or a buttonClick");
}

void UIBaseButton::OnCreate() {
    if (!buttonClick)
        OnBuilt();
    buttonClick->onClick.Add(this, [this] { HandleOnClick(); });
    CheckInit();
}

void UIBaseButton::CheckInit() {
    if (_isInit)
        return;
    _isInit = true;
    Init();
}

void UIBaseButton::Init() {
    _sequence = {};
    // Without a named active sprite, the first icon's own one is kept, so that the active look can
    // be restored after a swap.
    if (!icons.empty() && icons.front() && !_spriteActive)
        _spriteActive = icons.front()->sprite();
}

// True for the 0.2 seconds after an accepted click. An override of HandleOnClick has to ask before
// it calls the base, since that call opens the window itself.
bool UIBaseButton::isGuarded() const {
    return _timeCanClick >= Time::preciseUnscaledTime();
}

void UIBaseButton::HandleOnClick() {
    const double now = Time::preciseUnscaledTime();
    if (_timeCanClick >= now)
        return;
    // Set before the listeners run, so a click raised from inside one is dropped. A click taken at
    // 10.0 blocks one at 10.1, which does not extend the wait, and one at 10.3 passes.
    _timeCanClick = now + RepeatGuardSeconds;
    OnClick();
}

void UIBaseButton::SetActiveButton(bool isActive) {
    // A window may set the look before OnCreate; the icon's own sprite has to be recorded before
    // UpdateIcon replaces it.
    CheckInit();
    UpdateIcon(isActive);
    for (const Ref<Node>& each : listGOActive)
        if (each)
            each->SetActive(isActive);
    for (const Ref<Node>& each : listGoInactive)
        if (each)
            each->SetActive(!isActive);
}

void UIBaseButton::UpdateIcon(bool isActive) {
    for (const Ref<Image>& icon : icons)
        if (icon)
            icon->SetSprite(isActive ? _spriteActive : _spriteDeactive);
}

void UIBaseButton::PressTo(float scale, float seconds) {
    Node* pressed = content.get();
    if (!_activeEffect || !pressed || !pressed->activeInHierarchy())
        return;
    _sequence.Kill();
    _sequence = Tween::Scale(*pressed, scale, seconds).SetEase(Ease::OutCirc).SetUnscaled();
    _sequence.OnComplete({this, [this, scale] {
                              // Looks the node up again when the tween ends instead of holding the
                              // pointer from its start.
                              if (Node* node = content.get())
                                  node->SetLocalScale(Vec3(scale));
                          }});
}

void UIBaseButton::OnUpdate() {
    const bool isPressed = buttonClick && buttonClick->isPressed();
    // Acts on changes only, so holding the button does not restart the animation each frame.
    if (isPressed == _wasPressed)
        return;
    _wasPressed = isPressed;
    if (isPressed)
        OnPointerDown();
    else
        OnPointerUp();
}

void UIBaseButton::OnPointerDown() {
    PressTo(ScalePointerDown, PressSeconds);
}

void UIBaseButton::OnPointerUp() {
    PressTo(1, ReleaseSeconds);
}

REGISTER_COMPONENT(UIBaseButton);

} // namespace ostrabay
