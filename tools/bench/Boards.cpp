/*
 * Times the work on a full leaderboard, with the processing on a frame kept apart from the trips
 * to the store. A board is written once, then every round reads it, changes and sorts it, and
 * writes it back, so each round starts from the board that the last one left. Finish turns the
 * store's tasks into plain calls by stepping frames until they end.
 */
#include "bench/Boards.h"

#include "drive/Driver.h"
#include "engine/core/Serialize.h"
#include "online/leaderboard/BaseLeaderBoard.h"
#include "platform/documents/DocumentStore.h"

#include <chrono>
#include <stdexcept>

namespace ostrabay {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The answer arrives only while frames run, so up to 600 are stepped. A task still pending after
// that, or one that ended without being done, throws.
DocumentResult Finish(Driver& driver, const Task<DocumentResult>& task) {
    for (int frame = 0; frame < 600 && task.status() == TaskStatus::Pending; ++frame)
        driver.StepFrames(1);
    if (!task.isDone())
        throw std::runtime_error("the realm did not answer");
    return task.result();
}

} // namespace

// Needs at least one round, since both sums are divided by the number of rounds at the end.
BoardTimings MeasureBoards(Driver& driver, DocumentStore& store, int rounds) {
    UserServerData board;
    for (int rank = 0; rank < BaseLeaderBoard::MaxUserLeaderBoard; ++rank) {
        UserServer user;
        user.userId = "bench" + std::to_string(rank);
        user.userName = "Captain " + std::to_string(rank);
        user.level = 40 - rank / 4;
        // Power falls with each rank, from 90000 at rank 0 to 20700 at rank 99, so the board
        // starts out in order.
        user.power = 90000.f - 700.f * rank;
        user.teams = {1000, 2000, 3000, 4200, 5300};
        board.users.push_back(user);
    }
    if (!Finish(driver, store.Set("leaderboards", "bench", ToJson(board))).found())
        throw std::runtime_error("the realm refused the bench board");
    PowerLeaderBoard sorter;
    BoardTimings timings;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point trip = Clock::now();
        const DocumentResult read = Finish(driver, store.Get("leaderboards", "bench"));
        double tripMs = Since(trip);
        // The frame's share: the text to a board, one player's rise, the sort, the board to text.
        const Clock::time_point frame = Clock::now();
        UserServerData loaded = FromJson<UserServerData>(read.text, JsonStyle::Stored, "bench");
        // Touches entries 60 to 89 in turn. In round 0 entry 60 rises from 48000 to 78000, between
        // ranks 17 (78100) and 18 (77400), so the sort has real work to do.
        loaded.users[60 + round % 30].power += 30000.f;
        UserServer::Differs(loaded.users[10], loaded.users[11]);
        loaded.RemoveSameUser();
        loaded.RemoveUserBan();
        sorter.SortUserData(loaded);
        std::string text = ToJson(loaded);
        timings.frameMs += Since(frame);
        const Clock::time_point write = Clock::now();
        if (!Finish(driver, store.Set("leaderboards", "bench", std::move(text))).found())
            throw std::runtime_error("the realm refused a write of the bench board");
        tripMs += Since(write);
        timings.roundTripMs += tripMs;
    }
    timings.frameMs /= rounds;
    timings.roundTripMs /= rounds;
    return timings;
}

} // namespace ostrabay
