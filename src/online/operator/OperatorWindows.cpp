/*
 * Connects the operators' screens to `OperatorTools`: clicks start coroutines that read the input
 * fields, wait for the tool's answer and show it as text or open another window. The player window
 * receives a save as its open parameter and redraws itself from that save after a ban or unban.
 * The report list runs in a circle: the tab loads the board and hands it to the cells with a
 * reload callback, and a finished deletion calls that callback to load again.
 */
#include "online/operator/OperatorWindows.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "foundation/events/EventDispatcher.h"
#include "home/account/AccountController.h"
#include "online/cloud/GameLogin.h"
#include "online/operator/OperatorTools.h"
#include "state/clock/DateTime.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

OperatorTools& Tools() {
    return Shared<GameLogin>().Operators();
}

// Plays the common click sound before running the action. The action is moved into the handler, so
// whatever it captures must stay valid for as long as the handler is registered for `owner`.
void Click(UIBaseButton& button, Object* owner, std::function<void()> action) {
    button.OnClick.Add(owner, [action = std::move(action)] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        action();
    });
}

// 500 gems without an id read "Gem x500"; with id 7 the text becomes "Gem x500 #7". An id of 0
// means the item has none, so nothing is added.
std::string ItemText(const BaseItem& item) {
    return Format("{0} x{1}", EnumName(item.Type), item.Amount) + (item.Id != 0 ? Format(" #{0}", item.Id) : "");
}

} // namespace

void OperatorWindow::OnCreate() {
    WindowTab::OnCreate();
    std::vector<std::string> names;
    for (const RewardID id : EnumValues<RewardID>())
        names.emplace_back(EnumName(id));
    // The options are the enum names themselves, because AddItem turns the chosen text back into a
    // RewardID with ParseEnum. Changing the shown names would break that way back.
    dropDownReawrId->SetOptions(names);
    // Gift codes give gems more than anything else.
    if (const auto gem = std::ranges::find(names, EnumName(RewardID::Gem)); gem != names.end())
        dropDownReawrId->SetValueWithoutNotify(static_cast<int>(gem - names.begin()));
    Click(*buttonCheckUserData, this, [this] { OpenUserInfo(); });
    Click(*buttonBanInfo, this, [this] { ShowBanInfo(); });
    Click(*buttonCheckGiftCode, this, [this] { ShowGiftCodes(); });
    Click(*buttonLoad, this, [this] { LoadPlayer(); });
    Click(*buttonUnload, this, [] { Tools().Unload(); });
    Click(*buttonResetTime, this, [this] { Tools().ResetTime(inputFieldUserId->text()); });
    Click(*buttonAddItem, this, [this] { AddItem(); });
    Click(*buttonCleanItem, this, [this] {
        // Takes back the last added reward only; the check is needed because pop_back on an empty
        // vector is undefined.
        if (!rewards.empty())
            rewards.pop_back();
        Refresh();
    });
    Click(*buttonCreateCode, this, [this] { CreateCodes(); });
}

// Each showing starts with an empty batch and no output. The rewards are cleared before the final
// Refresh, which draws the reward line from them.
void OperatorWindow::OnShow(const std::any& showParam) {
    rewards.clear();
    textCodeOutput->SetText("");
    WindowTab::OnShow(showParam);
    Refresh();
}

void OperatorWindow::Refresh() {
    WindowTab::Refresh();
    std::string lines;
    for (const BaseItem& item : rewards)
        lines += (lines.empty() ? "" : ", ") + ItemText(item);
    textRewards->SetText(lines.empty() ? "No rewards yet" : lines);
    inputFieldTimeValid->SetText(OperatorTools::DefaultExpiry());
    buttonUnload->SetActiveButton(Tools().HasOwnProgress());
}

void OperatorWindow::AddItem() {
    // An empty dropdown has no entry to index, so an empty name is parsed instead of reading past
    // the options.
    const std::optional<RewardID> type = ParseEnum<RewardID>(
        dropDownReawrId->options().empty() ? std::string() : dropDownReawrId->options()[dropDownReawrId->value()]);
    const std::string quantity = inputFieldQuantiry->text();
    if (!OperatorTools::IsNumber(quantity)) {
        Shared<UIServices>().ShowNotification("Quantity is missing");
        return;
    }
    const std::string id = inputFieldId->text();
    // The id is optional, but if given it must be digits only. Unlike a bad quantity, a bad id or
    // an unknown type ends here without a message.
    if (!type || (!id.empty() && !OperatorTools::IsNumber(id)))
        return;
    // Nine digits at most go to std::stoi, so the largest result, 999999999, fits a 32-bit int and
    // no range exception is thrown. Longer input is cut: "12345678901" becomes 123456789.
    rewards.emplace_back(*type, std::stoi(quantity.substr(0, 9)), id.empty() ? 0 : std::stoi(id.substr(0, 9)));
    Refresh();
}

