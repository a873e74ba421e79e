#include "ui/widgets/UIButtonClaim.h"

#include "data/terms/TermHelper.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ostrabay {

void UIButtonClaim::SetActiveButton(bool isActive) {
    UIBaseButton::SetActiveButton(isActive);
    // The canvas has no materials: the claimed look is the grey one.
    if (!icons.empty() && icons.front())
        icons.front()->SetGrey(!isActive);
    if (Label* label = text(); label && !_forceText)
        label->SetText(TermHelper::Claim(isActive));
}

REGISTER_COMPONENT(UIButtonClaim);

} // namespace ostrabay
