/*
 * Follows table text from characters to typed rows: splitting lines and cells, choosing a
 * delimiter, binding columns to fields, converting cells, and applying a file to a table object.
 * The parser called directly is lenient and turns most unreadable cells into zero, false or none,
 * whereas a table applied from a content file is strict and throws an error with file, line and
 * column. Row classes list their fields and may rename a column or fix its position.
 */
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "foundation/csv/BaseCSV.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

using Row = std::vector<std::string>;

// Parses with no header, so each filled line comes back as a row.
CsvSheet Split(std::string_view text) {
    return CsvParser::ParseFromString(text, false, false, Delimiter::Auto);
}

TEST(CsvParser, SplitsLinesCellsAndQuotes) {
    struct Case {
        const char* text;
        CsvSheet sheet;
    };
    // Line ends may be \n, \r\n or a lone \r, but a break inside quotes is kept in the cell and
    // comes out as \r\n whichever way it was written. A doubled quote stands for one. Lines whose
    // cells are all blank are dropped, yet spaces around real cells are kept, and a comma at the
    // end of a line adds an empty last cell.
    const Case cases[] = {
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"x,\"1,2\r\n3\",y", {{"x", "1,2\r\n3", "y"}}},
        {"x,\"1,2\n3\",y", {{"x", "1,2\r\n3", "y"}}},
        {"\"he said \"\"hi\"\"\",z", {{"he said \"hi\"", "z"}}},
        {"a,b\n,,,\n , ,\nc,d\n\n", {{"a", "b"}, {"c", "d"}}},
        {" a , b ", {{" a ", " b "}}},
        {"a,\"\",c\n\"\",b", {{"a", "", "c"}, {"", "b"}}},
        {"a,\"\"", {{"a", ""}}},
        {"\"\"\"q\"\"\",x", {{"\"q\"", "x"}}},
        {"a,b\n   ", {{"a", "b"}}},
        {"a,b\n \t", {{"a", "b"}}},
        {"a,b,", {{"a", "b", ""}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Split(each.text), each.sheet) << each.text;
}

TEST(CsvParser, HeaderRules) {
    // A header with no data below it counts as an empty sheet, whether or not the header row is to
    // be left out. Once there is data, the third argument decides if the header row is returned as
    // well.
    EXPECT_TRUE(CsvParser::ParseFromString("Name,HP", true, false, Delimiter::Auto).empty());
    EXPECT_TRUE(CsvParser::ParseFromString("Name,HP\n", true, true, Delimiter::Auto).empty());
    EXPECT_THAT(CsvParser::ParseFromString("Name,HP\nx,1", true, true, Delimiter::Auto), ElementsAre(Row{"x", "1"}));
    EXPECT_THAT(CsvParser::ParseFromString("Name,HP\nx,1", true, false, Delimiter::Auto),
                ElementsAre(Row{"Name", "HP"}, Row{"x", "1"}));
    // A delimiter given by the caller is not second-guessed: the comma stays inside the cell.
    EXPECT_THAT(CsvParser::ParseFromString("a;b,c", false, false, Delimiter::Semicolon), ElementsAre(Row{"a", "b,c"}));
}

TEST(DelimiterUtils, DetectsFromTheFirstFilledLine) {
    struct Case {
        const char* text;
        Delimiter delimiter;
    };
    // Another delimiter must appear at least twice in the first filled line and more often than
    // the comma. So "a,b;c" at one each, "a|b|c,d,e" at two each and "x\ty" with a single tab all
    // stay with the comma. Blank lines are passed over and later lines have no say. Quotes are not
    // considered: two semicolons inside a quoted cell beat the one comma outside.
    const Case cases[] = {
        {"a;b;c", Delimiter::Semicolon}, {"a,b;c", Delimiter::Comma},          {"a|b|c,d,e", Delimiter::Comma},
        {"x\ty", Delimiter::Comma},      {"a\tb\tc\n1,2,3,4", Delimiter::Tab}, {"\n  \r\na|b|c", Delimiter::Pipe},
        {"", Delimiter::Comma},          {" \n\t\n", Delimiter::Comma},        {"\"a;b;c\",d", Delimiter::Semicolon},
    };
    for (const Case& each : cases)
        EXPECT_EQ(DelimiterUtils::DetectDelimiterFromContent(each.text), each.delimiter) << each.text;

    EXPECT_EQ(DelimiterUtils::ToChar(Delimiter::Pipe), '|');
    // Auto is a request to detect and has no character of its own, so it throws. In the other
    // direction an unknown character falls back to the comma.
    EXPECT_THROW(DelimiterUtils::ToChar(Delimiter::Auto), std::invalid_argument);
    EXPECT_EQ(DelimiterUtils::CharToDelimiter('\t'), Delimiter::Tab);
    EXPECT_EQ(DelimiterUtils::CharToDelimiter('x'), Delimiter::Comma);
}

// The values have gaps, so a cell holding a number has to be matched by value and not by position.
ENUM(Weapon, None = 0, Sword = 5, Bow = 9);

// The defaults are chosen to differ from what a blank or unreadable cell gives: -1 against 0, true
// against false, Bow against None, 7 against none. A test can therefore tell a field that was not
// touched from one that was read as empty. Fields missing from the column list are bound by their
// own names.
struct StatRow : BaseRowCSV {
    std::string Name;
    float Attack = -1;
    int Level = -1;
    bool Boss = true;
    Weapon weapon = Weapon::Bow;
    std::optional<int> Bonus = 7;
    float Health = -1;

    FIELDS(StatRow, Name, Attack, Level, Boss, weapon, Bonus, Health)
    static constexpr CsvColumn CsvColumns[] = {{"Attack", "ATK"}, {"Health", "HP"}, {"weapon", "Weapon"}};
};

TEST(CsvParser, BindsFieldsToHeaderTextExactly) {
    // The blank line is dropped, so two rows remain. The column named Other matches no field and
    // is ignored.
    const auto rows =
        CsvParser::ParseFromString<StatRow>("Name,ATK,Other, HP\nknight,12.5,x,40\n\nshort\n", true, Delimiter::Auto);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "knight");
    EXPECT_FLOAT_EQ(rows[0].Attack, 12.5f);
    EXPECT_FLOAT_EQ(rows[0].Health, -1) << "\" HP\" is not \"HP\"";
    EXPECT_EQ(rows[0].Level, -1) << "a field without a column keeps its value";
    EXPECT_EQ(rows[1].Name, "short");
    EXPECT_FLOAT_EQ(rows[1].Attack, -1) << "a short row leaves the rest";

    EXPECT_TRUE(CsvParser::ParseFromString<StatRow>("Name,ATK\n", true, Delimiter::Auto).empty());
    const auto twice = CsvParser::ParseFromString<StatRow>("ATK,ATK\n1,2", true, Delimiter::Auto);
    EXPECT_FLOAT_EQ(twice.at(0).Attack, 2) << "the later of two equal headers wins";
}

