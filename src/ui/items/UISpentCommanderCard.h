// The card cost of a commander's level-up, where commander experience may stand in for missing cards: the owned
// cards in blue, the experience used in pink, and two fill bars.
#pragma once

#include "ui/items/UIBaseItem.h"
#include "ui/items/UISpentItem.h"

namespace ostrabay {

class UISpentCommanderCard : public UISpentItem {
public:
    void SetData(const BaseItem& item) override;

private:
    OptionalRef<Image> processExp;
    OptionalRef<Image> processCard;
    OptionalRef<Node> goExp;
    OptionalRef<UIBaseItem> baseItem;

    FIELDS(UISpentCommanderCard, processExp, processCard, goExp, baseItem)
};

} // namespace ostrabay
