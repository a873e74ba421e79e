/*
 * Shows an item's icon with its owned and needed amounts, and keeps the item so that a click can
 * open its tooltip at this node's position. An override of SetData still has to fill `_data`,
 * which the click handler reads.
 */
#include "ui/items/UISpentItem.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/NumberText.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UISpentItem::OnCreate() {
    if (Button* button = buttonClick.get())
        button->onClick.Add(this, [this] {
            // The service is looked up at click time; without it, or before the first SetData, a
            // click does nothing.
            if (const auto& show = Shared<UIServices>().showToolTip; show && _data)
                show(*_data, node().position());
        });
}

void UISpentItem::SetData(const BaseItem& item) {
    _data = item;
    const UIServices& services = Shared<UIServices>();
    if (Image* image = icon.get())
        image->SetSprite(services.Icon(item));
    const int64_t owned = services.Quantity(item);
    const std::string ownedText = NumberExtensions::FormatNumber(owned, 1);
    // Owning exactly the needed amount is enough: 5 of 5 is green.
    if (Label* label = textAmount.get())
        label->SetText((owned < item.Amount ? PelsoExtensions::ChangeColorRed(ownedText)
                                            : PelsoExtensions::ChangeColorGreen(ownedText)) +
                       "/" + NumberExtensions::FormatNumber(static_cast<int64_t>(item.Amount), 1));
}

REGISTER_COMPONENT(UISpentItem);

} // namespace ostrabay
