/*
 * Checks a commander's model against the saved team behind it: stars, levels, skills, worn sets
 * and power. A case writes stars, levels or items into the live progress through the fixture and
 * then asks the controller, which reads that same progress, so no reload stands between the two.
 * Ownership decides where the answers come from. A commander without a team uses a temporary
 * record with its own stats entry, and a grant must move the cached controller to the real team
 * and drop that entry.
 */
#include "commanders/commander/CommanderController.h"
#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearProgress.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "troops/stats/TeamsStatV2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

// Keeps what it hears as text in order of arrival, so one comparison checks both which events came
// and how often.
class Heard : public Object {
public:
    void OnStarUp() { events.push_back("star"); }
    void OnTeam(const std::any& id) { events.push_back("team " + std::to_string(std::any_cast<int>(id))); }
    void OnGear() { events.push_back("gear"); }
    std::vector<std::string> events;
};

class CommanderControllerTest : public CommandersFixture {
protected:
    CommanderController& Sword() { return Shortcut::Gear().GetCommander(CommanderID::SwordA); }
};

TEST_F(CommanderControllerTest, StarsClimbTheLadderAndStopAboveThirty) {
    // The next star is not simply the current one plus one: the ladder jumps from 5 to 11, from 15
    // to 21 and from 25 to 31, where it ends.
    const std::pair<int, int> ladder[] = {{0, 1}, {4, 5}, {5, 11}, {14, 15}, {15, 21}, {25, 31}};
    for (const auto& [from, to] : ladder) {
        sword->SetStar(from);
        EXPECT_EQ(std::get<0>(Sword().GetNextStar()), to) << from;
        EXPECT_FALSE(Sword().IsMaxStar());
    }
    sword->SetStar(31);
    EXPECT_TRUE(Sword().IsMaxStar());
    // With shards in the wallet, a star that stays at 31 shows the maximum at work and not a lack
    // of payment.
    Give(RewardID::HeroShard, 50, static_cast<int>(HeroRarityID::Common));
    Give(RewardID::HeroClassShard, 50, static_cast<int>(DefenderClassID::Sword));
    Sword().StarUp();
    EXPECT_EQ(sword->Star(), 31);
}

TEST_F(CommanderControllerTest, AStarRaisePaysTheShardsOfTheRarityAndClassAndRaisesTheCap) {
    Heard heard;
    EventDispatcher::RegisterListener(EventID::CommanderStarUp, &heard, &Heard::OnStarUp);
    int refreshed = 0;
    // The callback belongs to a raise that went through; a refused one must leave the counter at
    // 0.
    Sword().StarUp([&] { ++refreshed; });
    EXPECT_EQ(sword->Star(), 0) << "no shards, no raise";
    EXPECT_EQ(refreshed, 0);

    // This is the exact price of the first raise, 5 rarity shards and 3 class shards, so both
    // counts must end at 0.
    Give(RewardID::HeroShard, 5, static_cast<int>(HeroRarityID::Common));
    Give(RewardID::HeroClassShard, 3, static_cast<int>(DefenderClassID::Sword));
    // The level cap depends on the star: 10 at star 0 and 11 at star 1.
    EXPECT_EQ(Sword().GetLevelMax(), 10);
    Sword().StarUp([&] { ++refreshed; });
    EXPECT_EQ(sword->Star(), 1);
    EXPECT_EQ(Sword().GetLevelMax(), 11);
    EXPECT_EQ(refreshed, 1);
    EXPECT_THAT(heard.events, ElementsAre("star"));
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::HeroShard, 0), 0);
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::HeroClassShard, static_cast<int>(DefenderClassID::Sword)), 0);
    // An index past the cost items gives null, so callers have to check the result.
    EXPECT_EQ(Sword().SpentItemStar(7), nullptr);
}

TEST_F(CommanderControllerTest, TheLevelCapAndTheBadgeUseTheStoredLevel) {
    // A stored level of 0 is shown as 1, but the cost lookup uses the stored number and finds no
    // row.
    sword->SetCommanderLevel(0);
    EXPECT_EQ(Sword().GetLevel(), 1);
    EXPECT_EQ(Sword().GetLocalizeLevelShort(), "Lv.1");
    EXPECT_TRUE(Sword().GetItemSpentUpgrade().empty()) << "level 0 has no row";

    // Level 9 under a cap of 10 leaves one raise. It can be bought, yet the badge is already off,
    // so the badge and CanUpgrade must not be swapped for each other.
    sword->SetCommanderLevel(9);
    Give(RewardID::CommanderCard, 50, static_cast<int>(CommanderID::SwordA));
    Give(RewardID::Coin, 1000);
    EXPECT_TRUE(Sword().CanUpgrade());
    EXPECT_FALSE(Sword().CanShowNotiUpgrade()) << "the badge goes off one level before the cap";
    Sword().UpgradeLevel();
    EXPECT_EQ(sword->commanderLevel(), 10);
    EXPECT_FALSE(Sword().CanUpgrade());
    // Cards and coins are left over here, so the unchanged level comes from the cap.
    Sword().UpgradeLevel();
    EXPECT_EQ(sword->commanderLevel(), 10);
}

