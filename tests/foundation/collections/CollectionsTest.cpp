/*
 * Covers the list, map, fill, random and sorting helpers, mostly at their edges: empty lists,
 * indexes out of range, absent elements and counts larger than the list. Random helpers are called
 * many times and judged by properties that hold for any draw, not by fixed results. Where an empty
 * list yields a default value, the random tests also expect a logged error.
 */
#include "foundation/collections/CollectionUtil.h"
#include "foundation/collections/Fill.h"
#include "foundation/collections/ListAccess.h"
#include "foundation/collections/RandomChoice.h"

#include "support/EngineTest.h"

#include <map>
#include <set>
#include <string>

namespace ostrabay {

// The helpers tested last need to go through all values of an enumeration; the list given here is
// what they find.
ENUM(Kind, Sword = 0, Bow = 1, Staff = 2);

namespace {

using testing::ElementsAre;
using namespace PelsoExtensions;
using namespace NovikExtensions;

TEST(ListAccessTest, ClampedAndWrappingAccess) {
    const std::vector<int> list = {10, 20, 30};
    // Index 7 is clamped to the last element and -2 to the first. An empty list has nothing to
    // clamp to and gives the type's null value.
    EXPECT_EQ(GetItem(list, 7), 30);
    EXPECT_EQ(GetItem(std::vector<const char*>{}, 0), nullptr);
    EXPECT_EQ(GetItemStruct(list, -2), 10);
    // With an integer argument these step an index, not an element: 2 wraps to 0 and 0 wraps back
    // to 2. For an empty list the index comes back unchanged, which avoids a division by a size of
    // zero.
    EXPECT_EQ(Next(list, 2), 0);
    EXPECT_EQ(Back(list, 0), 2);
    EXPECT_EQ(Next(std::vector<int>{}, 5), 5);
    EXPECT_EQ(Back(std::vector<int>{}, 5), 5);
    const std::vector<std::string> names = {"a", "b", "c"};
    // With an element as argument the neighbouring element is returned. An absent one starts from
    // outside the list, so Next gives the first and Back the last.
    EXPECT_EQ(Next(names, std::string("c")), "a");
    EXPECT_EQ(Next(names, std::string("x")), "a");
    EXPECT_EQ(Back(names, std::string("a")), "c");
    EXPECT_EQ(Back(names, std::string("x")), "c");
}

TEST(ListAccessTest, GetOrAddStoresWhatItIsAskedFor) {
    OrderedMap<int, std::vector<int>> map;
    // The result refers to the stored value, so both additions reach the same vector.
    GetOrAdd(map, 4).push_back(1);
    GetOrAdd(map, 4).push_back(2);
    EXPECT_THAT(map.at(4), ElementsAre(1, 2));
    // The factory receives the missing key: key 2 makes a vector of two sevens.
    EXPECT_EQ(GetOrAdd(map, 2, [](int key) { return std::vector<int>(key, 7); }).size(), 2u);
    EXPECT_EQ(GetLastItem(map).size(), 2u);
    EXPECT_EQ(GetLastItem(std::map<int, const char*>{}), nullptr);
}

TEST(FillTest, FillsArraysAndLists) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    // Filling with a count also sets the size, so five elements become two. The list itself is
    // returned, not a copy.
    std::vector<int>& same = NVFill(list, 2, 9);
    EXPECT_EQ(&same, &list);
    EXPECT_THAT(list, ElementsAre(9, 9));
    std::vector<std::vector<bool>> grid;
    NVFill(grid, Vec2i(2, 3), true);
    // Without a size the grid keeps its shape of 2 by 3 and only the values change.
    NVFill(grid, false);
    EXPECT_EQ(grid, std::vector<std::vector<bool>>(2, std::vector<bool>(3, false)));
    EXPECT_TRUE(NVContains(list, 9));
}

class RandomChoiceTest : public EngineTest {};

TEST_F(RandomChoiceTest, PicksAndShufflesKeepTheElements) {
    const std::vector<int> four = {1, 2, 3, 4};
    // Asking for 10 of 4 gives each element once, with no repeats to make up the number. Sorting
    // removes the random order before the comparison.
    std::vector<int> picked = NVRandomElement(four, 10);
    std::ranges::sort(picked);
    EXPECT_EQ(picked, four);
    EXPECT_EQ(NVRandomElement(four, 2).size(), 2u);

    // Two elements have two orders. Missing one of them in 200 fair shuffles has a chance of about
    // 1 in 2 to the power 199.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> two = {1, 2};
        NVShuffle(two);
        orders.insert(two);
    }
    EXPECT_EQ(orders.size(), 2u);

