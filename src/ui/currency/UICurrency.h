// The currency bar: an energy widget and a row of currency slots for whatever currencies its window passes.
#pragma once

#include "data/items/BaseItem.h"
#include "ui/currency/UICurrencyItem.h"

#include <vector>

namespace ostrabay {

class UICurrency : public Component {
public:
    // Only the kind and id of each entry count; energy goes to the energy widget.
    void SetData(const std::vector<BaseItem>& rewards);
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshUI();
    void OnCurrencyChange(const std::any&);

    OptionalRef<Node> energy;
    std::vector<Ref<UICurrencyItem>> items;

    FIELDS(UICurrency, energy, items)
};

} // namespace ostrabay
