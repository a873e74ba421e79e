/*
 * Plants faults in the game's content and checks that the content rules report them, with the file
 * and, where it is known, the line. Tests write files with Content::Put, either whole or as an
 * edit of the shipped text, and then call Problems, which runs CheckContent and returns the
 * problems as strings. Names passed to Problems limit the run to those rules. UnorderedElementsAre
 * and ElementsAre demand the complete list, so a new rule that fires on the same planted content
 * must be added there, while Contains and IsSupersetOf let other problems pass.
 */
#include "content_check/ContentRule.h"

#include "content_check/CsvTableCheck.h"
#include "data/ids/RewardID.h"

#include "engine/core/Content.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

// The row has a whole number, a fraction, an enum and a string, so a planted table can hold cells
// of four different types.
struct PlantedRow {
    int id = 0;
    float rate = 0;
    RewardID kind{};
    std::string name;

    // The table's header uses these same names. A column outside the list, such as colour, is
    // reported as unknown.
    FIELDS(PlantedRow, id, rate, kind, name)
};

constexpr char PlantedTable[] = "tables/test/Planted.csv";
// The registration ties the row type to the path, so a run by every rule reads this table along
// with the game's own.
REGISTER_CSV_TABLE(PlantedRow, PlantedTable);

class ContentCheckTest : public EngineTest {
protected:
    // Both rows are sound. The second leaves rate and name empty, which the check accepts as long
    // as the commas are there. Tests that need a faulty table put another one over this.
    ContentCheckTest() { Content::Put(PlantedTable, "id,rate,kind,name\n1,0.5,Gem,first\n2,,Coin,\n"); }

    // By every rule, or only by those named: a fault planted for one rule may break what another one checks.
    static std::vector<std::string> Problems(std::initializer_list<std::string_view> only = {}) {
        std::vector<std::string> lines;
        // The report needs a name of its own so that it outlives the loop. Looping straight over
        // CheckContent(only).problems() could leave a reference into a temporary that is already
        // gone.
        const ContentReport report = CheckContent(only);
        for (const ContentProblem& problem : report.problems()) {
            // The text reads "path:line: message", or "path: message" for a problem that belongs
            // to a file or folder as a whole.
            lines.push_back(problem.ToString());
        }
        return lines;
    }
};

// This is the baseline for the others. If the shipped content gains a problem, the tests that call
// Problems without rule names and expect an exact list fail along with this one.
TEST_F(ContentCheckTest, TheShippedContentHasNoProblem) {
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(ContentCheckTest, PlantedFaultsAreEachReportedWithTheirPlace) {
    Content::Put("config/ShopConfig.json", "{\n    \"vipCoinPerIAPs\": 5\n}");
    Content::Put("config/TowerConfigAsset.json", R"({"winTowerCoinReward": {"Type": "Gem", "Amount": "lots"}})");
    // Sound quests but for the three planted rewards.
    Content::Put("config/QuestsConfig.json", R"({"dailys": {"1": {"questId": 1, "title": "quest/unwritten", "count": 1,
        "rewards": ["ProcessPoint:0 20", {"Type": "Random", "Id": 99, "Amount": 1},
                    {"Type": "CommanderCard", "Id": 1234, "Amount": 5}, {"Type": 77, "Amount": 1}]}},
        "weeklys": {"1": {"questId": 1, "count": 1, "rewards": ["ProcessPoint:1 20"]}},
        "achievements": {"1": {"questId": 1, "count": 1, "rewards": ["Gem 10"]}}})");
    Content::Put("terms/en/broken.txt", "ui/fine = Fine\nno equals sign\n");
    Content::Put("terms/xx/stray.txt", "ui/free = Free\n");

    // Seven problems answer the planted faults: one in the shop, one in the tower, three quest
    // rewards and two term files. Their order does not matter.
    EXPECT_THAT(
        Problems({"configs", "terms"}),
        testing::UnorderedElementsAre(
            testing::StartsWith("config/ShopConfig.json:2: "), testing::StartsWith("config/TowerConfigAsset.json:1: "),
            testing::AllOf(testing::StartsWith("config/QuestsConfig.json: "), testing::HasSubstr("no random table 99")),
            testing::HasSubstr("no commander is numbered 1234"), testing::HasSubstr("numbered 77"),
            testing::StartsWith("terms/en/broken.txt:2: "), testing::StartsWith("terms/xx/stray.txt: ")));
}

// The expedition's battle numbers, each broken in the shipped files: a streak without its top entry, a new-hero chance
// that does not fall to 0, a rank-up weight of nothing, a wave without the raiders' bonus and a boon without its text.
TEST_F(ContentCheckTest, TheExpeditionsBattleNumbersAndTextsAreHeldToWhatItDraws) {
    // Replaces the first place where the text stands and puts the file back, so several edits of
    // one file add up. The ASSERT makes the test fail when the shipped text has changed and the
    // edit would plant nothing. It leaves only the lambda, and the test itself runs on.
    const auto planted = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Content::Read(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Content::Put(path, text.replace(at, from.size(), to));
    };
    // The comma after the entry for 7 goes with the entry for 8, or the file would no longer be
    // valid JSON and would fail for another reason.
    planted("config/RoguelikeConfig.json", "\"7\": 0.35,\n    \"8\": 0.4", "\"7\": 0.35");
    // With five teams the chance must be 0, and 0.1 is the planted breach.
    planted("config/RoguelikeConfig.json", "\"5\": 0\n", "\"5\": 0.1\n");
    // Dropping the first entry leaves 19 values for a longest floor of 20 waves.
    planted("config/RoguelikeConfig.json", "\"_attackerWavesStatBonus\": [\n    0.0,",
            "\"_attackerWavesStatBonus\": [");
    // The first number is the rank and the second a rarity's weight, so rank 7 keeps its row but
    // has a rarity that weighs 0.
    planted("tables/roguelike/rank_rate.csv", "7,4,", "7,0,");
    // Renaming the key leaves the text in the file while skill_20 no longer has a term.
    planted("terms/en/roguelike.txt", "roguelike/skill_20 =", "roguelike/skill_xx =");
    const std::vector<std::string> problems = Problems({"expedition-battle"});
    for (const char* expected :
         {"config/RoguelikeConfig.json: the streak's house bonus has no entry for 8",
          "config/RoguelikeConfig.json: the new-hero chance must fall from 1 with no team to 0 with five",
          "config/RoguelikeConfig.json: the raiders' bonus by wave has 19 entries; the longest floor has 20 waves",
          "tables/roguelike/rank_rate.csv: rank 7 has a rarity of no weight", "terms/en: no term roguelike/skill_20"})
        EXPECT_THAT(problems, testing::Contains(expected));
    // The loop finds each of the five different texts, and the count then rules out a sixth
    // problem. On failure the whole list is printed.
    EXPECT_EQ(problems.size(), 5u) << testing::PrintToString(problems);
}

