/*
 * Builds small config tables and a formation held in the test, then checks the stats that teams,
 * their troops' clones and raiders get from them. Setup reads the formation through the installed
 * StatQueries. After that a change reaches the teams when the test edits the answers and posts the
 * matching event. The team stats and the installed answers are shared by the whole process, so the
 * fixture installs them for each test and clears them afterwards.
 */
#include "troops/stats/TeamStatV2.h"

#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "support/EngineTest.h"
#include "troops/stats/AttackersStatV2.h"
#include "troops/stats/TeamsStatV2.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// The content path carries the tables folder and the .csv ending, while the asset is named without
// either.
TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/stats/" + name + ".csv", std::move(text));
    return TextAsset("test/stats/" + name);
}

// Answers from a formation held in the test.
struct Progress : StatQueries {
    std::vector<TeamStatInput> teams;
    int attackBranch = 0;
    int passive = 0;
    float rankBonus = 0;
    float waveBonus = 0;

    std::vector<TeamStatInput> FormationTeams() const override { return teams; }
    // Just the first branch has a level, so in these tests the skill tree raises Attack and leaves
    // Health alone.
    int SkillTreeBranchLevel(DefenderClassID, int branch) const override { return branch == 0 ? attackBranch : 0; }
    int SkillTreePassiveLevel(DefenderClassID) const override { return passive; }
    float RoguelikeCommanderRankBonus(int rank) const override { return rank * rankBonus; }
    float RoguelikeWaveBonus(int wave) const override { return wave * waveBonus; }
};

class TeamStatTest : public EngineTest {
protected:
    TeamStatTest() {
        TroopsConfig& troops = config.Troops();
        troops.commanders[CommanderID::SwordA].stat._range._attack = 2;
        troops.attackers[AttackerID::S1_MilitiaA].stat._range._attack = 3;
        troops._commanderStatTA = Table("commanders", "Name,ATK,HP,DEF,a\nSwordA,100,1000,10,1\n");
        // The soldiers' own ATK, HP and DEF of 1 are there to be ignored: a soldier's values come
        // from the commander's base times the factor in column a, here 0.5. The move speed is
        // taken from this row.
        troops._troopStatTA = Table("soldiers", "Name,ATK,HP,DEF,a,MoveSpd\nSwordA,1,1,1,0.5,3\n");
        troops._attackerStatTA = Table("raiders", "Name,ATK,HP\nS1_MilitiaA,10,50\n");
        // The tables have to be assigned before RuntimeInit, which turns them into the rows that
        // the stats look up. The same order holds for the upgrades and the gear below.
        troops.RuntimeInit();

        UpgradesConfigV2& upgrades = config.UpgradesV2();
        // Up to level 10, each level above the first adds 10 % to Attack and 20 % to Health.
        // Raiders share the table.
        upgrades._commanderUpgradeTA =
            Table("levels", "Upper Level,Attack Add Percent,Health Add Percent,Defense Add Percent\n10,0.1,0.2,0\n");
        upgrades._attackerUpgradeTA = upgrades._commanderUpgradeTA;
        upgrades._roguelikeLevelTA = Table("roguelike", "Level Base,Stat Add Percent\n1,1.5\n");
        upgrades._skillTree._units = {{100, {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}}};
        upgrades.RuntimeInit();

        GearsConfig& gears = config.Gears();
        gears._gearItemTextAsset =
            Table("gear", "Gear ID,Set ID,Class,Type\nG1,Red,Sword,Weapon\nG2,Blue,Sword,Armor\n");
        // Two pieces complete either set. The bonuses are far apart, so the resulting Health tells
        // which set was counted.
        gears._gearSameSetBonusTextAsset = Table("sets", "Defender Class ID,Set ID,Number Same Gear,Stat ID,Is "
                                                         "Percent,Stat Value\nSword,Red,2,Health,false,500\n"
                                                         "Sword,Blue,2,Health,false,7000\n");
        gears.RuntimeInit();

        config.Common()._startTroopCountInTeams[DefenderClassID::Sword] = 6;

        // Ownership goes to the shared answers, and the raw pointer stays behind so that tests can
        // change them. It is valid until something else is installed.
        auto installed = std::make_unique<Progress>();
        progress = installed.get();
        Shared<StatAnswers>().Install(std::move(installed));
    }

