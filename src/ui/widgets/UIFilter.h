// A row of filter buttons over an enumeration: button i stands for the value i, and the chosen one is lit. It only
// reports the choice; the list that owns it applies the filter and redraws itself.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "ui/UIServices.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>
#include <vector>

namespace ostrabay {

template <class Filter>
class UIFilter : public Component {
public:
    using OnSelected = std::function<void(Filter)>;

    void SetData(Filter selected, OnSelected onSelected) {
        _selected = selected;
        _onSelected = std::move(onSelected);
        for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
            buttons[index]->SetActiveButton(index == static_cast<int>(selected));
    }

    Filter selected() const { return _selected; }

protected:
    void OnCreate() override {
        for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
            buttons[index]->AddListener({this, [this, index] { Select(index); }});
    }

private:
    void Select(int index) {
        const auto filter = static_cast<Filter>(index);
        if (!IsDeclared(filter))
            return;
        _selected = filter;
        if (_onSelected)
            _onSelected(filter);
        Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
    }

    std::vector<Ref<UIBaseButton>> buttons;
    Filter _selected = Filter::All;
    OnSelected _onSelected;

    FIELDS(UIFilter, buttons)
};

} // namespace ostrabay
