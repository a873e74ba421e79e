/*
 * Checks copies made through JSON and a byte format that carries its type, using two small
 * records. Copies must not share storage with their source, and bytes must be refused unless they
 * are complete and of the type asked for.
 */
#include "foundation/collections/Cloning.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {

struct StatRecord {
    std::string name;
    std::vector<int> levels;
    float speed = 1;

    FIELDS(StatRecord, name, levels, speed)
};

// Its fields differ from the other record's, so it serves as the wrong type to read bytes as.
struct OtherRecord {
    int value = 0;
    FIELDS(OtherRecord, value)
};

namespace {

TEST(CloningTest, DeepClonesAreIndependent) {
    const StatRecord stats{"Stats", {1, 2}, 2.5f};
    StatRecord copy = CloneUtil::JsonDeepClone(stats);
    copy.levels.push_back(3);
    EXPECT_EQ(stats.levels.size(), 2u);
    EXPECT_EQ(copy.speed, 2.5f);

    // This overload fills an existing object, replacing the values it held.
    StatRecord target{"Target", {}, 0};
    CloneUtil::JsonDeepClone(stats, target);
    EXPECT_EQ(target.levels, stats.levels);

    // Only this form marks the copy, by adding a suffix to its name.
    EXPECT_EQ(CloneUtil::GenerateDeepClone(stats).name, "Stats-RuntimeClone");
    EXPECT_EQ(ObjectExtensions::NVCopy(stats).levels, stats.levels);
}

TEST(CloningTest, BytesReadBackOnlyAsTheirOwnTypeAndWhole) {
    LogCapture log;
    const StatRecord stats{"Stats", {4}, 3};
    const std::vector<uint8_t> bytes = DataUtil::ToByteArray(stats);
    EXPECT_EQ(DataUtil::FromByteArray<StatRecord>(bytes)->levels, stats.levels);

    EXPECT_EQ(DataUtil::FromByteArray<StatRecord>({}), std::nullopt);
    EXPECT_EQ(DataUtil::FromByteArray<OtherRecord>(bytes).has_value(), false);
    // The cuts run from two bytes to one short of the end, so even the loss of the last byte is
    // noticed.
    for (const size_t cut : {size_t{2}, size_t{6}, size_t{12}, bytes.size() - 1})
        EXPECT_FALSE(DataUtil::FromByteArray<StatRecord>(std::span(bytes).first(cut))) << cut;
    std::vector<uint8_t> longer = bytes;
    longer.push_back('x');
    EXPECT_FALSE(DataUtil::FromByteArray<StatRecord>(longer));
    const auto errors = log.TakeErrors();
    // Seven reads are refused but six errors are logged: one for the other type, four for the cuts
    // and one for the extra byte. The empty input gives none quietly.
    EXPECT_EQ(errors.size(), 6u);
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("Fetch data FromByteArray caught exception")));
}

} // namespace
} // namespace ostrabay
