#include "engine/ui/CanvasFixture.h"
#include "online/leaderboard/LeaderBoardWindow.h"
#include "online/leaderboard/UserServer.h"

#include <memory>

namespace ostrabay {
namespace {

using LeaderBoardListTest = CanvasFixture;

// Below the top three, the list is as tall as its rows, up to its authored height: a board of few players leaves no
// tall empty list in the middle of the rankings.
TEST_F(LeaderBoardListTest, TheListBelowTheTopThreeIsAsTallAsItsRowsUpToItsOwnHeight) {
    Node& root = BuildCanvas(R"(
        <recyclingList id="list" component="UILeaderBoardCellList" scrollRect="." cellViewSize="128" patterns="cell"
                       size="880 520">
          <leaderRow id="cell" active="false"/>
        </recyclingList>)");
    auto& list = Find<UILeaderBoardCellList>(root, "list");
    const auto& rect = Find(root, "list");
    const auto board = [](int players) {
        auto data = std::make_shared<UserServerData>();
        data->users.resize(players);
        return data;
    };
    for (const auto& [players, height] : {std::pair{1, 0.f}, {5, 256.f}, {3, 0.f}, {40, 520.f}, {6, 384.f}}) {
        list.SetData(board(players), LeaderboardType::Power);
        EXPECT_FLOAT_EQ(rect.size().y, height) << players << " players";
    }
}

} // namespace
} // namespace ostrabay
