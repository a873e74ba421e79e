/*
 * Drives a Side by hand, without a running battle: teams are filled with inert troops and deaths
 * are reported through OnTroopDie. The news travels from the team to its side, where a listener
 * and the counters of the small subclasses record what arrived. A team without living troops moves
 * to the dead teams, and the end of the last one reaches OnAllTeamDie.
 */
#include "battle/sides/Side.h"
#include "battle/sides/Team.h"
#include "data/config/GameConfig.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "troops/troop/Troop.h"

#include <functional>

namespace ostrabay {
namespace {

class InertTroop : public Troop {
public:
    bool IsTargetable() const override { return true; }
    bool IsDamageable() const override { return true; }
};

class CountingSide : public Side {
public:
    Task<> ClearBattle() override { co_return; }
    int allTeamDie = 0;

protected:
    void OnAllTeamDie() override { ++allTeamDie; }
};

class ScriptedTeam : public Team {
public:
    std::function<void()> onUpdate;
    int updates = 0;
    void OnUpdate() override {
        ++updates;
        if (onUpdate)
            onUpdate();
    }
};

class SideTest : public EngineTest {
protected:
    SideTest() { side.PrepareBattle(nullptr, nullptr, SideID::Defense, &other, config); }

    ScriptedTeam& MakeTeam(int troops, Vec3 at) {
        auto& team = static_cast<ScriptedTeam&>(side.AddTeam(std::make_unique<ScriptedTeam>()));
        team.Setup(side);
        for (int i = 0; i < troops; ++i) {
            Node& node = Node::Create("Troop");
            // Troops stand two units apart along x, so two of them starting at 0 have their
            // centroid at x = 1.
            node.SetPosition(at + Vec3(2.f * i, 0, 0));
            team.OnTroopBorn(node.AddComponent<InertTroop>());
        }
        return team;
    }

    GameConfig config;
    CountingSide side;
    CountingSide other;
};

TEST_F(SideTest, TheLastDeathEndsTheTeamAndThenTheSide) {
    ScriptedTeam& first = MakeTeam(2, Vec3(0));
    ScriptedTeam& second = MakeTeam(1, Vec3(10, 0, 0));
    int deaths = 0;
    Object listener;
    side.onTroopDie.Add(&listener, [&] { ++deaths; });
    EXPECT_EQ(first.GetCentroid(), Vec3(1, 0, 0));

    first.OnTroopDie(*first.Troops()[0]);
    EXPECT_TRUE(first.IsAlive());
    // Troops() has already lost the first casualty, so index 0 is now the second troop. The
    // reference is taken before the death because the list is empty afterwards.
    Troop& last = *first.Troops()[0];
    first.OnTroopDie(last);
    first.OnTroopDie(last); // a second notice of the same death changes nothing
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(first.GetCentroid(), Vec3(0));
    EXPECT_EQ(side.Teams(), std::vector<Team*>{&second});
    EXPECT_EQ(side.allTeamDie, 0);

    second.OnTroopDie(*second.Troops()[0]);
    EXPECT_EQ(side.allTeamDie, 1);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(side.DeadTroopCount(), 3);
    // Dead teams still count here: both are dead by now and the total stays 2.
    EXPECT_EQ(side.TotalTeam(), 2);
    EXPECT_TRUE(side.Troops().empty());

    first.OnTeamRevived();
    EXPECT_TRUE(first.IsAlive());
    EXPECT_EQ(side.Teams(), std::vector<Team*>{&first});
    EXPECT_EQ(side.DeadTeams(), std::vector<Team*>{&second});
}

TEST_F(SideTest, ATeamThatKillsAnotherDuringTheTickSkipsItsUpdate) {
    ScriptedTeam& killer = MakeTeam(1, Vec3(0));
    ScriptedTeam& victim = MakeTeam(1, Vec3(5, 0, 0));
    ScriptedTeam& bystander = MakeTeam(1, Vec3(9, 0, 0));
    killer.onUpdate = [&] {
        // Without this check, a further tick would index into the empty troop list of a dead team.
        if (victim.IsAlive())
            victim.OnTroopDie(*victim.Troops()[0]);
    };
    side.OnUpdate();
    EXPECT_EQ(victim.updates, 0);
    EXPECT_EQ(bystander.updates, 1);
    EXPECT_EQ(side.Teams().size(), 2u);
}

} // namespace
} // namespace ostrabay
