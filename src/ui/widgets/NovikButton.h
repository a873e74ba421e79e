// A button that swells while pressed and settles back on release, with an optional sprite for its disabled look,
// and whose press can be played from code along with its click.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace ostrabay {

class NovikButton : public Button {
public:
    static constexpr float NormalScale = 1.0f;
    static constexpr float PressedScale = 1.2f;
    // Seconds of unscaled time.
    static constexpr float PressDuration = 0.1f;
    static constexpr float ReleaseDuration = 0.2f;

    void Setup();
    // Swaps the sprite only when both sprites are set.
    void SetInteractableLook(bool isInteractable);
    // Plays the press there and back and runs the click listeners once: now, or when the press ends.
    void SimulateClick(bool immediatelyInvoke);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void ScaleTo(float scale, float seconds);

    Sprite _disableImage;
    Sprite _normalImage;
    Tween _scaleTween;
    bool _hasSetupOnce = false;

    FIELDS(NovikButton, _disableImage)
};

} // namespace ostrabay
