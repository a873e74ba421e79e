/*
 * Checks the commands that change or show the saved progress: grant, progress and lineup. The
 * record is reached through static calls, so each test sets one up if the driver has not and
 * clears it at the end, which keeps it out of the next test.
 */
#include "drive/Driver.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::HasSubstr;

std::string Answer(Driver& driver, std::string_view line) {
    const std::optional<Json> answer = driver.Run(line);
    return answer ? answer->Dump() : "none";
}

TEST(StateCommandsTest, GrantsGoThroughTheWalletAndShowInTheProgress) {
    Driver driver({});
    if (!Progress::data())
        Progress::Setup({});
    // The number given here as Type is the one the record lists as rewardId further down.
    EXPECT_THAT(Answer(driver, "grant Gem 0 25"), HasSubstr(R"("ok":true,"granted":[{"Id":0,"Amount":25,"Type":14)"));
    EXPECT_THAT(Answer(driver, "grant Commander BowA 1"), HasSubstr(R"("ok":true)"));
    EXPECT_TRUE(Progress::data()->formation().IsOwnedThisCommander(CommanderID::BowA));

    const std::string progress = Answer(driver, "progress");
    EXPECT_THAT(progress, HasSubstr(R"("ok":true,"progress":{"_formation":)"));
    EXPECT_THAT(progress, HasSubstr(R"({"rewardId":14,"datas":[{"id":0,"value":25}]})"));
    // Refused are a missing amount, an unknown reward, a negative amount and a patch that is not
    // JSON.
    for (const char* wrong : {"grant Gem 0", "grant Nothing 0 1", "grant Gem 0 -4", "progress now"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
    Progress::Clear();
}

TEST(StateCommandsTest, APatchReplacesTheRecordWithACopyThatKeepsWhatThePatchLeavesOut) {
    Driver driver({});
    if (!Progress::data())
        Progress::Setup({});
    // The patch below does not mention these gems, so finding 25 afterwards shows that it kept
    // them.
    Answer(driver, "grant Gem 0 25");
    // Kept only to compare addresses: the patch puts another record in its place, so nothing may
    // be read through this pointer afterwards.
    const ProgressData* before = Progress::data();
    EXPECT_THAT(Answer(driver, R"(progress {"account": {"userName": "Quay"}, "_inventory": {"energy": 4}})"),
                HasSubstr(R"("ok":true)"));
    ASSERT_NE(Progress::data(), before);
    EXPECT_EQ(Progress::data()->account.userName, "Quay");
    EXPECT_EQ(Progress::data()->inventory().Energy(), 4);
    EXPECT_EQ(Progress::data()->inventory().GetQuantity(RewardID::Gem, 0), 25);
    // An array, a text that breaks off and a level of the wrong type. The name checked after the
    // loop shows that a refused patch leaves the record as it was.
    for (const char* wrong : {"progress [1]", R"(progress {"account": )", R"(progress {"account": {"level": "x"}})"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
    EXPECT_EQ(Progress::data()->account.userName, "Quay");
    Progress::Clear();
}

TEST(StateCommandsTest, TheLineupIsSetInOrderAtTheGivenLevels) {
    Driver driver({});
    if (!Progress::data())
        Progress::Setup({});
    EXPECT_THAT(Answer(driver, "lineup BowA:4 SwordB:2"),
                HasSubstr(R"("lineup":[{"commander":"BowA","level":4},{"commander":"SwordB","level":2}])"));
    Formation& formation = Progress::data()->formation();
    ASSERT_EQ(formation.RecentPlayTeams().size(), 2u);
    // The recent teams are held as keys that GetTeam resolves, and the first must be the commander
    // named first.
    EXPECT_EQ(formation.GetTeam(formation.RecentPlayTeams()[0])->commanderID(), CommanderID::BowA);
    EXPECT_TRUE(formation.IsOwnedThisCommander(CommanderID::SwordB));
    // Besides malformed entries, this covers level 0, an unknown commander, the same commander
    // twice and six teams at once.
    for (const char* wrong : {"lineup", "lineup BowA", "lineup BowA:x", "lineup BowA:0", "lineup Nobody:3",
                              "lineup BowA:2 BowA:3", "lineup SwordA:1 SwordB:1 SwordC:1 SwordD:1 BowA:1 BowB:1"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
    Progress::Clear();
}

} // namespace
} // namespace ostrabay
