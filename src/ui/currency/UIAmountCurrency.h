// The owned amount of one item under a purchase or exchange button: "You have N" with its icon.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ostrabay {

class UIAmountCurrency : public Component {
public:
    void SetData(const BaseItem& data);

private:
    Ref<Label> textAmount;
    OptionalRef<Image> icon;

    FIELDS(UIAmountCurrency, textAmount, icon)
};

} // namespace ostrabay
