#include "drive/Driver.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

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

} // namespace
} // namespace ostrabay
