/*
 * Joins the class row and the slot row into one filter. Each row reports its own change here,
 * where the new value is stored beside the other row's last choice and both go to the callback.
 * Opening or closing the class row changes only what is visible and calls nobody.
 */
#include "commanders/sort/UIFilterCommanderGear.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UIFilterCommanderGear::OnCreate() {
    buttonArrow->AddListener({this, &UIFilterCommanderGear::OnClickButtonArrow});
}

void UIFilterCommanderGear::OnEnable() {
    // Applied at the next refresh.
    _isActiveFilterClass = false;
}

void UIFilterCommanderGear::SetData(ClassCommander classCommander, ClassGear classGear, OnSelected onClick) {
    _classIDSelected = classCommander;
    _classGear = classGear;
    _onClick = std::move(onClick);
    filterClass->SetData(_classIDSelected, [this](ClassCommander selected) { OnClickClassSelected(selected); });
    filterGear->SetData(_classGear, [this](ClassGear selected) { OnClickGearSelected(selected); });
    Refresh();
}

// Stores the choice before reporting, so the callback gets the new class together with the current
// slot. Without a callback the choice is still kept.
void UIFilterCommanderGear::OnClickClassSelected(ClassCommander classCommander) {
    _classIDSelected = classCommander;
    if (_onClick)
        _onClick(_classIDSelected, _classGear);
}

void UIFilterCommanderGear::OnClickGearSelected(ClassGear classGear) {
    _classGear = classGear;
    if (_onClick)
        _onClick(_classIDSelected, _classGear);
}

void UIFilterCommanderGear::OnClickButtonArrow() {
    _isActiveFilterClass = !_isActiveFilterClass;
    Refresh();
}

void UIFilterCommanderGear::Refresh() {
    filterClass->node().SetActive(_isActiveFilterClass);
    // A y scale of -1 mirrors the arrow vertically while the class row is open.
    iconArrow->SetLocalScale(Vec3(1, _isActiveFilterClass ? -1 : 1, 1));
}

REGISTER_COMPONENT(UIFilterCommanderGear);

} // namespace ostrabay
