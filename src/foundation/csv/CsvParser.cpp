/*
 * Splits delimited text into rows of cells, converts cells to typed values and matches columns to
 * the properties of a row. `Splitter` does the scanning and notes the line each row began on, and
 * `ParseFromString` adds the treatment of the header. `NameCsvProperties` has to run before
 * `BindCsvColumns`, which looks up the names it sets; `CsvRowFaults` then checks a row through the
 * resulting binding.
 */
#include "foundation/csv/CsvParser.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace ostrabay {

namespace {

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool HasFilledCell(const std::vector<std::string>& row) {
    return std::ranges::any_of(row, [](const std::string& cell) { return !IsBlank(cell); });
}

// Scans the text once; CR LF, a lone CR and a lone LF all end a line.
class Splitter {
public:
    Splitter(std::string_view text, char delimiter) : _text(text), _delimiter(delimiter) {}

    // The cell and row still open at the end of the text are closed here, so the last line needs
    // no line end. Moving the sheet out means a splitter can run only once.
    detail::NumberedSheet Run() {
        while (_at < _text.size())
            Step();
        EndCell();
        EndRow();
        return std::move(_sheet);
    }

private:
    size_t LineEndLength(size_t at) const {
        if (at >= _text.size())
            return 0;
        if (_text[at] == '\r')
            return at + 1 < _text.size() && _text[at + 1] == '\n' ? 2 : 1;
        return _text[at] == '\n' ? 1 : 0;
    }

    // A cell written as two quotes and nothing else holds nothing.
    bool IsEmptyQuotedCell() const {
        // `Step` has already seen both quotes, so `after` is at most the size of the text.
        const size_t after = _at + 2;
        return !_isQuoted && !_cellStarted &&
               (after == _text.size() || _text[after] == _delimiter || LineEndLength(after) > 0);
    }

    // Consumes one piece of the text. Each branch moves `_at` forward, which is what ends the loop
    // in `Run`. Delimiters and line ends count as text while `_isQuoted` is set.
    void Step() {
        const char c = _text[_at];
        if (c == _delimiter) {
            if (_isQuoted)
                Append(c);
            else
                EndCell();
            ++_at;
        } else if (const size_t lineEnd = LineEndLength(_at)) {
            _at += lineEnd;
            ++_line;
            if (_isQuoted) {
                // A line end inside quotes is stored as CR LF however it was written, so the
                // cell's value does not depend on the file's line ends.
                Append('\r');
                Append('\n');
            } else {
                EndCell();
                EndRow();
            }
        } else if (c == '"' && _at + 1 < _text.size() && _text[_at + 1] == '"') {
            // A doubled quote stands for one quote character: "a""b" gives a"b.
            if (!IsEmptyQuotedCell())
                Append('"');
            _cellStarted = true;
            _at += 2;
        } else if (c == '"') {
            _isQuoted = !_isQuoted;
            _cellStarted = true;
            ++_at;
        } else {
            Append(c);
            ++_at;
        }
    }

    void Append(char c) {
        _cell += c;
        _cellStarted = true;
    }

    void EndCell() {
        // A moved-from string has no specified content, so it is cleared before the next cell is
        // gathered.
        _row.push_back(std::move(_cell));
        _cell.clear();
        _cellStarted = false;
    }

    // Rows whose cells are all blank are dropped, the last line's too.
    void EndRow() {
        // A row and its line number are added together, which keeps `rows` and `lines` matched by
        // position.
        if (HasFilledCell(_row)) {
            _sheet.rows.push_back(std::move(_row));
            _sheet.lines.push_back(_rowLine);
        }
        _row.clear();
        // `Step` has already raised `_line`, so this is where the next row begins. A row that
        // spans several lines through a quoted cell keeps its first line.
        _rowLine = _line;
    }

