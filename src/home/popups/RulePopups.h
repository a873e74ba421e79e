// The small popups that other features open with a prepared record: the reward preview, the choice of an item-select
// box with its slot view, the paged rules and the button that opens them, and the purchase confirmation.
#pragma once

#include "data/ids/RuleType.h"
#include "data/items/BaseItem.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "ui/items/IBaseItem.h"
#include "ui/window/WindowOf.h"

#include <string>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class UIBaseButton;
class UIBaseItem;
class UIListBaseItem;
class ItemSelectController;
struct RuleConfig;

struct RewardInfoData {
    std::vector<BaseItem> rewards;
    std::string title;
    std::string description;
    Callback<> onClose;
};

// Its data's `onClose` runs at every hide. Shown again by uncovering, it keeps its content.
template <>
struct WindowParam<WindowID::RewardInfo> {
    using Type = RewardInfoData;
};

template <>
struct WindowParam<WindowID::ItemSelect> {
    using Type = BaseItem;
};

template <>
struct WindowParam<WindowID::Rule> {
    using Type = RuleType;
};

class RewardInfoWindow : public WindowOf<WindowID::RewardInfo> {
protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnHide() override;

private:
    Ref<Label> textTitle;
    Ref<Label> textDesc;
    Ref<UIListBaseItem> listBaseItem;
    Ref<UIBaseButton> buttonClick;
    RewardInfoData _data;

    FIELDS(RewardInfoWindow, textTitle, textDesc, listBaseItem, buttonClick)
};

// A choice box in an item slot: it shows the reward chosen so far, and the box itself while nothing is on offer.
class UIItemSelect : public IBaseItem {
public:
    void SetData(const BaseItem& data, const std::any& controller) override;

    // The slot view that every item slot takes for a choice box.
    static void Register();
};

// Opened with the item-select item; the choice is saved a moment after the popup closes, and only when it moved.
class ItemSelectWindow : public WindowOf<WindowID::ItemSelect> {
public:
    void Refresh();
    bool needSave() const { return _needSave; }

protected:
    void OnShow(const std::any& showParam) override;
    void OnHide() override;

private:
    void OnClick(UIBaseItem& slot);
    Task<> SaveLater();
    Task<> _save;

    Ref<Label> textName;
    Ref<UIBaseItem> itemSelect;
    Ref<UIListBaseItem> items;
    int _id = -1;
    bool _needSave = false;

    FIELDS(ItemSelectWindow, textName, itemSelect, items)
};

// The pages of one set of rules, with arrows and page dots. Shown again by uncovering, it keeps its rules and page.
class RuleWindow : public WindowOf<WindowID::Rule> {
public:
    void Refresh();
    void OnClickLeft();
    void OnClickRight();
    int index() const { return _index; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    int PageCount() const;

    Ref<Label> textTitle;
    Ref<Label> textDescription;
    Ref<Button> buttonLeft;
    Ref<Button> buttonRight;
    std::vector<Ref<Node>> goNodes; // The first child of each is its highlight.
    int _index = 0;
    RuleType _ruleType = RuleType::None;
    const RuleConfig* _ruleConfig = nullptr;

    FIELDS(RuleWindow, textTitle, textDescription, buttonLeft, buttonRight, goNodes)
};

class UIButtonRule : public Component {
protected:
    void OnCreate() override;

private:
    RuleType ruleType = RuleType::None;
    Ref<Button> button;

    FIELDS(UIButtonRule, ruleType, button)
};

} // namespace ostrabay
