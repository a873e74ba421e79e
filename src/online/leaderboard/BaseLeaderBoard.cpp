/*
 * Keeps one ranking list as a single cloud document: loads it, adds or refreshes a player's entry,
 * and writes the whole list back. The loaded board stays in _data as a shared object, and edits
 * change that object in place before the save is awaited. Two time stamps hold off unforced loads
 * and saves for 60 s, so code that has changed the board saves with force. An entry is looked up,
 * updated or added, the list is cleaned and sorted by the key of the board's type, and then it is
 * written.
 */
#include "online/leaderboard/BaseLeaderBoard.h"
#include "engine/core/Shared.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/cloud/GameLogin.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>

namespace ostrabay {

BaseLeaderBoard::BaseLeaderBoard(std::string leaderBoardName, LeaderboardType type)
    : BaseFireStore(CollectionNameKey, false), _leaderBoardName(std::move(leaderBoardName)), _type(type) {}

float BaseLeaderBoard::Key(const UserServer& user) const {
    switch (_type) {
    case LeaderboardType::Power: return user.power;
    case LeaderboardType::Tower: return static_cast<float>(user.tower);
    case LeaderboardType::RogueLike: return static_cast<float>(user.rogueLike);
    }
    return 0;
}

Task<std::shared_ptr<UserServerData>> BaseLeaderBoard::GetLeaderBoard(std::string userId, bool force) {
    // With no board held, the time stamp is not looked at, so a failed first load can be tried
    // again at once.
    if (!force && _data && Time::time() < _timeGetData)
        co_return _data;
    _timeGetData = Time::time() + TimeCacheGetData;
    const CloudResponse response = co_await LoadFromCloud(std::move(userId), _leaderBoardName);
    if (response.IsSuccess()) {
        try {
            // The pointer is replaced only after parsing is done: if FromJson throws, the old
            // board stays, and a window holding it keeps its list either way.
            _data = std::make_shared<UserServerData>(
                FromJson<UserServerData>(response.data, JsonStyle::Stored, "leaderboards/" + _leaderBoardName));
        } catch (const std::exception& error) {
            Log::Warning("The board {0} cannot be read: {1}", _leaderBoardName, error.what());
        }
    }
    co_return _data;
}

Task<CloudResponse> BaseLeaderBoard::SaveLeaderBoard(std::string userId, std::shared_ptr<UserServerData> data,
                                                     bool force) {
    if (!force && _data && Time::time() < _timeSaveData)
        co_return CloudResponse{ServerResponseCode::Success, "skipped", {}};
    _timeSaveData = Time::time() + TimeCacheSaveData;
    co_return co_await SaveToCloud(std::move(userId), _leaderBoardName, *data);
}

Task<> BaseLeaderBoard::CheckAndAddLeaderBoard(bool canShowNoti) {
    if (!GameUtils::IsUserLoggedIn(canShowNoti) || !GameUtils::IsConnectInternet(canShowNoti, true))
        co_return;
    ProgressData* data = Progress::data();
    // A save that an operator inspects is not the player's own to post.
    if (!data || Progress::IsBorrowed())
        co_return;
    UserServer entry;
    GameController* hub = Shortcut::Controller();
    entry.SetData(*data, hub ? hub->GetTeamPower() : 0.f);
    // The id is what finds the player's row, so the login's fills in when the save has none.
    if (entry.userId.empty() && Shared<GameLogin>().UserInfo())
        entry.userId = Shared<GameLogin>().UserInfo()->UserId;
    co_await CheckAndAddLeaderBoard(std::move(entry));
}

Task<bool> BaseLeaderBoard::CheckAndAddLeaderBoard(UserServer user) {
    if (!_data)
        co_await GetLeaderBoard(user.userId, true);
    // The board as it is now: a load while the write below is awaited replaces `_data`, not this one.
    const std::shared_ptr<UserServerData> board = _data;
    if (!board) {
        Log::Warning("The board {0} could not be loaded: the entry is not written", _leaderBoardName);
        co_return false;
    }
    bool changed = false;
    // Three cases: a player on the list is updated, one missing from 99 entries is appended as the
    // 100th, and one missing from 100 has to beat the last.
    const auto own = std::ranges::find(board->users, user.userId, &UserServer::userId);
    if (own != board->users.end())
        changed = CheckUpdateUserInfo(user, *own);
    else if (static_cast<int>(board->users.size()) < MaxUserLeaderBoard) {
        board->users.push_back(user);
        changed = true;
    } else
        changed = CheckAddUserLastList(*board, user);
    // Both clean-ups run as statements of their own; joined with || the second would be skipped
    // once the first returned true.
    const bool repeated = board->RemoveSameUser();
    const bool banned = board->RemoveUserBan();
    if (!changed && !repeated && !banned)
        co_return true;
    SortUserData(*board);
    // Forced, because an unforced save within 60 s of the last one returns Success without
    // writing.
    const CloudResponse written = co_await SaveLeaderBoard(user.userId, board, true);
    co_return written.IsSuccess();
}

Task<bool> BaseLeaderBoard::BanUserLeaderBoard(std::string operatorId, std::vector<std::string> bannedIds) {
    const std::shared_ptr<UserServerData> board = co_await GetLeaderBoard(operatorId, false);
    if (!board) {
        Log::Warning("The board {0} could not be loaded: its banned players stay on it", _leaderBoardName);
        co_return false;
    }
    const std::size_t dropped = std::erase_if(board->users, [&bannedIds](const UserServer& user) {
        return std::ranges::find(bannedIds, user.userId) != bannedIds.end();
    });
    if (dropped == 0)
        co_return true;
    const CloudResponse written = co_await SaveLeaderBoard(std::move(operatorId), board, true);
    co_return written.IsSuccess();
}

void BaseLeaderBoard::SortUserData(UserServerData& data) const {
    // Stable: equal keys keep their order, by their places as the tie-break.
    std::vector<std::size_t> order(data.users.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    // Sorts places, not entries, highest key first: keys 50, 80, 50 give the order 1, 0, 2. Each
    // place occurs once, so the moves below take no entry twice.
    std::ranges::sort(order, [this, &data](std::size_t a, std::size_t b) {
        const float keyA = Key(data.users[a]);
        const float keyB = Key(data.users[b]);
        return keyA != keyB ? keyA > keyB : a < b;
    });
    std::vector<UserServer> sorted;
    sorted.reserve(order.size());
    for (const std::size_t index : order)
        sorted.push_back(std::move(data.users[index]));
    data.users = std::move(sorted);
}

bool BaseLeaderBoard::CheckAddUserLastList(UserServerData& data, const UserServer& user) const {
    SortUserData(data);
    // Only a strictly higher key gets in: with a last key of 40, 41 replaces it and 40 does not.
    // The caller sorts again afterwards, since the newcomer may belong higher up.
    if (data.users.empty() || !(Key(data.users.back()) < Key(user)))
        return false;
    data.users.back() = user;
    return true;
}

bool BaseLeaderBoard::CheckUpdateUserInfo(const UserServer& user, UserServer& userCloud) {
    if (!UserServer::Differs(user, userCloud))
        return false;
    userCloud.UpdateUserInfo(user);
    return true;
}

} // namespace ostrabay