    std::string_view _text;
    char _delimiter;
    size_t _at = 0;
    int _line = 1;
    int _rowLine = 1;
    bool _isQuoted = false;
    // Set by a quote as well as by a character, since `_cell` can still be empty after an opening
    // quote.
    bool _cellStarted = false;
    std::string _cell;
    std::vector<std::string> _row;
    detail::NumberedSheet _sheet;
};

char DelimiterOf(std::string_view data, Delimiter delimiter) {
    return DelimiterUtils::ToChar(delimiter == Delimiter::Auto ? DelimiterUtils::DetectDelimiterFromContent(data)
                                                               : delimiter);
}

// The parameters are unsigned because `std::tolower` is undefined for the negative values a plain
// `char` may hold.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view cell) {
    std::string_view text = Strings::Trim(cell);
    // `std::from_chars` refuses a leading plus, so it is removed: "+5" reads as 5. Before another
    // sign it stays, so that "+-5" fails instead of reading as -5.
    if (text.starts_with('+') && !(text.size() > 1 && (text[1] == '-' || text[1] == '+')))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12abc" yields nothing, and so does "1.5" read as an
    // int. A number out of range is refused, not clipped.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

CsvColumn CsvColumnIndex(std::string_view field, int index) {
    if (index < 0)
        throw std::invalid_argument("Index must be non-negative (index)");
    // The empty name makes `NameCsvProperties` keep the field's own name and set only the index.
    return {field, {}, index};
}

CsvSheet CsvParser::ParseFromString(std::string_view data, bool hasHeader, bool removeHeader, Delimiter delimiter) {
    CsvSheet sheet = detail::SplitCsv(data, delimiter).rows;
    // A table of nothing but its header gives an empty sheet either way. Blank rows are already
    // gone, so the header is the first filled row.
    if (hasHeader && removeHeader && !sheet.empty())
        sheet.erase(sheet.begin());
    else if (hasHeader && !removeHeader && sheet.size() == 1)
        sheet.clear();
    return sheet;
}

CsvSheet CsvParser::ParseFromPath(std::string_view path, bool hasHeader, bool removeHeader, Delimiter delimiter) {
    return ParseFromString(detail::ReadCsvFile(path), hasHeader, removeHeader, delimiter);
}

namespace detail {

NumberedSheet SplitCsv(std::string_view data, Delimiter delimiter) {
    return Splitter(data, DelimiterOf(data, delimiter)).Run();
}

std::string ReadCsvFile(std::string_view path) {
    return Content::Read(path);
}

std::optional<int> ParseCsvInt(std::string_view cell) {
    return ParseNumber<int>(cell);
}

std::optional<float> ParseCsvFloat(std::string_view cell) {
    return ParseNumber<float>(cell);
}

std::optional<bool> ParseCsvBool(std::string_view cell) {
    const std::string_view text = Strings::Trim(cell);
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

std::optional<CsvDateTime> ParseCsvDateTime(std::string_view cell) {
    using namespace std::chrono;
    std::string_view text = Strings::Trim(cell);
    // One to `most` digits, then `separator` unless it is 0.
    const auto take = [&text](size_t most, char separator) -> std::optional<int> {
        // Reads from the front of `text` and shortens it only on success, so the order of the
        // calls is the order of the parts. With `most` 2 and ':' as the separator, "7:30" gives 7
        // and leaves "30".
        size_t count = 0;
        while (count < text.size() && count < most && std::isdigit(static_cast<unsigned char>(text[count])))
            ++count;
        if (count == 0 || (separator && (count == text.size() || text[count] != separator)))
            return std::nullopt;
        int number = 0;
        std::from_chars(text.data(), text.data() + count, number);
        text.remove_prefix(count + (separator ? 1 : 0));
        return number;
    };
    std::optional<int> y, m, d;
    if (text.find('/') == std::string_view::npos) {
        // Each part is read only when the one before it was found; a missing part leaves its
        // optional empty for the check below. Dashes mean year first, slashes month first.
        if ((y = take(4, '-')))
            if ((m = take(2, '-')))
                d = take(2, 0);
    } else if ((m = take(2, '/'))) {
        if ((d = take(2, '/')))
            y = take(4, 0);
    }
    if (!y || !m || !d)
        return std::nullopt;
    const year_month_day date = year(*y) / *m / *d;
    // Catches days that fit their digits but not the calendar, such as 30 February.
    if (!date.ok())
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (!text.empty()) {
        if (text[0] != ' ' && text[0] != 'T')
            return std::nullopt;
        text.remove_prefix(1);
        // Declarators are initialized from left to right, so the hour is taken before the minute.
        const std::optional<int> h = take(2, ':'), min = take(2, 0);
        if (!h || !min)
            return std::nullopt;
        hour = *h;
        minute = *min;
        if (text.starts_with(':')) {
            text.remove_prefix(1);
            const std::optional<int> sec = take(2, 0);
            if (!sec)
                return std::nullopt;
            second = *sec;
        }
        // Anything left over, such as a fraction of a second or a zone, refuses the whole cell.
        if (!text.empty() || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    return CsvDateTime(sys_days(date)) + hours(hour) + minutes(minute) + seconds(second);
}

// An empty cell yields nothing, while text that is neither a name nor a number throws, so a caller
// can tell the two apart.
std::optional<int> ParseCsvEnum(std::string_view cell, const EnumTable& table, std::string_view typeName) {
    const std::string_view text = Strings::Trim(cell);
    if (text.empty())
        return std::nullopt;
    for (const EnumTable::Entry& entry : table.entries())
        if (EqualsIgnoringCase(entry.name, text))
            return entry.value;
    // A number is accepted even when no entry of the table has that value.
    if (const std::optional<int> number = ParseNumber<int>(text))
        return number;
    throw std::invalid_argument(Format("\"{0}\" is no {1}", text, typeName));
}

void NameCsvProperties(std::vector<CsvProperty>& properties, std::string_view fieldNames,
                       const std::vector<CsvColumn>& columns) {
    std::vector<std::string_view> names = Strings::Split(fieldNames, ',');
    // Properties and names are paired by position, so both must be in the same order.
    for (size_t i = 0; i < properties.size() && i < names.size(); ++i) {
        std::string_view name = Strings::Trim(names[i]);
        // `ends_with` counts as 0 or 1 characters to remove: the field `level_` binds the column
        // `level`, and a `CsvColumn` has to name it without the underscore too.
        name.remove_suffix(name.ends_with('_'));
        properties[i].column = std::string(name);
        for (const CsvColumn& column : columns) {
            if (column.field != name)
                continue;
            if (!column.name.empty())
                properties[i].column = std::string(column.name);
            properties[i].index = column.index;
        }
    }
    // Done after the renaming, so a new name that clashes with another field's is found too. With
    // two equal names, `BindCsvColumns` would give the header's column to the later property
    // alone.
    for (size_t i = 0; i < properties.size(); ++i)
        for (size_t j = i + 1; j < properties.size(); ++j)
            if (properties[i].column == properties[j].column)
                throw std::logic_error(Format("two fields of a row bind the column \"{0}\"", properties[i].column));
}

// The result holds, for each column position, the position of the property it fills, or -1 for
// none. Header names must match exactly, case included.
std::vector<int> BindCsvColumns(const std::vector<CsvProperty>& properties, const std::vector<std::string>* header) {
    std::vector<int> binding(header ? header->size() : 0, -1);
    for (size_t j = 0; header && j < header->size(); ++j)
        for (size_t p = 0; p < properties.size(); ++p)
            if (properties[p].column == (*header)[j])
                binding[j] = static_cast<int>(p);
    for (size_t p = 0; p < properties.size(); ++p) {
        const int index = properties[p].index;
        // The index is a fallback for a property the header did not name. Without a header the
        // binding grows as needed: two properties with indexes 0 and 2 give 0, -1, 1.
        if (index < 0 || std::ranges::find(binding, static_cast<int>(p)) != binding.end())
            continue;
        if (static_cast<size_t>(index) >= binding.size())
            binding.resize(index + 1, -1);
        binding[index] = static_cast<int>(p);
    }
    return binding;
}

std::string CsvRowFault::ToString() const {
    // An empty column marks a fault of the whole row, such as too many cells.
    return column.empty() ? problem : Format("column \"{0}\": {1}", column, problem);
}

void ThrowCsvCell(const std::string& file, int line, const std::string& column, const std::string& problem) {
    throw ContentError(file, line, CsvRowFault{column, problem}.ToString());
}

std::vector<CsvRowFault> CsvRowFaults(const std::vector<CsvProperty>& properties, const std::vector<int>& binding,
                                      const std::vector<std::string>& header, const std::vector<std::string>& cells) {
    std::vector<CsvRowFault> faults;
    // Checks only the positions that both lists have and collects each problem instead of stopping
    // at the first; a wrong number of cells is reported after them.
    for (size_t j = 0; j < cells.size() && j < binding.size(); ++j)
        if (binding[j] >= 0)
            if (std::string problem = properties[binding[j]].problem(cells[j]); !problem.empty())
                faults.push_back({properties[binding[j]].column, std::move(problem)});
    // A comma too few or too many moves every later cell into the wrong column.
    if (cells.size() < header.size())
        faults.push_back({header[cells.size()], "the row ends before this column"});
    else if (cells.size() > header.size())
        faults.push_back({{}, Format("the row has {0} cells where the header has {1}", cells.size(), header.size())});
    return faults;
}

} // namespace detail

} // namespace ostrabay
