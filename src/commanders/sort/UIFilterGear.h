// The slot filter of gear lists: one button per slot class, then All.
#pragma once

#include "commanders/sort/SortGear.h"
#include "ui/widgets/UIFilter.h"

namespace ostrabay {

class UIFilterGear : public UIFilter<ClassGear> {
public:
    // The slot class of a filter; All stands for no filter and gives Weapon, so callers test All first.
    static GearClassID GetGearClassID(ClassGear classGear);
};

} // namespace ostrabay
