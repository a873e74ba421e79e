#include "online/operator/OperatorTools.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "fixtures/HomeGameTest.h"
#include "foundation/save/VeskSave.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

namespace ostrabay {
namespace {

class OperatorToolsTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Shared<GameLogin>().UserInfo() && std::chrono::steady_clock::now() < end)
            Step();
        Shared<GameSetup>().IsOperator = true;
    }
    void TearDown() override { Shared<GameSetup>().IsOperator = false; }

    template <class T>
    T Finish(const Task<T>& task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
            Step();
        EXPECT_EQ(task.status(), TaskStatus::Done);
        return task.result();
    }
    OperatorTools& tools() { return Shared<GameLogin>().Operators(); }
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
    const std::vector<Case> cases = {
        {{"", {}, "5", "1", expiry}, false},               // no rewards
        {{"", gems, "10a", "1", expiry}, false},           // usage limit not a number
        {{"", gems, "5", "x", expiry}, false},             // number of codes not a number
        {{"", gems, "5", "1", "2027-01-05 00:00"}, false}, // a blank for the T
        {{"", gems, "5", "1", "2027-13-05T00:00"}, false},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(Finish(tools().CreateCodes(entry.batch)).empty(), !entry.makes) << entry.batch.expiry;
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
    auto other = std::make_shared<ProgressData>(*Progress::data());
    other->account.userId = "p0000000000000000000000ff";
    // An operator writes another player's copy as that player's document.
    ASSERT_TRUE(Finish(Shared<GameLogin>().SaveLoad().SaveToCloud(other->account.userId, other->account.userId, *other))
                    .IsSuccess());
    ASSERT_TRUE(Finish(tools().Load(other->account.userId)));
    EXPECT_EQ(Progress::data()->account.userId, other->account.userId);
    Progress::OnDataChanged();
    RunFor(1);
    EXPECT_EQ(Stored().find(other->account.userId), std::string::npos);
    // Nor does it go up in the player's name.
    Progress::data()->account.timeSaveToCloud = 0;
    EXPECT_FALSE(Finish(Shared<GameLogin>().SaveLoad().SaveToCloud(false)).IsSuccess());
    tools().Unload();
    EXPECT_EQ(Progress::data()->account.userId, own);
    RunFor(1);
    EXPECT_NE(Stored().find(own), std::string::npos);
    // Without the right, nothing is looked up.
    Shared<GameSetup>().IsOperator = false;
    EXPECT_FALSE(Finish(tools().LoadDataUser(own, false)));
}

} // namespace
} // namespace ostrabay
