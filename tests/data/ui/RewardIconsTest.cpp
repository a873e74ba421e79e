/*
 * Checks which picture stands for a reward and how authored reward rows become items. The fixture
 * registers a handful of pictures, loads a GameConfig and lends it to UIUtil, whose static
 * functions the tests then call. Sprites are compared by key, so the drawing itself does not
 * matter.
 */
#include "data/ui/RewardIcons.h"
#include "data/config/GameConfig.h"
#include "data/ids/GachaType.h"
#include "data/items/BaseItemConfig.h"
#include "data/services/ConfigQueries.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";

class RewardIconsTest : public EngineTest {
protected:
    RewardIconsTest() {
        for (const char* name :
             {"AtlasCommon/Gem", "AtlasCommon/None", "AtlasCommon/Random_Gear", "AtlasCommon/RandomCommander",
              "AtlasCommon/GachaKey-EventSummonSroll", "AtlasCommon/GachaKey-EventSummonSroll2",
              "AtlasCommon/frame_avatar_3", "AtlasItem/74103", "AtlasCommander/CommanderSwordA_manh"})
            Content::Put("art/" + std::string(name) + ".svg", std::string(Square));
        // The task stays in a local while the steps below drive it.
        const Task<> init = config.Init();
        Step(2);
        log.TakeErrors(); // atlases that the content does not have yet
        UIUtil::UseConfig(&config);
    }
    // UIUtil holds a plain pointer to the config. The destructor body runs before members are
    // destroyed, so the pointer is cleared while the config still exists.
    ~RewardIconsTest() override { UIUtil::UseConfig(nullptr); }

    static std::string Key(const Sprite& sprite) { return sprite ? sprite.key() : "none"; }

    GameConfig config;
};

TEST_F(RewardIconsTest, NamesEachRewardByItsRuleAndIgnoresItsAmount) {
    EXPECT_EQ(Key(UIUtil::GetIcon(BaseItem(RewardID::Gem, 500, 0, 7))), "AtlasCommon/Gem");
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::RandomEquipment, -1, 0, "")), "AtlasCommon/Random_Gear");
    // ID 0 names no particular commander and shows the random picture; a real ID leads to that
    // commander's own portrait.
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::Commander, 0, 0, "")), "AtlasCommon/RandomCommander");
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::CommanderCard, int(CommanderID::SwordA), 0, "")),
              "AtlasCommander/CommanderSwordA_manh");
    EXPECT_EQ(Key(UIUtil::GetIcon(BaseItem(RewardID::Gear, 1, 0, 0, "74103"))), "AtlasItem/74103");
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::FrameAvatar, 3, 0, "")), "AtlasCommon/frame_avatar_3");

    const int eventScroll = int(GachaType::EventSummonSroll);
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::GachaKey, eventScroll, 0, "")), "AtlasCommon/GachaKey-EventSummonSroll");
    // The same reward changes its picture with this query, which is shared by the whole process.
    // It is reset at the end so that later tests do not inherit it.
    Shared<ConfigQueries>().isEventHero2Shown = [] { return true; };
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::GachaKey, eventScroll, 0, "")), "AtlasCommon/GachaKey-EventSummonSroll2");
    Shared<ConfigQueries>() = {};
}

TEST_F(RewardIconsTest, AMissingCommonPictureIsLoggedOnceAndShowsNoneWhileGearJustShowsNothing) {
    // No "99Point" picture was registered, so the common atlas falls back to its None picture and
    // logs the name it looked for.
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::ProcessPoint, 99, 0, "")), "AtlasCommon/None");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[GetIcon] not found data: ProcessPoint-99 (99Point)"));
    // Outside the common atlas a missing picture gives an empty sprite and no error.
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::Gear, 1, 0, "99999")), "none");
    EXPECT_EQ(Key(UIUtil::GetIcon(RewardID::Commander, 9999, 0, "")), "none");
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(RewardIconsTest, ConvertsAuthoredRowsInOrder) {
    BaseItemConfig row;
    row.rewardType = RewardID::Gear;
    // Every number is different, so two swapped fields would show up. The second, default row must
    // still produce an item.
    row.rewardId = 4;
    row.quantity = 2;
    row.value = 9;
    row.idString = "74103";
    const std::vector<BaseItem> items = UIUtil::ConvertData(std::vector{row, BaseItemConfig()});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Type, RewardID::Gear);
    EXPECT_EQ(items[0].Amount, 2);
    EXPECT_EQ(items[0].Id, 4);
    EXPECT_EQ(items[0].Value, 9);
    EXPECT_EQ(items[0].IdString, "74103");
}

} // namespace
} // namespace ostrabay
