/*
 * Checks baking, point sampling and path finding. Most tests ask Navigation about the fixture's
 * ramp island, whose true ground height is known at a given x and z; the others bake small meshes
 * of their own.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Navigation.h"
#include "support/EngineTest.h"
#include "support/RampIsland.h"

namespace ostrabay {
namespace {

struct NavMeshTest : EngineTest {
    RampIsland island = RampIsland::Build();
};

TEST_F(NavMeshTest, PointsOnTheMeshLieOnTheGround) {
    float worst = 0;
    int samples = 0;
    for (float x = -21; x <= 21; x += 0.37f)
        for (float z = -21; z <= 21; z += 0.41f) {
            const float ground = RampIsland::HeightAt(x, z);
            if (const auto point = Navigation::SamplePosition({x, ground + 0.3f, z}, 0.5f)) {
                // A sample may move sideways to reach the mesh, so the height is compared with the
                // ground at the point found and not at the one asked for.
                worst = std::max(worst, std::abs(point->y - RampIsland::HeightAt(point->x, point->z)));
                ++samples;
            }
        }
    // The grid has somewhat under 12,000 points. Without this count, a mesh that finds nothing
    // would pass with a worst error of 0.
    EXPECT_GT(samples, 8000);
    EXPECT_LT(worst, 0.02f);
}

TEST_F(NavMeshTest, SamplesKeepToTheirDistance) {
    // The ramp's side is a 1.5 m step down at x = 0: the shore beside it is walkable, the step's face is not.
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 5}, 0.1f));
    EXPECT_FALSE(Navigation::SamplePosition({0, 0.5f, 5}, 0.1f));
    const auto nearest = Navigation::SamplePosition({0, 0, 22.6f}, 1);
    ASSERT_TRUE(nearest);
    EXPECT_LT(nearest->z, 22.5f);
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 30}, 1));
}

TEST_F(NavMeshTest, PathsTurnAndTellWhetherTheyArrive) {
    const NavPath up = Navigation::CalculatePath({-15, 0, 10}, {15, 3, 10});
    ASSERT_TRUE(up.complete());
    ASSERT_GE(up.corners.size(), 4u); // around the ramp's side, up and back
    EXPECT_NEAR(up.corners.back().y, 3, 0.02f);
    EXPECT_GT(up.length(), 33);
    for (Vec3 corner : up.corners)
        EXPECT_NEAR(corner.y, RampIsland::HeightAt(corner.x, corner.z), 0.02f);
    EXPECT_EQ(up.PointAt(0), up.corners.front());
    // A distance beyond the path's length gives its last corner.
    EXPECT_EQ(up.PointAt(1e4f), up.corners.back());

    EXPECT_EQ(Navigation::CalculatePath({0, 0, 0}, {0, 0, 40}).status, NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, AWayToAnotherIslandEndsAtTheNearestReachablePoint) {
    TriangleMesh islands;
    // The boxes span x from -5 to 5 and from 10 to 20 with their tops at y = 0. The path ends near
    // the first one's edge at x = 5.
    islands.AddBox({0, -0.5f, 0}, {10, 1, 10});
    islands.AddBox({15, -0.5f, 0}, {10, 1, 10});
    const auto mesh = NavMesh::Bake(islands);
    const NavPath across = mesh->CalculatePath({0, 0, 0}, {15, 0, 0});
    EXPECT_EQ(across.status, NavPathStatus::Partial);
    EXPECT_NEAR(across.corners.back().x, 5, 0.5f);
}

TEST_F(NavMeshTest, BadTrianglesAreRefused) {
    TriangleMesh broken;
    broken.vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 2 has no vertex, as there are only two.
    broken.indices = {0, 1, 2};
    EXPECT_THROW(NavMesh::Bake(broken), std::invalid_argument);
    TriangleMesh wall;
    // The wall's sides are upright and its top is 0.1 m deep, so nothing is left to walk on.
    wall.AddBox({0, 5, 0}, {10, 10, 0.1f});
    EXPECT_THROW(NavMesh::Bake(wall), std::runtime_error);
}

} // namespace
} // namespace ostrabay
