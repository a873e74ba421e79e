// One cost: its icon and "owned/needed", the owned part red while it falls short.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <optional>

namespace ostrabay {

class UISpentItem : public Component {
public:
    virtual void SetData(const BaseItem& item);

    const std::optional<BaseItem>& data() const { return _data; }

protected:
    void OnCreate() override;

    OptionalRef<Image> icon;
    OptionalRef<Label> textAmount;
    OptionalRef<Button> buttonClick;
    std::optional<BaseItem> _data;

    FIELDS(UISpentItem, icon, textAmount, buttonClick)
};

} // namespace ostrabay
