/*
 * Reads the owned quantity and the icon from the shared services at the moment of the call, so
 * SetData must be called again when the amount changes.
 */
#include "ui/currency/UIAmountCurrency.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UIAmountCurrency::SetData(const BaseItem& data) {
    const UIServices& services = Shared<UIServices>();
    textAmount->SetText(TermHelper::Translate("ui/you_have", {services.Quantity(data)}));
    if (Image* image = icon.get())
        image->SetSprite(services.Icon(data));
}

REGISTER_COMPONENT(UIAmountCurrency);

} // namespace ostrabay
