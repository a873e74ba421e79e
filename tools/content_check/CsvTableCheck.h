// The check of a balance table against its row class: every column binds to a field, and every row keeps the rule by
// which the game reads its tables (CsvRowFaults), with every fault of the file reported rather than the first. Rules
// register their tables with REGISTER_CSV_TABLE.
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

void ReportCsvTable(const std::string& path, const std::vector<CsvProperty>& properties, ContentReport& report);

} // namespace detail

template <class Row>
void CheckCsvTable(const std::string& path, ContentReport& report) {
    detail::ReportCsvTable(path, detail::CsvPropertiesOf<Row>(), report);
}

} // namespace ostrabay

#define REGISTER_CSV_TABLE(Row, path)                                                                                  \
    [[maybe_unused]] static const bool isRegisteredTable##Row =                                                        \
        ::ostrabay::CsvTableCheck::Register({path, &::ostrabay::CheckCsvTable<Row>})
