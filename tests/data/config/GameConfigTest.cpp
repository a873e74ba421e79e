/*
 * Loads GameConfig from test folders and checks member lookup, the order of start-up steps, load
 * errors and sprite atlases. Three local structs are registered as config members next to the real
 * ones, and the two with a step append to the shared initOrder list, so a test can read back the
 * order. The atlas tests put SVG text into Content before they start a load, then advance the
 * returned task frame by frame with Step.
 */
#include "data/config/ConfigMember.h"
#include "data/items/RewardConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ostrabay {

namespace {

// Filled by the step methods below and read by a test. No fixture resets it, so it has to be
// cleared before the run that is measured.
std::vector<std::string> initOrder;

} // namespace

struct TestRewards {
    BaseItem prize;
    BaseItem named;
    std::vector<ProcessConfig> steps;
    void Init() { initOrder.push_back("rewards"); }
    FIELDS(TestRewards, prize, named, steps)
};

struct TestTables {
    int size = 3;
    void RuntimeInit() { initOrder.push_back("tables"); }
    FIELDS(TestTables, size)
};

// Its file is absent from data/config, so the default of 3 has to survive the load.
struct TestUnread {
    int size = 3;
    FIELDS(TestUnread, size)
};

// The third argument places the step, not the order of these lines: the rewards are registered
// first but bound to UIReward, and their step runs after the one bound to Troops.
REGISTER_CONFIG_STEP(TestRewards, "TestRewards", UIReward, Init);
REGISTER_CONFIG_STEP(TestTables, "TestTables", Troops, RuntimeInit);
REGISTER_CONFIG(TestUnread, "TestUnread");

namespace {

using testing::ElementsAre;

class GameConfigTest : public EngineTest {};

TEST_F(GameConfigTest, ReadsEachMemberFromItsFileAndRunsTheStepsInOrder) {
    GameConfig config("data/config");
    EXPECT_EQ(config.templateGear.key, "ui/items/Gear");
    EXPECT_EQ(config.Get<TestUnread>().size, 3) << "a member without a file keeps a new config's values";
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("data/config/TestUnread.json is missing")));

    const TestRewards& rewards = config.Get<TestRewards>();
    EXPECT_EQ(rewards.prize.IdString, "") << "a config that leaves the text id out means an empty one";
    EXPECT_TRUE(rewards.prize.IsSameItem(BaseItem(RewardID::Gem, 1)));
    EXPECT_EQ(rewards.named.IdString, "74103");
    ASSERT_EQ(rewards.steps.at(0).rewards.size(), 2u);
    EXPECT_EQ(rewards.steps[0].rewards[0].IdString, "");

    // Drops whatever was recorded before, so that the list holds this one run alone.
    initOrder.clear();
    config.RuntimeInit();
    EXPECT_THAT(initOrder, ElementsAre("tables", "rewards"));

    TroopsConfig& troops = config.Troops();
    EXPECT_FLOAT_EQ(troops.GetTroop(CommanderID::SwordA).Stat().range().attack(), 4);
    ASSERT_NE(troops.CommanderStatCSV().GetStat(CommanderID::SwordA), nullptr) << "tables are named by their path";
    EXPECT_FLOAT_EQ(troops.CommanderStatCSV().GetStat(CommanderID::SwordA)->Health, 100);
}

TEST_F(GameConfigTest, ABrokenMemberFileNamesItsPlace) {
    Content::Put("data/broken/TestTables.json", "{\n\"size\": \"big\"}");
    try {
        GameConfig config("data/broken");
        // Reached only if the constructor doesn't throw.
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file, "data/broken/TestTables.json");
        EXPECT_EQ(error.line, 2);
    }
}

constexpr std::string_view Square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";

TEST_F(GameConfigTest, LoadsTheAtlasesInOneBatchAndLeavesOutThoseThatFail) {
    for (AtlasType type : EnumValues<AtlasType>())
        if (type != AtlasType::AtlasShop)
            Content::Put("art/" + EnumName(type) + "/icon_test.svg", std::string(Square));
    // Cut-off SVG text makes this one atlas fail while the others in the batch have a valid icon.
    Content::Put("art/AtlasShop/broken_test.svg", "<svg");

    GameConfig config("data/config");
    const Task<> init = config.Init();
    EXPECT_FALSE(init.isDone()) << "a frame passes after the batch";
    Step();
    EXPECT_TRUE(init.isDone());
    // An error left in the log fails the test, so the expected one is taken out here.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load SpriteAtlas: AtlasShop"));

    EXPECT_TRUE(config.GetAtlas(AtlasType::AtlasCommon).GetSprite("icon_test"));
    EXPECT_EQ(config.GetAtlas(AtlasType::AtlasSetting).name(), "AtlasSetting");
    EXPECT_FALSE(config.GetAtlas(AtlasType::AtlasCommon).GetSprite("nothing"));
    EXPECT_FALSE(config.GetAtlas(AtlasType::AtlasShop).GetSprite("broken_test")) << "a failed atlas gives no sprite";
}

// Both folders get a valid icon first, so that the loads fail over the names and not over absent
// content.
TEST_F(GameConfigTest, AnAtlasThatNamesNoKindFailsTheLoad) {
    for (const char* name : {"7", "AtlasGameMode"})
        Content::Put("art/" + std::string(name) + "/icon_test.svg", std::string(Square));
    GameConfig config("data/config");

    const Task<> numbered = config.LoadSpriteAtlasesInChunks({"7"}, GameConfig::AtlasChunkSize);
    Step();
    EXPECT_EQ(numbered.status(), TaskStatus::Failed) << "a number is no kind's name";

    // A chunk size of 1 puts the two equal names into separate chunks, so the repeat is met a
    // frame later and two Steps are needed.
    const Task<> twice = config.LoadSpriteAtlasesInChunks({"AtlasGameMode", "AtlasGameMode"}, 1);
    Step();
    Step();
    EXPECT_EQ(twice.status(), TaskStatus::Failed) << "a kind loaded twice";
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay
