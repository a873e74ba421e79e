/*
 * Checks the way from map text to a playable island: parsing, the errors it raises, and what the
 * builder makes of a parsed map. The drawn maps are built whole and tested for connected walking,
 * while the smaller cases use short maps written in place. Parsing and building fail separately,
 * both with ContentError, so each test calls the step whose refusal it expects. House health and
 * doors are read only after PrepareBattle has been called on the house.
 */
#include "battle/island/IslandBuilder.h"

#include "battle/physics/LayerHelper.h"
#include "engine/core/Error.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class IslandBuilderTest : public EngineTest {
protected:
    IslandBuilderTest() { LayerHelper::Setup(); }
};

// Runs once for each map path listed where the suite is instantiated, so a new island is covered
// by adding its path there.
class DrawnIslands : public IslandBuilderTest, public testing::WithParamInterface<const char*> {};

// Every tile, door and beach that the rules rely on lies on one walkable mesh.
TEST_P(DrawnIslands, BuildIntoOneConnectedWalkableIsland) {
    const BuiltIsland built = IslandBuilder::Build(IslandMap::Load(GetParam()));
    Island& island = *built.island;
    const std::vector<GatherArea*> areas = island.GatherAreas();
    ASSERT_FALSE(areas.empty());
    EXPECT_GE(island.StartAreas().size(), 5u);
    // Every path below starts from this one tile centre. If each place can be reached from it, all
    // of them lie on one connected mesh.
    const Vec3 origin = areas.front()->position() + Vec3(2.5f, 0, 2.5f);
    for (GatherArea* area : areas) {
        const Vec3 centre = area->position() + Vec3(2.5f, 0, 2.5f);
        // Holds only for centres at a half unit: 7.5 gives round(7) + 0.5 = 7.5, while 7.2 gives
        // round(6.7) + 0.5 = 7.5 and fails.
        EXPECT_EQ(centre.x, std::round(centre.x - 0.5f) + 0.5f) << area->node().name();
        const auto onMesh = built.navMesh->SamplePosition(centre, 0.3f);
        ASSERT_TRUE(onMesh) << area->node().name();
        // Tighter than the search distance of 0.3, so a mesh lying slightly above or below the
        // tile is caught.
        EXPECT_NEAR(onMesh->y, centre.y, 0.05f) << area->node().name();
        EXPECT_EQ(built.navMesh->CalculatePath(origin, centre).status, NavPathStatus::Complete) << area->node().name();
    }
    ASSERT_TRUE(island.MainHouse());
    for (House* house : island.Houses()) {
        house->PrepareBattle(island, house == island.MainHouse());
        // Asserted rather than expected, because the next statement takes the first door.
        ASSERT_EQ(house->doors().size(), 1u);
        const Vec3 door = house->doors()[0]->Position();
        EXPECT_TRUE(built.navMesh->SamplePosition(door, 0.3f)) << house->node().name();
        EXPECT_EQ(built.navMesh->CalculatePath(origin, door).status, NavPathStatus::Complete);
        // The house itself is cut out of the mesh.
        EXPECT_FALSE(built.navMesh->SamplePosition(house->position(), 0.3f)) << house->node().name();
        EXPECT_FALSE(house->neighborAreas().empty());
    }
    EXPECT_FALSE(island.BoatPaths()->Paths().empty());
}

INSTANTIATE_TEST_SUITE_P(Content, DrawnIslands, testing::Values("islands/1-1", "islands/1-2"));

TEST_F(IslandBuilderTest, BrokenMapsNameTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* problem;
    };
    const Case cases[] = {
        {"weather: Hail\nmap:\n0H\n", 1, "unknown weather"},
        {"map:\n0H 0.\n0.\n", 3, "has 1 tiles, not 2"},
        {"map:\n0H 2>\n", 2, "above the top tier"},
        {"map:\n0H 0x\n", 2, "unknown tile"},
        {"fog: Fog0 #fff maybe\nmap:\n0H\n", 1, "expected \"fog:"},
        {"palette: summer\nhouses: 0\nmap:\n0H\n", 2, "no positive number"},
    };
    for (const Case& each : cases) {
        try {
            IslandMap::Parse(each.text, "islands/broken.txt");
            // Reached only when the parser accepts a broken map.
            ADD_FAILURE() << each.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file, "islands/broken.txt");
            EXPECT_EQ(error.line, each.line) << each.text;
            EXPECT_THAT(error.problem, testing::HasSubstr(each.problem));
        }
    }
}

// The island sets its houses' health; one that says nothing keeps the default.
TEST_F(IslandBuilderTest, HousesTakeTheIslandsHealth) {
    const char* grid = "map:\n~~ ~~ ~~ ~~\n~D 0S 0H ~~\n~~ 0. 0h ~~\n~~ ~~ ~~ ~~\n";
    // The empty setting leaves the default in place, and the other puts a houses entry above the
    // same grid. Both houses must take the value, the main one and the other alike.
    for (const auto& [settings, health] :
         {std::pair{"", House::TotalHealthDefault}, std::pair{"houses: 420\n", 420.f}}) {
        const BuiltIsland built =
            IslandBuilder::Build(IslandMap::Parse(std::string(settings) + grid, "islands/tiny.txt"));
        Island& island = *built.island;
        ASSERT_EQ(island.Houses().size(), 2u);
        for (House* house : island.Houses()) {
            house->PrepareBattle(island, house == island.MainHouse());
            EXPECT_EQ(house->MaxHealth(), health) << settings;
            EXPECT_EQ(house->RemainHealth(), health) << settings;
        }
    }
}

// A line of blank characters other than spaces and tabs is blank: the first row of tiles sets the width, every row is
// whole, and each tile has its corner.
TEST_F(IslandBuilderTest, ALineOfOtherBlanksIsBlank) {
    // The vertical tab stands once before the first row and once between two rows, so it may
    // neither set the width nor count as a short row.
    for (const char* text : {"map:\n\v\n0H 0.\n", "map:\n0H 0.\n\v\n0. 0.\n"}) {
        const IslandMap map = IslandMap::Parse(text, "islands/blanks.txt");
        EXPECT_EQ(map.columns(), 2) << text;
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < map.columns(); ++column)
                EXPECT_EQ(map.Corner(column, row).y, 0) << text;
    }
    // One row, as the blank line adds none.
    EXPECT_EQ(IslandMap::Parse("map:\n\v\n0H 0.\n", "islands/blanks.txt").rows(), 1);
}

TEST_F(IslandBuilderTest, RefusesAHouseWithoutAFlatTileBesideIt) {
    // Parsed outside the check, so the text itself must be valid and only building it may throw.
    const IslandMap map = IslandMap::Parse("map:\n~~ ~~ ~~\n~~ 1H ~~\n~~ ~~ ~~\n", "islands/lonely.txt");
    EXPECT_THROW(IslandBuilder::Build(map), ContentError);
    // A ramp must climb onto the next tier.
    const IslandMap flat = IslandMap::Parse("map:\n0H 0. 0> 0.\n", "islands/flat-ramp.txt");
    // The house has a flat tile beside it this time, so the refusal comes from the ramp, whose
    // next tile is still on tier 0.
    EXPECT_THROW(IslandBuilder::Build(flat), ContentError);
}

} // namespace
} // namespace ostrabay