// The expedition's floors, each broken in the shipped files: a raider kind with no difficulty, which would come as an
// Easy one, an elite's boat of four, an island that lost a start area and a dock, and a last wave with no plan.
TEST_F(ContentCheckTest, TheExpeditionsFloorsAreHeldToTheirIslandsRaidersAndWaves) {
    const auto planted = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Content::Read(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Content::Put(path, text.replace(at, from.size(), to));
    };
    // The row goes together with its line break, so no blank line stays in the table.
    planted("tables/roguelike/attacker_difficulty.csv", "S1_ArcherA,Easy\n", "");
    planted("config/RoguelikeConfig.json", "\"Elite\": {\n        \"min\": 1,\n        \"max\": 1",
            "\"Elite\": {\n        \"min\": 1,\n        \"max\": 4");
    // One edit takes away a dock and a start area. That leaves 4 start areas where 5 teams need
    // one each, and 8 docks where the outside config counts 9 boat paths. The new text is as long
    // as the old, so the cells of the row stay in their columns.
    planted("islands/rogue-2.txt", "~D 0. 0S", "~~ 0. 0.");
    // Floors 11 and 12 both reach wave 20, so this one edit gives two problems and two logged
    // errors.
    planted("tables/roguelike/subwave_types.csv", "\n20,1,SuperHard", "");
    const std::vector<std::string> problems = Problems({"expedition-islands", "expedition-raiders"});
    // Four edits give six problems: one for the raider, one for the boat, two for the island and
    // two for the waves.
    EXPECT_THAT(problems,
                testing::UnorderedElementsAre(
                    "tables/roguelike/attacker_difficulty.csv: S1_ArcherA has no difficulty",
                    "config/RoguelikeConfig.json: a boat of Elite raiders carries 1 to 4; it carries 1 to 3",
                    "islands/rogue-2.txt: has 4 start areas; a floor fields 5 teams",
                    "config/IslandsOutsideConfig.json: counts 9 boat paths on islands/rogue-2, which has 8 docks",
                    "tables/roguelike: the wave tables cannot make floor 11",
                    "tables/roguelike: the wave tables cannot make floor 12"));
    // The tables' own errors as they are read, once for the kind and once for each floor that reaches wave 20.
    EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre("Not found attacker S1_ArcherA", "Not found wave 20",
                                                                "Not found wave 20"));
}

TEST_F(ContentCheckTest, AnItemWhoseTooltipWouldShowItsKeyIsReported) {
    std::string items = Content::Read("terms/en/items.txt");
    const std::string_view unwritten = "item/gearmaterial_desc = ";
    ASSERT_NE(items.find(unwritten), std::string::npos);
    // The text stays in the file behind a "# " and only the key is lost. The check below uses
    // Contains because the other languages still hold the key and may be reported for it.
    items.replace(items.find(unwritten), unwritten.size(), "# ");
    Content::Put("terms/en/items.txt", items);
    EXPECT_THAT(Problems({"terms"}), testing::Contains("terms/en: no term item/gearmaterial_desc"));
}

// Each language holds to its English text, and has every term that English has.
TEST_F(ContentCheckTest, ATranslationThatStraysFromItsEnglishTextIsReportedAtItsLine) {
    // Only the first match is replaced, and a failed search names the file as well as the text,
    // since seven files are edited here.
    const auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Content::Read(path);
        ASSERT_NE(text.find(from), std::string::npos) << path << ": " << from;
        text.replace(text.find(from), from.size(), to);
        Content::Put(path, text);
    };
    // Each language gets one fault of its own, so each expected line tests one rule. German loses
    // its placeholder and French gains a second one.
    edit("terms/de/keys.txt", "noti/not_enough = Nicht genug {0}", "noti/not_enough = Nicht genug");
    edit("terms/fr/keys.txt", "noti/not_enough = Pas assez : {0}", "noti/not_enough = Pas assez : {0} {1}");
    edit("terms/es/keys.txt", "ui/free = Gratis", "ui/free = <b>Gratis</b>");
    // The key stays and its text is gone, which is reported at its line. The Malay edit below
    // takes away the whole line instead.
    edit("terms/it/keys.txt", "ui/free = Gratis", "ui/free =");
    // The Portuguese text becomes the same as the English one, which counts as not translated
    // unless the glossary lists it.
    edit("terms/pt/keys.txt", "ui/free = Grátis", "ui/free = Free");
    // U+10FFFD is the last private use code point of Unicode, so no standard character will ever
    // take its place.
    edit("terms/zh-Hans/keys.txt", "ui/free = 免费", "ui/free = 免费\U0010FFFD");
    // A term that is gone has no line to point to, so the report names the folder terms/ms and
    // lists the key.
    edit("terms/ms/keys.txt", "ui/free = Percuma\n", "");
    // The opposite case is a key that only the translation has.
    Content::Put("terms/nl/planted.txt", "ui/no_such_term = Geen\n");

    // The numbers 105 and 31 are the places of these terms in the shipped key files. A line added
    // or removed above them there moves the numbers, and they must be changed here too.
    EXPECT_THAT(Problems({"terms"}),
                testing::UnorderedElementsAre(
                    "terms/de/keys.txt:105: noti/not_enough fills none, where its English text fills {0}",
                    "terms/fr/keys.txt:105: noti/not_enough fills {0} {1}, where its English text fills {0}",
                    "terms/es/keys.txt:31: ui/free has the tags <b> </b>, where its English text has none",
                    "terms/it/keys.txt:31: ui/free has no text",
                    "terms/pt/keys.txt:31: ui/free is still in English (or list it under \"Kept as in English\" in "
                    "the glossary)",
                    "terms/zh-Hans/keys.txt:31: ui/free has a character that no font shows, U+10FFFD",
                    "terms/nl/planted.txt:1: ui/no_such_term has no English text",
                    "terms/ms: 1 term has no translation into Malay: ui/free"));
}

TEST_F(ContentCheckTest, ABlankEffectOrThrownObjectATemplateThatDoesNotBuildAndShortAssetListsAreReported) {
    // houseBurn names a template that exists but holds an unknown component, so the problem is
    // reported for the template's own file. The effects left out of the config are reported as
    // naming no template.
    Content::Put("config/Effects.json", R"({"houseBurn": {"_template": "effects/zz-broken"}})");
    Content::Put("effects/zz-broken.xml", "<node><NoSuchComponent/></node>");
    // torchTemplate is the one entry that is filled in. It must draw no problem, while
    // arrowTemplate, which is left out, must draw one.
    Content::Put("config/TemplateHolder.json", R"({"torchTemplate": "projectiles/Torch"})");
    // Both lists are too short: 1 boat where there are 5, and 1 weather where there are 7.
    Content::Put("config/Assets.json", R"({"boatsAR": ["battle/boats/Small"], "weatherARs": [""]})");
    const std::vector<std::string> problems = Problems({"battle assets"});
    using testing::HasSubstr;
    EXPECT_THAT(problems, testing::Contains(testing::StartsWith("effects/zz-broken.xml")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("_houseExplosive names no template")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("_skills._mageCHit names no template")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("arrowTemplate names no template")));
    EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("torchTemplate"))));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("boatsAR has 1 entries, where there are 5")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("weatherARs has 1 entries, where there are 7")));
}

