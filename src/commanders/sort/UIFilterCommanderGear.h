// The gear filter of the blacksmith: the slot row, and under an arrow the class row, which starts closed each time
// the filter is shown. A change of either row reports both choices.
#pragma once

#include "commanders/lineup/LineupWidgets.h"
#include "commanders/sort/UIFilterGear.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>

namespace ostrabay {

class UIFilterCommanderGear : public Component {
public:
    using OnSelected = std::function<void(ClassCommander, ClassGear)>;

    void SetData(ClassCommander classCommander, ClassGear classGear, OnSelected onClick);
    void OnClickButtonArrow();
    // Shows the class row while it is open, with the arrow turned up.
    void Refresh();
    bool isActiveFilterClass() const { return _isActiveFilterClass; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickClassSelected(ClassCommander classCommander);
    void OnClickGearSelected(ClassGear classGear);

    Ref<UIFilterClass> filterClass;
    Ref<UIFilterGear> filterGear;
    Ref<UIBaseButton> buttonArrow;
    Ref<Node> iconArrow;
    OnSelected _onClick;
    ClassCommander _classIDSelected = ClassCommander::All;
    ClassGear _classGear = ClassGear::All;
    bool _isActiveFilterClass = false;

    FIELDS(UIFilterCommanderGear, filterClass, filterGear, buttonArrow, iconArrow)
};

} // namespace ostrabay
