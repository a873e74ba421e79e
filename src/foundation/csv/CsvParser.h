// Reads CSV text into rows of cells, and those into row objects whose described fields are bound to the header.
//
// A row class lists its fields with FIELDS. A field binds to the column whose header text equals its name exactly; a
// static `CsvColumns` array of CsvColumn gives a field another header text or a fixed position. Supported fields:
// text, int, float, bool, CsvDateTime (each also optional) and ENUMs.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "foundation/csv/DelimiterUtils.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ostrabay {

using CsvSheet = std::vector<std::vector<std::string>>;

// A date and time column, on the UTC clock.
using CsvDateTime = std::chrono::sys_seconds;
// What a blank or unreadable date cell gives: midnight of 1 January of the year 1.
inline constexpr CsvDateTime CsvZeroDate{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};

// How a field of a row class finds its column, when not by its own name.
struct CsvColumn {
    std::string_view field;
    std::string_view name; // The header text; empty keeps the field's name.
    int index = -1;        // A fixed position, which wins over the header.
};

// Throws std::invalid_argument for a negative index.
CsvColumn CsvColumnIndex(std::string_view field, int index);

// How the typed parse takes a cell that does not read as its field's type, and a row whose length is not the header's.
// `Lenient` gives such a field zero and leaves a short row's missing fields as they are; `Strict` throws ContentError
// for either. The game's tables are read strictly, so that a slip in one is an error rather than a quiet zero.
enum class CsvCheck { Lenient, Strict };

namespace CsvParser {

// Drops rows whose cells are all blank. With a header, a sheet of the header alone becomes empty, and `removeHeader`
// drops the header.
CsvSheet ParseFromString(std::string_view data, bool hasHeader, bool removeHeader, Delimiter delimiter);
// The text of a content file; throws ContentError when it is missing.
CsvSheet ParseFromPath(std::string_view path, bool hasHeader, bool removeHeader, Delimiter delimiter);

// The value that a cell gives a field: zero, or none for an optional, where it is blank or no number. Throws
// std::invalid_argument for an enumeration cell that names no value (names match in any letter case).
template <class F>
F ConvertValue(std::string_view cell);

// Calls `each` with every data row in order. Throws ContentError, naming `file`, its line and the column, for a cell
// that ConvertValue refuses, and under `Strict` for the faults that CsvRowFaults finds; the rows before it have been
// handed out.
template <class T, class Each>
void ParseRows(std::string_view data, bool hasHeader, Delimiter delimiter, const std::string& file, Each&& each,
               CsvCheck check = CsvCheck::Lenient);

template <class T>
std::vector<T> ParseFromString(std::string_view data, bool hasHeader, Delimiter delimiter) {
    std::vector<T> rows;
    ParseRows<T>(data, hasHeader, delimiter, "CSV text", [&](T&& row) { rows.push_back(std::move(row)); });
    return rows;
}

template <class T>
std::vector<T> ParseFromPath(std::string_view path, bool hasHeader, Delimiter delimiter);

} // namespace CsvParser

namespace detail {

struct NumberedSheet {
    CsvSheet rows;
    std::vector<int> lines; // Where each row starts, from 1.
};

NumberedSheet SplitCsv(std::string_view data, Delimiter delimiter);
std::string ReadCsvFile(std::string_view path);

std::optional<int> ParseCsvInt(std::string_view cell);
std::optional<float> ParseCsvFloat(std::string_view cell);
std::optional<bool> ParseCsvBool(std::string_view cell);
// "yyyy-MM-dd" or "MM/dd/yyyy", then optionally a blank or "T" and "HH:mm" or "HH:mm:ss".
std::optional<CsvDateTime> ParseCsvDateTime(std::string_view cell);
// None for a blank cell; throws std::invalid_argument for text that names no value.
std::optional<int> ParseCsvEnum(std::string_view cell, const EnumTable& table, std::string_view typeName);

struct CsvProperty {
    std::string column;
    int index = -1;
    std::ptrdiff_t offset = 0;
    void (*set)(void* field, std::string_view cell) = nullptr;
    // Empty when the cell reads as the field's type, or is blank.
    std::string (*problem)(std::string_view cell) = nullptr;
};

// One thing wrong with a data row; `column` is the header text, or empty for the row as a whole.
struct CsvRowFault {
    std::string column;
    std::string problem;