    EXPECT_EQ(NVRandomElement(std::vector<int>{}), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("NVRandomElement fail because the list is empty!")));
}

TEST_F(RandomChoiceTest, WeightedChoiceSkipsZeroWeights) {
    // The result is an index, not a weight. Indexes 0 and 1 have no share of the total, so 2 is
    // the only possible answer.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RandomUtil::RandomElementWithWeight({0, 0, 5}), 2);
    // An empty list also gives 0, so the result alone does not tell it from a choice of the first
    // element; the logged error does.
    EXPECT_EQ(RandomUtil::RandomElementWithWeight({}), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Can't find random element in this list")));
}

TEST_F(RandomChoiceTest, PointsStayInTheirShapes) {
    for (int i = 0; i < 100; ++i) {
        // The second vector is the reach to either side of the centre, not the full size: x is 1 ±
        // 1, z is 3 ± 2, and a reach of 0 fixes y at 2.
        const Vec3 box = RandomUtil::RandomPointInsideBox(Vec3(1, 2, 3), Vec3(1, 0, 2));
        EXPECT_TRUE(box.x >= 0 && box.x <= 2 && box.y == 2 && box.z >= 1 && box.z <= 5);
        const Vec3 line = RandomUtil::RandomPointInLine(Vec3(0), Vec3(2, 0, 0));
        EXPECT_TRUE(line.x >= 0 && line.x <= 2);
    }
    const std::vector<float> sorted = RandomUtil::GenerateSortedArrayInRange(20, -1, 1);
    EXPECT_TRUE(std::ranges::is_sorted(sorted));
    EXPECT_TRUE(sorted.front() >= -1 && sorted.back() <= 1);
}

TEST(CollectionUtilTest, ArraysMapsAndTheAlignedSort) {
    // Both ends are included, so five values have four steps of 0.25. A single value has no step
    // and is the start of the range.
    EXPECT_THAT(CollectionUtil::GenerateEquallyDividedArrayInRange(5, 0, 1), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_THAT(CollectionUtil::GenerateEquallyDividedArrayInRange(1, 3, 4), ElementsAre(3));

    std::vector<int> firsts = {3, 1, 2};
    std::vector<std::string> seconds = {"c", "a", "b"};
    // The second list is reordered by the keys in the first, so pairs stay together. The flag
    // chooses ascending or descending order.
    CollectionUtil::SortDoubleList(firsts, seconds, true);
    EXPECT_THAT(firsts, ElementsAre(1, 2, 3));
    EXPECT_THAT(seconds, ElementsAre("a", "b", "c"));
    CollectionUtil::SortDoubleList(firsts, seconds, false);
    EXPECT_THAT(seconds, ElementsAre("c", "b", "a"));

    OrderedMap<Kind, int> counts = {{Kind::Bow, 4}};
    // Missing values are added with the default, while the count of 4 already stored is left
    // alone.
    NormalizeHelper::NormalizeEnumInt(counts, 0);
    EXPECT_EQ(counts, (OrderedMap<Kind, int>{{Kind::Bow, 4}, {Kind::Sword, 0}, {Kind::Staff, 0}}));
    EXPECT_EQ(CollectionUtil::InitEnumDict<Kind>(1).size(), 3u);
}

} // namespace
} // namespace ostrabay
