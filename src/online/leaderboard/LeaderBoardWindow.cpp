/*
 * Shows the rankings: a tab picks the board type, UILeaderBoard asks the rankings controller for a
 * view of it, and the view is dealt out to the top rows, the list below them and the player's own
 * row. Ranks are zero-based in the code and one-based on screen. Rows copy their entry, while the
 * list keeps a pointer to the shared board and reads it as cells are filled. A tap on a row opens
 * a profile, after a cloud load when the set-up is an operator's.
 */
#include "online/leaderboard/LeaderBoardWindow.h"

#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/account/AccountController.h"
#include "home/noti/NotiWindow.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "online/leaderboard/UserInfoWindow.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr std::string_view ErrorLoadData = "noti/error_load_data";
constexpr std::string_view PlayerFallback = "Player";

void ShowBusy(bool busy) {
    if (NotiWindow* noti = Shortcut::Noti())
        noti->ShowBusy(busy);
}

} // namespace

void UILeaderBoardItem::OnCreate() {
    Component::OnCreate();
    if (buttonClick)
        buttonClick->onClick.Add(this, [this] { OnClick(); });
}

void UILeaderBoardItem::SetData(int rank, const UserServer& data, LeaderboardType tab) {
    // Kept as a copy, so a later tap opens the player shown here even if the shared board has
    // changed since.
    _data = data;
    textName->SetText(data.userName.empty() ? std::string(PlayerFallback) : data.userName);
    textLevel->SetText(TermHelper::LevelShort(data.level + 1));
    if (textUserId) {
        textUserId->node().SetActive(Shared<GameSetup>().IsDebug());
        textUserId->SetText(data.userId);
    }
    // Rank 0 shows as 1; a negative rank means the player is not on the board and shows as 100+.
    textRank->SetText(rank >= 0 ? std::to_string(rank + 1) : Format("{0}+", BaseLeaderBoard::MaxUserLeaderBoard));
    switch (tab) {
    case LeaderboardType::Power: textValue->SetText(data.GetPower()); break;
    case LeaderboardType::Tower: textValue->SetText(std::to_string(data.tower)); break;
    case LeaderboardType::RogueLike: textValue->SetText(std::to_string(data.rogueLike)); break;
    }
    const auto index = static_cast<std::size_t>(tab);
    if (index < spriteIconPoint.size())
        iconPoint->SetSprite(Sprite::Find(spriteIconPoint[index]));
    // Another player's avatar id is only a number: one that names no commander shows the default.
    Sprite picture = AccountController::GetAvatar(CommanderID(data.GetAvatarId()));
    if (!picture)
        picture = AccountController::GetAvatar(CommanderID(UserServer::DefaultAvatarId));
    avatar->SetSprite(std::move(picture));
}

void UILeaderBoardItem::OnClick() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (Shared<GameSetup>().IsOperator)
        OpenOperatorUserInfoWindow(_data);
    else if (UIManager* ui = Shortcut::UI())
        ui->Open<WindowID::UserInfo>(_data);
}

// Static and given the profile by value: the load can outlast the tap, and by then the row may
// show another player or be gone.
Task<> UILeaderBoardItem::OpenOperatorUserInfoWindow(UserServer profile) {
    std::shared_ptr<ProgressData> data = co_await Shared<GameLogin>().SaveLoad().LoadFromCloud(profile.userId);
    UIManager* ui = Shortcut::UI();
    if (!ui)
        co_return;
    if (data)
        ui->RequestOpenWindow(WindowID::OperatorUserInfo, data);
    else
        ui->Open<WindowID::UserInfo>(profile);
}