Task<> OperatorWindow::ShowGiftCodes() {
    const std::optional<std::string> lines = co_await Tools().GiftCodesOf(inputFieldUserId->text());
    // No value and an empty text differ: without a value there was no copy to read and the output
    // keeps what it showed, while an empty text means the copy holds no codes.
    if (lines)
        textCodeOutput->SetText(lines->empty() ? "no gift codes" : *lines);
}

Task<> OperatorWindow::ShowBanInfo() {
    const std::optional<std::string> lines = co_await Tools().BanInfoOf(inputFieldUserId->text());
    if (lines)
        textCodeOutput->SetText(*lines);
}

Task<> OperatorWindow::OpenUserInfo() {
    std::shared_ptr<ProgressData> data = co_await Tools().LoadDataUser(inputFieldUserId->text(), true);
    // The parameter must be a `std::shared_ptr<ProgressData>` exactly, since
    // OperatorUserInfoWindow::OnShow casts the std::any to that type and ignores others.
    if (UIManager* ui = Shortcut::UI(); ui && data)
        ui->RequestOpenWindow(WindowID::OperatorUserInfo, data);
}

Task<> OperatorWindow::LoadPlayer() {
    // The id is read once before the waits, so typing in the field during the cloud animation does
    // not change which player is loaded.
    const std::string id = inputFieldUserId->text();
    if (id.empty())
        co_return;
    UIManager* ui = Shortcut::UI();
    if (ui)
        co_await ui->LoadWindowPlayCloudIn();
    const bool loaded = co_await Tools().Load(id);
    // The manager is fetched again because the pointer from before the wait may no longer hold.
    // The cloud animation is ended whether or not the load succeeded; the window is hidden only on
    // success, so after a failure the operator can try again.
    if ((ui = Shortcut::UI())) {
        if (loaded)
            ui->RequestHideWindow(WindowID::Operator);
        ui->LoadWindowPlayCloudOut();
    }
}

Task<> OperatorWindow::CreateCodes() {
    // The values follow the member order of CodeBatch, where three neighbours are strings, so a
    // swapped pair would still compile. The rewards are copied, and edits made during the wait do
    // not reach this batch.
    OperatorTools::CodeBatch batch{inputFieldCodeName->text(), rewards, inputFieldUsageLimit->text(),
                                   inputFieldNumberCode->text(), inputFieldTimeValid->text()};
    const std::string made = co_await Tools().CreateCodes(std::move(batch));
    if (!made.empty())
        textCodeOutput->SetText(made);
}

void UIReportHack::OnCreate() {
    Component::OnCreate();
    Click(*buttonPreview, this, [this] { Preview(); });
    Click(*buttonDelete, this, [this] { Delete(); });
}

// The cell keeps its own copy of the report, which Preview and Delete read later, when the
// caller's reference may be gone.
void UIReportHack::SetData(const ReportHackUserData& report, std::function<void()> reload) {
    _report = report;
    _reload = std::move(reload);
    textUserId->SetText(report.userId);
    textTime->SetText(OperatorTools::ReportTimeText(report.time));
}

Task<> UIReportHack::Preview() {
    const std::shared_ptr<ProgressData> data = co_await Tools().LoadDataUser(_report.userId, true);
    if (UIManager* ui = Shortcut::UI(); ui && data)
        ui->RequestOpenWindow(WindowID::OperatorUserInfo, data);
}

Task<> UIReportHack::Delete() {
    // The callback is copied before the wait because the cell may be given another report or
    // removed meanwhile. It runs whatever DeleteReport returns, so the list is read again after a
    // failure too.
    const std::function<void()> reload = _reload;
    co_await Tools().DeleteReport(_report.userId);
    if (reload)
        reload();
}

// The data and callback are stored before the refresh, since SetDataItem fills the cells from
// them. A null board counts as zero rows.
void ReportHackCellRow::SetData(std::shared_ptr<ReportHackData> data, std::function<void()> reload) {
    _data = std::move(data);
    _reload = std::move(reload);
    SetCountData(_data ? static_cast<int>(_data->Users.size()) : 0);
    RefreshCellList(0, true);
}

void ReportHackCellRow::SetDataItem(Node& node, int dataIndex) {
    UIReportHack* cell = node.GetComponent<UIReportHack>();
    if (cell && _data && dataIndex < static_cast<int>(_data->Users.size()))
        cell->SetData(_data->Users[dataIndex], _reload);
}

void ReportHackTab::Refresh() {
    BaseTab::Refresh();
    // Load is started but not awaited, so Refresh returns while the list may still be on its way.
    Load();
}

Task<> ReportHackTab::Load() {
    const Ref<ReportHackTab> self(this);
    std::shared_ptr<ReportHackData> board = co_await Tools().Reports();
    // The tab may have gone while the list was read.
    if (!self.get())
        co_return;
    textEmpty->node().SetActive(!board || board->Users.empty());
    // The board is moved here, after its last use above. The callback holds the Ref and not a
    // plain pointer, so a deletion that ends after the tab has gone does nothing.
    cellList->SetData(std::move(board), [self] {
        if (ReportHackTab* tab = self.get())
            tab->Load();
    });
}

