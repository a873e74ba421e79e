// The cheat operations' own guard and their handling of what a tester types.
#include "devtools/Cheats.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

class CheatsTest : public HomeGameTest {};

TEST_F(CheatsTest, APlainRunRefusesEveryOperationAndChangesNothing) {
    ASSERT_FALSE(Cheats::IsAllowed());
    ProgressData& data = *Progress::data();
    const int level = data.account.level;
    EXPECT_FALSE(Cheats::GrantCoin(1000));
    EXPECT_FALSE(Cheats::AddCampaign("0", LevelDifficulty::Hard, "3"));
    EXPECT_FALSE(Cheats::NextDayTime());
    EXPECT_FALSE(Cheats::AddLevelAccount());
    EXPECT_FALSE(Cheats::SkipTutorial());
    EXPECT_EQ(data.account.level, level);
    EXPECT_EQ(data.timeChestNextDay, 0);
    EXPECT_EQ(Shortcut::Campaign()->GetMaxLevelPassed(0, LevelDifficulty::Easy), -1);
}

TEST_F(CheatsTest, TesterModeSwitchedOnLaterOpensThem) {
    Shared<GameSetup>().TurnOnDebug();
    ASSERT_TRUE(Cheats::IsAllowed());
    EXPECT_TRUE(Cheats::AddTime(3600));
    EXPECT_EQ(Progress::data()->timeChestNextDay, 3600);
    const int ads = Progress::data()->analytic.adCount;
    EXPECT_TRUE(Cheats::Add10CountAds());
    EXPECT_EQ(Progress::data()->analytic.adCount, ads + 10);
    EXPECT_TRUE(Cheats::ResetTimeSaveLoad());
    EXPECT_EQ(Progress::data()->account.timeSaveToCloud, 1);
}

TEST_F(CheatsTest, TypedNumbersOutsideTheirRangeOrNotNumbersAreRefused) {
    struct Case {
        std::string text;
        std::optional<int64_t> expected;
    };
    const std::vector<Case> cases{{"", 7},
                                  {"0", 0},
                                  {"99", 99},
                                  {"100", std::nullopt},
                                  {"-1", std::nullopt},
                                  {"12x", std::nullopt},
                                  {" 3", std::nullopt},
                                  {"99999999999999999999", std::nullopt}};
    for (const Case& each : cases)
        EXPECT_EQ(Cheats::ParseNumber(each.text, 7, 0, 99, "level"), each.expected) << each.text;
}

TEST_F(CheatsTest, AStagePastItsChapterChangesNothing) {
    Shared<GameSetup>().TurnOnDebug();
    EXPECT_FALSE(Cheats::AddCampaign("0", LevelDifficulty::Easy, "12")) << "chapter 1 has levels 0 to 11";
    EXPECT_FALSE(Cheats::AddCampaign("9", LevelDifficulty::Easy, "0"));
    EXPECT_TRUE(Cheats::AddCampaign("0", LevelDifficulty::Easy, "11"));
}

} // namespace
} // namespace ostrabay
