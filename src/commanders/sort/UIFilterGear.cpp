#include "commanders/sort/UIFilterGear.h"

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "ui/UIServices.h"

namespace ostrabay {

GearClassID UIFilterGear::GetGearClassID(ClassGear classGear) {
    switch (classGear) {
    case ClassGear::Armor: return GearClassID::Armor;
    case ClassGear::Helm: return GearClassID::Helm;
    case ClassGear::Boots: return GearClassID::Boots;
    default: return GearClassID::Weapon;
    }
}

void UIFilterGear::OnCreate() {
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
        buttons[index]->AddListener({this, [this, index] { Select(index); }});
}

void UIFilterGear::SetData(ClassGear selected, OnSelected onSelected) {
    _selected = selected;
    _onSelected = std::move(onSelected);
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
        buttons[index]->SetActiveButton(index == static_cast<int>(selected));
}

void UIFilterGear::Select(int index) {
    const auto filter = static_cast<ClassGear>(index);
    if (!IsDeclared(filter))
        return;
    _selected = filter;
    if (_onSelected)
        _onSelected(filter);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
}

REGISTER_COMPONENT(UIFilterGear);

} // namespace ostrabay