void UILeaderBoardCellList::SetData(std::shared_ptr<UserServerData> data, LeaderboardType leaderboardType) {
    // Compared before the field is overwritten below; afterwards the two would match.
    const bool typeChanged = leaderboardType != _leaderboardType;
    _data = std::move(data);
    _leaderboardType = leaderboardType;
    const int entries = _data ? static_cast<int>(_data->users.size()) : 0;
    const int rows = entries > 3 ? entries - 3 : 0;
    if (RectTransform* rect = node().GetComponent<RectTransform>()) {
        // Read once, before the first resize shrinks the rect; a later reading would take the
        // shrunken height for the authored one.
        if (_fullHeight < 0)
            _fullHeight = rect->size().y;
        // With cells 120 high and a full height of 600, 5 entries give 2 rows and 240; 20 entries
        // give 17 rows and are held to 600.
        rect->SetSize({rect->size().x, std::min(_fullHeight, static_cast<float>(rows) * GetCellViewSize(0))});
    }
    SetCountData(rows);
    RefreshCellList(typeChanged ? 1 : 0, typeChanged);
}

void UILeaderBoardCellList::SetDataItem(Node& node, int dataIndex) {
    UILeaderBoardItem* item = node.GetComponent<UILeaderBoardItem>();
    const int entry = dataIndex + 3;
    // The board can lose entries after the rows were counted, since a ban edits the same object,
    // so the index is checked again.
    if (item && _data && entry < static_cast<int>(_data->users.size()))
        item->SetData(entry, _data->users[entry], _leaderboardType);
}

void LeaderBoardWindow::OnCreate() {
    Window::OnCreate();
    for (std::size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->OnClick.Add(this, [this, index] {
            Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
            // The buttons must stand in the order of the enum values: index 1 is Tower. A locked
            // Tower tab returns before the selection changes.
            const auto type = static_cast<LeaderboardType>(index);
            if (type == LeaderboardType::Tower && !FeaturedTypeExtension::IsUnlockFeature(FeatureType::Tower, true))
                return;
            _typeSelect = type;
            Refresh();
        });
}

void LeaderBoardWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // Set before Refresh, which reads it, so each opening starts on the power board.
    _typeSelect = LeaderboardType::Power;
    Refresh();
}

Task<> LeaderBoardWindow::Refresh() {
    for (std::size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->SetActiveButton(static_cast<int>(index) == static_cast<int>(_typeSelect));
    co_await board->SetData(_typeSelect, [] {
        if (UIManager* ui = Shortcut::UI())
            ui->RequestHideWindow(WindowID::LeaderBoard);
    });
}

Task<> UILeaderBoard::SetData(LeaderboardType type, std::function<void()> onClose) {
    // Hidden before the load, so these rows do not show the previous board's players while it
    // runs.
    leaderBoardCurrent->node().SetActive(false);
    for (const Ref<UILeaderBoardItem>& top : leaderBoardTop)
        top->node().SetActive(false);
    ShowBusy(true);
    LeaderboardController& rankings = Shared<GameLogin>().Rankings();
    const std::optional<LeaderboardView> view = co_await rankings.Refresh(type);
    // A newer refresh shows its own board and takes the spinner down.
    if (rankings.superseded())
        co_return;
    ShowBusy(false);
    if (!view) {
        // onClose may be empty, and calling an empty std::function throws.
        if (onClose)
            onClose();
        GameUtils::ShowNotification(ErrorLoadData);
        co_return;
    }
    const std::vector<UserServer>& users = view->board->users;
    for (std::size_t index = 0; index < leaderBoardTop.size(); ++index) {
        // With 2 entries the third row stays hidden and is not filled.
        leaderBoardTop[index]->node().SetActive(index < users.size());
        if (index < users.size())
            leaderBoardTop[index]->SetData(static_cast<int>(index), users[index], view->type);
    }
    cellList->SetData(view->board, view->type);
    leaderBoardCurrent->SetData(view->ownRank, view->own, view->type);
    leaderBoardCurrent->node().SetActive(true);
}

REGISTER_COMPONENT(UILeaderBoardItem);
REGISTER_COMPONENT(UILeaderBoardCellList);
REGISTER_COMPONENT(UILeaderBoard);
REGISTER_COMPONENT(LeaderBoardWindow);

} // namespace ostrabay
