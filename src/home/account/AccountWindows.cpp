/*
 * The account panel, the avatar, frame and team tabs, and the windows for player info and
 * renaming, all drawn from the account record and formation in the live save. In the avatar and
 * frame tabs a pick is held in the tab and previewed on the account panel; only the change button
 * writes it to the save, reports the change and posts an event. The account panel listens for such
 * events while enabled and redraws itself. Leaving a tab without confirming puts the saved choice
 * back.
 */
#include "home/account/AccountWindows.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "home/account/AccountController.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>
#include <array>

namespace ostrabay {
namespace {

// One list serves both registering and removing, so an event added here is handled on both sides.
constexpr std::array AccountEvents = {EventID::CurrencyChange, EventID::ChangePower, EventID::NameUserChange,
                                      EventID::ChangeAvatar};
// Used both for the look of the change button and for the test at the click, which must agree.
constexpr int TeamsForChange = 6;

AccountProgress* Account() {
    ProgressData* data = Progress::data();
    return data ? &data->account : nullptr;
}

bool IsOwned(CommanderID commander) {
    ProgressData* data = Progress::data();
    return data && data->formation().GetTeam(commander) != nullptr;
}

// The click sound plays even when there is no manager to open the window.
void Open(WindowID window) {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(window);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

// UTF-16 units, as the limits count them.
int TextUnits(const std::string& text) {
    int units = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        // Continuation bytes, 10xxxxxx in binary, belong to a character that its first byte has
        // already counted.
        if ((byte & 0xC0) == 0x80)
            continue;
        // Characters of four UTF-8 bytes need a surrogate pair in UTF-16. So "a", a two-byte
        // letter and a four-byte symbol, 7 bytes in all, count as 1 + 1 + 2 = 4.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

// The avatar button is optional. The permission to click is read at each click, so it can be
// switched after creation.
void UIAccount::OnCreate() {
    if (Button* button = buttonAvatar.get())
        button->onClick.Add(this, [this] {
            if (canClickButton)
                Open(WindowID::PlayerInfo);
        });
}

// The first frame is granted before the panel is drawn. Drawing here also catches up with changes
// made while the panel was disabled and not listening.
void UIAccount::OnEnable() {
    AccountController::Initialize();
    Refresh();
    for (const EventID event : AccountEvents)
        EventDispatcher::RegisterListener(event, this, &UIAccount::OnEvent);
}

void UIAccount::OnDisable() {
    for (const EventID event : AccountEvents)
        EventDispatcher::RemoveListener(event, this, &UIAccount::OnEvent);
}

void UIAccount::Refresh() {
    const AccountProgress* account = Account();
    const GameConfig* config = Progress::config();
    if (!account)
        return;
    icon->SetSprite(AccountController::GetAvatar());
    frameAvatar->SetSprite(AccountController::GetIconFrameAvatar());
    // The template marks the name literal: a name is never read as markup.
    textName->SetText(account->UserName());
    // Levels are stored from 0 and shown from 1.
    textLevel->SetText(std::to_string(account->level + 1));
    // The power label and the experience bar are optional parts of the panel, unlike the icon,
    // frame, name and level, which are used without a test.
    if (Label* power = textPower.get())
        if (GameController* hub = Shortcut::Controller())
            power->SetText(NumberExtensions::FormatNumber(hub->GetTeamPower(), 1));
    // An empty account table is skipped before a level is looked up in it.
    if (Image* bar = expProcess.get(); bar && config && !config->Get<AccountConfig>().account.empty()) {
        const int needed = config->Get<AccountConfig>().GetAccountData(account->level).exp;
        // With 150 of 600 experience the bar fills to 0.25. A level that needs 0 shows a full bar
        // instead of dividing by zero, and surplus experience stops at 1.
        bar->SetFillAmount(needed > 0 ? std::clamp(static_cast<float>(account->exp) / needed, 0.f, 1.f) : 1.f);
    }
}

// Changes the picture only, not the save, so the next Refresh puts the saved avatar back.
// SetFrameAvatar does the same for the frame.
void UIAccount::SetAvatar(CommanderID commander) {
    icon->SetSprite(AccountController::GetAvatar(commander));
}

void UIAccount::SetFrameAvatar(int id) {
    frameAvatar->SetSprite(AccountController::GetIconFrameAvatar(id));
}

void UIAvatarItem::OnCreate() {
    // Added once and reading the fields at the click, so SetData can give the item another
    // commander without stacking handlers. A commander that is not owned leads to a notification
    // and never reaches the tab's callback.
    buttonClick->onClick.Add(this, [this] {
        if (!_isOwned)
            Shared<UIServices>().ShowNotification(TermHelper::Translate(TermKey::Noti::unlock_commander_first));
        else if (_onClick)
            _onClick(_commander);
    });
}

// An item is reused for different commanders, so every visual state is set both ways here: grey or
// not, selected or not, marked as new or not.
void UIAvatarItem::SetData(CommanderID commander, bool isOwned, CommanderID avatarSelect, OnPick onClick) {
    _commander = commander;
    _isOwned = isOwned;
    _onClick = std::move(onClick);
    icon->SetSprite(AccountController::GetAvatar(commander));
    icon->SetGrey(!isOwned);
    goSelect->SetActive(commander == avatarSelect);
    const AccountProgress* account = Account();
    goNoti->SetActive(account && std::ranges::find(account->notiAvatars, static_cast<int>(commander)) !=
                                     account->notiAvatars.end());
}

void UIAvatarTab::OnCreate() {
    // Writes the pick to the save, then reports the change, then posts the event that makes
    // listening account panels redraw from the new value.
    buttonChange->OnClick.Add(this, [this] {
        if (AccountProgress* account = Account()) {
            account->avatarId = static_cast<int>(_avatarId);
            Progress::OnDataChanged();
            EventDispatcher::PostEvent(EventID::ChangeAvatar);
        }
        Refresh();
    });
}

// The selection restarts from the saved avatar each time the tab opens.
void UIAvatarTab::OnEnable() {
    if (const AccountProgress* account = Account())
        _avatarId = account->GetAvatarId();
    BaseTab::OnEnable();
}

void UIAvatarTab::OnDisable() {
    // Drops a pick that was not confirmed. After a confirmed change the saved value is already the
    // pick, so nothing is lost.
    if (const AccountProgress* account = Account())
        _avatarId = account->GetAvatarId();
    // The local account ended with the if above; this is the tab's own member, the panel, whose
    // preview is replaced by the saved avatar.
    account->Refresh();
    BaseTab::OnDisable();
}

void UIAvatarTab::Refresh() {
    BaseTab::Refresh();
    // Owned commanders first, each group in the collection's order.
    std::vector<CommanderID> commanders;
    // Two passes over the same collection keep its order within each group. If only the second and
    // fourth of four commanders are owned, the order becomes 2, 4, 1, 3.
    for (const bool owned : {true, false})
        for (const CommanderID commander : Constant::CommanderUnlock)
            if (IsOwned(commander) == owned)
                commanders.push_back(commander);
    for (size_t index = 0; index < avatarItems.size(); ++index) {
        // Items left over after the last commander are hidden.
        avatarItems[index]->node().SetActive(index < commanders.size());
        if (index < commanders.size())
            avatarItems[index]->SetData(commanders[index], IsOwned(commanders[index]), _avatarId,
                                        [this](CommanderID picked) {
                                            // A pick moves the selection and previews the avatar,
                                            // then redraws the items to move the selection mark.
                                            // The save stays as it was until the change button.
                                            _avatarId = picked;
                                            account->SetAvatar(picked);
                                            Refresh();
                                        });
    }
}

void UIAvatarFrameTab::OnCreate() {
    buttonChange->OnClick.Add(this, [this] {
        AccountProgress* record = Account();
        // Ownership is tested again at the click, because a frame that is not owned can be
        // selected for preview and must not reach the save.
        if (!record || !AccountController::IsOwnedAvatarFrame(_indexSelect))
            return;
        record->frameAvatar = _indexSelect;
        Progress::OnDataChanged();
        EventDispatcher::PostEvent(EventID::ChangeAvatar);
        Refresh();
    });
}

void UIAvatarFrameTab::OnEnable() {
    if (const AccountProgress* record = Account())
        _indexSelect = record->frameAvatar;
    BaseTab::OnEnable();
}

void UIAvatarFrameTab::OnDisable() {
    // As in the avatar tab, an unconfirmed selection gives way to the saved frame before the panel
    // is redrawn.
    if (const AccountProgress* record = Account())
        _indexSelect = record->frameAvatar;
    account->Refresh();
    BaseTab::OnDisable();
}

// A slot's index is also its frame id. Slots beyond the last valid id get no item and are hidden.
void UIAvatarFrameTab::Refresh() {
    BaseTab::Refresh();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        UIBaseItem& slot = *items[index];
        const std::optional<BaseItem> frame = AccountController::GetFrameAvatar(index);
        slot.node().SetActive(frame.has_value());
        if (!frame)
            continue;
        // Frames that are not owned can be picked too: the player sees the preview and how to
        // unlock the frame.
        slot.SetData(
            *frame,
            [this](UIBaseItem& picked) {
                if (!picked.data())
                    return;
                _indexSelect = picked.data()->Id;
                account->SetFrameAvatar(_indexSelect);
                Refresh();
            },
            index == _indexSelect, false);
        slot.SetBlack(!AccountController::IsOwnedAvatarFrame(index));
        slot.SetSelect(index == _indexSelect);
    }
    // Exactly one of the two shows for the selected frame: the change button when it is owned, or
    // the unlock text.
    const bool owned = AccountController::IsOwnedAvatarFrame(_indexSelect);
    buttonChange->node().SetActive(owned);
    textUnlock->node().SetActive(!owned);
    // Each frame has its own term; for frame 3 the key is item/frameavatar_unlock_3.
    if (!owned)
        textUnlock->SetText(TermHelper::Translate("item/frameavatar_unlock_" + std::to_string(_indexSelect)));
}

void UIMainTeamTab::OnCreate() {
    buttonChange->OnClick.Add(this, [] {
        ProgressData* data = Progress::data();
        // The count is tested here as well as in Refresh, so a click with five teams gets an
        // explanation, while six open the picker. A missing save counts as too few.
        if (!data || static_cast<int>(data->formation().teams().size()) < TeamsForChange) {
            Shared<UIServices>().ShowNotification(TermHelper::Translate(TermKey::Noti::LockButtonTeam));
            return;
        }
        Open(WindowID::PickCommander);
    });
}

// Shows the recently played teams as commander items, in the order the formation lists them. An id
// that no longer leads to a team is skipped.
void UIMainTeamTab::Refresh() {
    BaseTab::Refresh();
    ProgressData* data = Progress::data();
    if (!data)
        return;
    std::vector<BaseItem> commanders;
    for (const int teamId : data->formation().RecentPlayTeams())
        if (const ProgressTeam* team = data->formation().GetTeam(teamId))
            commanders.emplace_back(RewardID::Commander, 1, static_cast<int>(team->commanderID()));
    listBaseItem->SetData(commanders);
    buttonChange->SetActiveButton(static_cast<int>(data->formation().teams().size()) >= TeamsForChange);
}

void PlayerInfoWindow::OnCreate() {
    WindowTab::OnCreate();
    buttonEditName->OnClick.Add(this, [] { Open(WindowID::EditName); });
}

void PlayerInfoWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    Refresh();
}

void PlayerInfoWindow::Refresh() {
    WindowTab::Refresh();
    const AccountProgress* account = Account();
    textUserId->SetText(account ? account->userId : std::string());
}

void EditNameWindow::OnCreate() {
    Window::OnCreate();
    // Both buttons share one path and differ only in whether the price is charged. The sound
    // follows the attempt whatever its outcome.
    buttonConfirmFree->OnClick.Add(this, [this] {
        OnClickConfirm(true);
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    });
    buttonConfirmGem->OnClick.Add(this, [this] {
        OnClickConfirm(false);
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    });
}

void EditNameWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

// The record's flag for an earlier change picks the one button to show: free before it, paid after
// it. Without a save the free one shows, but confirming then changes nothing.
void EditNameWindow::Refresh() {
    const AccountProgress* account = Account();
    const GameConfig* config = Progress::config();
    const bool changed = account && account->isChangedName;
    if (config)
        textPrice->SetText(std::to_string(config->Get<AccountConfig>().changeNameSpent.Amount));
    buttonConfirmFree->node().SetActive(!changed);
    buttonConfirmGem->node().SetActive(changed);
}

// Every test that can refuse comes before the payment, and no step after the payment returns
// early, so the player is not charged for a name that is then turned down. A refusal leaves the
// window open with the typed text.
void EditNameWindow::OnClickConfirm(bool isFree) {
    const std::string name = inputName->text();
    const int length = TextUnits(name);
    // Both limits are allowed lengths themselves, counted in UTF-16 units, not in bytes.
    if (length < MinNameLength || length > MaxNameLength) {
        Shared<UIServices>().ShowNotification(
            TermHelper::Translate(TermKey::Noti::limit_change_name, {MinNameLength, MaxNameLength}));
        return;
    }
    AccountProgress* account = Account();
    const GameConfig* config = Progress::config();
    if (!account || !config)
        return;
    if (!isFree) {
        const BaseItem& price = config->Get<AccountConfig>().changeNameSpent;
        if (!GameUtils::CanSpentCurrency(price, true))
            return;
        GameUtils::SpentData(price, "change_name");
    }
    account->ChangName(name);
    // Posted after the name is changed, since account panels read it from the record as they
    // redraw.
    EventDispatcher::PostEvent(EventID::NameUserChange);
    OnClickButtonClose();
}

REGISTER_COMPONENT(UIAccount);
REGISTER_COMPONENT(UIAvatarItem);
REGISTER_COMPONENT(UIAvatarTab);
REGISTER_COMPONENT(UIAvatarFrameTab);
REGISTER_COMPONENT(UIMainTeamTab);
REGISTER_COMPONENT(PlayerInfoWindow);
REGISTER_COMPONENT(EditNameWindow);

} // namespace ostrabay