TEST_F(ContentCheckTest, ALongRunOfTemplateLinesWrittenAgainIsReportedEvenRenumbered) {
    // Builds an image element of exactly the given number of lines: the opening tag, lines - 2
    // children and the closing tag. For 8 lines that is 1 + 6 + 1. Cells with different n differ
    // only in their numbers: the first child is day0Line1 at "0 0" for n = 0 and day5Line1 at "0
    // 50" for n = 5.
    const auto cell = [](int n, int lines, std::string_view tag = "text") {
        std::string text = fmt::format("<image id=\"day{}\">\n", n);
        for (int line = 1; line < lines - 1; ++line)
            text += fmt::format("  <{} id=\"day{}Line{}\" position=\"0 {}\"/>\n", tag, n, line, n * 10);
        return text + "</image>\n";
    };
    Content::Put("ui/zz/Week.xml", "<column>\n" + cell(0, 8) + "<!-- the next day -->\n\n" + cell(1, 8) + "</column>");
    Content::Put("ui/zz/Month.xml", "<row>\n" + cell(5, 8) + "</row>");
    // Seven lines are not a long run.
    Content::Put("ui/zz/Short.xml", "<row>\n" + cell(0, 7, "label") + cell(1, 7, "label") + "</row>");
    // The list is exact and in order. Short.xml must not appear: its two cells are one line too
    // short to count, and their label tags keep them from matching the text cells of the other
    // files.
    EXPECT_THAT(
        Problems({"template copies"}),
        testing::ElementsAre(testing::StartsWith("ui/zz/Week.xml:2: these 8 lines repeat ui/zz/Month.xml:2;"),
                             testing::StartsWith("ui/zz/Week.xml:12: these 8 lines repeat ui/zz/Month.xml:2;")));
}

TEST_F(ContentCheckTest, APivotThatItsAnchorAlreadyGivesIsReported) {
    // Only after its anchor, which would set it back, and only where it is the same.
    Content::Put("ui/zz/Pivots.xml", R"(<rect anchor="fill">
        <image anchor="bottom" pivot="0.5 0"/>
        <text anchor="topRight" pivot="1"/>
        <image anchor="left" pivot="0 0"/>
        <rect pivot="0.5 1" anchor="top"/>
        <rect anchor="top" pivot="${p}"/>
      </rect>)");
    EXPECT_THAT(Problems({"template pivots"}),
                testing::ElementsAre("ui/zz/Pivots.xml:2: pivot=\"0.5 0\" is the pivot that anchor=\"bottom\" gives",
                                     "ui/zz/Pivots.xml:3: pivot=\"1\" is the pivot that anchor=\"topRight\" gives"));
}

TEST_F(ContentCheckTest, AListedWindowMustCarryItsOwnClassAndStandInAGroup) {
    // A template with nothing but a plain rect, so there is no window on its root.
    Content::Put("ui/zz/Plain.xml", R"(<rect anchor="fill"/>)");
    Content::Put("ui/UISetting.json", R"({"groups": {"Home": ["Rule", "Mail", "Language"]},
        "windows": {"Rule": "ui/home/popups/Rule",
                    "Mail": "ui/home/popups/Rule",
                    "Language": "ui/zz/Plain",
                    "Shop": "ui/home/Mail"}})");
    EXPECT_THAT(
        Problems({"windows"}),
        testing::UnorderedElementsAre("ui/UISetting.json:3: Mail: ui/home/popups/Rule holds another window's class",
                                      "ui/UISetting.json:4: Language: ui/zz/Plain carries no window on its root",
                                      "ui/UISetting.json:5: Shop stands in no group, so it is never built"));
}

TEST_F(ContentCheckTest, ABrokenOrUnsoundIslandIsReportedWithItsFile) {
    // The last row has one cell where the row above it has two. It is the third line of the file,
    // since "map:" is the first.
    Content::Put("islands/zz-broken.txt", "map:\n~~ 0H\n~~\n");
    // This map reads without error but falls below a least count of 5, so it is reported for the
    // file and not for a line.
    Content::Put("islands/zz-small.txt", "map:\n~~ ~~ ~~ ~~\n~D 0S 0H ~~\n~~ 0. 0. ~~\n~~ ~~ ~~ ~~\n");
    // All the rules run here, so the list also shows that the two islands upset no other check.
    EXPECT_THAT(Problems(), testing::UnorderedElementsAre(testing::StartsWith("islands/zz-broken.txt:3: "),
                                                          testing::AllOf(testing::StartsWith("islands/zz-small.txt: "),
                                                                         testing::HasSubstr("fewer than 5"))));
}

TEST_F(ContentCheckTest, CampaignLevelsDockOnlyWhereTheirIslandCanAndPayWithinTheCaps) {
    // The campaign shrinks to one chapter with one island. Several of the problems expected below
    // come from this alone, such as 1 chapter instead of 4 and 1 island instead of 12.
    Content::Put("config/Levels.json", R"({"chapterIslandARs": [{"islandARs": ["islands/1-1"]}],
        "chaptersTextAssets": ["levels/zz"]})");
    const std::string header = "Level,Difficulty,Allow Play Time,Wave,Delay Time,Wait Other Team Time,Boat Path,"
                               "Boat Speed,Attacker ID,Attacker Level,Quantity\n";
    // The first row overloads its boat with 13 raiders. The second brings a raider of level 201,
    // one past the top of 200. The third names boat path 4 on an island with 4 docks, where paths
    // count from 0 and end at 3. No row is for Hard, which is a fault too.
    Content::Put("tables/levels/zz.csv", header + "1,Easy,120,1,1,0,0,4,S1_MilitiaA,1,13\n"
                                                  "1,Easy,120,1,5,0,1,4,S1_MilitiaA,201,4\n"
                                                  "1,Normal,120,1,1,0,4,4,E1_BruteA,1,4\n");
    // One easy level pays too many gems, promises a reward for a loss and gives a chance of 150
    // percent. Normal and Hard have no levels at all.
    Content::Put("config/CampaignConfig.json", R"({"chapters": [{"chapterId": 0, "easyLevel": [{"level": 0,
        "firstRewardWin": ["Gem 30000"], "rewardLost": ["Coin 5"], "RateReward": {"rate": 150}}]}]})");
    using testing::HasSubstr;
    // The list is complete, with 19 problems. A new campaign rule that this tiny campaign breaks
    // has to be added here.
    EXPECT_THAT(Problems({"campaign"}),
                testing::UnorderedElementsAre(
                    HasSubstr("S1_MilitiaA carries 13"), HasSubstr("E1_BruteA carries 4"),
                    HasSubstr("S1_MilitiaA at level 201, past the raider level table's top of 200"),
                    HasSubstr("boat path 4, but the island has 4 docks"), HasSubstr("no boats at Hard"),
                    testing::AllOf(testing::StartsWith("islands/1-1.txt"), HasSubstr("names 3 of them")),
                    HasSubstr("0 Normal levels"), HasSubstr("0 Hard levels"), HasSubstr("pays 30000 Gem"),
                    HasSubstr("promises rewards for a loss"), HasSubstr("has 1 chapters, not 4"),
                    HasSubstr("chapter 1 has 1 islands, not 12"), HasSubstr("pay 0 Coin"),
                    HasSubstr("pay 0 CommanderCard"), HasSubstr("pays 0 star rewards, not 3"),
                    HasSubstr("chance reward at 150 percent"), HasSubstr("chapter 1 Easy pay 0 rewards, not 3"),
                    HasSubstr("chapter 1 Normal pay 0 rewards, not 3"),
                    HasSubstr("chapter 1 Hard pay 0 rewards, not 3")));
}

