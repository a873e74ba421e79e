// The operators' windows: the tools (a player's id and what to do with that player, and the gift-code batch) with the
// list of players reported for cheating, and one player's saved progress with the ban controls. They only show and
// forward; `OperatorTools` acts.
#pragma once

#include "data/items/BaseItem.h"
#include "online/moderation/ModerationBoards.h"
#include "ui/items/BaseCellList.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <functional>

#include <memory>
#include <vector>

namespace ostrabay {

class Dropdown;
class Image;
class Label;
class ProgressData;
class TextField;
class UIBaseButton;
class UIListBaseItem;

// The tools on the first page, the reports on the second.
class OperatorWindow : public WindowTab {
public:
    void Refresh() override;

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

// One reported player: the id, when the report came, a look at the player's saved progress, and the report's removal.
class UIReportHack : public Component {
public:
    void SetData(const ReportHackUserData& report, std::function<void()> reload);

protected:
    void OnCreate() override;

private:
    Task<> Preview();
    Task<> Delete();

    ReportHackUserData _report;
    std::function<void()> _reload;
    Ref<Label> textUserId;
    Ref<Label> textTime;
    Ref<UIBaseButton> buttonPreview;
    Ref<UIBaseButton> buttonDelete;

    FIELDS(UIReportHack, textUserId, textTime, buttonPreview, buttonDelete)
};

class ReportHackCellRow : public BaseCellList {
public:
    void SetData(std::shared_ptr<ReportHackData> data, std::function<void()> reload);

protected:
    void SetDataItem(Node& node, int dataIndex) override;

private:
    std::shared_ptr<ReportHackData> _data;
    std::function<void()> _reload;

    FIELDS(ReportHackCellRow)
};

// The realm's list of cheat reports, read again at each refresh.
class ReportHackTab : public BaseTab {
public:
    void Refresh() override;

private:
    Task<> Load();

    Ref<ReportHackCellRow> cellList;
    Ref<Label> textEmpty;

    FIELDS(ReportHackTab, cellList, textEmpty)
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
    Ref<Image> avatar;
    Ref<Label> textName;
    Ref<Label> textUserId;
    Ref<Label> textDetails;
    std::vector<Ref<Label>> textDungeons; // By dungeon record.
    Ref<UIListBaseItem> listRecentTeams;
    Ref<UIListBaseItem> listHeroes;
    Ref<UIListBaseItem> listInventory;
    Ref<Label> textBan;
    Ref<TextField> inputReason;
    Ref<UIBaseButton> buttonBan;
    Ref<UIBaseButton> buttonUnban;

    FIELDS(OperatorUserInfoWindow, avatar, textName, textUserId, textDetails, textDungeons, listRecentTeams, listHeroes,
           listInventory, textBan, inputReason, buttonBan, buttonUnban)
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
