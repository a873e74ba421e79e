/*
 * Gives AttackTeam::PlanLanding a crew, landing points and a prow, and checks the path of two
 * points returned for each member. The first point brings a member level with the prow while it
 * keeps its own x; the second is where it lands. An empty crew gives an empty plan.
 */
#include "battle/sides/AttackTeam.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class AttackTeamTest : public EngineTest {};

TEST_F(AttackTeamTest, EachRaiderLandsFromBesideTheProwOnItsOwnPointAndShortShoresAreShared) {
    const Vec3 prow(0, 0, 10);
    const Vec3 forward(0, 0, 1);
    const std::vector<Vec3> crew{Vec3(-1, 0, 8), Vec3(1, 0, 8)};
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        std::vector<Vec3> landing; // Where each member ends.
    };
    // In the first case the raider at x -1 gets the point at x -3 although that is listed second,
    // so the two do not cross. The third point stays unused.
    const Case cases[] = {
        {"one point each, paired by shape",
         {Vec3(3, 0, 12), Vec3(-3, 0, 12), Vec3(9, 0, 9)},
         {Vec3(-3, 0, 12), Vec3(3, 0, 12)}},
        {"fewer points than raiders", {Vec3(2, 0, 12)}, {Vec3(2, 0, 12), Vec3(2, 0, 12)}},
        {"no point and no shore: the prow", {}, {prow, prow}},
    };
    for (const Case& c : cases) {
        const std::vector<std::vector<Vec3>> paths = AttackTeam::PlanLanding(crew, c.points, prow, forward);
        ASSERT_EQ(paths.size(), crew.size()) << c.name;
        for (size_t i = 0; i < crew.size(); ++i) {
            ASSERT_EQ(paths[i].size(), 2u) << c.name;
            EXPECT_EQ(paths[i][0], Vec3(crew[i].x, 0, prow.z)) << c.name << " keeps its side of the boat";
            EXPECT_EQ(paths[i][1], c.landing[i]) << c.name << " " << i;
        }
    }
    EXPECT_TRUE(AttackTeam::PlanLanding({}, {}, prow, forward).empty());
}

} // namespace
} // namespace ostrabay
