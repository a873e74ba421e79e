/*
 * Drives the operator's tools inside a logged-in game: making gift codes, borrowing another
 * player's progress, describing an inspected save and clearing the report list. The fixture waits
 * for the login and then raises the operator flag in the shared `GameSetup`; some tests lower it
 * again to see the tools refuse. Calls return tasks that move on with the game's frames, so
 * `Finish` steps the game until a task ends. `Load` swaps what `Progress::data()` returns and
 * `Unload` swaps it back, so a test that needs the own id afterwards reads it before the load.
 */
#include "online/operator/OperatorTools.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "fixtures/HomeGameTest.h"
#include "foundation/save/VeskSave.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "online/leaderboard/BaseLeaderBoard.h"
#include "online/leaderboard/LeaderboardController.h"
#include "online/moderation/ModerationBoards.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

namespace ostrabay {
namespace {

class OperatorToolsTest : public HomeGameTest {
protected:
    // The login needs frames to complete, so it is stepped until the user info is there, for at
    // most 20 seconds of real time.
    void SetUp() override {
        HomeGameTest::SetUp();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Shared<GameLogin>().UserInfo() && std::chrono::steady_clock::now() < end)
            Step();
        Shared<GameSetup>().IsOperator = true;
    }
    void TearDown() override { Shared<GameSetup>().IsOperator = false; }

