/*
 * Takes defending teams through losses, retreats into houses and revives, and checks that each
 * ends with the right number of members, one area and an anchor for each member. The troops have
 * real health and deaths, but OrderedBrain only notes its orders, so nobody walks and a test
 * reports arrivals through OnTroopReachedHouse. Deploy sets made back to 0, so that it then counts
 * replacements. Houses and revives add members over time, so the tests wait in multiples of
 * HouseExitSpacing and ReviveSpacing to catch a team halfway.
 */
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/island/HouseDoor.h"
#include "battle/island/Island.h"
#include "battle/island/IslandBuilder.h"
#include "battle/physics/LayerHelper.h"
#include "battle/sides/DefenderOrders.h"
#include "battle/sides/DefenseSide.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopAnimConfig.h"
#include "data/troops/TroopStatCSV.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <set>

namespace ostrabay {
namespace {

// Stands where its team puts it and remembers the team's orders.
class OrderedBrain : public Brain, public DefenderOrders {
public:
    void CommandGatherTo(GatherArea& area, Vec3 anchor) override {
        gatherArea = &area;
        this->anchor = anchor;
        ++gatherOrders;
    }
    void CommandRetreatTo(House& house) override { retreatHouse = &house; }
    void CommandSuicide() override { ++suicides; }
    void OnStartDie() override {}

    GatherArea* gatherArea = nullptr;
    Vec3 anchor{-1};
    int gatherOrders = 0;
    House* retreatHouse = nullptr;
    int suicides = 0;

protected:
    void OnSetup() override {}
};

// Swallows the defeat, because some tests kill their only team and then go on to revive it.
class NoLoss : public DefenseSide {
protected:
    void RequestLose() override {}
};

// Defending teams of real troops on the first island, with brains that only take orders.
class DefenseTeamRecoveryTest : public EngineTest {
protected:
    DefenseTeamRecoveryTest() {
        LayerHelper::Setup();
        built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
        built.island->PrepareBattle();
        TroopStatRowCSV row;
        row.Health = 100;
        row.MoveSpeed = 4;
        row.AttackSpeed = 1;
        // Index 0 is for soldiers and 1 for the commander. Both are set up from the same row, so
        // only the classification differs.
        for (bool commander : {false, true}) {
            TroopStatConfig& unit = units[commander];
            unit._classify._sideID = SideID::Defense;
            unit._classify._commanderID = CommanderID::SwordA;
            unit._classify._isCommander = commander;
            stats[commander].Setup(row, unit);
        }
    }

    DefenseTeam::Spec Spec(int id, int troops) {
        DefenseTeam::Spec spec;
        spec.teamID = id;
        spec.troopCount = troops;
        spec.makeMember = [this](DefenseTeam& team, bool isCommander) {
            Defender& defender = *Build(R"(<node component="DefenderSwordA" DefenderSwordA.animator=".">
                    <Animator/><TroopAnimator animator="."/><ModelRenderer model="models/troops/swordsman"/></node>)")
                                      .GetComponent<Defender>();
            // The qualified call picks Troop's own Setup, which takes the brain as an argument.
            // This is how the recording brain gets into a real defender.
            defender.Troop::Setup(team, units[isCommander], stats[isCommander], animations,
                                  std::make_unique<OrderedBrain>());
            ++made;
            return &defender;
        };
        return spec;
    }

    DefenseTeam& Deploy(int troops) {
        side.PrepareBattle(nullptr, built.island, nullptr, config, ModeID::Story, {Spec(1, troops)});
        side.Deploy();
        // The members come in during the steps after Deploy, so the number of steps grows with the
        // team, with two to spare.
        Step(troops + 2);
        made = 0;
        return *side.DefenseTeams().front();
    }

    // The cast holds because makeMember gives an OrderedBrain to each troop that it builds.
    static OrderedBrain& Orders(Troop& troop) { return static_cast<OrderedBrain&>(troop.brain()); }

    // Goes through the troop's own damage and death, so the team learns of it from the troop and
    // not from the test.
    static void Kill(Troop& troop) { troop.TakeDamageFrom(AttackHelper::CreateForceDeadAttack()); }