TEST_F(ContentCheckTest, TheTutorialsFirstLevelsKeepTheShapeItReliesOn) {
    Content::Put("config/Levels.json", R"({"chapterIslandARs": [{"islandARs": ["islands/zz-a", "islands/zz-b"]}],
        "chaptersTextAssets": ["levels/zz"]})");
    // The first's lesson tile is a start area; the second never climbs to 5 m.
    Content::Put("islands/zz-a.txt", "lesson: 2 2\nmap:\n~~ ~D ~~ ~~\n~~ 0S 0H ~~\n~~ 0S 0S ~~\n~~ ~~ ~~ ~~\n");
    // The tiles of this island rise no higher than 1, so the level cannot offer the flat tile at 5
    // m that the tutorial needs.
    Content::Put("islands/zz-b.txt", "map:\n~~ ~D ~~ ~~ ~~\n~~ 0S 0H 0. 0.\n~~ 0. 0> 1. 1.\n~~ 0. 0. 1. 1.\n");
    const std::string header = "Level,Difficulty,Allow Play Time,Wave,Delay Time,Wait Other Team Time,Boat Path,"
                               "Boat Speed,Attacker ID,Attacker Level,Quantity\n";
    // Only the Easy row of level 1 brings the unwanted raider. Normal and Hard get ordinary boats,
    // so the report must name Easy.
    std::string rows = "1,Easy,120,1,1,0,0,4,B1_DualWielderA,1,1\n";
    for (const char* difficulty : {"Normal", "Hard"})
        rows += std::string("1,") + difficulty + ",120,1,1,0,0,4,S1_MilitiaA,1,4\n";
    // E2_BruteArcherA comes at all three difficulties of level 2 and is the first elite of the
    // campaign, where E1_BruteA is required.
    for (const char* difficulty : {"Easy", "Normal", "Hard"})
        rows += std::string("2,") + difficulty + ",120,1,1,0,0,4,E2_BruteArcherA,1,1\n";
    Content::Put("tables/levels/zz.csv", header + rows);
    // The map of zz-a has a single ~D cell, so a count of 3 boat paths cannot be right.
    Content::Put("config/IslandsOutsideConfig.json",
                 R"({"islands": {"Zed": {"boatPathCount": 3, "assetReferenceGUID": "islands/zz-a"}}})");
    // The first win pays 100 Coin, which is 50 short of the 150 that a commander's second level
    // costs.
    Content::Put("config/CampaignConfig.json", R"({"chapters": [{"chapterId": 0, "easyLevel": [
        {"level": 0, "firstRewardWin": ["Coin 100"], "firstWinCommanderCard": 1}, {"level": 1}]}]})");
    using testing::HasSubstr;
    // So small a campaign breaks many other rules, as the test before this one lists, so only the
    // tutorial's problems are required. The vector's type is spelled out because AllOf and
    // HasSubstr give different types, from which a plain braced list could not be deduced.
    EXPECT_THAT(
        Problems({"campaign"}),
        testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
            testing::AllOf(testing::StartsWith("islands/zz-a.txt"), HasSubstr("lesson tile 2,2 is no free flat tile")),
            testing::AllOf(testing::StartsWith("islands/zz-b.txt"), HasSubstr("no flat tile at 5 m")),
            HasSubstr("level 1 Easy brings B1_DualWielderA"),
            HasSubstr("brings E2_BruteArcherA as the campaign's first elite; it must be E1_BruteA"),
            HasSubstr("pay 100 Coin, but a commander's level 2 costs 150"),
            HasSubstr("counts 3 boat paths on islands/zz-a, which has 1 docks"),
        }));
    // The same campaign must draw no complaint about its first boss.
    EXPECT_THAT(Problems({"campaign"}), testing::Not(testing::Contains(HasSubstr("first boss"))));
}

// The first lesson taps its area from the camera; a hill between the two takes the tap.
TEST_F(ContentCheckTest, TheFirstLessonsAreaTakesTheTutorialsTapFromEveryTurn) {
    // The two islands have the same layout and the same lesson tile. They differ only in height:
    // the tiles at 2 here are at 0 in zz-b, so the hill alone makes the difference between the two
    // results.
    Content::Put("islands/zz-a.txt",
                 "lesson: 2 2\nmap:\n~~ ~D ~~ ~~ ~~\n~~ 0. 2. 2. ~~\n~~ 2. 2. 2. ~~\n~~ 0S 0S 0H ~~\n~~ ~~ ~~ ~~ ~~\n");
    Content::Put("islands/zz-b.txt",
                 "lesson: 2 2\nmap:\n~~ ~D ~~ ~~ ~~\n~~ 0. 0. 0. ~~\n~~ 0. 0. 0. ~~\n~~ 0S 0S 0H ~~\n~~ ~~ ~~ ~~ ~~\n");
    const std::vector<std::string> problems = Problems({"islands"});
    EXPECT_THAT(problems, testing::Contains(testing::AllOf(testing::StartsWith("islands/zz-a.txt"),
                                                           testing::HasSubstr("a tap on the lesson's area meets"))));
    // The flat island may have other problems, but none that speaks of the lesson.
    EXPECT_THAT(problems, testing::Not(testing::Contains(
                              testing::AllOf(testing::StartsWith("islands/zz-b.txt"), testing::HasSubstr("lesson")))));
}

TEST_F(ContentCheckTest, ElitesComeFromTheMiddleOfTheirChapterOn) {
    // Six levels are the smallest part of the setup that matters: the middle is then the third
    // level, with level 2 just before it.
    Content::Put("config/Levels.json", R"({"chapterIslandARs": [{"islandARs": ["islands/zz-a", "islands/zz-b",
        "islands/zz-c", "islands/zz-d", "islands/zz-e", "islands/zz-f"]}], "chaptersTextAssets": ["levels/zz"]})");
    const std::string header = "Level,Difficulty,Allow Play Time,Wave,Delay Time,Wait Other Team Time,Boat Path,"
                               "Boat Speed,Attacker ID,Attacker Level,Quantity\n";
    std::string rows;
    // All six islands get the same map, since only the raiders of each level matter here.
    for (const char* island : {"a", "b", "c", "d", "e", "f"})
        Content::Put(std::string("islands/zz-") + island + ".txt", "map:\n~~ ~D ~~ ~~\n~~ 0S 0H ~~\n~~ 0S 0S ~~\n");
    // Writes 6 x 3 = 18 rows, with an elite only at level 2 Hard. The difficulty is compared with
    // a std::string so that the text is compared and not two pointers.
    for (int level = 1; level <= 6; ++level)
        for (const char* difficulty : {"Easy", "Normal", "Hard"})
            rows += std::to_string(level) + "," + difficulty + ",120,1,1,0,0,4," +
                    (level == 2 && difficulty == std::string("Hard") ? "E1_BruteA" : "S1_MilitiaA") + ",1,1\n";
    rows += "3,Hard,120,1,1,0,0,4,E1_BruteA,1,1\n"; // the third of six levels is the middle
    Content::Put("tables/levels/zz.csv", header + rows);
    const auto problems = Problems({"campaign"});
    using testing::HasSubstr;
    // Level 2 comes before the middle of the six and must be reported, while level 3 is the first
    // that may bring an elite. The two checks hold the limit from both sides.
    EXPECT_THAT(problems, testing::Contains(HasSubstr(
                              "level 2 Hard brings E1_BruteA; elites come from the middle of the chapter on")));
    EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("level 3 Hard brings E1_BruteA"))));
}