TEST(CsvParser, ConvertsCellsWithoutTheLocale) {
    // The header has four semicolons and no comma, so "1,5" further down reaches the converter as
    // one cell. In the first row an exponent is read, 1.5 is no whole number and gives 0, and
    // names of truth values and enumeration members match in any letter case.
    const auto rows = CsvParser::ParseFromString<StatRow>("ATK;Level;Boss;Weapon;Bonus\n"
                                                          "1e3;1.5;TRUE;sword;\n"
                                                          " -2.25 ; +4 ; False ;9;3\n"
                                                          "1,5;x;yes;;nope\n",
                                                          true, Delimiter::Auto);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].Attack, 1000);
    EXPECT_EQ(rows[0].Level, 0);
    EXPECT_TRUE(rows[0].Boss);
    EXPECT_EQ(rows[0].weapon, Weapon::Sword);
    EXPECT_FALSE(rows[0].Bonus.has_value());

    // Spaces around a cell and a leading plus are accepted when converting, although the splitter
    // keeps them. The enumeration cell holds 9, which is the value of Bow.
    EXPECT_FLOAT_EQ(rows[1].Attack, -2.25f);
    EXPECT_EQ(rows[1].Level, 4);
    EXPECT_FALSE(rows[1].Boss);
    EXPECT_EQ(rows[1].weapon, Weapon::Bow);
    EXPECT_EQ(rows[1].Bonus, 3);

    // Unreadable cells become 0, false or none here without an error, and a blank enumeration cell
    // becomes the member with value 0.
    EXPECT_FLOAT_EQ(rows[2].Attack, 0) << "a comma is no decimal point";
    EXPECT_EQ(rows[2].Level, 0);
    EXPECT_FALSE(rows[2].Boss);
    EXPECT_EQ(rows[2].weapon, Weapon::None);
    EXPECT_FALSE(rows[2].Bonus.has_value());
}

