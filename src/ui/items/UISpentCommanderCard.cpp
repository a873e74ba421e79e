/*
 * Fills the plain cost row through its base, then counts commander experience as extra cards, one
 * for one. Both quantities are read once in SetData, and the bars and the text come from them, so
 * a later change shows only after another call.
 */
#include "ui/items/UISpentCommanderCard.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/NumberText.h"
#include "ui/UIServices.h"

#include <algorithm>

namespace ostrabay {
namespace {

std::string Short(int64_t number) {
    return NumberExtensions::FormatNumber(number, 1);
}

// The fill of `part` of `whole`; a cost of nothing is full.
float Share(int64_t part, int64_t whole) {
    // Cast before the division, since whole numbers would give 0 for 10 of 40 instead of 0.25.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.f;
}

} // namespace

void UISpentCommanderCard::SetData(const BaseItem& item) {
    // The base stores the item for its click and sets the icon; the amount text it writes is
    // replaced further down.
    UISpentItem::SetData(item);
    const UIServices& services = Shared<UIServices>();
    const int64_t owned = services.Quantity(item);
    const int64_t exp = services.Quantity(BaseItem(RewardID::ExpCommander, 0));
    const int64_t amount = item.Amount;
    if (Image* fill = processCard.get())
        fill->SetFillAmount(Share(owned, amount));
    if (Node* mark = goExp.get())
        mark->SetActive(owned < amount && amount < owned + exp);
    std::string text;
    if (owned + exp < amount) {
        text = PelsoExtensions::ChangeColorRed(Short(owned)) + "/" + Short(amount);
        if (Image* fill = processExp.get())
            fill->SetFillAmount(0);
    } else {
        // Owned 30, needed 50 and experience 100 use min(20, 100) = 20, written 30+20/50. With 60
        // owned the difference is -10, so the experience part is left out.
        const int64_t use = std::min(amount - owned, exp);
        text = "<color=#00C8FF>" + Short(owned) + "</color>";
        if (use > 0)
            text += "<color=#F95BFF>+" + Short(use) + "</color>";
        text += "/" + Short(amount);
        if (Image* fill = processExp.get())
            fill->SetFillAmount(Share(owned + exp, amount));
    }
    if (Label* label = textAmount.get())
        label->SetText(text);
    if (UIBaseItem* slot = baseItem.get())
        slot->SetData(item, {}, false, true);
}

REGISTER_COMPONENT(UISpentCommanderCard);

} // namespace ostrabay
