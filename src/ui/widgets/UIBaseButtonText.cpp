/*
 * Extends the two looks to the label, taking its own colour as the active one.
 */
#include "ui/widgets/UIBaseButtonText.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

namespace ostrabay {

void UIBaseButtonText::Init() {
    UIBaseButton::Init();
    if (Label* label = text()) {
        _colorActive = label->color();
        // A label that is faded out at this moment would otherwise be invisible in the active
        // look.
        _colorActive.a = 1;
    }
}

void UIBaseButtonText::SetActiveButton(bool isActive) {
    // Goes first because it runs Init, which has to read the label's colour before it is changed
    // below.
    UIBaseButton::SetActiveButton(isActive);
    if (Label* label = text())
        label->SetColor(isActive ? _colorActive : _colorDeactive);
}

REGISTER_COMPONENT(UIBaseButtonText);

} // namespace ostrabay
