// One entry of a board of rankings, which is also the public profile of a player, and the board's record.
#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace ostrabay {

class ProgressData;

struct UserServer {
    static constexpr int DefaultAvatarId = 3000;

    std::string userId;
    std::string userName;
    int level = 0;
    int exp = 0;
    int avatarId = 0; // A CommanderID; 0 when unset.
    int frameAvatar = 0;
    std::vector<int> teams; // The commanders of the recently played teams.
    float power = 0;
    int tower = 0;
    int rogueLike = 0;
    bool isBan = false;

    // From a save, with the team power that the caller knows.
    void SetData(ProgressData& data, float teamPower);
    // Every field but the id.
    void UpdateUserInfo(const UserServer& user);
    // Short number text with one decimal.
    std::string GetPower() const;
    int GetAvatarId() const { return avatarId == 0 ? DefaultAvatarId : avatarId; }
    // Whether the two entries differ in anything that is shown or ranked.
    static bool Differs(const UserServer& user, const UserServer& userCloud);

    FIELDS(UserServer, userId, userName, level, exp, avatarId, frameAvatar, teams, power, tower, rogueLike, isBan)
};

struct UserServerData {
    std::vector<UserServer> users; // Sorted by the board's key, largest first.

    // Keeps the first entry of each id; true when any was dropped.
    bool RemoveSameUser();
    // Drops banned entries; true when any was dropped.
    bool RemoveUserBan();

    FIELDS(UserServerData, users)
};

} // namespace ostrabay
