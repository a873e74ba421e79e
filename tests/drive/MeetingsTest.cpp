/*
 * Checks how AssignFronts shares the fronts out among teams, given where both stand and whom each
 * team met before. Each table row is one call, and Named turns the crew pointers in the result
 * into words so that a failure can be read.
 */
#include "drive/Meetings.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

// Three crews to name the fronts by: west and east on the beaches, a crew in the middle making for the main house.
const int West = 0, East = 0, Home = 0;
// A crew is known by its address alone, since all three hold 0. The flag on AtHome marks the crew
// that makes for the main house.
const Front AtWest{&West, Vec3(-40, 0, 0)}, AtEast{&East, Vec3(40, 0, 0)}, AtHome{&Home, Vec3(0, 0, 0), true};

std::map<int, std::string> Named(const Meetings& meets) {
    std::map<int, std::string> names;
    for (const auto& [team, what] : meets)
        names[team] = what == &West ? "west" : what == &East ? "east" : what == &Home ? "home" : "?";
    return names;
}

// A team that gets no front is simply absent from expected.
struct Case {
    const char* what;
    std::vector<Meeter> teams;
    std::vector<Front> fronts;
    Meetings before;
    std::map<int, std::string> expected;
};

TEST(MeetingsTest, EveryFrontIsMetBeforeAnyIsMetTwiceAndTeamsKeepTheirs) {
    // Team 3 stands 5 from the east front and team 2 stands 10 from it, so when all three meet the
    // west, the new east crew draws off team 3.
    const std::vector<Meeter> three{{1, Vec3(-30, 0, 0)}, {2, Vec3(30, 0, 0)}, {3, Vec3(35, 0, 0)}};
    // In the house case team 2 appears in before but not among the teams, so the east falls free
    // and team 3 leaves the west it shared.
    const std::vector<Case> cases{
        {"fresh teams go to the nearest of the unmet, the main house's crew first among equals",
         three,
         {AtWest, AtEast, AtHome},
         {},
         {{1, "home"}, {2, "east"}, {3, "west"}}},
        {"with fewer fronts than teams, the spare team joins the nearest",
         three,
         {AtWest, AtEast},
         {{1, &West}, {2, &East}},
         {{1, "west"}, {2, "east"}, {3, "east"}}},
        {"a team keeps its front though another lies nearer",
         three,
         {AtWest, AtEast, AtHome},
         {{1, &East}, {2, &West}, {3, &Home}},
         {{1, "east"}, {2, "west"}, {3, "home"}}},
        {"a team whose crew is gone takes the one that nobody meets",
         three,
         {AtWest, AtHome},
         {{1, &Home}, {2, &East}, {3, &Home}},
         {{1, "home"}, {2, "west"}, {3, "home"}}},
        {"a new crew takes the nearest team of a front that two meet",
         three,
         {AtWest, AtEast},
         {{1, &West}, {2, &West}, {3, &West}},
         {{1, "west"}, {2, "west"}, {3, "east"}}},
        {"a team in a house is not sent and loses its front",
         {{1, Vec3(-30, 0, 0)}, {3, Vec3(35, 0, 0)}},
         {AtWest, AtEast},
         {{1, &West}, {2, &East}, {3, &West}},
         {{1, "west"}, {3, "east"}}},
        {"with no front, no team is sent", three, {}, {{1, &West}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Named(AssignFronts(c.teams, c.fronts, c.before)), c.expected) << c.what;
}

} // namespace
} // namespace ostrabay
