/*
 * Deploys defending teams on a real island and checks which areas and houses they hold as they
 * arrive, swap places, retreat and die. Deploy hands the side one spec per team, and the teams
 * make their troops through the spec's makeMember during the steps that follow. An area knows its
 * team and a team its area, so both ends of the link are checked. When the last team is lost, the
 * side asks for the defeat, which LosingSide counts.
 */
#include "battle/sides/DefenseSide.h"
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/island/IslandBuilder.h"
#include "battle/physics/LayerHelper.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "troops/troop/Defender.h"

namespace ostrabay {
namespace {

class LosingSide : public DefenseSide {
public:
    int losses = 0;

protected:
    void RequestLose() override { ++losses; }
};

class DefenseSideTest : public EngineTest {
protected:
    DefenseSideTest() {
        LayerHelper::Setup();
        built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
        built.island->PrepareBattle();
    }

    static DefenseTeam::Spec Spec(int id, int troops) {
        DefenseTeam::Spec spec;
        spec.teamID = id;
        spec.troopCount = troops;
        // Announces the defender to its team and also returns it; a null return means that it
        // could not be made. The flag is ignored, so these teams consist of bare defenders without
        // stats.
        spec.makeMember = [](DefenseTeam& team, bool) {
            Defender& defender = Node::Create("Defender").AddComponent<Defender>();
            team.OnTroopBorn(defender);
            return &defender;
        };
        return spec;
    }

    // A team none of whose troops can be made.
    static DefenseTeam::Spec Unmakeable(int id, int troops) {
        DefenseTeam::Spec spec = Spec(id, troops);
        spec.makeMember = [](DefenseTeam&, bool) -> Defender* { return nullptr; };
        return spec;
    }

    void Deploy(std::vector<DefenseTeam::Spec> teams) {
        side.PrepareBattle(nullptr, built.island, nullptr, config, ModeID::Story, std::move(teams));
        side.Deploy();
        // The members are not all there when Deploy returns. The steps allow for eight times the
        // size of a full team.
        Step(Constant::maxTeamTroop * 8);
    }

    // Tells the team of each death without dealing damage, as these defenders were given no stats.
    static void Kill(DefenseTeam& team) {
        for (Troop* troop : team.Troops())
            team.OnTroopDie(*troop);
    }

    GameConfig config;
    BuiltIsland built;
    LosingSide side;
};

TEST_F(DefenseSideTest, TeamsComeOntoFreeStartAreasAndExtraTeamsTakeTheNearestFreeArea) {
    const size_t starts = built.island->StartAreas().size();
    std::vector<DefenseTeam::Spec> specs;
    // Up to and including starts, so there is one team more than start areas. The first also asks
    // for more troops than a team may hold.
    for (size_t i = 0; i <= starts; ++i)
        specs.push_back(Spec(static_cast<int>(i), i == 0 ? 25 : 3));
    Deploy(specs);

    const std::vector<DefenseTeam*> teams = side.DefenseTeams();
    ASSERT_EQ(teams.size(), starts + 1);
    EXPECT_EQ(teams[0]->TroopCount(), Constant::maxTeamTroop) << "a team holds no more than the anchor tables";
    std::vector<GatherArea*> held;
    for (DefenseTeam* team : teams) {
        ASSERT_NE(team->gatherArea(), nullptr) << team->teamID();
        EXPECT_EQ(team->gatherArea()->registedTeam(), team);
        held.push_back(team->gatherArea());
    }
    // Sorted because unique only finds equal entries that stand side by side. If it returns the
    // end, no area occurs twice.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(std::unique(held.begin(), held.end()), held.end()) << "no two teams share an area";
    const std::vector<GatherArea*> startAreas = built.island->StartAreas();
    EXPECT_EQ(std::count(startAreas.begin(), startAreas.end(), teams.back()->gatherArea()), 0);
}

TEST_F(DefenseSideTest, ATeamOrderedOntoANeighboursAreaSwapsWithIt) {
    Deploy({Spec(1, 3), Spec(2, 3)});
    DefenseTeam& first = *side.DefenseTeams()[0];
    DefenseTeam& second = *side.DefenseTeams()[1];
    GatherArea* home = first.gatherArea();
    ASSERT_FALSE(home->neighbours().empty());
    GatherArea* neighbour = home->neighbours().front();
    // Moves the second team next to the first, so the order that follows sends it onto an area
    // that is held.
    second.GatherTo(neighbour);
    ASSERT_EQ(second.gatherArea(), neighbour);

    second.GatherTo(home);
    EXPECT_EQ(second.gatherArea(), home);
    EXPECT_EQ(first.gatherArea(), neighbour);
    EXPECT_EQ(home->registedTeam(), &second);
    EXPECT_EQ(neighbour->registedTeam(), &first);
}

TEST_F(DefenseSideTest, ADeadTeamFreesItsAreaAndItsHouseAndTheLastOneLosesTheBattle) {
    Deploy({Spec(1, 2), Spec(2, 2)});
    DefenseTeam& first = *side.DefenseTeams()[0];
    DefenseTeam& second = *side.DefenseTeams()[1];
    GatherArea* area = second.gatherArea();
    House* house = built.island->GetNearestFreeHouse(second.GetCentroid());
    ASSERT_NE(house, nullptr);
    second.SetRetreatHouse(house);
    // The area is given up as soon as the house is set, not when the team gets there.
    EXPECT_TRUE(area->isEmpty());

    Kill(second);
    EXPECT_EQ(second.retreatHouse(), nullptr);
    // Asked from the house's own position, the search gives this house only if it is free.
    EXPECT_EQ(built.island->GetNearestFreeHouse(house->node().position()), house) << "the house is free again";
    EXPECT_FALSE(side.IsThisTeamSurvive(2));
    EXPECT_EQ(side.losses, 0);

    first.OnCommanderDealtDamage(12);
    first.OnCommanderDealtDamage(3);
    const std::vector<std::pair<CommanderID, float>> damage = side.GetTotalDamageCommanderDealt();
    ASSERT_EQ(damage.size(), 2u) << "the dead team is counted too";
    // The two hits add up to 12 + 3 = 15. The dead team dealt none but still has its entry.
    EXPECT_EQ(damage[0].second, 15);
    EXPECT_EQ(damage[1].second, 0);

    GatherArea* firstArea = first.gatherArea();
    Kill(first);
    EXPECT_TRUE(firstArea->isEmpty());
    EXPECT_EQ(side.losses, 1);
}

TEST_F(DefenseSideTest, ATeamNoneOfWhoseTroopsCanBeMadeCountsAsLost) {
    Deploy({Unmakeable(1, 3), Spec(2, 2)});
    EXPECT_FALSE(side.IsThisTeamSurvive(1));
    ASSERT_TRUE(side.IsThisTeamSurvive(2));
    // TakeErrors also empties the log, so the check at the end of the test sees only errors from
    // the second deployment.
    EXPECT_FALSE(log.TakeErrors().empty());
    EXPECT_EQ(side.losses, 0);
    // Team 1 never had a troop. Were it still counted as standing, the death of team 2 would not
    // bring the defeat.
    Kill(*side.DefenseTeams().back());
    EXPECT_EQ(side.losses, 1) << "the last team standing was the last team";

    side.losses = 0;
    Deploy({Unmakeable(3, 3)});
    EXPECT_EQ(side.losses, 0) << "nothing can end a battle that has not begun";
    side.StartBattle();
    EXPECT_EQ(side.losses, 1) << "the battle begins with nobody to defend it";
    EXPECT_FALSE(log.TakeErrors().empty());
}

} // namespace
} // namespace ostrabay
