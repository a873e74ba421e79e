/*
 * Extends the click: the base handler comes first, then the text of the wired label or field goes
 * to the clipboard, and a notice and the common button sound follow.
 */
#include "ui/widgets/UIButtonCopy.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Shared.h"
#include "engine/host/Clipboard.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UIButtonCopy::HandleOnClick() {
    // Listeners run inside this call, so one that rewrites the label or field also changes what is
    // copied.
    UIBaseButton::HandleOnClick();
    // The field wins when both are set.
    if (const Label* label = textInput.get())
        Shared<Clipboard>().SetText(label->text());
    if (const TextField* field = inputField.get())
        Shared<Clipboard>().SetText(field->text());
    const UIServices& services = Shared<UIServices>();
    services.ShowNotification(TermHelper::Translate(TermKey::Noti::Copied));
    services.PlaySound(&UISoundConfig::_commonBtn);
}

REGISTER_COMPONENT(UIButtonCopy);

} // namespace ostrabay
