/*
 * Decides who may open the rankings, prepares the view a ranking page shows, and sends hack
 * reports. The access check goes from the tests that need no wait to those that do, and on the way
 * brings the local ban state into line with the cloud copy. It reads the progress again after its
 * waits, as it can change during them. A refresh takes the board, has the player's entry put on it
 * and only then looks up the rank, so the rank counts the new entry.
 */
#include "online/leaderboard/LeaderboardController.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "online/config/GameRemoteConfig.h"
#include "online/moderation/ModerationBoards.h"
#include "online/server/ServerController.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr std::string_view Maintenance = "noti/server_maintenance";
constexpr std::string_view Banned = "noti/user_baned";
constexpr std::string_view ReportComplete = "ui/report_hack_complete";
constexpr std::string_view ReportFailed = "noti/report_hack_failed";

} // namespace

BaseLeaderBoard& LeaderboardController::Board(LeaderboardType type) {
    GameLogin& login = Shared<GameLogin>();
    switch (type) {
    case LeaderboardType::Tower: return login.Tower();
    case LeaderboardType::RogueLike: return login.RogueLike();
    case LeaderboardType::Power: break;
    }
    return login.Power();
}

Task<bool> LeaderboardController::ReportHack(UserServer profile) {
    if (!GameUtils::IsUserLoggedIn(true))
        co_return false;
    const ProgressData* data = Progress::data();
    const std::string own =
        data && !data->account.userId.empty() ? data->account.userId : Shared<GameLogin>().UserInfo()->UserId;
    // A player already reported stays reported. The write is forced: one inside the list's cache window would
    // otherwise be dropped while it says it was sent.
    ReportHackBoard& reports = Shared<GameLogin>().ReportHack();
    const std::shared_ptr<ReportHackData> board = co_await reports.GetBoard(own, true);
    // Three outcomes: no board is a failure, a player already listed counts as sent with no second
    // write, and otherwise the write decides.
    bool sent = board && board->Contains(profile.userId);
    if (board && !sent)
        sent = co_await reports.AddUser(profile.userId, own, true);
    GameUtils::ShowNotification(sent ? ReportComplete : ReportFailed);
    co_return sent;
}

Task<bool> LeaderboardController::OpenRanking() {
    if (!co_await MayOpenRanking())
        co_return false;
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::LeaderBoard);
    co_return true;
}

Task<bool> LeaderboardController::MayOpenRanking() {
    GameLogin& login = Shared<GameLogin>();
    if (!login.RemoteConfig().GetEnableRanking()) {
        GameUtils::ShowNotification(Maintenance);
        co_return false;
    }
    if (!GameUtils::IsUserLoggedIn(true) || !GameUtils::IsConnectInternet(true, true))
        co_return false;
    const std::string id = login.UserInfo()->UserId;
    if (Progress::IsBorrowed()) {
        // An operator is inspecting another player's save: its marks are that player's, not the signed-in one's, so
        // they neither bar the rankings nor take the signed-in player's marks; only the ban list speaks for them.
        const std::shared_ptr<BanUserData> banned = co_await login.BanUser().GetBoard(id, false);
        if (banned && banned->Contains(id)) {
            GameUtils::ShowNotification(Banned);
            co_return false;
        }
        co_return true;
    }
    ServerController& server = login.Server();
    // With the first limit hit the second check is not run. The result is used only at the end,
    // after the ban state has been matched with the cloud copy.
    const bool autoBanned =
        server.CheckAutoBanUser(CheckBanType::Limit) || server.CheckAutoBanUser(CheckBanType::LimitPerDay);
    // The cloud copy carries a ban that an operator set; without a copy, the first one goes up now.
    const std::shared_ptr<ProgressData> copy = co_await login.SaveLoad().LoadFromCloud(id);
    // Taken after the load, not before: a pointer held across the wait could be out of date.
    ProgressData* data = Progress::data();
    if (!data)
        co_return false;
    // A ban in the copy is taken over at once. Lifting one needs more: the last record in the copy
    // must itself be an unban, so a copy without records leaves a local ban standing.
    if (copy && copy->account.isBan && !data->account.isBan) {
        data->account.isBan = true;
        data->account.banInfos = copy->account.banInfos;
        Progress::OnDataChanged();
    } else if (copy && !copy->account.isBan && data->account.isBan && !copy->account.banInfos.empty() &&
               !copy->account.banInfos.back().isBan) {
        // An operator's unban reaches the player through the copy, too.
        data->account.isBan = false;
        data->account.banInfos = copy->account.banInfos;
        Progress::OnDataChanged();
    }
    if (!copy)
        co_await login.SaveLoad().SaveToCloud(false);
    const std::shared_ptr<BanUserData> banned = co_await login.BanUser().GetBoard(id, false);
    data = Progress::data();
    // Any one sign bars the player: an automatic ban, the mark in the save, or the shared ban
    // list. A ban list that could not be had bars nobody.
    if (!data || autoBanned || data->account.isBan || (banned && banned->Contains(id))) {
        GameUtils::ShowNotification(Banned);
        co_return false;
    }
    co_return true;
}

Task<std::optional<LeaderboardView>> LeaderboardController::Refresh(LeaderboardType type) {
    // Each call keeps its own number: if call 5 starts while call 4 waits, call 4 finds 5 in the
    // counter and returns no view.
    const int generation = ++_generation;
    _superseded = false;
    BaseLeaderBoard& board = Board(type);
    const std::optional<LoginUserInfo> user = Shared<GameLogin>().UserInfo();
    const std::string id = user ? user->UserId : "";
    LeaderboardView view;
    view.type = type;
    view.board = co_await board.GetLeaderBoard(id, false);
    // May change the held board in place, which view.board also points to unless a load has
    // replaced it; false keeps the notices quiet.
    co_await board.CheckAndAddLeaderBoard(false);
    if (generation != _generation) {
        _superseded = true;
        co_return std::nullopt;
    }
    if (!view.board)
        co_return std::nullopt;
    FindOwn(view);
    co_return view;
}

void LeaderboardController::FindOwn(LeaderboardView& view) {
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    ProgressData* data = Progress::data();
    const std::string id = data && !data->account.userId.empty() ? data->account.userId : user ? user->UserId : "";
    const auto found = std::ranges::find(view.board->users, id, &UserServer::userId);
    if (found != view.board->users.end()) {
        view.ownRank = static_cast<int>(found - view.board->users.begin());
        view.own = *found;
        return;
    }
    // -1 marks a player who is not listed; the row is then filled from the save, or left at its
    // defaults without one.
    view.ownRank = -1;
    if (data) {
        GameController* hub = Shortcut::Controller();
        view.own.SetData(*data, hub ? hub->GetTeamPower() : 0.f);
    }
}

} // namespace ostrabay
