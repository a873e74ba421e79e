// Turns commander EXP items into cards of one commander, one for one: the player picks how many with the slider,
// the steps or all at once.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/WindowOf.h"

namespace ostrabay {

class CommanderController;

template <>
struct WindowParam<WindowID::UseExpCommanderWindow> {
    using Type = CommanderController*;
};

class UseExpCommanderWindow : public WindowOf<WindowID::UseExpCommanderWindow> {
public:
    void Refresh();
    void OnChangeValue(float value);
    void OnClickButtonSubtract();
    void OnClickButtonAdd();
    void OnClickButtonMax();
    void OnClickButtonExchagne();
    void OnClickButtonMoreOffer();
    int amount() const { return _itemSpent.Amount; }

protected:
    void OnCreate() override;
    // Takes the `CommanderController*` whose cards are made.
    void OnShow(const std::any& showParam) override;

private:
    void SetAmount(int amount);

    Ref<UIBaseItem> uiItemSpent;
    Ref<UIBaseButton> buttonSubtract;
    Ref<UIBaseButton> buttonAdd;
    Ref<UIBaseButton> buttonMax;
    Ref<UIBaseButton> buttonExchagne;
    OptionalRef<UIBaseButton> buttonMoreOffer;
    Ref<Label> textTotalSpent;
    Ref<Slider> slider;
    Ref<CommanderController> _controller;
    // The EXP items to spend, as many as the cards made.
    BaseItem _itemSpent{RewardID::ExpCommander, 0};
    // The EXP items owned when the window was shown.
    int _totalSpent = 0;

    FIELDS(UseExpCommanderWindow, uiItemSpent, buttonSubtract, buttonAdd, buttonMax, buttonExchagne, buttonMoreOffer,
           textTotalSpent, slider)
};

} // namespace ostrabay
