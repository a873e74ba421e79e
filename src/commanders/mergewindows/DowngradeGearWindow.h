// A gear given up for its stars: the gear now, what it becomes, the gear materials it gives back, and the downgrade.
#pragma once

#include "engine/core/Ref.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/WindowOf.h"

namespace ostrabay {

class GearItemController;

template <>
struct WindowParam<WindowID::DowngradeGear> {
    using Type = GearItemController*;
};

class DowngradeGearWindow : public WindowOf<WindowID::DowngradeGear> {
public:
    void Refresh();
    void OnClickDowngrade();

protected:
    void OnCreate() override;
    // Takes the `GearItemController*` to downgrade; an empty parameter keeps the last one.
    void OnShow(const std::any& showParam) override;

private:
    Ref<UIBaseItem> uiInput;
    Ref<UIBaseItem> uiOutput;
    Ref<UIBaseItem> uiOutputMaterial;
    Ref<UIBaseButton> buttonDowngrade;

    Ref<GearItemController> _controller;

    FIELDS(DowngradeGearWindow, uiInput, uiOutput, uiOutputMaterial, buttonDowngrade)
};

} // namespace ostrabay