    // The teams are static and would otherwise carry over into the next test. They are cleared
    // while the config and the answers still exist.
    ~TeamStatTest() override {
        TeamsStatV2::Clear();
        Shared<StatAnswers>().Install(nullptr);
    }

    static TeamStatInput Team(int id, int level) {
        TeamStatInput team;
        team.teamID = id;
        team.commanderID = CommanderID::SwordA;
        team.commanderLevel = level;
        return team;
    }

    static WornGear Gear(std::string id, std::vector<AffectUnit> affects = {}) {
        return WornGear{std::move(id), std::move(affects)};
    }

    GameConfig config;
    Progress* progress = nullptr;
};

TEST_F(TeamStatTest, SoldiersTakeTheirFactorOfTheCommandersBaseAndIndirectBonusesStayWithTheCommander) {
    progress->teams = {Team(1, 3)};
    progress->teams[0].gears[1] = Gear("G1", {{StatID::Attack, AddType::IndirectAdd, 50}});
    progress->attackBranch = 10; // 10 % on the commander's Attack.
    progress->passive = 2;
    TeamsStatV2::Setup(config);
    TeamStatV2& team = *TeamsStatV2::GetRuntimeStat(1);

    // Level 3: two levels of 10 % on Attack and 20 % on Health.
    const float branch = config.UpgradesV2().SkillTree().GetStatsBonusPercent(StatID::Attack, 10);
    EXPECT_GT(branch, 0);
    // The levels come first, 100 x 1.2 = 120, then the branch scales that, and the gear's flat 50
    // is added last without being scaled.
    EXPECT_FLOAT_EQ(team.CommanderV2()[StatID::Attack], 120 * (1 + branch) + 50);
    EXPECT_FLOAT_EQ(team.CommanderV2()[StatID::Health], 1400);
    // Half of the commander's 120 after levels. Neither the branch nor the gear's 50 is passed on
    // to soldiers.
    EXPECT_FLOAT_EQ(team.TroopV2()[StatID::Attack], 60);
    EXPECT_FLOAT_EQ(team.TroopV2()[StatID::Health], 700);
    EXPECT_FLOAT_EQ(team.TroopV2()[StatID::MoveSpeed], 3);
    EXPECT_FLOAT_EQ(team.CommanderV2()[StatID::Range], 2);
    // The class starts with 6 soldiers and the passive's level 2 adds 2 more.
    EXPECT_EQ(team.TroopCount(), 8);
    EXPECT_TRUE(team.Commander().classify().IsCommander());
    EXPECT_FALSE(team.Troop().classify().IsCommander());
}

TEST_F(TeamStatTest, AChangedTeamReachesTheTroopsCopiesWhichKeepTheirBuffs) {
    progress->teams = {Team(1, 1)};
    TeamsStatV2::Setup(config);
    TeamStatV2& team = *TeamsStatV2::GetRuntimeStat(1);
    auto copy = TroopStat::CloneOf(team.CommanderV2());
    copy->ApplyRuntimeBuffFlat(StatID::Attack, 5, 60);

    // Editing the answers does nothing by itself; the event with the team's id triggers the
    // recalculation. Level 2 gives 110, and the clone's own 5 stays on top.
    progress->teams[0].commanderLevel = 2;
    EventDispatcher::PostEvent(EventID::TeamStatChange, 1);
    EXPECT_FLOAT_EQ((*copy)[StatID::Attack], 115);

    progress->attackBranch = 100;
    // This event names a class and not a team, and still reaches the clone of the Sword team's
    // commander.
    EventDispatcher::PostEvent(EventID::SkillTreeChange, DefenderClassID::Sword);
    const float branch = config.UpgradesV2().SkillTree().GetStatsBonusPercent(StatID::Attack, 100);
    EXPECT_FLOAT_EQ((*copy)[StatID::Attack], 110 * (1 + branch) + 5);
    EXPECT_FLOAT_EQ(team.TroopV2()[StatID::Attack], 55); // The tree's branch skips soldiers.

    TeamsStatV2::OnTeamProgressChange(77);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Not found team teamID 77"));
}