TEST(CsvParser, ReadsDatesAndTimesWithoutTheLocale) {
    using namespace std::chrono;
    // Builds the expected time from calendar parts alone, with no time zone or locale involved.
    const auto at = [](int y, unsigned m, unsigned d, int h = 0, int min = 0, int sec = 0) {
        return CsvDateTime(sys_days(year(y) / m / d)) + hours(h) + minutes(min) + seconds(sec);
    };
    // Year-first dates may leave out leading zeros, the time or the seconds, and may use T or a
    // space before the time; with slashes the month comes first. The calendar is checked, so 29
    // February passes in 2024 and fails in 2023, and hour 24 is refused. One stray character after
    // the date refuses the whole cell.
    const struct {
        std::string_view cell;
        std::optional<CsvDateTime> value;
    } cases[] = {
        {"2024-02-29", at(2024, 2, 29)},
        {" 2024-02-29 13:05:09 ", at(2024, 2, 29, 13, 5, 9)},
        {"2024-2-3T7:30", at(2024, 2, 3, 7, 30)},
        {"02/29/2024 23:59:59", at(2024, 2, 29, 23, 59, 59)},
        {"2023-02-29", std::nullopt},
        {"2024-02-29 24:00", std::nullopt},
        {"29.02.2024", std::nullopt},
        {"2024-02-29x", std::nullopt},
        {"", std::nullopt},
    };
    // Each cell is read twice: the optional form shows that reading failed, while the plain form
    // replaces a failure with the zero date.
    for (const auto& each : cases) {
        EXPECT_EQ(CsvParser::ConvertValue<std::optional<CsvDateTime>>(each.cell), each.value) << each.cell;
        EXPECT_EQ(CsvParser::ConvertValue<CsvDateTime>(each.cell), each.value.value_or(CsvZeroDate)) << each.cell;
    }
    EXPECT_EQ(CsvZeroDate, at(1, 1, 1));
}

TEST(CsvParser, AnUnknownEnumerationNameEndsTheParseWithItsPlace) {
    try {
        CsvParser::ParseFromString<StatRow>("Name,Weapon\na,Bow\n\nb,Axe\n", true, Delimiter::Auto);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.line, 4);
        EXPECT_THAT(error.problem, testing::HasSubstr("\"Weapon\""));
        EXPECT_THAT(error.problem, testing::HasSubstr("Axe"));
    }
}

// Field b asks for the header "a", which field a already takes by its own name. Two fields on one
// column are a mistake in the class, so parsing throws logic_error and not a content error.
struct ClashRow : BaseRowCSV {
    int a = 0;
    int b = 0;
    FIELDS(ClashRow, a, b)
    static constexpr CsvColumn CsvColumns[] = {{"b", "a"}};
};

// Third is bound to position 2, counted from zero, and needs no header; First is still found by
// name.
struct PlacedRow : BaseRowCSV {
    std::string First;
    std::string Third;
    FIELDS(PlacedRow, First, Third)
    static inline const CsvColumn CsvColumns[] = {CsvColumnIndex("Third", 2)};
};

TEST(CsvParser, ColumnDeclarationsOfARowClass) {
    EXPECT_THROW(CsvParser::ParseFromString<ClashRow>("a\n1", true, Delimiter::Auto), std::logic_error);
    EXPECT_THROW(CsvColumnIndex("x", -1), std::invalid_argument);
    // Third reads the column headed y, because its position counts and its name does not.
    const auto rows = CsvParser::ParseFromString<PlacedRow>("First,x,y\n1,2,3", true, Delimiter::Auto);
    EXPECT_EQ(rows.at(0).First, "1");
    EXPECT_EQ(rows.at(0).Third, "3");
    // Without a header both lines are data. First has no header text to match and keeps its empty
    // default, while the positioned field is still filled.
    const auto headless = CsvParser::ParseFromString<PlacedRow>("1,2,3\n4,5,6", false, Delimiter::Auto);
    ASSERT_EQ(headless.size(), 2u);
    EXPECT_EQ(headless[1].Third, "6");
    EXPECT_EQ(headless[1].First, "");
}

