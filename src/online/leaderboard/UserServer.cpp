/*
 * Makes a board entry from a save, merges and compares entries, and prunes a board's list. SetData
 * overwrites every field, so an entry can be refilled in place. Differs treats teams as unordered
 * and power as approximate, while the other fields must match exactly.
 */
#include "online/leaderboard/UserServer.h"

#include "foundation/format/NumberText.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace ostrabay {

void UserServer::SetData(ProgressData& data, float teamPower) {
    const AccountProgress& account = data.account;
    userId = account.userId;
    userName = account.userName;
    avatarId = account.avatarId;
    frameAvatar = account.frameAvatar;
    level = account.level;
    exp = account.exp;
    isBan = account.isBan;
    tower = data.tower.CurrentLevelIndex();
    rogueLike = data.Roguelike().ThFloor();
    power = teamPower;
    teams.clear();
    for (const int teamId : data.formation().RecentPlayTeams()) {
        // An id without a team is skipped, so teams can be shorter than the list of recent teams.
        if (const ProgressTeam* team = data.formation().GetTeam(teamId))
            teams.push_back(static_cast<int>(team->commanderID()));
    }
}

void UserServer::UpdateUserInfo(const UserServer& user) {
    // Copied before the assignment, which replaces the whole entry and its id with it.
    const std::string id = userId;
    *this = user;
    userId = id;
}

std::string UserServer::GetPower() const {
    return NumberExtensions::FormatNumber(static_cast<double>(power), 1);
}

bool UserServer::Differs(const UserServer& user, const UserServer& userCloud) {
    const auto sameTeams = [&] {
        if (user.teams.size() != userCloud.teams.size())
            return false;
        for (const int commander : user.teams) {
            if (std::ranges::find(userCloud.teams, commander) == userCloud.teams.end())
                return false;
        }
        // The second pass matters when a commander repeats: {1, 1, 2} against {1, 2, 3} passes the
        // first loop, and only this one finds the missing 3.
        for (const int commander : userCloud.teams) {
            if (std::ranges::find(user.teams, commander) == user.teams.end())
                return false;
        }
        return true;
    };
    const float largest = std::max(std::abs(user.power), std::abs(userCloud.power));
    // The tolerance grows with the power: near 5,000,000, values less than about 5 apart count as
    // equal. The lower bound keeps it above zero, since two powers of 0 would fail the strict
    // comparison below against a tolerance of 0.
    const float tolerance = std::max(1e-6f * largest, std::numeric_limits<float>::min() * 8);
    const bool samePower = std::abs(user.power - userCloud.power) < tolerance;
    return user.userName != userCloud.userName || user.level != userCloud.level ||
           user.avatarId != userCloud.avatarId || !sameTeams() || user.frameAvatar != userCloud.frameAvatar ||
           user.exp != userCloud.exp || user.tower != userCloud.tower || !samePower ||
           user.rogueLike != userCloud.rogueLike || user.isBan != userCloud.isBan;
}

bool UserServerData::RemoveSameUser() {
    std::unordered_set<std::string> seen;
    const std::size_t before = users.size();
    // The insert fails for an id already seen, which marks the later entry for removal; on a
    // sorted board the entry that stays is the higher one.
    std::erase_if(users, [&seen](const UserServer& user) { return !seen.insert(user.userId).second; });
    return users.size() != before;
}

bool UserServerData::RemoveUserBan() {
    return std::erase_if(users, [](const UserServer& user) { return user.isBan; }) > 0;
}

} // namespace ostrabay
