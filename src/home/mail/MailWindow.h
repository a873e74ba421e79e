// The mailbox window: the list of mails, one in detail, claim all and delete all.
#pragma once

#include "ui/items/BaseCellList.h"
#include "ui/window/Window.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class Label;
class UIBaseButton;
class UIListBaseItem;

// One row of the list. It keeps just the id and the click handler; Refresh reads the rest from
// MailController each time.
class UIMailItem : public Component {
public:
    void SetData(int id, std::function<void(int)> onClick);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Label> textTitle;
    Ref<Label> textTime;
    Ref<Label> textExpires;
    Ref<Node> goNew;
    Ref<UIListBaseItem> uiItem;
    Ref<Button> buttonClick;
    std::function<void(int)> _onClick;
    int _id = 0;

    // _onClick and _id are left out, as SetData fills them at run time.
    FIELDS(UIMailItem, textTitle, textTime, textExpires, goNew, uiItem, buttonClick)
};

// Holds ids, not mails, so a mail removed after SetData leaves an id that MailController answers
// with empty values.
class UIMailCellList : public BaseCellList {
public:
    // Lists the live mails afresh and reloads.
    void SetData(std::function<void(int)> onClick);
    int CountData() const override { return static_cast<int>(_datas.size()); }
    const std::vector<int>& datas() const { return _datas; }

protected:
    void SetDataItem(Node& cell, int index) override;

private:
    // Copied into every row that SetDataItem fills.
    std::function<void(int)> _onClick;
    std::vector<int> _datas;

    FIELDS(UIMailCellList)
};

class UIMailDetail : public Component {
public:
    void SetData(int id);
    void Refresh();
    void OnClaim();
    void OnClose();

protected:
    void OnCreate() override;

private:
    Ref<Label> textDesc;
    Ref<Label> textDate;
    Ref<UIListBaseItem> listBaseItem;
    Ref<UIBaseButton> buttonClaim;
    Ref<Button> buttonClose;
    // 0 until SetData runs; AddMail returns 0 when it adds nothing, so it stands for no mail.
    int _id = 0;

    FIELDS(UIMailDetail, textDesc, textDate, listBaseItem, buttonClaim, buttonClose)
};

class MailWindow : public Window {
public:
    // forceReload is passed on to the list's RefreshCellList; neither value fetches the ids again,
    // which is Bind's work.
    void Refresh(bool forceReload);
    void OnClaimAll();
    void OnDeleteAll();
    void OnClick(int id);

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    // Posted after a claim, which changes a mail's state but not the list of ids, so no reload is
    // forced.
    void OnRefreshMail(const std::any&) { Refresh(false); }
    void Bind();

    Ref<UIMailCellList> scroller;
    Ref<UIBaseButton> buttonDeleteAll;
    Ref<UIBaseButton> buttonClaimAll;
    Ref<UIMailDetail> mailDetail;
    // Says that the box is empty, in place of the list.
    Ref<Node> goEmpty;

    FIELDS(MailWindow, scroller, buttonDeleteAll, buttonClaimAll, mailDetail, goEmpty)
};

} // namespace ostrabay
