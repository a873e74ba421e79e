#include "content_check/ContentRule.h"

#include "engine/core/Content.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class ContentCheckTest : public EngineTest {
protected:
    static std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        const ContentReport report = CheckContent();
        for (const ContentProblem& problem : report.problems()) {
            lines.push_back(problem.ToString());
        }
        return lines;
    }
};

TEST_F(ContentCheckTest, TheShippedContentHasNoProblem) {
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(ContentCheckTest, PlantedFaultsAreEachReportedWithTheirPlace) {
    Content::Put("config/ShopConfig.json", "{\n    \"vipCoinPerIAPs\": 5\n}");
    Content::Put("config/TowerConfigAsset.json", R"({"winTowerCoinReward": {"Type": "Gem", "Amount": "lots"}})");
    Content::Put("config/QuestsConfig.json", R"({"dailys": {"1": {"questId": 1, "title": "quest/unwritten",
        "rewards": [{"Type": "Random", "Id": 99, "Amount": 1}, {"Type": "CommanderCard", "Id": 1234, "Amount": 5},
                    {"Type": 77, "Amount": 1}]}}})");
    Content::Put("terms/en/broken.txt", "ui/fine = Fine\nno equals sign\n");
    Content::Put("terms/xx/stray.txt", "ui/free = Free\n");

    EXPECT_THAT(
        Problems(),
        testing::UnorderedElementsAre(
            testing::StartsWith("config/ShopConfig.json:2: "), testing::StartsWith("config/TowerConfigAsset.json:1: "),
            testing::AllOf(testing::StartsWith("config/QuestsConfig.json: "), testing::HasSubstr("no random table 99")),
            testing::HasSubstr("no commander is numbered 1234"), testing::HasSubstr("numbered 77"),
            testing::StartsWith("terms/en/broken.txt:2: "), testing::StartsWith("terms/xx/stray.txt: ")));
}

TEST_F(ContentCheckTest, ATermThatAConfigNamesMustHaveItsText) {
    Content::Put("config/QuestsConfig.json", "{\"dailys\": {\n\"1\": {\"title\": \"Quest/Unwritten\"}}}");
    EXPECT_THAT(Problems(), testing::ElementsAre("config/QuestsConfig.json:2: no English term quest/unwritten"));
}

} // namespace
} // namespace ostrabay
