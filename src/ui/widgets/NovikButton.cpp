/*
 * Adds a scale animation and a disabled sprite to the engine button. Real presses and simulated
 * ones share one tween handle, and the old tween is killed before a new one starts, so two never
 * pull at the scale together.
 */
#include "ui/widgets/NovikButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace ostrabay {

void NovikButton::OnCreate() {
    Setup();
}

void NovikButton::Setup() {
    if (_hasSetupOnce)
        return;
    // A second run after a sprite swap would record the disabled sprite as the normal one.
    _hasSetupOnce = true;
    if (const Image* image = node().GetComponent<Image>())
        _normalImage = image->sprite();
}

void NovikButton::SetInteractableLook(bool isInteractable) {
    // Records the normal sprite before the swap, in case the look is set ahead of OnCreate.
    Setup();
    SetInteractable(isInteractable);
    if (Image* image = node().GetComponent<Image>(); image && _normalImage && _disableImage)
        image->SetSprite(isInteractable ? _normalImage : _disableImage);
}

void NovikButton::ScaleTo(float scale, float seconds) {
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(node(), scale, seconds).SetEase(Ease::OutBack).SetUnscaled();
}

void NovikButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    ScaleTo(PressedScale, PressDuration);
}

void NovikButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ScaleTo(NormalScale, ReleaseDuration);
}

void NovikButton::SimulateClick(bool immediatelyInvoke) {
    if (immediatelyInvoke)
        onClick();
    _scaleTween.Kill();
    // The yoyo returns to the scale it began from, so it has to begin at 1 and not at a
    // half-pressed scale.
    node().SetLocalScale(Vec3(1));
    // Two loops of 0.1 seconds go from 1 to 1.2 and back, so a delayed click comes after 0.2
    // seconds.
    _scaleTween = Tween::Scale(node(), PressedScale, PressDuration)
                      .SetLoops(2, LoopType::Yoyo)
                      .SetEase(Ease::Linear)
                      .SetUnscaled()
                      .OnComplete({this, [this, immediatelyInvoke] {
                                       if (!immediatelyInvoke)
                                           onClick();
                                   }});
}

REGISTER_COMPONENT(NovikButton);

} // namespace ostrabay