    // Steps frames until the task leaves Pending or 20 real seconds pass, so a stuck task fails
    // the expectation instead of hanging the run. For a void task the return is compiled out.
    template <class T>
    T Finish(const Task<T>& task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
            Step();
        EXPECT_EQ(task.status(), TaskStatus::Done);
        if constexpr (!std::is_void_v<T>)
            return task.result();
    }
    OperatorTools& tools() { return Shared<GameLogin>().Operators(); }
    // Flushes first, so that the text read back includes what the save still held in memory. A
    // file that cannot be opened gives an empty string.
    std::string Stored() {
        VeskSave::Flush();
        std::ifstream file(dataDirectory.path() / "data.sav");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(OperatorToolsTest, ABatchChecksItsFieldsAndMakesDistinctCodes) {
    const std::vector<BaseItem> gems{BaseItem(RewardID::Gem, 50)};
    const std::string expiry = OperatorTools::DefaultExpiry();
    struct Case {
        OperatorTools::CodeBatch batch;
        bool makes;
    };
    // Each row spoils one field and keeps the others good, so a refusal points to that field. The
    // last row fails on month 13, in a text that otherwise has the right shape.
    const std::vector<Case> cases = {
        {{"", {}, "5", "1", expiry}, false},               // no rewards
        {{"", gems, "10a", "1", expiry}, false},           // usage limit not a number
        {{"", gems, "5", "x", expiry}, false},             // number of codes not a number
        {{"", gems, "5", "1", "2027-01-05 00:00"}, false}, // a blank for the T
        {{"", gems, "5", "1", "2027-13-05T00:00"}, false},
    };
    // A refused batch comes back as an empty text.
    for (const Case& entry : cases)
        EXPECT_EQ(Finish(tools().CreateCodes(entry.batch)).empty(), !entry.makes) << entry.batch.expiry;
    // The codes come back as one text with a code on each line. The set merges equal lines, so
    // three entries for three requested codes prove them distinct.
    const std::string made = Finish(tools().CreateCodes({"", gems, "5", "3", expiry}));
    std::istringstream lines(made);
    std::set<std::string> codes;
    for (std::string line; std::getline(lines, line);)
        codes.insert(line);
    EXPECT_EQ(codes.size(), 3u);
    for (const std::string& code : codes)
        EXPECT_EQ(code.size(), 10u);
    log.TakeErrors();
}

TEST_F(OperatorToolsTest, BorrowedProgressIsNeverWrittenAndUnloadBringsTheOwnBack) {
    const std::string own = Progress::data()->account.userId;
    // The copy differs from the own progress in its user id alone, which makes that id the mark to
    // search for in the file and on the board.
    auto other = std::make_shared<ProgressData>(*Progress::data());
    other->account.userId = "p0000000000000000000000ff";
    // An operator writes another player's copy as that player's document.
    ASSERT_TRUE(Finish(Shared<GameLogin>().SaveLoad().SaveToCloud(other->account.userId, other->account.userId, *other))
                    .IsSuccess());
    ASSERT_TRUE(Finish(tools().Load(other->account.userId)));
    EXPECT_EQ(Progress::data()->account.userId, other->account.userId);
    // Reporting a change and running on for a second gives the save a reason and the time to
    // write, before the file is searched for the borrowed id.
    Progress::OnDataChanged();
    RunFor(1);
    EXPECT_EQ(Stored().find(other->account.userId), std::string::npos);
    // Nor does it go up in the player's name.
    Progress::data()->account.timeSaveToCloud = 0;
    EXPECT_FALSE(Finish(Shared<GameLogin>().SaveLoad().SaveToCloud(false)).IsSuccess());
    // Nor onto a board, where the rankings window posts the running save's entry.
    Finish(Shared<GameLogin>().Power().CheckAndAddLeaderBoard(false));
    const std::shared_ptr<UserServerData> board = Finish(Shared<GameLogin>().Power().GetLeaderBoard(own, true));
    ASSERT_TRUE(board);
    EXPECT_TRUE(std::ranges::none_of(
        board->users, [&other](const UserServer& user) { return user.userId == other->account.userId; }));
    tools().Unload();
    EXPECT_EQ(Progress::data()->account.userId, own);
    // The same wait and flush now do put the own id in the file, so its counterpart's absence
    // above came from the borrowing and not from a save that writes nothing.
    RunFor(1);
    EXPECT_NE(Stored().find(own), std::string::npos);
    // Without the right, nothing is looked up.
    Shared<GameSetup>().IsOperator = false;
    EXPECT_FALSE(Finish(tools().LoadDataUser(own, false)));
}

// The inspected player's ban is theirs: it neither bars the operator from the rankings nor is mended from the
// operator's own copy.
TEST_F(OperatorToolsTest, AnInspectedBanLeavesTheOperatorsRankingsOpen) {
    // The ban is set both as a flag and as one entry of `banInfos`. Both must still be there after
    // the rankings check, which would otherwise have mended the borrowed copy.
    auto other = std::make_shared<ProgressData>(*Progress::data());
    other->account.userId = "p0000000000000000000000fe";
    other->account.isBan = true;
    other->account.banInfos = {BanInfo(true, "", "hoarded gems", 1)};
    ASSERT_TRUE(Finish(Shared<GameLogin>().SaveLoad().SaveToCloud(other->account.userId, other->account.userId, *other))
                    .IsSuccess());
    ASSERT_TRUE(Finish(tools().Load(other->account.userId)));
    EXPECT_TRUE(Finish(Shared<GameLogin>().Rankings().MayOpenRanking()));
    EXPECT_TRUE(Progress::data()->account.isBan);
    EXPECT_EQ(Progress::data()->account.banInfos.size(), 1u);
    tools().Unload();
    EXPECT_FALSE(Progress::data()->account.isBan);
}

TEST_F(OperatorToolsTest, ThePlayerWindowReadsTheInspectedSaveNotTheOperatorsOwn) {
    auto other = std::make_shared<ProgressData>(*Progress::data());
    // Islands and campaigns count from 0 here and from 1 in the text: a win on island 2 of
    // campaign 0 reads "1-3". The own save still reads "1-0", so the change stayed in the copy.
    other->map().GetCampaignProgress(0).GetIsland(2).SetWinCount(1);
    other->map().GetCampaignProgress(0).GetIsland(2).SetDifficulty(LevelDifficulty::Normal);
    EXPECT_EQ(OperatorTools::CampaignLine(*other), "1-3 (Normal)");
    EXPECT_EQ(OperatorTools::CampaignLine(*Progress::data()), "1-0 (Easy)");
    // Earned after the copy was made, the 70 coins go to the running progress alone. The two saves
    // now differ in coins, and the amount listed shows which one was read.
    GameUtils::EarnData(BaseItem(RewardID::Coin, 70), "test", false);
    const std::vector<BaseItem> items = OperatorTools::Inventory(*other);
    // Asserted, not expected, because the lines below index the first three items.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].Type, RewardID::Gem);
    EXPECT_EQ(items[1].Type, RewardID::Coin);
    EXPECT_EQ(items[1].Amount, other->inventory().GetQuantity(RewardID::Coin, 0)) << "the copy's coins, not the own";
    EXPECT_EQ(items[2].Type, RewardID::Energy);
    EXPECT_EQ(OperatorTools::Heroes(*other).size(), other->formation().teams().size());
}

TEST_F(OperatorToolsTest, TheReportListIsReadAndClearedByAnOperatorOnly) {
    const std::string own = Progress::data()->account.userId;
    ASSERT_TRUE(Finish(Shared<GameLogin>().ReportHack().AddUser("cheater", own, true)));
    std::shared_ptr<ReportHackData> reports = Finish(tools().Reports());
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->Users.size(), 1u);
    EXPECT_THAT(OperatorTools::ReportTimeText(reports->Users[0].time),
                testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    // Forced, so that a removal inside the list's cache window is not dropped.
    EXPECT_TRUE(Finish(tools().DeleteReport("cheater")));
    // Read from the board itself and forced, so the check does not rest on the operator's own view
    // of the list.
    reports = Finish(Shared<GameLogin>().ReportHack().GetBoard(own, true));
    EXPECT_TRUE(reports && reports->Users.empty());

    ASSERT_TRUE(Finish(Shared<GameLogin>().ReportHack().AddUser("cheater", own, true)));
    // The login is the same as before; lowering the flag is enough to turn both calls away.
    Shared<GameSetup>().IsOperator = false;
    EXPECT_FALSE(Finish(tools().Reports()));
    EXPECT_FALSE(Finish(tools().DeleteReport("cheater")));
    // The entry is still on the board, so the refused removal had no effect behind its false
    // result.
    EXPECT_EQ(Finish(Shared<GameLogin>().ReportHack().GetBoard(own, true))->Users.size(), 1u);
}

} // namespace
} // namespace ostrabay
