/*
 * Shows the mailbox as a list of rows, a detail panel and two buttons for the whole box, with
 * MailController holding the mail state. Bind fetches the ids and hands the window's click handler
 * to the list, which passes it on to its rows; a click opens the detail, which marks the mail as
 * read. A claim there posts RefreshMail, and the window answers by redrawing. Refresh alone does
 * not fetch ids again, so code that adds or deletes mails must call Bind before it.
 */
#include "home/mail/MailWindow.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "home/mail/MailController.h"
#include "state/clock/TimeManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {
namespace {

void ShowRewards(const std::vector<BaseItem>& items) {
    if (items.empty())
        return;
    // Nothing is shown when no handler is set for the popup; the rewards have been paid by then.
    if (const auto& show = Shared<WalletServices>().showRewards)
        show(items, {});
}

} // namespace

void UIMailItem::OnCreate() {
    // Reads _onClick and _id at the time of the click, so one subscription serves whichever mail
    // the row shows now.
    buttonClick->onClick.Add(this, [this] {
        if (_onClick)
            _onClick(_id);
    });
}

void UIMailItem::SetData(int id, std::function<void(int)> onClick) {
    _id = id;
    _onClick = std::move(onClick);
    Refresh();
}

void UIMailItem::Refresh() {
    textTitle->SetText(MailController::GetTitle(_id));
    textTime->SetText(MailController::GetEndDay(_id));
    // Seconds left: an end at 90000 with the clock at 86400 leaves 3600.
    const double left = static_cast<double>(MailController::TimeEnd(_id) - Progress::NowInSeconds());
    textExpires->SetText(TermHelper::Translate("ui/expires_in", {PelsoExtensions::GetTimeExpires(left)}));
    const bool claimed = MailController::IsClaimed(_id);
    // ClaimAll marks mails as claimed without clearing isNew, so the second test takes the badge
    // off mails claimed but never opened.
    goNew->SetActive(MailController::IsNew(_id) && !claimed);
    uiItem->SetData(MailController::Rewards(_id));
    uiItem->SetBlack(claimed);
    uiItem->SetClaimed(claimed);
}

void UIMailCellList::SetData(std::function<void(int)> onClick) {
    _onClick = std::move(onClick);
    // GetAllMail drops expired mails first; the ids are then a snapshot until the next SetData.
    _datas = MailController::GetAllMail();
    RefreshCellList(-1, true);
}

void UIMailCellList::SetDataItem(Node& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_datas.size()))
        return;
    if (UIMailItem* row = cell.GetComponent<UIMailItem>())
        row->SetData(_datas[index], _onClick);
}

void UIMailDetail::OnCreate() {
    buttonClaim->OnClick.Add(this, &UIMailDetail::OnClaim);
    buttonClose->onClick.Add(this, &UIMailDetail::OnClose);
}

void UIMailDetail::SetData(int id) {
    _id = id;
    // Marks the mail read before the window redraws its rows, so the badge goes with the same
    // click.
    MailController::ShowDetail(id);
    Refresh();
}

void UIMailDetail::Refresh() {
    textDesc->SetText(MailController::GetTitle(_id));
    textDate->SetText(MailController::GetEndDay(_id));
    listBaseItem->SetData(MailController::Rewards(_id));
    buttonClaim->SetActiveButton(!MailController::IsClaimed(_id));
}

void UIMailDetail::OnClaim() {
    MailController::OnClaim(_id, true);
    Refresh();
    // The panel has redrawn itself by now; the event lets the window update the rows and its two
    // buttons.
    EventDispatcher::PostEvent(EventID::RefreshMail);
}

void UIMailDetail::OnClose() {
    node().SetActive(false);
}

void MailWindow::OnCreate() {
    Window::OnCreate();
    buttonDeleteAll->OnClick.Add(this, &MailWindow::OnDeleteAll);
    buttonClaimAll->OnClick.Add(this, &MailWindow::OnClaimAll);
}

void MailWindow::OnEnable() {
    EventDispatcher::RegisterListener(EventID::RefreshMail, this, &MailWindow::OnRefreshMail);
}

void MailWindow::OnDisable() {
    Window::OnDisable();
    EventDispatcher::RemoveListener(EventID::RefreshMail, this, &MailWindow::OnRefreshMail);
}

void MailWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Bind();
    mailDetail->node().SetActive(false);
    Refresh(true);
}

void MailWindow::Bind() {
    scroller->SetData([this](int id) { OnClick(id); });
}

void MailWindow::Refresh(bool forceReload) {
    scroller->RefreshCellList(-1, forceReload);
    // CanShowNotice also removes expired mails, so it must run before HasAnyMail for the delete
    // button and the empty notice to be right.
    buttonClaimAll->SetActiveButton(MailController::CanShowNotice());
    buttonDeleteAll->SetActiveButton(MailController::HasAnyMail());
    goEmpty->SetActive(!MailController::HasAnyMail());
}

void MailWindow::OnClick(int id) {
    mailDetail->node().SetActive(true);
    mailDetail->SetData(id);
    Refresh(false);
}

void MailWindow::OnClaimAll() {
    if (!MailController::HasAnyMail())
        return;
    const std::vector<BaseItem> granted = MailController::ClaimAll();
    if (granted.empty())
        return;
    ShowRewards(granted);
    Refresh(false);
}

void MailWindow::OnDeleteAll() {
    ShowRewards(MailController::OnDeleteAll());
    // The ids held by the list name deleted mails now, so Bind reads them again, and the detail
    // closes because its mail is gone.
    Bind();
    mailDetail->node().SetActive(false);
    Refresh(true);
}

// A developer's aid: T mints a test mail of gems, in debug runs only.
void MailWindow::OnUpdate() {
    if (!Application::isDebug())
        return;
    for (const InputEvent& event : Shared<Input>().events())
        if (event.type == InputEvent::Type::Text && (event.text == "t" || event.text == "T")) {
            const ProgressData* data = Progress::data();
            const TimeManager* time = Shortcut::Time();
            if (!data || !time)
                return;
            // Taken before the add, so with countId at 4 the mail is titled "title 4", holds 4
            // gems and gets id 5.
            const int count = data->mail.countId;
            MailController::AddMail(Format("title {0}", count), time->EndTimeOfDaySeconds(),
                                    BaseItem(RewardID::Gem, count));
            Bind();
            Refresh(true);
        }
}

REGISTER_COMPONENT(UIMailItem);
REGISTER_COMPONENT(UIMailCellList);
REGISTER_COMPONENT(UIMailDetail);
REGISTER_COMPONENT(MailWindow);

} // namespace ostrabay
