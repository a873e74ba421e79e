/*
 * Checks the path of a boon's numbers from the skill table to the text on a card: reading the
 * stats by skill id, then printing them into a format string.
 */
#include "roguelike/boons/SkillStats.h"

#include "engine/core/Content.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay::Roguelike {
namespace {

using testing::ElementsAre;

TEST(RoguelikeSkillStatCSV, TheFirstRowOfAnIdHoldsItsTwoStats) {
    LogCapture log;
    // Skill 1 comes twice; its later row of nines must not replace the 0.15.
    Content::Put("tables/test/skill_stat.csv", "SkillID,Stat0,Stat1\n1,0.15,0\n2,0.0002,0.5\n1,9,9\n");
    RoguelikeSkillStatCSV stats;
    stats.ApplyCSV(TextAsset("test/skill_stat"));
    EXPECT_FLOAT_EQ(stats.GetStat(BoonPassiveSkillID::Add_Atk, 0), 0.15f);
    EXPECT_FLOAT_EQ(stats.GetStat(2, 1), 0.5f);
    // A stat index past the two columns gives 0 silently, while an unknown skill gives 0 and logs
    // the one error expected below.
    EXPECT_EQ(stats.GetStat(2, 2), 0);
    EXPECT_EQ(stats.GetStat(7, 0), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("RoguelikeSkillStatCSV not found skill 7"));
}

TEST(FormatBoonText, StatsPrintAsGreenWholePercents) {
    struct Case {
        std::string_view format;
        float stat0, stat1;
        std::string text;
    };
    // Stats print in hundredths: 0.125 is 12.5 and prints as 12, not 13.
    const Case cases[] = {
        {"Attack +{0}% for {1} troops", 0.15f, 0.03f,
         "Attack +<color=green>15%</color> for <color=green>3</color> troops"},
        {"Heal {0}%, then {1}%", 0.125f, 0.5f, "Heal <color=green>12%</color>, then <color=green>50%</color>"},
        {"Hits a little harder", 0.0002f, 0, "Hits a little harder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBoonText(c.format, c.stat0, c.stat1), c.text);

    LogCapture log;
    // A placeholder beyond the two stats leaves the text as it was.
    EXPECT_EQ(FormatBoonText("Attack +{2}%", 0.1f, 0), "Attack +{2}%");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
} // namespace ostrabay::Roguelike