TEST_F(ContentCheckTest, EveryLevelHasAnIslandOfItsOwnWithOneName) {
    // The third entry repeats the first, so level 1-3 would be played on the island of level 1-1.
    Content::Put("config/Levels.json", R"({"chapterIslandARs": [{"islandARs": ["islands/1-1", "islands/1-2",
        "islands/1-1"]}], "chaptersTextAssets": ["levels/chapter_1"]})");
    // One and Again are two names for the same island file. This is a fault of its own, apart from
    // the repeated level above.
    Content::Put("config/IslandsOutsideConfig.json", R"({"islands": {
        "One": {"boatPathCount": 4, "assetReferenceGUID": "islands/1-1"},
        "Two": {"boatPathCount": 4, "assetReferenceGUID": "islands/1-2"},
        "Again": {"boatPathCount": 4, "assetReferenceGUID": "islands/1-1"}}})");
    using testing::HasSubstr;
    EXPECT_THAT(Problems({"campaign"}),
                testing::IsSupersetOf({HasSubstr("level 1-3 plays on islands/1-1, the island of level 1-1"),
                                       HasSubstr("One and Again both name islands/1-1")}));
}

TEST_F(ContentCheckTest, TroopClipsCarryTheirEventsOnceAndLieLow) {
    // One clip breaks the rule twice: AttackMid comes two times and AttackEnd not at all, so two
    // problems are expected for this file.
    Content::Put("animations/Attack_1.xml", R"(<clip length="1"><event time="0.4" name="AttackMid"/>
        <event time="0.5" name="AttackMid"/></clip>)");
    // The clip has its DieEnd event but moves nothing, so the body never lies down and the head
    // stays 1.42 m up.
    Content::Put("animations/giant/DieLie.xml", R"(<clip length="1"><event time="1" name="DieEnd"/></clip>)");
    EXPECT_THAT(
        Problems(),
        testing::UnorderedElementsAre(
            testing::AllOf(testing::StartsWith("animations/Attack_1.xml"), testing::HasSubstr("AttackMid 2")),
            testing::AllOf(testing::StartsWith("animations/Attack_1.xml"), testing::HasSubstr("AttackEnd 0")),
            testing::AllOf(testing::StartsWith("animations/giant/DieLie.xml"), testing::HasSubstr("head 1.42 m up"))));
}

TEST_F(ContentCheckTest, ATroopTemplateMustKeepWhatTheBattleRulesRelyOn) {
    // Three faults in one template: the kind is that of S1_MilitiaB, the agent radius is 0.6, and
    // the hit box is too high. Its top is the centre at 0.8 plus half of the height of 1.6, which
    // makes 1.6 m.
    Content::Put("troops/raiders/S1_MilitiaA.xml", R"(<use src="troops/Rig" kind="AttackerS1_MilitiaB"
        model="models/troops/raiders/S1_MilitiaA" agentRadius="0.6" hitHeight="1.6" hitCenter="0 0.8 0"/>)");
    // The Rigidbody is there but its rotation is not locked. The capsule of 2.4 m and the radius
    // of 0.4 draw no problem, so this template has just one fault.
    Content::Put("troops/soldiers/SwordA.xml", R"(<node active="false" component="DefenderSwordA"
        navMeshAgent="." rigidbody="." collider="box" animator="figure">
      <NavMeshAgent enabled="false" radius="0.4"/><Rigidbody isKinematic="true"/>
      <node id="figure"><Animator/><TroopAnimator animator="."/></node>
      <node id="box"><CapsuleCollider height="2.4" center="0 1.2 0"/></node></node>)");
    // Each event comes once, and that is the fault: this clip needs another number of AttackMid
    // events. RunMid in the clip below is reported in the same way.
    Content::Put("animations/skills/SwordBShadow.xml", R"(<clip length="1"><event time="0.4" name="AttackMid"/>
        <event time="0.9" name="AttackEnd"/></clip>)");
    Content::Put("animations/Run.xml", R"(<clip length="0.6" loop="true"><event time="0.1" name="RunMid"/></clip>)");
    EXPECT_THAT(Problems({"troop templates", "troop clips"}),
                testing::UnorderedElementsAre(
                    "troops/raiders/S1_MilitiaA.xml: does not carry the component AttackerS1_MilitiaA",
                    testing::AllOf(testing::StartsWith("troops/raiders/S1_MilitiaA.xml"),
                                   testing::HasSubstr("agent radius of 0.6")),
                    testing::AllOf(testing::StartsWith("troops/raiders/S1_MilitiaA.xml"),
                                   testing::HasSubstr("reaching 1.6 m up")),
                    "troops/soldiers/SwordA.xml: needs a Rigidbody on its root with its rotation locked",
                    testing::AllOf(testing::StartsWith("animations/skills/SwordBShadow.xml"),
                                   testing::HasSubstr("AttackMid 1 times")),
                    testing::AllOf(testing::StartsWith("animations/Run.xml"), testing::HasSubstr("RunMid 1 times"))));
}

TEST_F(ContentCheckTest, AKeyThatAKindReadsOfItsSkillMustHaveItsRow) {
    std::string table = Content::Read("tables/troops/commander_skill.csv");
    // The line break at the front of the search text holds the match to the start of a row.
    const size_t row = table.find("\nSwordC,,Active,1,push_back_force,");
    ASSERT_NE(row, std::string::npos);
    // Erases from the break before the row up to the break after it, which stays, so the
    // neighbouring rows remain on lines of their own.
    table.erase(row, table.find('\n', row + 1) - row);
    Content::Put("tables/troops/commander_skill.csv", table);
    // Exactly one problem is allowed, so the missing row must not upset a second check of the
    // troop templates. The row written as Active,1 is named Active 0 in the report.
    EXPECT_THAT(Problems({"troop templates"}),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("commanders' skills"),
                                                    testing::HasSubstr("SwordC Active 0 key push_back_force"))));
}

TEST_F(ContentCheckTest, ATableCellOrRowThatTheGameWouldRefuseIsReported) {
    Content::Put(PlantedTable, "id,rate,kind,name,colour\n1,0.5,Gem,first,red\n2,half,Coin,,\n3,1,Gems,x,\n4,1,Gem\n");
    std::string troops = Content::Read("config/Troops.json");
    // The config now names a table that does not exist. This gives two problems, one at the
    // config's line and one for the missing table.
    troops.replace(troops.find("troops/soldier_stat"), std::string("troops/soldier_stat").size(), "troops/Gone");
    Content::Put("config/Troops.json", troops);
    // The line in Troops.json is matched as any number, so edits to the shipped config do not
    // break this test.
    EXPECT_THAT(Problems(),
                testing::UnorderedElementsAre(
                    "tables/test/Planted.csv:1: unknown column \"colour\"",
                    "tables/test/Planted.csv:3: column \"rate\": \"half\" is not a number",
                    testing::StartsWith("tables/test/Planted.csv:4: column \"kind\": "),
                    "tables/test/Planted.csv:5: column \"name\": the row ends before this column",
                    testing::MatchesRegex("config/Troops.json:[0-9]+: _troopStatTA: no table tables/troops/Gone.csv"),
                    // The game's own start reads no further.
                    testing::StartsWith("tables/troops/Gone.csv: ")));
}

