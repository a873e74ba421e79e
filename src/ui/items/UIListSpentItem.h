// A list of costs: a row for each cost of more than nothing.
#pragma once

#include "ui/items/UISpentItem.h"

#include <vector>

namespace ostrabay {

class UIListSpentItem : public Component {
public:
    void SetData(const std::vector<BaseItem>& datas);

private:
    std::vector<Ref<UISpentItem>> items;

    FIELDS(UIListSpentItem, items)
};

} // namespace ostrabay
