// The panels of the notice window: the yes/no question and the two tooltips.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Signal.h"
#include "ui/tooltip/UIBaseToolTip.h"

#include <string>

namespace ostrabay {

class Button;
class Label;
class UIBaseItem;

class UINotiYesNo : public Component {
public:
    void SetData(const std::string& description, Callback<> yesAction, Callback<> noAction);
    void OnClickYes();
    void OnClickNo();

protected:
    void OnCreate() override;

private:
    Ref<Label> textDescription;
    Ref<Button> buttonYes;
    Ref<Button> buttonNo;
    Callback<> _yesAction;
    Callback<> _noAction;

    FIELDS(UINotiYesNo, textDescription, buttonYes, buttonNo)
};

// A title and a description; any tap closes it.
class UIToolTip : public UIBaseToolTip {
public:
    void SetData(Vec3 position, const std::vector<std::any>& args) override;
    void Refresh() override;

private:
    Ref<Label> textTitle;
    Ref<Label> textDesc;
    std::string _title;
    std::string _desc;

    FIELDS(UIToolTip, textTitle, textDesc)
};

// One reward with a title; a tap on its item opens that item's own tooltip and keeps this one.
class UIToolTipReward : public UIBaseToolTip {
public:
    void SetData(Vec3 position, const std::vector<std::any>& args) override;
    void Refresh() override;

protected:
    void HandleInput(Vec2 inputPosition) override;

private:
    Ref<Label> textTitle;
    Ref<UIBaseItem> itemReward;
    std::string _title;
    BaseItem _reward;

    FIELDS(UIToolTipReward, textTitle, itemReward)
};

// A reward icon that opens the reward tooltip, from its own button or from the widget that holds it.
class UIShowToolTipReward : public Component {
public:
    void SetData(const BaseItem& item) { data = item; }
    void OnClick();

protected:
    void OnCreate() override;

private:
    OptionalRef<Button> buttonClick;
    BaseItem data;

    FIELDS(UIShowToolTipReward, buttonClick)
};

} // namespace ostrabay