TEST_F(TeamStatTest, OfTwoEqualSetsTheOneCompletedFirstInSlotOrderCounts) {
    progress->teams = {Team(1, 1)};
    // In slot order Red gets its second piece at the third slot and Blue at the fourth, so Red's
    // 500 counts. Choosing the larger bonus would give 8000, and adding both 8500.
    progress->teams[0].gears = {Gear("G2"), Gear("G1"), Gear("G1"), Gear("G2")};
    TeamsStatV2::Setup(config);
    EXPECT_FLOAT_EQ(TeamsStatV2::GetRuntimeStat(1)->CommanderV2()[StatID::Health], 1500);
}

TEST_F(TeamStatTest, PreviewAndRoguelikeTeamsGetTheirOwnIdsAndOnlyALaterRankChangeIsPosted) {
    // The formation is empty here, so the teams below exist only because they are created on
    // request.
    TeamsStatV2::Setup(config);
    const TeamStatInput preview = TeamsStatV2::CreateTemporaryTeam(CommanderID::SwordA, 2);
    EXPECT_EQ(preview.teamID, TeamsStatV2::FirstTemporaryTeamID);
    EXPECT_FLOAT_EQ(TeamsStatV2::GetRuntimeStat(preview.teamID)->CommanderV2()[StatID::Attack], 110);

    std::vector<int> posted;
    const auto listener = EventDispatcher::Listener::Unowned(
        [&](const std::any& payload) { posted.push_back(std::any_cast<int>(payload)); });
    // The listener is registered before the roguelike team is made, so that a post during creation
    // would be seen.
    EventDispatcher::RegisterListener(EventID::RoguelikeCommanderRankChange, listener);
    progress->rankBonus = 0.1f;
    auto [record, stat] = TeamsStatV2::CreateRoguelikeTemporaryTeam(CommanderID::SwordA, 2, 0.3f);
    EXPECT_EQ(record.teamID, TeamsStatV2::FirstRoguelikeTemporaryTeamID);
    EXPECT_FLOAT_EQ(stat->CommanderV2()[StatID::Attack], 150); // Rank 2 gives 20 %, the floor 30 %.
    EXPECT_TRUE(posted.empty());

    stat->SetRoguelikeCommanderInfo(3, 0.3f, true);
    EXPECT_FLOAT_EQ(stat->CommanderV2()[StatID::Attack], 185);
    EXPECT_THAT(posted, testing::ElementsAre(record.teamID));
    // The listener refers to a local vector, so it has to leave the dispatcher before the test
    // returns.
    EventDispatcher::RemoveListener(EventID::RoguelikeCommanderRankChange, listener);
}

TEST_F(TeamStatTest, RaiderStatsAreSharedByKindLevelAndRoguelikeWave) {
    AttackersStatV2 attackers(config);
    attackers.PrepareBattle(ModeID::Story);
    TroopStat& first = attackers.GetRuntimeStat(AttackerID::S1_MilitiaA, 2);
    // Asking again for the same kind and level returns the same object, so a runtime buff put on
    // it would reach all raiders that use it directly.
    EXPECT_EQ(&first, &attackers.GetRuntimeStat(AttackerID::S1_MilitiaA, 2));
    EXPECT_FLOAT_EQ(first[StatID::Attack], 11);
    EXPECT_FLOAT_EQ(first[StatID::Range], 3);

    attackers.PrepareBattle(ModeID::Roguelike);
    // The bonus is set before the first roguelike stat is requested. Wave 0 gets none of it: 50 x
    // 1.5 = 75. Wave 2 adds two times 0.25 to the factor: 50 x (1.5 + 0.5) = 100.
    progress->waveBonus = 0.25f;
    TroopStat& wave0 = attackers.GetRuntimeStat(AttackerID::S1_MilitiaA, 1);
    attackers.SetCurrentWave(2);
    TroopStat& wave2 = attackers.GetRuntimeStat(AttackerID::S1_MilitiaA, 1);
    EXPECT_NE(&wave0, &wave2);
    // The earlier wave's stat keeps its value after the wave has moved on, so raiders already on
    // the field are not changed by SetCurrentWave.
    EXPECT_FLOAT_EQ(wave0[StatID::Health], 75);
    EXPECT_FLOAT_EQ(wave2[StatID::Health], 100);
}

} // namespace
} // namespace ostrabay
