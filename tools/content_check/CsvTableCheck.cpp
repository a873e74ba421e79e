/*
 * Checks the registered tables as one content rule, "tables". For each table that exists, the
 * function it registered leads to ReportCsvTable, which compares the header and then every row
 * with the properties of the row class, adding each fault at its line in the file.
 */
#include "content_check/CsvTableCheck.h"

#include "content_check/ContentRule.h"
#include "engine/core/Content.h"

namespace ostrabay {

namespace {

std::vector<CsvTableCheck>& Registered() {
    static std::vector<CsvTableCheck> tables;
    return tables;
}

void CheckTables(ContentReport& report) {
    for (const CsvTableCheck& table : Registered()) {
        const std::string path(table.path);
        if (!Content::Exists(path)) {
            report.Add(path, 0, "missing");
            continue;
        }
        table.check(path, report);
    }
}

} // namespace

// Only the function is registered here; the list of tables is read when the rule runs, so tables
// registered later during start-up are still checked.
REGISTER_CONTENT_RULE("tables", CheckTables);

bool CsvTableCheck::Register(const CsvTableCheck& table) {
    Registered().push_back(table);
    return true;
}

const std::vector<CsvTableCheck>& CsvTableCheck::All() {
    return Registered();
}

void detail::ReportCsvTable(const std::string& path, const std::vector<CsvProperty>& properties,
                            ContentReport& report) {
    const NumberedSheet sheet = SplitCsv(Content::Read(path), Delimiter::Auto);
    if (sheet.rows.empty()) {
        report.Add(path, 0, "has no header");
        return;
    }
    const std::vector<std::string>& header = sheet.rows[0];
    const std::vector<int> binding = BindCsvColumns(properties, &header);
    for (size_t column = 0; column < header.size(); ++column) {
        // A negative binding means that no property took the column. Columns with an empty heading
        // are let through.
        if (binding[column] < 0 && !header[column].empty()) {
            report.Add(path, sheet.lines[0], "unknown column \"" + header[column] + "\"");
        }
    }
    for (size_t row = 1; row < sheet.rows.size(); ++row) {
        for (const CsvRowFault& fault : CsvRowFaults(properties, binding, header, sheet.rows[row])) {
            report.Add(path, sheet.lines[row], fault.ToString());
        }
    }
}

} // namespace ostrabay