    // "column \"ATK\": ...", as errors name it.
    std::string ToString() const;
};

// Gives each property its column and checks that no two share one. Throws std::logic_error.
void NameCsvProperties(std::vector<CsvProperty>& properties, std::string_view fieldNames,
                       const std::vector<CsvColumn>& columns);
// The property of each column position, or -1.
std::vector<int> BindCsvColumns(const std::vector<CsvProperty>& properties, const std::vector<std::string>* header);
[[noreturn]] void ThrowCsvCell(const std::string& file, int line, const std::string& column,
                               const std::string& problem);
// Under the strict rule: every bound cell that is neither blank nor of its field's type, and a row with fewer or more
// cells than the header. The game's tables and the content check both go by it.
std::vector<CsvRowFault> CsvRowFaults(const std::vector<CsvProperty>& properties, const std::vector<int>& binding,
                                      const std::vector<std::string>& header, const std::vector<std::string>& cells);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class F>
void SetCsvField(void* field, std::string_view cell) {
    *static_cast<F*>(field) = CsvParser::ConvertValue<F>(cell);
}

template <class F>
std::string CsvCellProblem(std::string_view cell) {
    using Value = typename std::conditional_t<IsOptional<F>::value, F, std::optional<F>>::value_type;
    const bool isBlank = cell.find_first_not_of(" \t\r") == std::string_view::npos;
    if constexpr (std::is_same_v<Value, std::string>) {
        return {};
    } else if constexpr (DescribedEnum<Value>) {
        try {
            ParseCsvEnum(cell, EnumTableOf<Value>(), TypeName(typeid(Value)));
            return {};
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    } else {
        bool isRead = false;
        if constexpr (std::is_same_v<Value, bool>)
            isRead = ParseCsvBool(cell).has_value();
        else if constexpr (std::is_same_v<Value, int>)
            isRead = ParseCsvInt(cell).has_value();
        else if constexpr (std::is_same_v<Value, CsvDateTime>)
            isRead = ParseCsvDateTime(cell).has_value();
        else
            isRead = ParseCsvFloat(cell).has_value();
        const std::string_view kind = std::is_same_v<Value, bool>          ? "true or false"
                                      : std::is_same_v<Value, CsvDateTime> ? "a date"
                                      : std::is_same_v<Value, int>         ? "a whole number"
                                                                           : "a number";
        return isBlank || isRead ? std::string() : "\"" + std::string(cell) + "\" is not " + std::string(kind);
    }
}

template <class T>
std::vector<CsvProperty> CsvPropertiesOf() {
    T sample{};
    std::vector<CsvProperty> properties;
    std::string_view names;
    auto visit = [&](std::string_view fieldNames, auto&... fields) {
        names = fieldNames;
        (properties.push_back({{},
                               -1,
                               reinterpret_cast<const char*>(&fields) - reinterpret_cast<const char*>(&sample),
                               &SetCsvField<std::remove_cvref_t<decltype(fields)>>,
                               &CsvCellProblem<std::remove_cvref_t<decltype(fields)>>}),
         ...);
    };
    Describer::Visit(sample, visit);
    std::vector<CsvColumn> columns;
    if constexpr (requires { T::CsvColumns; })
        columns.assign(std::begin(T::CsvColumns), std::end(T::CsvColumns));
    NameCsvProperties(properties, names, columns);
    return properties;
}

} // namespace detail

template <class F>
F CsvParser::ConvertValue(std::string_view cell) {
    using Value = typename std::conditional_t<detail::IsOptional<F>::value, F, std::optional<F>>::value_type;
    std::optional<Value> value;
    if constexpr (std::is_same_v<Value, std::string>)
        value = std::string(cell);
    else if constexpr (std::is_same_v<Value, bool>)
        value = detail::ParseCsvBool(cell);
    else if constexpr (std::is_same_v<Value, int>)
        value = detail::ParseCsvInt(cell);
    else if constexpr (std::is_same_v<Value, float>)
        value = detail::ParseCsvFloat(cell);
    else if constexpr (std::is_same_v<Value, CsvDateTime>) {
        value = detail::ParseCsvDateTime(cell);
        if constexpr (!detail::IsOptional<F>::value)
            return value.value_or(CsvZeroDate);
    } else if constexpr (DescribedEnum<Value>) {
        static_assert(!detail::IsOptional<F>::value, "an enumeration column cannot be optional");
        const std::optional<int> number = detail::ParseCsvEnum(cell, EnumTableOf<Value>(), TypeName(typeid(Value)));
        return static_cast<Value>(number.value_or(0));
    } else
        static_assert(std::is_same_v<Value, void>, "this type cannot be a CSV column");
    if constexpr (detail::IsOptional<F>::value)
        return value;
    else
        return value.value_or(Value{});
}

template <class T, class Each>
void CsvParser::ParseRows(std::string_view data, bool hasHeader, Delimiter delimiter, const std::string& file,
                          Each&& each, CsvCheck check) {
    const detail::NumberedSheet sheet = detail::SplitCsv(data, delimiter);
    if (hasHeader && sheet.rows.size() < 2)
        return;
    static const std::vector<detail::CsvProperty> properties = detail::CsvPropertiesOf<T>();
    const std::vector<int> binding = detail::BindCsvColumns(properties, hasHeader ? &sheet.rows[0] : nullptr);
    for (size_t r = hasHeader ? 1 : 0; r < sheet.rows.size(); ++r) {
        const std::vector<std::string>& cells = sheet.rows[r];
        if (check == CsvCheck::Strict && hasHeader)
            if (const std::vector<detail::CsvRowFault> faults =
                    detail::CsvRowFaults(properties, binding, sheet.rows[0], cells);
                !faults.empty())
                detail::ThrowCsvCell(file, sheet.lines[r], faults.front().column, faults.front().problem);
        T row{};
        for (size_t j = 0; j < cells.size() && j < binding.size(); ++j) {
            if (binding[j] < 0)
                continue;
            const detail::CsvProperty& property = properties[binding[j]];
            try {
                property.set(reinterpret_cast<char*>(&row) + property.offset, cells[j]);
            } catch (const std::invalid_argument& error) {
                detail::ThrowCsvCell(file, sheet.lines[r], property.column, error.what());
            }
        }
        each(std::move(row));
    }
}

template <class T>
std::vector<T> CsvParser::ParseFromPath(std::string_view path, bool hasHeader, Delimiter delimiter) {
    std::vector<T> rows;
    ParseRows<T>(detail::ReadCsvFile(path), hasHeader, delimiter, std::string(path),
                 [&](T&& row) { rows.push_back(std::move(row)); });
    return rows;
}

} // namespace ostrabay
