/*
 * Lays out a tab button for its chosen or unchosen state. `SetActiveButton` lets the base button
 * change first, then `SetActiveButtonTab` moves the icon, toggles the label and sets the width.
 */
#include "ui/widgets/UIButtonTab.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

void UIButtonTab::SetActiveButton(bool isActive) {
    UIBaseButton::SetActiveButton(isActive);
    SetActiveButtonTab(isActive);
}

void UIButtonTab::SetActiveButtonTab(bool isActive) {
    Node* icon = transformIcon.get();
    const Node* anchor = isActive ? posActive.get() : posInactive.get();
    RectTransform* rect = rectTransform.get();
    // A missing part skips the whole layout, label and width included, not just the icon.
    if (!icon || !posActive || !posInactive || !rect)
        return;
    icon->SetLocalPosition(anchor->localPosition());
    if (Label* label = text())
        label->node().SetActive(isActive);
    rect->SetSize({isActive ? ActiveWidth : InactiveWidth, rect->size().y});
}

REGISTER_COMPONENT(UIButtonTab);

} // namespace ostrabay
