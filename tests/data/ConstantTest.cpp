/*
 * Checks the constants tables against each other. Fixed values are pinned one by one, while the
 * commander pools are walked and compared with the rarity that CommanderExts reports, so a
 * commander moved between rarities must change in both places.
 */
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ostrabay {
namespace {

TEST(Constant, GridScalesAndBranchOrder) {
    // The f suffix matters, since 5 / 6 in integers is 0. The area's 2.5 is three times this half
    // size, so the area spans three cells.
    EXPECT_FLOAT_EQ(Constant::cellHalfSizeXZ, 5.f / 6);
    EXPECT_FLOAT_EQ(Constant::areaHalfSize.x, 2.5f);
    EXPECT_EQ(Constant::Down, Vec3(1, -1, 1));
    EXPECT_EQ(Constant::Up, Vec3(1, 1, 1));
    EXPECT_EQ(Constant::SkillTree::BranchStats[3], StatID::CritDamage);
    EXPECT_EQ(Constant::SkillTree::BranchStats[4], StatID::CritRate);
}

// Every commander stands in the full list in declared order, and in the draw pool of its own rarity.
TEST(Constant, CommanderPoolsAgreeWithTheCommanderTable) {
    EXPECT_TRUE(std::ranges::equal(Constant::CommanderUnlock, EnumValues<CommanderID>()));
    const std::pair<HeroRarityID, std::vector<CommanderID>> pools[] = {
        {HeroRarityID::Common, {Constant::CommanderCommon.begin(), Constant::CommanderCommon.end()}},
        {HeroRarityID::Epic, {Constant::CommanderEpic.begin(), Constant::CommanderEpic.end()}},
        {HeroRarityID::Legendary, {Constant::CommanderLegendary.begin(), Constant::CommanderLegendary.end()}},
        {HeroRarityID::Mythic, {Constant::CommanderMythic.begin(), Constant::CommanderMythic.end()}},
    };
    size_t pooled = 0;
    for (const auto& [rarity, commanders] : pools) {
        pooled += commanders.size();
        for (CommanderID commander : commanders)
            EXPECT_EQ(CommanderExts::ToRarityID(commander), rarity) << EnumName(commander);
    }
    // The rarity check can't notice a commander left out of its pool, but this total does.
    EXPECT_EQ(pooled, Constant::CommanderUnlock.size());
    // Event commanders aren't added to the total because they overlap the mythic pool.
    for (CommanderID commander : Constant::CommanderEvent)
        EXPECT_EQ(CommanderExts::ToRarityID(commander), HeroRarityID::Mythic);
}

} // namespace
} // namespace ostrabay
