// The check of a balance table against its row class: every column binds to a field, and every cell of a number,
// flag or enumeration field reads as one, where the game's reader would quietly take 0. Rules register their tables
// with REGISTER_CSV_TABLE.
#pragma once

#include "content_check/ContentReport.h"
#include "foundation/csv/CsvParser.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

struct CsvTableCheck {
    std::string_view path; // Under content/.
    void (*check)(const std::string& path, ContentReport& report);

    static bool Register(const CsvTableCheck& table);
    static const std::vector<CsvTableCheck>& All();
};

namespace detail {

// Empty when the cell suits a field of type F.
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
        else
            isRead = ParseCsvFloat(cell).has_value();
        return isBlank || isRead ? std::string() : "\"" + std::string(cell) + "\" is no number";
    }
}

void ReportCsvTable(const std::string& path, const std::vector<CsvProperty>& properties,
                    const std::vector<std::string (*)(std::string_view)>& checks, ContentReport& report);

} // namespace detail

template <class Row>
void CheckCsvTable(const std::string& path, ContentReport& report) {
    Row sample{};
    std::vector<std::string (*)(std::string_view)> checks;
    auto visit = [&](std::string_view, auto&... fields) {
        (checks.push_back(&detail::CsvCellProblem<std::remove_cvref_t<decltype(fields)>>), ...);
    };
    Describer::Visit(sample, visit);
    detail::ReportCsvTable(path, detail::CsvPropertiesOf<Row>(), checks, report);
}

} // namespace ostrabay

#define REGISTER_CSV_TABLE(Row, path)                                                                                  \
    [[maybe_unused]] static const bool isRegisteredTable##Row =                                                        \
        ::ostrabay::CsvTableCheck::Register({path, &::ostrabay::CheckCsvTable<Row>})