TEST_F(ContentCheckTest, EveryTemplateBuildsAsTheGameBuildsItAndItsTermsHaveText) {
    // Each pair holds a faulty line and the exact report it must give. The number in the path is
    // the pair's place in this list, so a pair added in the middle means renumbering those after
    // it.
    const std::pair<std::string, std::string> planted[] = {
        {"<txet/>", "ui/test/0.xml:3: unknown element <txet>"},
        {"<text stlye='body'/>", "ui/test/1.xml:3: <text> has no attribute stlye"},
        {"<image sprite='kit/no_such_sprite'/>",
         "ui/test/2.xml:3: sprite=\"kit/no_such_sprite\" is not a valid Sprite"},
        {"<column>\n<text/>", "ui/test/3.xml:3: <column> is never closed"},
        {"<popover/>", "ui/test/4.xml:3: unknown element <popover>"},
        {"<text style='bodyy'/>", "ui/test/5.xml:3: unknown style bodyy"},
        {"<use src='ui/NoSuchPart'/>", "ui/test/6.xml:3: unknown template ui/NoSuchPart"},
        {"<text term='ui/removed_term'/>", "ui/test/7.xml:3: no text for the term ui/removed_term"},
    };
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(planted); ++i) {
        Content::Put("ui/test/" + std::to_string(i) + ".xml",
                     "<!-- planted -->\n<rect>\n" + planted[i].first + "\n</rect>");
        expected.push_back(planted[i].second);
    }
    EXPECT_THAT(Problems({"templates"}), testing::UnorderedElementsAreArray(expected));
}

TEST_F(ContentCheckTest, ABundleTriggerMustHaveTheFormOfItsKind) {
    // Four of the six triggers are sound, and they show that a difficulty may be given by name or
    // by number, as in "1;Hard;4" and "1;2;4". Only the difficulty Hardest and the package SG_99
    // do not read.
    Content::Put("config/ShopConfig.json", R"({"bundle": [{"iapPackageID": "CP_01", "bundleTriggers": [
        {"triggerType": "Campaign", "triggerValue": "1;Hard;4"}, {"triggerType": "Campaign", "triggerValue": "1;2;4"},
        {"triggerType": "AfterBuy", "triggerValue": "SG_01"}, {"triggerType": "TotalPriceBought", "triggerValue": "5;9.99"},
        {"triggerType": "Campaign", "triggerValue": "1;Hardest;4"},
        {"triggerType": "AfterBuy", "triggerValue": "SG_99"}]}]})");
    // ElementsAre also holds the problems to the order of the triggers in the file.
    EXPECT_THAT(Problems({"configs"}), testing::ElementsAre(testing::HasSubstr("\"1;Hardest;4\" does not read"),
                                                            testing::HasSubstr("\"SG_99\" does not read")));
}

TEST_F(ContentCheckTest, TheCatalogueAndTheGachaMustHoldWhatTheShopReads) {
    // One gem pack stands for the whole section, so SG_02 is missing, and its 25000 gems pass the
    // limit of 20000. The daily shop has one item for 9 slots, and that item costs gems instead of
    // being the video item. The event bundle stands under iapOther without a bundle number.
    Content::Put("config/ShopConfig.json", R"({"gems": [{"iapPackageID": "SG_01", "price": 0.99,
        "rewards": ["Gem 25000"]}], "dailyShops": [{"id": 0, "spent": "Gem 5", "rewards": ["Coin 5"], "limit": 1}],
        "eventHero": [], "iapOther": [{"iapPackageID": "EventHero_01", "price": 1, "rewards": ["Gem 1"]}]})");
    // The forced heroes must begin with BowA, and here BowA does not appear at all. The silver
    // chest has one rarity where six are needed, in their order, and the odds shown for the event
    // hero differ from the odds that are drawn.
    Content::Put("config/GachaConfig.json", R"({"forceGachaHero": ["SwordA", "BowB", "BowC"],
        "silvers": [{"rarityId": "Great"}], "herosEvent": [{"item": "Gem 1", "rate": 1, "quantityMin": 1}],
        "uiRateEventHero": [{"rewardType": "Gem", "rate": 50, "quantity": 1}]})");
    EXPECT_THAT(Problems({"shop"}),
                testing::IsSupersetOf({testing::HasSubstr("SG_02 is in no section of the catalogue"),
                                       testing::HasSubstr("SG_01 grants 25000 gems, more than 20000"),
                                       testing::HasSubstr("EventHero_01 is an event bundle without its bundle number"),
                                       testing::HasSubstr("the daily shop has 1 items for its 9 slots"),
                                       testing::HasSubstr("the daily shop's first item is not the video item"),
                                       testing::HasSubstr("the first forced hero is not BowA"),
                                       testing::HasSubstr("silvers does not hold the six rarities"),
                                       testing::HasSubstr("silvers row 0 is not in rarity order"),
                                       testing::HasSubstr("uiRateEventHero entry 0 shows other odds"),
                                       testing::HasSubstr("no gem price of a SilverKey key")}));
}

TEST_F(ContentCheckTest, EachPageHoldsItsOffersInItsCellsAndEachGemPackHasItsPicture) {
    std::string gems;
    std::string vip;
    // Seven offers are one more than a page has cells. The seventh gem pack uses SG_06 again,
    // since std::min keeps the package number at 6 and no seventh package has to exist.
    for (int pack = 1; pack <= 7; ++pack) {
        gems += std::string(pack > 1 ? ", " : "") + R"({"iapPackageID": "SG_0)" + std::to_string(std::min(pack, 6)) +
                R"(", "price": 1, "rewards": ["Gem 5"]})";
        vip += std::string(pack > 1 ? ", " : "") + R"({"id": )" + std::to_string(pack) +
               R"(, "spent": "VipCoin 5", "rewards": ["Gem 5"], "limit": 1})";
    }
    Content::Put("config/ShopConfig.json", R"({"gems": [)" + gems + R"(], "vipShops": [)" + vip + "]}");
    const std::vector<std::string> problems = Problems({"shop"});
    // The VIP page fails by its number of cells and the gem page by its pictures, so the same
    // count of seven tests two separate rules.
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("the VIP shop page has 6 cells for 7 offers")));
    EXPECT_THAT(problems, testing::Contains(testing::AllOf(testing::HasSubstr("AtlasShop/gem_in_shop_7"),
                                                           testing::HasSubstr("the gem page has no picture"))));
    // The sixth picture exists and must not be reported, which shows that the check stops
    // complaining exactly at the last pack with art.
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("gem_in_shop_6"))));
}

