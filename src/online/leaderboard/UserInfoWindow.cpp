/*
 * Fills the profile window from one board entry. OnShow copies the entry out of the show parameter
 * and calls Refresh, which writes the widgets from that copy, so a later change to the board does
 * not reach a window that is already open. The report button hands the same copy to
 * LeaderboardController.
 */
#include "online/leaderboard/UserInfoWindow.h"

#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/account/AccountController.h"
#include "online/leaderboard/LeaderboardController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "ui/UIServices.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr std::string_view PlayerFallback = "Player";

} // namespace

void UserInfoWindow::OnCreate() {
    Window::OnCreate();
    buttonReportHack->OnClick.Add(this, [this] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        LeaderboardController::ReportHack(_userData);
    });
}

void UserInfoWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // A show without a profile keeps the entry from the previous show, and Refresh draws that one
    // again.
    if (const UserServer* profile = ParamOf(showParam))
        _userData = *profile;
    Refresh();
}

void UserInfoWindow::Refresh() {
    textUserId->SetText(_userData.userId);
    textName->SetText(_userData.userName.empty() ? std::string(PlayerFallback) : _userData.userName);
    // Levels are stored from zero: a stored 4 reads as 5.
    textLevel->SetText(std::to_string(_userData.level + 1));
    textPower->SetText(_userData.GetPower());
    // Another player's avatar and frame are only numbers: what names nothing shows the defaults.
    Sprite avatar = AccountController::GetAvatar(CommanderID(_userData.GetAvatarId()));
    icon->SetSprite(avatar ? avatar : AccountController::GetAvatar(CommanderID(UserServer::DefaultAvatarId)));
    Sprite frame = AccountController::GetIconFrameAvatar(_userData.frameAvatar);
    frameAvatar->SetSprite(frame ? frame : AccountController::GetIconFrameAvatar(0));
    if (const GameConfig* config = Progress::config(); config && !config->Get<AccountConfig>().account.empty()) {
        const int needed = config->Get<AccountConfig>().GetAccountData(_userData.level).exp;
        // With 30 exp of 120 needed the bar is a quarter full. A level that needs no exp shows a
        // full bar, which also avoids dividing by zero; without account data the bar keeps its
        // last fill.
        expProcess->SetFillAmount(needed > 0 ? std::clamp(static_cast<float>(_userData.exp) / needed, 0.f, 1.f) : 1.f);
    }
    std::vector<BaseItem> commanders;
    for (const int commander : _userData.teams)
        commanders.emplace_back(RewardID::Commander, 1, commander);
    listBaseItem->SetData(std::move(commanders));
    // Nobody reports themselves.
    const ProgressData* data = Progress::data();
    // While no save is loaded there is no own id to compare with, so the button stays visible.
    buttonReportHack->node().SetActive(!data || data->account.userId != _userData.userId);
}

REGISTER_COMPONENT(UserInfoWindow);

} // namespace ostrabay
