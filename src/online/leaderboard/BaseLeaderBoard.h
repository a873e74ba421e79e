// A board of rankings: one document holding the whole list of at most 100 entries, read and written whole by every
// client, with 60 s caches of game time. The board in memory is shared with the windows that show it: an edit made
// while a window awaits is the one it shows, and a load replaces the board only when it succeeds.
#pragma once

#include "online/cloud/BaseFireStore.h"
#include "online/leaderboard/UserServer.h"

#include <memory>

namespace ostrabay {

ENUM(LeaderboardType, Power = 0, Tower = 1, RogueLike = 2);

class BaseLeaderBoard : public BaseFireStore {
public:
    static constexpr const char* CollectionNameKey = "leaderboards";
    static constexpr float TimeCacheGetData = 60;
    static constexpr float TimeCacheSaveData = 60;
    static constexpr int MaxUserLeaderBoard = 100;

    BaseLeaderBoard(std::string leaderBoardName, LeaderboardType type);

    const std::string& LeaderBoardName() const { return _leaderBoardName; }
    LeaderboardType Type() const { return _type; }
    // The value this board ranks by.
    float Key(const UserServer& user) const;

    // The held board while it is fresh, else a load; the previous board (or null) when the load fails.
    Task<std::shared_ptr<UserServerData>> GetLeaderBoard(std::string userId, bool force);
    // An unforced write inside the cache window is skipped for good (code 0, message "skipped").
    Task<CloudResponse> SaveLeaderBoard(std::string userId, std::shared_ptr<UserServerData> data, bool force);
    // Refreshes the running player's entry; notices only with `canShowNoti`.
    Task<> CheckAndAddLeaderBoard(bool canShowNoti);
    // Adds the entry or refreshes the player's existing one, drops repeats and banned players, sorts and writes when
    // anything changed. False when no board could be had or the write failed.
    Task<bool> CheckAndAddLeaderBoard(UserServer user);
    // Drops the listed players and writes at once; false when there is no board or the write failed.
    Task<bool> BanUserLeaderBoard(std::string operatorId, std::vector<std::string> bannedIds);

    void SortUserData(UserServerData& data) const;
    // On a full board without the player: the entry takes the last place when it beats it.
    bool CheckAddUserLastList(UserServerData& data, const UserServer& user) const;
    // Copies the new entry over the stored one when they differ.
    static bool CheckUpdateUserInfo(const UserServer& user, UserServer& userCloud);

    const std::shared_ptr<UserServerData>& Data() const { return _data; }

private:
    std::string _leaderBoardName;
    LeaderboardType _type;
    float _timeGetData = 0;
    float _timeSaveData = 0;
    std::shared_ptr<UserServerData> _data;
};

class PowerLeaderBoard : public BaseLeaderBoard {
public:
    PowerLeaderBoard() : BaseLeaderBoard("power", LeaderboardType::Power) {}
};

class TowerLeaderBoard : public BaseLeaderBoard {
public:
    TowerLeaderBoard() : BaseLeaderBoard("tower", LeaderboardType::Tower) {}
};

class RogueLikeLeaderBoard : public BaseLeaderBoard {
public:
    RogueLikeLeaderBoard() : BaseLeaderBoard("roguelike", LeaderboardType::RogueLike) {}
};

} // namespace ostrabay
