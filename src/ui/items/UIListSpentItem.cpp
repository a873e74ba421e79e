/*
 * Gives each cost to the row of its index and hides the other rows; amounts of 5, 0 and 3 show
 * rows 0 and 2, with no closing up.
 */
#include "ui/items/UIListSpentItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UIListSpentItem::SetData(const std::vector<BaseItem>& datas) {
    for (size_t index = 0; index < items.size(); ++index) {
        UISpentItem* row = items[index].get();
        if (!row)
            continue;
        const bool isShown = index < datas.size() && datas[index].Amount > 0;
        row->node().SetActive(isShown);
        if (isShown)
            row->SetData(datas[index]);
    }
}

REGISTER_COMPONENT(UIListSpentItem);

} // namespace ostrabay