TEST_F(ContentCheckTest, TheLimitedEventsMustOfferWhatTheirWindowsShowAndSellWhatTheCatalogueGrants) {
    // Two rows stand for a season of 7 days, and the second one pays nothing, so the row count and
    // the empty reward are reported separately.
    Content::Put("config/EventStaminaConfigAsset.json",
                 R"({"dailyLogins": {"0": {"id": 0, "rewards": ["Coin 1"]}, "1": {"id": 1, "rewards": []}}})");
    // The groups are 2 and 0, out of order and with a gap, so group 1 must be found missing by its
    // number. Group 0 sells Rolling_01 twice, and its offer 2 sells Rolling_02.
    Content::Put("config/RollingConfigAsset.json", R"({"groups": {"2": {"groupId": 2}, "0": {"groupId": 0, "rollings": {
        "0": {"slotId": 0, "buyType": "IAP", "iapPackageId": "Rolling_01", "point": 5, "rewards": ["Gem 99"]},
        "1": {"slotId": 1, "buyType": "IAP", "iapPackageId": "Rolling_01", "point": 5, "rewards": ["Gem 99"]},
        "2": {"slotId": 2, "buyType": "IAP", "iapPackageId": "Rolling_02", "point": 5, "rewards": ["Gem 5"]}}}}})");
    // One slot stands where the art shows 10, and it is not a free spin.
    Content::Put("config/BossRaidConfigAsset.json",
                 R"({"luckyWheel": [{"rate": 1, "id": 0, "point": 5, "wheelTicketCost": 1}]})");
    EXPECT_THAT(Problems({"events"}),
                testing::IsSupersetOf({testing::HasSubstr("2 login rows for a season of 7 days"),
                                       testing::HasSubstr("login day 1 is missing or pays nothing"),
                                       testing::HasSubstr("the ring has 0 prizes; its window shows 12"),
                                       testing::HasSubstr("group 1 is missing"),
                                       testing::HasSubstr("group 0 sells Rolling_01 twice"),
                                       testing::HasSubstr("offer 2 of group 0 sells Rolling_02"),
                                       testing::HasSubstr("the wheel has 1 slots; its art shows 10"),
                                       testing::HasSubstr("no slot gives a free spin")}));
}

TEST_F(ContentCheckTest, AuthoredConfigsMustMeetTheLimitsOfTheirLookUps) {
    // Each of the three files breaks one limit: the tower has only 2 rewards, the dungeons have no
    // curve for Blueprint, and the torch names a template that does not exist.
    Content::Put("config/TowerConfigAsset.json", R"({"rewards": [{"id": 0}, {"id": 1}]})");
    Content::Put("config/DungeonConfigAsset.json",
                 R"({"DungeonRewards": [{"dungeonType": "Coin"}, {"dungeonType": "Sigil"}]})");
    Content::Put("config/TemplateHolder.json", "{\n\"torchTemplate\": \"battle/NoTorch\"}");
    EXPECT_THAT(
        Problems({"configs"}),
        testing::UnorderedElementsAre(testing::HasSubstr("there are only 2"),
                                      testing::HasSubstr("no reward curve for the dungeon Blueprint"),
                                      "config/TemplateHolder.json:2: torchTemplate: no template battle/NoTorch.xml"));
}

TEST_F(ContentCheckTest, ATermThatAConfigNamesMustHaveItsText) {
    // The key is written with capitals and reported as quest/unwritten, because terms are looked
    // up in lower case.
    Content::Put("config/QuestsConfig.json", "{\"dailys\": {\n\"1\": {\"title\": \"Quest/Unwritten\"}}}");
    EXPECT_THAT(Problems({"configs", "terms"}),
                testing::ElementsAre("config/QuestsConfig.json:2: no English term quest/unwritten"));
}

TEST_F(ContentCheckTest, TroopTablesMustCoverEveryKindAndKeepTheirLadders) {
    // Sword starts with 14 soldiers and is at fault, while Shield with 10 is sound and serves as
    // the counter-check at the end. BowA is planted as a starting commander that the rules forbid.
    Content::Put("config/Common.json", R"({"_startCommanders": ["SwordA", "BowA"],
        "_startTroopCountInTeams": {"Sword": 14, "Shield": 10, "Spear": 12, "Bow": 10, "Mage": 8}})");
    // With only SwordA in the table, the other commanders have no row, and SwordA itself has a
    // critical damage of 1, which is reported too.
    Content::Put("tables/troops/commander_stat.csv", "Name,ATK,HP,Crit Dmg\nSwordA,60,900,1\n");
    // Only one pair of raider and soldier has its row, so S1_ArcherA against SwordA is one of the
    // pairs that are missing.
    Content::Put("tables/troops/knock_raider_to_soldier.csv",
                 "From Attacker ID,To Defender ID,Normal: Force\nS1_MilitiaA,SwordA,2\n");
    Content::Put("config/Commander.json", R"({"skillConfigs": [{"skillType": "Active", "index": 1, "heroLevel": 2}],
        "starConfigs": {"0": {"rankStar": 0, "countStar": 0, "key": 0, "levelMax": 10}}})");
    // The upper levels must climb from row to row, and 20 after 30 does not.
    Content::Put("tables/upgrades/attacker_level.csv",
                 "Upper Level,Attack Add Percent,Health Add Percent,Defense Add Percent\n30,0.1,0.1,0.1\n"
                 "20,0.1,0.1,0.1\n");
    // A header without rows reads without error, yet it gives the towers no level.
    Content::Put("tables/upgrades/tower_level.csv", "Level Base,Stat Add Percent\n");

    // Every rule runs because the planted faults lie in the fields of several of them. The broken
    // tables cause many more problems than those named, so each one is looked for by itself.
    const std::vector<std::string> problems = Problems();
    for (const char* problem :
         {"Sword teams start with 14 soldiers", "BowA must not be a starting commander",
          "commander_stat.csv: has no row for SwordB", "SwordA has Crit Dmg 1",
          "knock_raider_to_soldier.csv: has no row for SwordA and S1_ArcherA",
          "skillConfigs and tables/troops/skill_level.csv disagree", "has no row for star 1",
          "level 1 has no price in cards", "attacker_level.csv: the segment up to level 20 does not climb above 30",
          "tower_level.csv: has no level"})
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(problem)));
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("Shield teams"))));
}

TEST_F(ContentCheckTest, CommandersAndGearMustKeepTheirPiecesTextsAndASourceForEveryPrice) {
    const auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Content::Read(path);
        ASSERT_NE(text.find(from), std::string::npos) << path << ": " << from;
        // Replaces every match, since the same reward may be paid in many quests. The search goes
        // on behind the inserted text, so a replacement that contains the old text cannot loop
        // without end.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        Content::Put(path, text);
    };
    // Removing one piece gives two problems: gear 74103 is missing, and Bow has 2 sets of Armor
    // where 3 are needed.
    edit("tables/gear/items.csv", "74103,ember,Bow,Armor\n", "");
    edit("tables/gear/set_bonus.csv", "Mage,tide,4,Defense,true,0.15\n", "");
    // Placeholders count from 0, so a text with three values may use {0} to {2}, and {3} reaches
    // past them.
    edit("terms/en/troops.txt", "takes {1}% of Attack", "takes {3}% of Attack");
    // All four slots have to be swapped. While a single quest still paid Blueprints, the price
    // would have a source and nothing would be reported.
    for (const char* slot : {"Weapon", "Armor", "Helm", "Boots"})
        edit("config/QuestsConfig.json", "\"Blueprints:" + std::string(slot) + " 10\"", "\"Gem 10\"");

    EXPECT_THAT(Problems({"commanders and gear"}),
                testing::UnorderedElementsAre(
                    testing::HasSubstr("has no gear 74103"), testing::HasSubstr("Bow has 2 sets of Armor, not 3"),
                    testing::HasSubstr("Mage's set tide has no 4-piece bonus"),
                    testing::HasSubstr("SwordA_skill_active_1 places value 3, past its 3"),
                    testing::HasSubstr("asks for Blueprints, which nothing in the game pays")));
}

