// A balance table: split into rows as the content check does, then read into a row of every kind of column, strictly
// as the game's tables are read and leniently.
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "foundation/csv/CsvParser.h"
#include "fuzz/Harness.h"

#include <stdexcept>

namespace {

using namespace ostrabay;

ENUM(FuzzKind, None = 0, Sword = 1, Shield = 2, Bow = 3);

struct FuzzRow {
    std::string ID;
    int Level = 0;
    float Attack = 0;
    bool IsBoss = false;
    CsvDateTime Start = CsvZeroDate;
    std::optional<int> Limit;
    std::optional<float> Rate;
    FuzzKind Kind = FuzzKind::None;
    std::string Note;

    FIELDS(FuzzRow, ID, Level, Attack, IsBoss, Start, Limit, Rate, Kind, Note)
    static constexpr CsvColumn CsvColumns[] = {{"Attack", "ATK"}, {"Note", {}, 8}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    for (const CsvCheck check : {CsvCheck::Strict, CsvCheck::Lenient}) {
        try {
            CsvParser::ParseRows<FuzzRow>(text, true, Delimiter::Auto, "tables/fuzz.csv", [](FuzzRow&&) {}, check);
        } catch (const ContentError&) {
        }
    }
    (void)CsvParser::ParseFromString(text, true, true, Delimiter::Auto);
    return 0;
}
