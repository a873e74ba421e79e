// The rules around the rankings: who may open them (the switch of the live settings, a signed-in player who is not
// banned, here or in the realm's list), and a board's refresh for the windows, with the player's own row. A refresh
// that a newer one overtook is dropped, so a late board never fills another tab.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "online/leaderboard/BaseLeaderBoard.h"

#include <memory>
#include <optional>

namespace ostrabay {

struct LeaderboardView {
    LeaderboardType type = LeaderboardType::Power;
    std::shared_ptr<UserServerData> board;
    int ownRank = -1; // Index of the player's entry, or -1 when the player is not on the board.
    UserServer own;
};

class LeaderboardController : public Object {
public:
    // Opens the rankings when the player may see them, and says why not otherwise.
    Task<bool> OpenRanking();
    // Whether the player may see the rankings: says why not, and opens nothing.
    Task<bool> MayOpenRanking();
    // The board of `type` with the player's entry refreshed on it; none when it could not be loaded, or when a newer
    // refresh began meanwhile (`superseded`).
    Task<std::optional<LeaderboardView>> Refresh(LeaderboardType type);
    bool superseded() const { return _superseded; }

    // Adds the player to the realm's list of cheat reports, once, and says whether that reached the realm.
    static Task<bool> ReportHack(UserServer profile);

    static BaseLeaderBoard& Board(LeaderboardType type);
    // The player's own row: the entry on the board, or one made from the save (rank -1).
    static void FindOwn(LeaderboardView& view);

private:
    int _generation = 0;
    bool _superseded = false;
};

} // namespace ostrabay