TEST_F(ContentCheckTest, PercentStatsAreWrittenAsFractionsInEveryTable) {
    const auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Content::Read(path);
        ASSERT_NE(text.find(from), std::string::npos) << path << ": " << from;
        Content::Put(path, text.replace(text.find(from), from.size(), to));
    };
    // A resistance written as 1 for 1 %, a critical chance that one piece makes certain at the top, a set bonus of 12
    // for 12 %, a stat row's accuracy of 85 and a skill tree branch adding 2 a level.
    edit("tables/gear/base_stat.csv", "DamageResistance,0,0,0,0,0.01,0.01,0,0.01", "DamageResistance,0,0,0,0,1,1,0,1");
    // A critical chance of 0.3 is still written as a fraction. The fault lies in what it reaches
    // as the piece grows, not in how it starts.
    edit("tables/gear/base_stat.csv", "CritRate,0,0,0,0,0.01,", "CritRate,0,0,0,0,0.3,");
    edit("tables/gear/set_bonus.csv", "Sword,wolf,4,Health,true,0.12", "Sword,wolf,4,Health,true,12");
    edit("tables/troops/commander_stat.csv", "BowA,1,84,0,720,8,0.12,1.5,0.05,0.15,3.9,0.8,11,0.85,",
         "BowA,1,84,0,720,8,0.12,1.5,0.05,0.15,3.9,0.8,11,85,");
    // Only the first 0.02 in the file is changed, which is the segment up to level 10.
    edit("config/UpgradesV2.json", "0.02,", "2,");

    EXPECT_THAT(Problems({"commanders and gear", "troop tables"}),
                testing::UnorderedElementsAre(
                    testing::HasSubstr("DamageResistance as a sub stat of Weapon starts at 1, which reads as 100%"),
                    testing::HasSubstr("DamageResistance as a sub stat of Armor starts at 1"),
                    testing::HasSubstr("DamageResistance as a sub stat of Boots starts at 1"),
                    testing::HasSubstr("CritRate as a sub stat of Weapon reaches"),
                    testing::HasSubstr("Sword's set wolf of 4 pieces adds 12 Health in percent"),
                    testing::AllOf(testing::StartsWith("tables/troops/commander_stat.csv:14: "),
                                   testing::HasSubstr("BowA has Accuracy 85")),
                    testing::HasSubstr("the skill tree's segment up to level 10 adds 2 a level")));
}

TEST_F(ContentCheckTest, ATeamWearsItsCommandersColourAndNeverTheRaiders) {
    const auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Content::Read(path);
        ASSERT_NE(text.find(from), std::string::npos) << path << ": " << from;
        Content::Put(path, text.replace(text.find(from), from.size(), to));
    };
    // SwordA's soldiers in salmon under a blue commander, and BowC's whole team in a wine of its own.
    edit("models/troops/soldiers/SwordA.xml", "#2f8fdc", "#ff7f6b");
    // The team's colour in the config carries its opacity as a last ff, while the models write the
    // same colour without it.
    edit("config/Troops.json", "#2e9e6bff", "#80283cff");
    edit("models/troops/commanders/BowC.xml", "#2e9e6b", "#80283c");
    // Commander and soldiers change together with the config, so BowC's team matches itself. The
    // only fault left is that its colour is too near the raiders' own.
    edit("models/troops/soldiers/BowC.xml", "#2e9e6b", "#80283c");

    EXPECT_THAT(Problems({"commanders and gear"}),
                testing::UnorderedElementsAre(
                    testing::AllOf(testing::StartsWith("models/troops/soldiers/SwordA.xml: "),
                                   testing::HasSubstr("dresses SwordA in #ff7f6b, not in the team's colour #2f8fdc")),
                    testing::HasSubstr("BowC's team colour #80283cff lies too near the raiders' wine")));
}

TEST_F(ContentCheckTest, AFestivalWheelMustShowItsTenSlicesWithTheJackpotLastAndEveryTrackItsSteps) {
    // Nine slots, none free, the last no jackpot; and tracks without steps.
    std::string wheel = R"({"pitySystem": 50, "luckyWheel": [)";
    // Writes slots 0 to 8 and leaves the list open, so that the same text can be closed at nine
    // slots or be given a tenth.
    for (int slot = 0; slot < 9; ++slot)
        wheel += std::string(slot ? "," : "") + R"({"rate": 1, "id": )" + std::to_string(slot) +
                 R"(, "point": 10, "wheelTicketCost": 1})";
    Content::Put("config/HalloweenConfigAsset.json", wheel + "]}");
    // The Christmas wheel has the right number of slots, so its contents are what fails: the last
    // slot adds 10 where 1000 is due, and no slot is free.
    std::string ten = wheel + R"(, {"rate": 1, "id": 9, "point": 10, "wheelTicketCost": 1}]})";
    Content::Put("config/ChristmasConfigAsset.json", ten);
    // With no groups at all, the two tracks of each festival have no steps, which gives four
    // problems.
    Content::Put("config/LoginConfig.json", R"({"groupProcess": {}})");
    // The wheel of nine draws a single problem, its count. Although it has no free slot and no
    // jackpot either, those two problems are expected only once.
    EXPECT_THAT(Problems({"festivals"}),
                testing::UnorderedElementsAre(testing::AllOf(testing::StartsWith("config/HalloweenConfigAsset.json: "),
                                                             testing::HasSubstr("9 slots")),
                                              testing::HasSubstr("adds 10, not 1000"),
                                              testing::HasSubstr("no slot gives a free spin"),
                                              testing::HasSubstr("EventHalloweenGacha has no steps"),
                                              testing::HasSubstr("EventHalloweenVipCoin has no steps"),
                                              testing::HasSubstr("EventChristmasGacha has no steps"),
                                              testing::HasSubstr("EventChristmasVipCoin has no steps")));
}

TEST_F(ContentCheckTest, WhatAFestivalsExchangeAsksForIsPaidByOneOfItsTracks) {
    // The Halloween exchange asks for Pumpkins that only the Christmas track pays.
    Content::Put("config/LoginConfig.json",
                 R"({"groupProcess": {"EventChristmasGacha": {"processType": "EventChristmasGacha", "processes":
                     {"0": {"id": 0, "point": 10, "rewards": ["Pumpkin 5", "ChristmasBells 5"]}}}}})");
    std::vector<testing::Matcher<std::string>> wares;
    // Each of the six wares, 0 to 5, must be reported by its own number.
    for (int id = 0; id < 6; ++id)
        wares.push_back(testing::HasSubstr(fmt::format("exchange item {} asks for Pumpkin", id)));
    // The list is exact, so nothing but the six Pumpkin prices may be reported. The planted
    // Christmas track pays ChristmasBells next to the Pumpkins, and paying them in another
    // festival does not count for Halloween.
    EXPECT_THAT(Problems({"festival exchanges"}), testing::UnorderedElementsAreArray(wares));
}

} // namespace
} // namespace ostrabay