void OperatorUserInfoWindow::OnCreate() {
    Window::OnCreate();
    Click(*buttonBan, this, [this] { Ban(); });
    Click(*buttonUnban, this, [this] { Unban(); });
}

void OperatorUserInfoWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing; `data` then stays as it was.
    if (const auto* given = std::any_cast<std::shared_ptr<ProgressData>>(&showParam))
        data = *given;
    inputReason->SetText("");
    Refresh();
}

void OperatorUserInfoWindow::Refresh() {
    if (!data)
        return;
    AccountProgress& account = data->account;
    avatar->SetSprite(AccountController::GetAvatar(account.GetAvatarId()));
    textName->SetText(account.UserName());
    textUserId->SetText(account.userId);
    // The stored level counts from zero, so 29 is shown as "Level 30". The purchase total is
    // formatted to one decimal, 12.34 as "12.3", and the start date keeps the first ten characters
    // of its text.
    textDetails->SetText(Format("Level {0}   IAP: {1}   Tower: {2}\nStart date: {3}\nCampaign: {4}", account.level + 1,
                                Format("{0:F1}", data->shop().GetTotalPurchased()), data->tower.CurrentLevelIndex(),
                                DateTime::FromSeconds(account.TimeCreatedDate()).ToText().substr(0, 10),
                                OperatorTools::CampaignLine(*data)));
    const std::deque<DungeonUserData>& dungeons = data->dungeon.Dungeons();
    // The loop runs over the labels, whose number is fixed by the layout: with three labels and
    // two dungeons the third label is hidden, and dungeons beyond the last label are not shown.
    for (std::size_t index = 0; index < textDungeons.size(); ++index) {
        Label& text = *textDungeons[index];
        text.node().SetActive(index < dungeons.size());
        if (index < dungeons.size())
            text.SetText(
                Format("{0} dungeon: {1}", EnumName(dungeons[index].Type()), dungeons[index].CurrentLevelIndex() + 1));
    }
    listRecentTeams->SetData(OperatorTools::RecentTeams(*data));
    listHeroes->SetData(OperatorTools::Heroes(*data));
    listInventory->SetData(OperatorTools::Inventory(*data));
    textBan->SetText(account.isBan ? "Banned" : "Not banned");
    // The reason field and the ban button show only for a player who is not banned, the unban
    // button only for one who is, so a click cannot repeat the state the save already has.
    inputReason->node().SetActive(!account.isBan);
    buttonBan->node().SetActive(!account.isBan);
    buttonUnban->node().SetActive(account.isBan);
}

Task<> OperatorUserInfoWindow::Ban() {
    // The player is held in a local, so the ban stays with this save even if the window is opened
    // with another during the wait. Refresh then draws the window's current `data`.
    const std::shared_ptr<ProgressData> player = data;
    co_await Tools().Ban(player, inputReason->text());
    Refresh();
}

Task<> OperatorUserInfoWindow::Unban() {
    const std::shared_ptr<ProgressData> player = data;
    co_await Tools().Unban(player);
    Refresh();
}

void UIButtonOperator::OnCreate() {
    Component::OnCreate();
    button->onClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        // The right is checked again at the click, as it may have changed since the last Refresh
        // set the button's visibility.
        if (UIManager* ui = Shortcut::UI(); ui && OperatorTools::IsOperator())
            ui->RequestOpenWindow(WindowID::Operator);
    });
}

void UIButtonOperator::OnEnable() {
    Component::OnEnable();
    EventDispatcher::RegisterListener(EventID::RefreshMainMenu, this, &UIButtonOperator::Refresh);
    // Events sent while the component was disabled were missed, so the visibility is worked out at
    // once and not at the next event.
    Refresh();
}

void UIButtonOperator::OnDisable() {
    // Event, object and method are the same as in OnEnable, so this takes off exactly that
    // registration.
    EventDispatcher::RemoveListener(EventID::RefreshMainMenu, this, &UIButtonOperator::Refresh);
    Component::OnDisable();
}

void UIButtonOperator::Refresh(const std::any&) {
    const GameSetup& setup = Shared<GameSetup>();
    button->node().SetActive(OperatorTools::IsOperator() && (Application::isDebug() || setup.IsTest));
}

REGISTER_COMPONENT(OperatorWindow);
REGISTER_COMPONENT(OperatorUserInfoWindow);
REGISTER_COMPONENT(UIReportHack);
REGISTER_COMPONENT(ReportHackCellRow);
REGISTER_COMPONENT(ReportHackTab);
REGISTER_COMPONENT(UIButtonOperator);

} // namespace ostrabay