    // Built anew at each call. A dead soldier has left the team by then, so killing
    // Soldiers(team)[0] twice kills two different soldiers.
    static std::vector<Troop*> Soldiers(const DefenseTeam& team) {
        std::vector<Troop*> soldiers;
        for (Troop* troop : team.Troops())
            if (!troop->IsCommander())
                soldiers.push_back(troop);
        return soldiers;
    }

    // Every member is ordered to the team's area, each to an anchor of its own.
    static void ExpectGathered(const DefenseTeam& team) {
        // Equal anchors fall together into one entry, so the set is smaller than the team when two
        // members share one. The tuple is there to give the coordinates an order, which a set
        // needs.
        std::set<std::tuple<float, float, float>> anchors;
        for (Troop* troop : team.Troops()) {
            EXPECT_EQ(Orders(*troop).gatherArea, team.gatherArea());
            const Vec3 anchor = Orders(*troop).anchor;
            anchors.emplace(anchor.x, anchor.y, anchor.z);
        }
        EXPECT_EQ(anchors.size(), team.Troops().size()) << "two members were sent to one anchor";
    }

    // A team of `troops` down to its commander and one soldier, halfway between the first two troops of its revive.
    DefenseTeam& ReviveUnderWay(int troops) {
        DefenseTeam& team = Deploy(troops);
        // With a team of 6 this kills four soldiers, so the revive has four to bring back.
        while (team.TroopCount() > 2)
            Kill(*Soldiers(team)[0]);
        team.ReviveWholeTeam();
        RunFor(DefenseTeam::ReviveSpacing / 2);
        return team;
    }

    House& RetreatAll(DefenseTeam& team) {
        House& house = *built.island->GetNearestFreeHouse(team.GetCentroid());
        team.RetreatToHouse(house);
        for (Troop* troop : team.Troops()) {
            EXPECT_EQ(Orders(*troop).retreatHouse, &house);
            // The brains note the order but do not walk, so the arrival is reported by hand. The
            // team hides a member who has arrived, which the tests read from activeSelf.
            team.OnTroopReachedHouse(*troop, house);
        }
        return house;
    }

