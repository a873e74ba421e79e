// The slot filter of gear lists: one button per slot class, then All; the chosen one is lit. It only reports the
// choice; the list that owns it applies the filter and redraws it.
#pragma once

#include "commanders/sort/SortGear.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>
#include <vector>

namespace ostrabay {

class UIFilterGear : public Component {
public:
    using OnSelected = std::function<void(ClassGear)>;

    // The slot class of a filter; All stands for no filter and gives Weapon, so callers test All first.
    static GearClassID GetGearClassID(ClassGear classGear);

    void SetData(ClassGear selected, OnSelected onSelected);
    ClassGear selected() const { return _selected; }

protected:
    void OnCreate() override;

private:
    void Select(int index);

    // Button i stands for ClassGear i.
    std::vector<Ref<UIBaseButton>> buttons;
    ClassGear _selected = ClassGear::All;
    OnSelected _onSelected;

    FIELDS(UIFilterGear, buttons)
};

} // namespace ostrabay