// Counts calls of the hook that runs after a table is applied, which shows whether an apply
// reached its end.
class CountingTable : public BaseCSV<StatRow> {
public:
    int applied = 0;

protected:
    void OnAppliedCSV() override { ++applied; }
};

TEST(BaseCSV, ApplyReplacesTheRowsLogsTheFileAndRunsTheHook) {
    LogCapture log;
    // Two tabs in the header select the tab, and the row made only of tabs is dropped, leaving two
    // rows. The asset is later named without the leading folder and the extension.
    Content::Put("tables/test/troop_stat.csv", "Name\tATK\tHP\nknight\t1\t2\n\t\t\narcher\t3\t4\n");
    Content::Put("tables/test/other.csv", "Name,HP;ATK\nbrute,90;1\n");
    CountingTable table;
    table.ApplyCSV(TextAsset("test/troop_stat"));
    EXPECT_THAT(log.lines, testing::Contains("CsvParser | ParseClassFromCsv, file name: troop_stat.csv"));
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_FLOAT_EQ(table.rows()[1].Health, 4);
    EXPECT_EQ(table.applied, 1);

    // Applying again replaces the earlier rows instead of adding to them, so one row remains while
    // the hook has run twice.
    table.ApplyCSV(TextAsset("test/other"));
    EXPECT_EQ(table.applied, 2);
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.rows()[0].Name, "brute");
    // The header splits at the comma into Name and "HP;ATK". The second matches no column, so
    // Health keeps its default.
    EXPECT_FLOAT_EQ(table.rows()[0].Health, -1) << "one semicolon is too few to choose it";
}

TEST(BaseCSV, AFailureKeepsTheRowsReadBeforeItAndSkipsTheHook) {
    LogCapture log;
    Content::Put("tables/test/broken.csv", "Name,Weapon\na,Bow\nb,Axe\nc,Bow\n");
    CountingTable table;
    EXPECT_THROW(table.ApplyCSV(TextAsset("test/broken")), ContentError);
    // The row before the bad one has been stored, but the count is still 0 and the hook has not
    // run. Code that goes by rowCount sees no rows from a failed apply.
    EXPECT_EQ(table.rows().size(), 1u);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.applied, 0);
    EXPECT_THROW(table.ApplyCSV(TextAsset("test/missing")), ContentError);
}

// The reader above gives a quiet zero for a cell that is no number, as its callers ask; the game's tables may not: a
// slip in a balance table is an error naming the file, the line and the column.
TEST(BaseCSV, ATableRefusesACellOfTheWrongKindAndARowOfAnotherLength) {
    LogCapture log;
    const std::pair<std::string, std::string> cases[] = {
        {"Name,ATK,Level\nknight,12,1\narcher,12x,2\n", "tables/test/t.csv:3: column \"ATK\": \"12x\" is not a number"},
        {"Name,Level\nknight,1.5\n", "tables/test/t.csv:2: column \"Level\": \"1.5\" is not a whole number"},
        {"Name,Boss\nknight,yes\n", "tables/test/t.csv:2: column \"Boss\": \"yes\" is not true or false"},
        {"Name,Weapon\nknight,Axe\n", "tables/test/t.csv:2: column \"Weapon\": "},
        {"Name,ATK,HP\nknight,12,40\narcher,12\n",
         "tables/test/t.csv:3: column \"HP\": the row ends before this column"},
        {"Name,ATK,HP\nknight,1,2,40\n", "tables/test/t.csv:2: the row has 4 cells where the header has 3"},
    };
    for (const auto& [text, message] : cases) {
        Content::Put("tables/test/t.csv", text);
        CountingTable table;
        EXPECT_THAT([&] { table.ApplyCSV(TextAsset("test/t")); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    }
    // Blank cells, a blank optional and extra spaces still read, as zero, none and the number.
    Content::Put("tables/test/t.csv", "Name,ATK,Level,Bonus,Boss\nknight,,  3 ,,\n");
    // Five cells stand under five headers, blank ones at the end included, so the strict length
    // check passes.
    CountingTable table;
    table.ApplyCSV(TextAsset("test/t"));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_FLOAT_EQ(table.rows()[0].Attack, 0);
    EXPECT_EQ(table.rows()[0].Level, 3);
    EXPECT_FALSE(table.rows()[0].Bonus.has_value());
}

} // namespace
} // namespace ostrabay
