// The operators' windows: the tools (a player's id and what to do with that player, and the gift-code batch) and
// one player's saved progress with the ban controls. Both only show and forward; `OperatorTools` acts.
#pragma once

#include "data/items/BaseItem.h"
#include "ui/window/Window.h"

#include <memory>
#include <vector>

namespace ostrabay {

class Dropdown;
class Label;
class ProgressData;
class TextField;
class UIBaseButton;

class OperatorWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Task<> ShowGiftCodes();
    Task<> ShowBanInfo();
    Task<> OpenUserInfo();
    Task<> LoadPlayer();
    Task<> CreateCodes();
    void AddItem();

    std::vector<BaseItem> rewards;
    Ref<TextField> inputFieldUserId;
    Ref<TextField> inputFieldCodeName;
    Ref<Dropdown> dropDownReawrId;
    Ref<TextField> inputFieldId;
    Ref<TextField> inputFieldQuantiry;
    Ref<TextField> inputFieldUsageLimit;
    Ref<TextField> inputFieldNumberCode;
    Ref<TextField> inputFieldTimeValid;
    Ref<Label> textRewards;
    Ref<Label> textCodeOutput;
    Ref<UIBaseButton> buttonCheckUserData;
    Ref<UIBaseButton> buttonBanInfo;
    Ref<UIBaseButton> buttonCheckGiftCode;
    Ref<UIBaseButton> buttonLoad;
    Ref<UIBaseButton> buttonUnload;
    Ref<UIBaseButton> buttonResetTime;
    Ref<UIBaseButton> buttonAddItem;
    Ref<UIBaseButton> buttonCleanItem;
    Ref<UIBaseButton> buttonCreateCode;

    FIELDS(OperatorWindow, inputFieldUserId, inputFieldCodeName, dropDownReawrId, inputFieldId, inputFieldQuantiry,
           inputFieldUsageLimit, inputFieldNumberCode, inputFieldTimeValid, textRewards, textCodeOutput,
           buttonCheckUserData, buttonBanInfo, buttonCheckGiftCode, buttonLoad, buttonUnload, buttonResetTime,
           buttonAddItem, buttonCleanItem, buttonCreateCode)
};

// Shows the `std::shared_ptr<ProgressData>` it is opened with.
class OperatorUserInfoWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Task<> Ban();
    Task<> Unban();

    std::shared_ptr<ProgressData> data;
    Ref<Label> textName;
    Ref<Label> textUserId;
    Ref<Label> textDetails;
    Ref<Label> textBan;
    Ref<TextField> inputReason;
    Ref<UIBaseButton> buttonBan;
    Ref<UIBaseButton> buttonUnban;

    FIELDS(OperatorUserInfoWindow, textName, textUserId, textDetails, textBan, inputReason, buttonBan, buttonUnban)
};

// The main menu's way into the tools, shown only to an operator in a debug or test run.
class UIButtonOperator : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(const std::any& = {});

    Ref<class Button> button;

    FIELDS(UIButtonOperator, button)
};

} // namespace ostrabay
