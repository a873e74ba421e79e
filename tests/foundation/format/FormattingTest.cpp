/*
 * Fixes the exact text that the formatting helpers produce for colours, numbers, durations, line
 * breaks and enums, together with the validators for digits and dates. The helpers are called
 * directly, without an engine fixture, and mostly checked through tables of input and expected
 * text. Rounding differs between them, so the cases near a half or a unit boundary are the ones to
 * watch when changing anything.
 */
#include "foundation/format/ColorText.h"
#include "foundation/format/EnumText.h"
#include "foundation/format/NumberText.h"
#include "foundation/format/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {

// Minus is declared last but has the lowest value, which keeps declaration order and numeric order
// apart in the tests below.
ENUM(Sample, None = 0, A = 1, B = 2, Minus = -1);

namespace {

using namespace PelsoExtensions;

TEST(ColorTextTest, TagsTextInThePalette) {
    // Empty text gets no tag here, while ChangeColor with an explicit colour still wraps it. Alpha
    // is left out of the tag, as the 0.5 below shows.
    EXPECT_EQ(ChangeColorRed(""), "");
    EXPECT_EQ(ChangeColorRed("5"), "<color=#F55F5C>5</color>");
    EXPECT_EQ(ChangeColor("", Color::Rgb(0x0B9E0B, 0.5f)), "<color=#0B9E0B></color>");
    // A brace in the text is text, not a format.
    EXPECT_EQ(ChangeColor("{0}", "FFFFFF"), "<color=#FFFFFF>{0}</color>");
    EXPECT_EQ(GetTextProcess(3, 10), "<color=#FADD39>3</color>/10");
}

TEST(ColorTextTest, ParsesTheTwoHexFormsAndNothingElse) {
    EXPECT_EQ(GetColor(2), Color::Rgb(0x2950FA));
    EXPECT_EQ(GetStringHeroColor(4), "#FFFFFF");
    // Eight digits carry alpha last: 80 in hex is 128, so alpha is 128 / 255. Input without the
    // hash, with three digits or with a colour name gives Clear.
    EXPECT_EQ(ToColor("#FF000080"), Color::Rgb(0xFF0000, 128 / 255.f));
    for (const char* bad : {"", "FF0000", "#F00", "#GG0000", "white"})
        EXPECT_EQ(ToColor(bad), Color::Clear) << bad;
}

TEST(NumberTextTest, IntegersAndSixtyFourBitNumbersPrintInFull) {
    // Comparing the pointers shows that the text is shared, not rebuilt. 1000 is past the cache
    // and gives null, so a result must be checked before it is dereferenced.
    EXPECT_EQ(CachedString(999), CachedString(999));
    EXPECT_EQ(*CachedString(999), "999");
    EXPECT_EQ(CachedString(1000), nullptr);
    EXPECT_EQ(GetString(-1), "-1");
    EXPECT_EQ(GetString(int64_t{4294967297}), "4294967297");
}

TEST(NumberTextTest, StatsAndPercentages) {
    // Percent values are scaled by 100 first, so 0.125 reads "12.5%". A half goes away from zero
    // here, 3.25 to "3.3", unlike in NVRound.
    const struct {
        float value;
        bool isPercent;
        const char* text;
    } cases[] = {{0.25f, true, "25%"},
                 {3, false, "3"},
                 {3.25f, false, "3.3"},
                 {-2.5f, false, "-2.5"},
                 {0, true, "0%"},
                 {1.5f, true, "150%"},
                 {0.125f, true, "12.5%"},
                 // Only a whole value drops its decimal, even where one decimal reads as whole.
                 {2.04f, false, "2.0"},
                 {5072.97f, false, "5073.0"},
                 {-2.96f, false, "-3.0"},
                 {0.12996f, true, "13.0%"},
                 {2, false, "2"}};
    for (const auto& each : cases)
        EXPECT_EQ(GetStringStat(each.value, each.isPercent), each.text) << each.value;
    // Takes a number that is already a percentage: 0.05 stays "0.05%" and is not multiplied by
    // 100.
    EXPECT_EQ(GetPercent(0.05f), "0.05%");
    EXPECT_EQ(GetPercent(0.099f), "0.10%");
    EXPECT_EQ(GetPercent(-5), "-5.00%");
}

TEST(NumberTextTest, ShortNumbersAreTruncated) {
    using NumberExtensions::FormatNumber;
    // Digits are cut, not rounded, so 999999 stays "999.9K" and never reads as 1000K. Negative
    // numbers are not shortened, and past the last unit the figure simply grows, as in "4611.6Q".
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999"},       {1000, "1K"},       {1250, "1.2K"},
        {1999, "1.9K"},     {999999, "999.9K"}, {15300000, "15.3M"},
        {2000000000, "2B"}, {-5000, "-5000"},   {int64_t{1} << 62, "4611.6Q"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(FormatNumber(number, 1), text) << number;
    EXPECT_EQ(FormatNumber(1299.99, 1), "1.2K");
    EXPECT_EQ(FormatNumber(1234.5f, 2), "1.23K");
}

TEST(NumberTextTest, RoundingTakesHalvesToEven) {
    // 2.45 is 24.5 tenths and goes to the even 24, while 2.675 is 267.5 hundredths and goes to the
    // even 268.
    const struct {
        float number;
        int places;
        float rounded;
    } cases[] = {{2.45f, 1, 2.4f}, {0.125f, 2, 0.12f}, {2.675f, 2, 2.68f}, {-2.5f, 0, -2}, {3.5f, 0, 4}};
    for (const auto& each : cases) {
        float number = each.number;
        NovikExtensions::NVRound(number, each.places);
        EXPECT_FLOAT_EQ(number, each.rounded) << each.number;
    }
    int clamped = 1;
    NovikExtensions::NVClamp(clamped, 5, 3);
    EXPECT_EQ(clamped, 3);
}

TEST(NumberTextTest, TimeLeftShowsItsLargestComponent) {
    // Smaller parts are dropped without rounding up: one second short of two days is still "1d".
    // Zero and negative times fall through to seconds.
    EXPECT_EQ(GetTimeExpires(86400 + 5 * 3600), "1d");
    EXPECT_EQ(GetTimeExpires(59 * 60 + 59), "59m");
    EXPECT_EQ(GetTimeExpires(2 * 86400 - 1), "1d");
    EXPECT_EQ(GetTimeExpires(3600 * 23 + 1), "23h");
    EXPECT_EQ(GetTimeExpires(30), "30s");
    EXPECT_EQ(GetTimeExpires(0), "0s");
    EXPECT_EQ(GetTimeExpires(-7), "-7s");
}

TEST(TextHelpersTest, InsertsOneLineBreakNearTheMiddle) {
    // Fourteen characters in two parts aim at position 7; the space at 9 is nearer than the one at
    // 4 and becomes the break. The flag tells whether a break was put in, so text with no space
    // comes back unchanged with false.
    EXPECT_EQ(InsertLineBreak("abcd efgh ijkl", 10, 2), (std::pair<std::string, bool>("abcd efgh\nijkl", true)));
    EXPECT_EQ(InsertLineBreak("abcdefghijklmn", 10, 2), (std::pair<std::string, bool>("abcdefghijklmn", false)));
    EXPECT_EQ(InsertLineBreak("short", 10, 2).second, false);
    // Characters, not bytes: the accented letters are two bytes each.
    EXPECT_EQ(InsertLineBreak("ééé ééé", 5, 2).first, "ééé\nééé");
    // One part puts the first candidate past the end.
    EXPECT_EQ(InsertLineBreak("ab cd", 3, 1).first, "ab\ncd");
}

TEST(TextHelpersTest, Validators) {
    // One trailing newline is accepted, but a second one, or a newline alone, is not. Digits
    // outside ASCII fail too.
    for (const char* yes : {"0", "123", "42\n"})
        EXPECT_TRUE(IsNumeric(yes)) << yes;
    for (const char* no : {"", "\n", "1a", "-1", " 1", "1\n\n", "١"})
        EXPECT_FALSE(IsNumeric(no)) << no;
    // 29 February passes in 2024, a leap year, and fails in 2025, so the calendar is checked and
    // not just the pattern.
    for (const char* yes : {"2026-12-31T23:59", "2024-02-29T00:00"})
        EXPECT_TRUE(IsValidIsoDate(yes)) << yes;
    for (const char* no : {"2026-12-31 23:59", "2026-12-31T23:59:00", "2025-02-29T00:00", "2026-13-01T00:00",
                           "2026-12-31T24:00", "2026-1-31T23:59", " 2026-12-31T23:59"})
        EXPECT_FALSE(IsValidIsoDate(no)) << no;
    EXPECT_EQ(NovikExtensions::NVToString(std::vector<int>{1, 2}), "[1, 2]");
    EXPECT_EQ(NovikExtensions::NVToString(std::vector<int>{}), "[]");
}

TEST(EnumTextTest, NamesListsAndIndexes) {
    EXPECT_EQ(&EnumToString(Sample::A), &EnumToString(Sample::A));
    EXPECT_EQ(EnumToString(Sample::B), "B");
    // A value that was not declared is written as its number instead of failing.
    EXPECT_EQ(EnumToString(static_cast<Sample>(7)), "7");
    EXPECT_EQ(EnumToLowString(Sample::Minus), "minus");
    // None is left out of the list, yet it still counts as index 0 in NVIndex.
    EXPECT_THAT(UIUtil::EnumToList<Sample>(), testing::ElementsAre(Sample::A, Sample::B, Sample::Minus));
    EXPECT_EQ(&UIUtil::EnumToList<Sample>(), &UIUtil::EnumToList<Sample>());
    EXPECT_EQ(NovikExtensions::NVIndex(Sample::None), 0);
    // The index is the place in the declaration, 3, not the value -1. A result of -1 means the
    // value is not declared.
    EXPECT_EQ(NovikExtensions::NVIndex(Sample::Minus), 3);
    EXPECT_EQ(NovikExtensions::NVIndex(static_cast<Sample>(9)), -1);
}

} // namespace
} // namespace ostrabay
