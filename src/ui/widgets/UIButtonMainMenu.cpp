/*
 * Switches a menu tab between its two looks. Colour, active node and badge place change at once,
 * while the width and the icon's scale are tweened in unscaled time. The base's sprite swap does
 * nothing here, because UpdateIcon is overridden as empty.
 */
#include "ui/widgets/UIButtonMainMenu.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

void UIButtonMainMenu::Init() {
    UIBaseButton::Init();
    _sequenceIcon = {};
    _sequenceWidth = {};
}

void UIButtonMainMenu::SetActiveButton(bool isActive) {
    UIBaseButton::SetActiveButton(isActive);
    SetActiveButtonTab(isActive);
    if (Image* image = imageDeactive.get())
        image->SetColor(Color{1, 1, 1, isActive ? 0.f : 1.f});
    if (Node* active = goActive.get())
        active->SetActive(isActive);
    if (Node* badge = goNoti.get())
        if (const Node* place = isActive ? positionNotiActive.get() : positionNotiDefault.get())
            badge->SetPosition(place->position());
    // Stops a resize still in flight, so that quick tab changes do not leave two tweens setting
    // the width.
    _sequenceWidth.Kill();
    if (RectTransform* rect = rectTransform.get()) {
        const float width = isActive ? ActiveWidth : InactiveWidth;
        const Vec2 size = rect->size();
        // Adds the missing width to the present delta: a rect 182 wide with a delta of 10 needs
        // 136 more to reach 318, so its delta goes to 146. The height is left as it is.
        const Vec2 delta = rect->sizeDelta() + Vec2(width - size.x, 0);
        _sequenceWidth = UiTween::Resize(*rect, delta, _duration).SetEase(_ease).SetUnscaled();
    }
    if (Node* icon = goIconActive.get()) {
        icon->SetLocalScale(Vec3(IconStartScale));
        _sequenceIcon.Kill();
        _sequenceIcon = Tween::Scale(*icon, 1, _duration).SetEase(_ease).SetUnscaled();
    }
}

REGISTER_COMPONENT(UIButtonMainMenu);

} // namespace ostrabay