TEST_F(CommanderControllerTest, CommanderExpMakesUpForMissingCardsInTheBadge) {
    // A raise takes 5 cards and 50 coins. With 3 cards, one EXP item makes 4 and the badge stays
    // off; the second makes 5 and turns it on.
    sword->SetCommanderLevel(2);
    Give(RewardID::CommanderCard, 3, static_cast<int>(CommanderID::SwordA));
    Give(RewardID::Coin, 50);
    Give(RewardID::ExpCommander, 1);
    EXPECT_FALSE(Sword().CanShowNotiUpgrade());
    Give(RewardID::ExpCommander, 1);
    EXPECT_TRUE(Sword().CanShowNotiUpgrade());
}

TEST_F(CommanderControllerTest, ACommanderNotOwnedReadsATemporaryLevelOneRecord) {
    CommanderController& other = Shortcut::Gear().GetCommander(CommanderID::SwordB);
    EXPECT_FALSE(other.IsOwned());
    EXPECT_EQ(other.GetLevel(), 1);
    // Ids from this bound upwards mark temporary teams, which keeps them apart from the teams of
    // the formation.
    EXPECT_GE(other.UserData().ID(), TeamsStatV2::FirstTemporaryTeamID);
    EXPECT_FLOAT_EQ(other.GetStat(StatID::Attack), 50);
    EXPECT_FALSE(other.ShowNotiCanEnhanceGear());
    other.UserData().SetIsNewHero(true);
    other.SetNewCommander();
    EXPECT_TRUE(other.IsNewCommander());

    EXPECT_TRUE(Sword().IsOwned());
    EXPECT_EQ(Sword().UserData().ID(), sword->ID());
}

TEST_F(CommanderControllerTest, AGrantRebindsTheCachedCommanderToItsNewTeam) {
    GearController& gears = GearController::Install();
    // The reference is taken before the grant and used after it. The same controller object must
    // therefore switch to the new team, as screens that hold it would otherwise go on reading the
    // temporary record.
    CommanderController& other = gears.GetCommander(CommanderID::SwordB);
    ASSERT_FALSE(other.IsOwned());
    GameUtils::EarnData(BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordB)), "test", false);
    EXPECT_TRUE(other.IsOwned());
    EXPECT_EQ(&other.UserData(), data->formation().GetTeam(CommanderID::SwordB));
    // The wallet services are shared beyond this test, so they are emptied again before the next
    // one runs.
    Shared<WalletServices>() = {};
}

TEST_F(CommanderControllerTest, APreviewTeamLeavesTheStatsRegistryWhenItsPreviewEnds) {
    GearController& gears = GearController::Install();
    CommanderController& other = gears.GetCommander(CommanderID::SwordB);
    // The id is copied now because UserData points to another team after the grant, and the old
    // entry could then no longer be looked up.
    const int notOwned = other.UserData().ID();
    ASSERT_NE(TeamsStatV2::GetRuntimeStat(notOwned), nullptr);
    GameUtils::EarnData(BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordB)), "test", false);
    EXPECT_EQ(TeamsStatV2::GetRuntimeStat(notOwned), nullptr) << "granted, the commander reads its own team";
    Shared<WalletServices>() = {};

    auto showcase = std::make_unique<CommanderController>();
    showcase->SetShowcase(CommanderID::SwordA, 5);
    const int first = showcase->UserData().ID();
    // A second showcase on the same controller gets a new temporary team, so the entry of the
    // first has to be removed or each preview would leave one behind.
    showcase->SetShowcase(CommanderID::SwordA, 6);
    const int second = showcase->UserData().ID();
    EXPECT_EQ(TeamsStatV2::GetRuntimeStat(first), nullptr) << "a new showcase replaces the last";
    ASSERT_NE(TeamsStatV2::GetRuntimeStat(second), nullptr);
    // Destroying the controller ends its preview too, while the entry of the owned team must
    // survive.
    showcase.reset();
    EXPECT_EQ(TeamsStatV2::GetRuntimeStat(second), nullptr);
    EXPECT_NE(TeamsStatV2::GetRuntimeStat(sword->ID()), nullptr) << "the formation's teams stay";
}

