// The game's common button: a guard against double taps, a press animation, and an active or inactive look that
// windows switch to show state. An inactive look does not stop clicks: handlers must check for themselves.
#pragma once

#include "engine/core/Signal.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <vector>

namespace ostrabay {

class UIBaseButton : public Component {
public:
    // The pressed scale of `content`, against its own.
    static constexpr float ScalePointerDown = 0.9f;
    // Seconds of unscaled time: the press, the release, and the time in which a second click is dropped.
    static constexpr float PressSeconds = 0.2f;
    static constexpr float ReleaseSeconds = 0.05f;
    static constexpr float RepeatGuardSeconds = 0.2f;

    Signal<> OnClick;

    void AddListener(Callback<> callback) { OnClick.Add(std::move(callback)); }
    void RemoveListener(const Callback<>& callback) { OnClick.Remove(callback); }

    void OnBuilt() override;
    void CheckInit();
    // Switches the look only.
    virtual void SetActiveButton(bool isActive);
    virtual void HandleOnClick();

    // The press animation follows the engine button's press, which the router gives to that button.
    void OnPointerDown();
    void OnPointerUp();

    Button& button() const { return *buttonClick; }
    Label* text() const { return text_.get(); }

protected:
    void OnCreate() override;
    virtual void Init();
    virtual void UpdateIcon(bool isActive);

    // Whether a later click is taken: the first one always is.
    bool isGuarded() const;

    std::vector<Ref<Image>> icons;
    OptionalRef<Label> text_;

private:
    void OnUpdate() override;
    void PressTo(float scale, float seconds);

    // The button of the same node unless another is named.
    OptionalRef<Button> buttonClick;
    bool _activeEffect = true;
    OptionalRef<Node> content;
    Sprite _spriteDeactive;
    std::vector<Ref<Node>> listGOActive;
    std::vector<Ref<Node>> listGoInactive;
    Sprite _spriteActive;

    Tween _sequence;
    bool _isInit = false;
    bool _wasPressed = false;
    double _timeCanClick = -1;

    FIELDS(UIBaseButton, buttonClick, _activeEffect, content, icons, text_, _spriteDeactive, listGOActive,
           listGoInactive, _spriteActive)
};

} // namespace ostrabay
