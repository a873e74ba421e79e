/*
 * Enabling drops the panel's scale and the dimming's alpha to their low ends and tweens them up;
 * disabling kills both tweens and writes the end values, so a popup hidden halfway is left whole.
 */
#include "engine/ui/PopIn.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

REGISTER_COMPONENT(PopIn);

Node& PopIn::panel() const {
    return popupPanel ? *popupPanel : node();
}

void PopIn::OnEnable() {
    Node& grows = panel();
    grows.SetLocalScale(Vec3(_from, _from, 1));
    Tween::Scale(grows, Vec3(1), Seconds).SetEase(Ease::OutBack).SetUnscaled();
    if (Graphic* dim = popupDim.get()) {
        // The alpha is read at the first enabling only, before it is zeroed below; later ones
        // reuse it.
        if (!_dimAlpha)
            _dimAlpha = dim->color().a;
        dim->SetColor(dim->color().WithAlpha(0));
        UiTween::Tint(*dim, dim->color().WithAlpha(*_dimAlpha), Seconds).SetEase(Ease::OutQuad).SetUnscaled();
    }
}

void PopIn::OnDisable() {
    Node& grows = panel();
    Tween::KillOf(grows);
    grows.SetLocalScale(Vec3(1));
    if (Graphic* dim = popupDim.get(); dim && _dimAlpha) {
        Tween::KillOf(*dim);
        dim->SetColor(dim->color().WithAlpha(*_dimAlpha));
    }
}

} // namespace ostrabay