TEST_F(CommanderControllerTest, PowerWeighsTheStatsAndDpsTheCrits) {
    CommanderController& commander = Sword();
    const float attack = commander.GetStat(StatID::Attack);
    const float defense = commander.GetStat(StatID::Defense);
    // Defense lowers damage through attack * attack / (attack + 5 * defense): attack 50 against
    // defense 10 gives 2500 / 100 = 25. The crit part multiplies by the rate and by the crit
    // damage less 1, so a crit damage of 1 makes the whole DPS 0.
    const float dps = commander.GetStat(StatID::Accuracy) * commander.GetStat(StatID::AttackSpeed) *
                      (attack * attack / (attack + 5 * defense)) * commander.GetStat(StatID::CritRate) *
                      (commander.GetStat(StatID::CritDamage) - 1);
    EXPECT_FLOAT_EQ(commander.DPS(), dps);
    EXPECT_FLOAT_EQ(commander.GetPower(),
                    1.2f * commander.GetStat(StatID::Health) + 2 * attack + 1.5f * defense + 3 * dps);
    EXPECT_EQ(commander.GetAllStat().size(), EnumValues<StatID>().size());
}

TEST_F(CommanderControllerTest, SkillSlotsFollowTheTableAndTheirLevelsTheCommanderLevel) {
    CommanderController& commander = Sword();
    // The controller is already bound, so this second bind must replace the two slots and not
    // append to them.
    commander.SetData(CommanderID::SwordA);
    ASSERT_EQ(commander.SkillsConfig().size(), 2u) << "a repeated bind adds no slot";
    const CommanderSkillController& active = *commander.SkillsConfig()[0];
    const CommanderSkillController& passive = *commander.SkillsConfig()[1];
    EXPECT_EQ(active.skillType, SkillType::Active);
    EXPECT_EQ(active.MaxLevel, 4);
    EXPECT_THAT(active.Params()[0], ElementsAre("25", "2.5"));
    EXPECT_THAT(active.Params()[1], ElementsAre("30", "3")) << "0.3 as a float times 100 is 30.000002";
    // One parameter list for each skill level, in step with the MaxLevel of 4.
    EXPECT_EQ(active.Params().size(), 4u);
    EXPECT_EQ(active.IconKey(), "icon_skill_sworda_1");
    EXPECT_EQ(passive.IconKey(), "icon_skill_sworda_2");
    EXPECT_EQ(passive.NameKey(), "commander/SwordA_skill_passive_1_name");
    EXPECT_EQ(passive.Config.size(), 2u);

    // Each row holds a commander level, then the expected levels of the active and the passive
    // skill. Level 0 means not yet unlocked: at commander level 5 the active skill is at 1 while
    // the passive one still waits, and at 8 both are at 1.
    const std::pair<int, std::pair<int, int>> levels[] = {{1, {0, 0}}, {5, {1, 0}}, {8, {1, 1}}, {12, {2, 1}}};
    for (const auto& [level, expected] : levels) {
        sword->SetCommanderLevel(level);
        EXPECT_EQ(commander.GetLevelSkill(0), expected.first) << level;
        EXPECT_EQ(commander.GetLevelSkill(1), expected.second) << level;
        EXPECT_EQ(commander.GetLevelSkill(7), expected.second) << "past the end uses the last slot";
    }
}

TEST_F(CommanderControllerTest, CountingASetAfterEquipAddsOnlyANewSlot) {
    const auto worn = Bag("w1", RarityEditor::Common_0);
    sword->EquipGear(worn);
    const auto armor = Bag("a1", RarityEditor::Common_0);
    const auto weapon = Bag("w1", RarityEditor::Rare_0);
    GearController& gears = Shortcut::Gear();
    EXPECT_EQ(Sword().CountGearSetEquiped("wolf"), 1);
    // The armor fills an empty slot, so the count goes from 1 to 2. The second weapon would push
    // out the worn one of the same set, so its count stays at 1.
    EXPECT_EQ(Sword().CountGearSetEquipedAfterEquip("wolf", *gears.GetGear(armor->IDSave())), 2);
    EXPECT_EQ(Sword().CountGearSetEquipedAfterEquip("wolf", *gears.GetGear(weapon->IDSave())), 1);
    EXPECT_TRUE(Sword().CanEquipGear());
    EXPECT_TRUE(Sword().HasGearClassInInventory(GearClassID::Armor));
    EXPECT_FALSE(Sword().HasGearClassInInventory(GearClassID::Helm));
}

} // namespace
} // namespace ostrabay
