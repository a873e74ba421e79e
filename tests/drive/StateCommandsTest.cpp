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
    EXPECT_THAT(Answer(driver, "grant Gem 0 25"), HasSubstr(R"("ok":true,"granted":[{"Id":0,"Amount":25,"Type":14)"));
    EXPECT_THAT(Answer(driver, "grant Commander BowA 1"), HasSubstr(R"("ok":true)"));
    EXPECT_TRUE(Progress::data()->formation().IsOwnedThisCommander(CommanderID::BowA));

    const std::string progress = Answer(driver, "progress");
    EXPECT_THAT(progress, HasSubstr(R"("ok":true,"progress":{"_formation":)"));
    EXPECT_THAT(progress, HasSubstr(R"({"rewardId":14,"datas":[{"id":0,"value":25}]})"));
    for (const char* wrong : {"grant Gem 0", "grant Nothing 0 1", "grant Gem 0 -4", "progress now"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
    Progress::Clear();
}

TEST(StateCommandsTest, LineupGrantsAndLevelsTheNamedCommandersInOrder) {
    Driver driver({});
    ASSERT_THAT(Answer(driver, "until Home 60"), HasSubstr(R"("ok":true)"));
    EXPECT_THAT(Answer(driver, "lineup SpearA:7 BowA:3"), HasSubstr(R"("ok":true,"teams":2)"));
    Formation& formation = Progress::data()->formation();
    const std::vector<ProgressTeam*> lineup = formation.GetCurrentFomation();
    ASSERT_EQ(lineup.size(), 2u);
    EXPECT_EQ(lineup[0]->commanderID(), CommanderID::SpearA);
    EXPECT_EQ(lineup[0]->commanderLevel(), 7);
    EXPECT_EQ(lineup[1]->commanderID(), CommanderID::BowA);
    EXPECT_EQ(lineup[1]->commanderLevel(), 3);
    for (const char* wrong :
         {"lineup", "lineup SpearA", "lineup SpearA:0", "lineup SpearA:x", "lineup Nobody:2",
          "lineup SpearA:2 SpearA:3", "lineup SpearA:100000", "lineup SwordA:1 SwordB:1 SwordC:1 SwordD:1 ShieldA:1"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
    EXPECT_EQ(formation.GetCurrentFomation().size(), 2u) << "a refused lineup leaves the last one";
    EXPECT_EQ(lineup[0]->commanderLevel(), 7);
}

} // namespace
} // namespace ostrabay