    GameConfig config;
    BuiltIsland built;
    NoLoss side;
    TroopStatConfig units[2];
    TroopStat stats[2];
    TroopAnimConfig animations;
    int made = 0;
};

TEST_F(DefenseTeamRecoveryTest, ATeamLeavesItsHouseOneEveryStepAndItsMissingSoldiersAreAddedAtTheDoor) {
    DefenseTeam& team = Deploy(6);
    Kill(*Soldiers(team)[0]);
    Kill(*Soldiers(team)[0]);
    ASSERT_EQ(team.TroopCount(), 4);
    House& house = RetreatAll(team);
    EXPECT_EQ(team.gatherArea(), nullptr) << "a retreating team holds no area";
    EXPECT_EQ(team.state(), DefenseTeam::State::Retreat);
    for (Troop* troop : team.Troops())
        EXPECT_FALSE(troop->node().activeSelf());
    const Vec3 door = house.ActiveDoor()->Position();

    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    const auto outside = [&] {
        int count = 0;
        for (Troop* troop : team.Troops())
            count += troop->node().activeSelf();
        return count;
    };
    EXPECT_EQ(outside(), 1) << "the first member leaves at once";
    EXPECT_EQ(glm::distance(team.Troops()[0]->Position(), door), 0);
    // The extra 0.02 s keeps the rounding to whole steps from leaving the second member inside.
    RunFor(DefenseTeam::HouseExitSpacing + 0.02);
    EXPECT_EQ(outside(), 2);
    RunFor(3 * DefenseTeam::HouseExitSpacing);
    EXPECT_EQ(team.TroopCount(), 6);
    // Four members came through the fight, so only the two missing ones are made anew.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(outside(), 6);
    EXPECT_TRUE(house.availableForRecover()) << "the house is released";
    ASSERT_NE(team.gatherArea(), nullptr);
    EXPECT_EQ(team.state(), DefenseTeam::State::Gather);
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, ASoldierWhoDiesAtTheDoorKeepsNoOneElseInside) {
    DefenseTeam& team = Deploy(4);
    House& house = RetreatAll(team);
    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    RunFor(DefenseTeam::HouseExitSpacing + 0.02);
    // The commander may be one of the two who are outside by now, so the search looks at soldiers
    // only.
    Troop* out = nullptr;
    for (Troop* troop : Soldiers(team))
        if (troop->node().activeSelf())
            out = troop;
    ASSERT_NE(out, nullptr);
    // The death shortens the team's list while the house is still letting members out. A release
    // that went by position in that list would pass over somebody.
    Kill(*out);
    RunFor(4 * DefenseTeam::HouseExitSpacing);
    for (Troop* troop : team.Troops())
        EXPECT_TRUE(troop->node().activeSelf()) << troop->node().name() << " was left inside";
    EXPECT_EQ(team.TroopCount(), 3);
    EXPECT_EQ(made, 0) << "the one who fell had left: the house owes the team nobody";
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, ACommanderWhoFallsAtTheDoorEndsTheRecovery) {
    DefenseTeam& team = Deploy(5);
    Kill(*Soldiers(team)[0]);
    Kill(*Soldiers(team)[0]);
    House& house = RetreatAll(team);
    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    RunFor(DefenseTeam::HouseExitSpacing + 0.02);
    Kill(*team.Commander());
    // The house still owed the team the two soldiers killed at the start. Six spacings are ample
    // time for them to appear if the recovery had gone on.
    RunFor(6 * DefenseTeam::HouseExitSpacing);
    EXPECT_EQ(made, 0) << "the house added soldiers to a team with no commander";
    // The brain counts the order to die without obeying it, so the soldiers are still in the team
    // and can be asked.
    for (Troop* troop : team.Troops())
        EXPECT_EQ(Orders(*troop).suicides, 1) << troop->node().name();
    EXPECT_TRUE(house.availableForRecover()) << "the house is released";
}

TEST_F(DefenseTeamRecoveryTest, AFallenHouseLetsOutOnlyWhatItReturnsWithTheCommander) {
    DefenseTeam& team = Deploy(6);
    House& house = RetreatAll(team);
    // Tells the team directly, so the test can choose the outcome: six went in and two are
    // returned, one of them the commander. The null area leaves the choice of a place to the team.
    team.OnHouseRecoverDone(house, nullptr, HouseRecoverID::HouseDestroyed, 2);
    RunFor(1);
    ASSERT_EQ(team.TroopCount(), 2);
    EXPECT_NE(team.Commander(), nullptr);
    EXPECT_TRUE(team.Commander()->IsAlive());
    EXPECT_EQ(made, 0);
    EXPECT_NE(team.gatherArea(), nullptr) << "with no area given, the team takes the nearest free one";
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, TheEndOfTheBattleStopsTheMembersStillInside) {
    DefenseTeam& team = Deploy(4);
    House& house = RetreatAll(team);
    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    // One member left at once when the house was done. Ending the game now has to hold back the
    // other three.
    team.OnEndGame();
    RunFor(2);
    int outside = 0;
    for (Troop* troop : team.Troops())
        outside += troop->node().activeSelf();
    EXPECT_EQ(outside, 1);
}

TEST_F(DefenseTeamRecoveryTest, ADeadTeamComesBackCommanderFirstOnAFreeStartArea) {
    DefenseTeam& team = Deploy(3);
    GatherArea* start = team.gatherArea();
    Kill(*team.Commander());
    // The commander's death only orders the others to die, and their brains do not obey, so they
    // are killed here.
    for (Troop* troop : team.Troops())
        Kill(*troop);
    ASSERT_FALSE(team.IsAlive());
    ASSERT_TRUE(start->isEmpty());

    team.ReviveWholeTeam();
    EXPECT_TRUE(team.IsAlive());
    EXPECT_EQ(team.gatherArea(), start);
    // The commander is back before ReviveWholeTeam returns. The two soldiers follow over time,
    // well within three spacings.
    ASSERT_EQ(team.TroopCount(), 1);
    EXPECT_TRUE(team.Troops()[0]->IsCommander());
    EXPECT_EQ(team.Commander(), team.Troops()[0]);
    RunFor(DefenseTeam::ReviveSpacing * 3);
    EXPECT_EQ(team.TroopCount(), 3);
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, TwoRevivesAtOnceFillTheTeamAndNoMore) {
    DefenseTeam& team = Deploy(5);
    for (Troop* soldier : Soldiers(team))
        Kill(*soldier);
    // Hurts the commander without killing him, to show that a revive heals the living as well as
    // replacing the dead.
    team.Commander()->TakeDirectlyDamage(40);
    team.ReviveWholeTeam();
    team.ReviveWholeTeam();
    // Long enough for eight soldiers. If each of the two revives brought back four of its own, the
    // surplus would show in made.
    RunFor(DefenseTeam::ReviveSpacing * 8);
    EXPECT_EQ(team.TroopCount(), 5);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(team.Commander()->health().RemainHealth(), team.Commander()->health().TotalHealth());
}

// Two revives at once, and a member who falls meanwhile: the one who comes back in its stead takes its place.
TEST_F(DefenseTeamRecoveryTest, AMemberWhoFallsDuringARevivesSpacingGivesItsPlaceBack) {
    DefenseTeam& team = ReviveUnderWay(6);
    team.ReviveWholeTeam();
    RunFor(DefenseTeam::ReviveSpacing);
    // This death comes after the revives have begun. A number of replacements fixed at their start
    // would leave the team at five.
    Kill(*Soldiers(team)[0]);
    RunFor(DefenseTeam::ReviveSpacing * 6);
    EXPECT_EQ(team.TroopCount(), 6);
    ExpectGathered(team);
}

// Sent on while a revive still adds members: those still to come need places the new area's anchors had left out.
TEST_F(DefenseTeamRecoveryTest, ATeamSentOnDuringItsReviveFormsUpWithAPlaceForEach) {
    DefenseTeam& team = ReviveUnderWay(6);
    team.GatherTo(built.island->GetNearestFreeArea(team.gatherArea()->center(), nullptr));
    RunFor(DefenseTeam::ReviveSpacing * 6);
    EXPECT_EQ(team.TroopCount(), 6);
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, ATeamRevivedOnItsWayToAHouseTurnsBackAndFillsUp) {
    DefenseTeam& team = Deploy(4);
    Kill(*Soldiers(team)[0]);
    House& house = *built.island->GetNearestFreeHouse(team.GetCentroid());
    team.RetreatToHouse(house);
    // No arrival has been reported, so nobody is inside and the revive can call off the retreat.
    // With a member inside, as in the next test, the team keeps its house.
    team.ReviveWholeTeam();
    RunFor(DefenseTeam::ReviveSpacing * 3);
    EXPECT_EQ(team.TroopCount(), 4) << "the missing soldier came back";
    EXPECT_EQ(team.retreatHouse(), nullptr);
    EXPECT_TRUE(house.availableForRecover()) << "the house is released";
    ASSERT_NE(team.gatherArea(), nullptr);
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, ATeamRevivedPartlyInsideAHouseIsMadeWholeByTheHouse) {
    DefenseTeam& team = Deploy(4);
    Kill(*Soldiers(team)[0]);
    Troop& soldier = *Soldiers(team)[0];
    soldier.TakeDirectlyDamage(40);
    House& house = *built.island->GetNearestFreeHouse(team.GetCentroid());
    team.RetreatToHouse(house);
    // One member inside is enough to keep the retreat going, although the other two are still on
    // their way.
    team.OnTroopReachedHouse(*team.Commander(), house);
    team.ReviveWholeTeam();
    // The soldier outside is healed by the revive itself and does not have to reach the house
    // first.
    EXPECT_EQ(soldier.health().RemainHealth(), soldier.health().TotalHealth());
    EXPECT_EQ(team.retreatHouse(), &house) << "the members inside stay there";
    // The commander is in this list too, so his arrival is reported a second time, which must
    // change nothing.
    for (Troop* troop : team.Troops())
        team.OnTroopReachedHouse(*troop, house);
    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    RunFor(DefenseTeam::HouseExitSpacing * 4);
    EXPECT_EQ(team.TroopCount(), 4);
    EXPECT_EQ(team.retreatHouse(), nullptr);
    ExpectGathered(team);
}

// A revive that comes while the house is still letting the team out, its living members already out and the soldiers
// it adds still to come: the two must not both fill the team.
TEST_F(DefenseTeamRecoveryTest, ARevivedTeamThatIsStillLeavingItsHouseIsFilledOnce) {
    DefenseTeam& team = Deploy(6);
    for (int i = 0; i < 3; ++i)
        Kill(*Soldiers(team)[0]);
    House& house = RetreatAll(team);
    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    // The first member leaves at once and the other two after one spacing each, so all three
    // living members are out. The three that the house adds have not come yet.
    RunFor(2 * DefenseTeam::HouseExitSpacing + 0.02);
    ASSERT_EQ(team.TroopCount(), 3);
    team.ReviveWholeTeam();
    // Time enough for the house and the revive to add three soldiers each. That made stays at 3
    // shows that only one of them filled each place.
    RunFor(4 * DefenseTeam::HouseExitSpacing + 6 * DefenseTeam::ReviveSpacing);
    EXPECT_EQ(team.TroopCount(), 6);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(team.retreatHouse(), nullptr);
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, AHouseThatFallsAsTheTeamWalksInLetsItOutToAnArea) {
    DefenseTeam& team = Deploy(4);
    House& house = *built.island->GetNearestFreeHouse(team.GetCentroid());
    team.RetreatToHouse(house);
    Troop& early = *Soldiers(team)[0];
    team.OnTroopReachedHouse(early, house);
    ASSERT_FALSE(early.node().activeSelf());

    // Damage equal to the full health brings the house down in one blow, with one soldier inside
    // and three members still outside.
    house.OnAttacked(house.MaxHealth());
    EXPECT_EQ(team.retreatHouse(), nullptr);
    EXPECT_TRUE(house.availableForRecover()) << "the ruin still holds the team";
    EXPECT_EQ(team.state(), DefenseTeam::State::Gather);
    ASSERT_NE(team.gatherArea(), nullptr);
    EXPECT_TRUE(early.node().activeSelf()) << "the soldier inside stayed hidden";
    EXPECT_EQ(team.TroopCount(), 4) << "nobody recovered inside, so nobody is lost";
    ExpectGathered(team);
}

TEST_F(DefenseTeamRecoveryTest, ATeamGivesWayToANeighbourOffTheNewcomersWalk) {
    side.PrepareBattle(nullptr, built.island, nullptr, config, ModeID::Story, {Spec(1, 2), Spec(2, 2)});
    side.Deploy();
    Step(8);
    DefenseTeam& holder = *side.DefenseTeams()[0];
    DefenseTeam& newcomer = *side.DefenseTeams()[1];
    GatherArea& held = *holder.gatherArea();
    std::vector<GatherArea*> free;
    for (GatherArea* neighbour : held.neighbours())
        if (neighbour->isEmpty())
            free.push_back(neighbour);
    // One free neighbour is for the newcomer to stand on, and at least one more for the holder to
    // step aside to.
    ASSERT_GE(free.size(), 2u);
    // The newcomer stands on one free neighbour and was last sent somewhere far off.
    GatherArea& approach = *free.front();
    // Warping moves the troops but gives the team no new area. The next order then registers the
    // team more than 12 m away, so the side it comes from can only be told from where its troops
    // stand.
    for (Troop* troop : newcomer.Troops())
        troop->CommandWarpToPosition(approach.center());
    GatherArea* far = nullptr;
    // Keeps the last area that fits; any free one at that distance would do.
    for (GatherArea* area : built.island->GatherAreas())
        if (area->isEmpty() && glm::distance(area->center(), held.center()) > 12)
            far = area;
    ASSERT_NE(far, nullptr);
    newcomer.GatherTo(far);

    newcomer.GatherTo(&held);
    ASSERT_NE(holder.gatherArea(), nullptr);
    EXPECT_NE(holder.gatherArea(), &held);
    EXPECT_NE(holder.gatherArea(), &approach) << "the team stepped into the newcomer's way";
    EXPECT_NE(std::find(free.begin(), free.end(), holder.gatherArea()), free.end()) << "it stepped off its neighbours";
    ExpectGathered(holder);
}

TEST_F(DefenseTeamRecoveryTest, AnAreaTakenWhileItsTeamStillLeavesItsHouseIsTheNewcomersAlone) {
    side.PrepareBattle(nullptr, built.island, nullptr, config, ModeID::Story, {Spec(1, 4), Spec(2, 2)});
    side.Deploy();
    Step(8);
    DefenseTeam& leaving = *side.DefenseTeams()[0];
    DefenseTeam& newcomer = *side.DefenseTeams()[1];
    House& house = RetreatAll(leaving);
    house.OnRecoverDone(HouseRecoverID::HouseNormal);
    // The team holds an area as soon as its first member is out, while others are still inside.
    // That gap is what the newcomer uses.
    GatherArea& taken = *leaving.gatherArea();
    ASSERT_FALSE(leaving.Troops().back()->node().activeSelf()) << "the team is still coming out";

    newcomer.GatherTo(&taken);
    EXPECT_EQ(taken.registedTeam(), &newcomer);
    // The newcomer has been ordered here but no arrival was reported, so the area counts as
    // targeted.
    EXPECT_EQ(taken.state(), GatherArea::State::Targeted);
    RunFor(4 * DefenseTeam::HouseExitSpacing);
    EXPECT_NE(leaving.gatherArea(), &taken) << "both teams hold one area";
    // Members who came out after the area changed hands must be sent to the team's new area, not
    // to the one it held when the first member left.
    for (Troop* troop : leaving.Troops())
        EXPECT_NE(Orders(*troop).gatherArea, &taken) << troop->node().name() << " walks onto the newcomer's area";
    ExpectGathered(leaving);

    // Each team leaves its area once: the newcomer's stays its own until it goes.
    GatherArea* elsewhere = built.island->GetNearestFreeArea(taken.center(), nullptr);
    ASSERT_NE(elsewhere, nullptr);
    leaving.GatherTo(elsewhere);
    // The leaving team no longer holds this area, so its next move must not free it for others.
    EXPECT_EQ(taken.state(), GatherArea::State::Targeted);
    newcomer.GatherTo(built.island->GetNearestFreeArea(taken.center(), nullptr));
    EXPECT_EQ(taken.state(), GatherArea::State::Free);
}

TEST_F(DefenseTeamRecoveryTest, ASideRevivesItsLivingTeamsThenItsDeadOnes) {
    side.PrepareBattle(nullptr, built.island, nullptr, config, ModeID::Story, {Spec(1, 2), Spec(2, 2)});
    side.Deploy();
    Step(8);
    DefenseTeam& first = *side.DefenseTeams()[0];
    DefenseTeam& second = *side.DefenseTeams()[1];
    Kill(*first.Commander());
    for (Troop* troop : first.Troops())
        Kill(*troop);
    Kill(*Soldiers(second)[0]);
    // The dead team is off the side's list, yet first is still used below: the side keeps the team
    // itself so that it can be revived.
    ASSERT_EQ(side.DefenseTeams().size(), 1u);

    side.ReviveBattle();
    RunFor(2);
    EXPECT_EQ(side.DefenseTeams().size(), 2u);
    EXPECT_EQ(first.TroopCount(), 2);
    EXPECT_EQ(second.TroopCount(), 2);
    // The dead team is placed anew and must not be given the area that the living team holds.
    EXPECT_NE(first.gatherArea(), second.gatherArea());
}

} // namespace
} // namespace ostrabay
