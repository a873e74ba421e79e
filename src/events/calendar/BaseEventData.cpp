/*
 * Turns one entry of the calendar's JSON into checked fields, then into times and a season number.
 * FromJson reads the keys through EntryReader, which reports the first error and leaves a field
 * alone when its key is missing. Init must follow before the computed fields mean anything, and
 * can be run again at a later time, since it starts from the text dates. DayInSeason relies on the
 * season start that Init worked out.
 */
#include "events/calendar/BaseEventData.h"

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "state/clock/DateTime.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace ostrabay {
namespace {

constexpr std::int64_t SecondsOfDay = 86400;
// A season longer than a century is a typing error; the bound keeps the season's ends within 64 bits.
constexpr std::int64_t LongestSpan = 100 * 365 * SecondsOfDay;

// A whole number within [low, high], as the text writes it; none for a fraction, an exponent or a number too large.
bool ReadInteger(const Json& value, std::int64_t low, std::int64_t high, std::int64_t& result) {
    if (value.kind != Json::Kind::Number)
        return false;
    std::int64_t number = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [at, error] = std::from_chars(value.text.data(), end, number);
    // Text such as 3.5 or 1e3 stops the parse at the point or the e, so `at` falls short of the
    // end and the value is refused. `result` is written only on success.
    if (error != std::errc() || at != end || number < low || number > high)
        return false;
    result = number;
    return true;
}

// Reads keys one by one into an entry and keeps going after a failure. The error string belongs to
// the caller and doubles as the state: empty means that nothing has failed.
class EntryReader {
public:
    EntryReader(const Json& json, std::string& error) : _json(json), _error(error) {}

    template <class Int>
    void Integer(std::string_view key, Int& field, std::int64_t low = std::numeric_limits<Int>::min(),
                 std::int64_t high = std::numeric_limits<Int>::max()) {
        const Json* value = Member(key);
        std::int64_t number = 0;
        if (!value)
            return;
        if (ReadInteger(*value, low, high, number))
            field = static_cast<Int>(number);
        else
            Fail(key, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    void Flag(std::string_view key, bool& field) {
        if (const Json* value = Member(key)) {
            if (value->kind == Json::Kind::Boolean)
                field = value->text == "true";
            else
                Fail(key, "true or false");
        }
    }
    void Text(std::string_view key, std::string& field) {
        if (const Json* value = Member(key)) {
            if (value->kind == Json::Kind::String)
                field = value->text;
            else if (value->kind != Json::Kind::Null)
                Fail(key, "text");
        }
    }
    void Date(std::string_view key, std::string& field) {
        Text(key, field);
        DateTime date;
        // An empty date passes here; DateToSeconds later gives it its fallback.
        if (!field.empty() && !TryParse(field, date))
            Fail(key, "a date such as 2026-01-01T00:00:00Z");
    }
    bool ok() const { return _error.empty(); }

    static bool TryParse(const std::string& text, DateTime& date) {
        // The calendar writes UTC with or without its Z.
        const bool zoned = !text.empty() && (text.back() == 'Z' || text.back() == 'z');
        return DateTime::TryParseIso(zoned ? text : text + "Z", date);
    }

private:
    const Json* Member(std::string_view key) const { return _json.Find(key); }
    void Fail(std::string_view key, const std::string& want) {
        // Only the first failure is kept, so the message names the earliest bad key in reading
        // order.
        if (_error.empty())
            _error = "\"" + std::string(key) + "\" must be " + want;
    }

    const Json& _json;
    std::string& _error;
};

} // namespace

std::int64_t BaseEventData::DateToSeconds(const std::string& text) {
    DateTime date = DateTime::FromDate(1, 1, 1);
    if (!text.empty())
        EntryReader::TryParse(text, date);
    return date.seconds();
}

bool BaseEventData::FromJson(const Json& json, BaseEventData& entry, std::string& error) {
    // `ok` tests this string for emptiness, so an old message left in it would make a good entry
    // fail.
    error.clear();
    if (json.kind != Json::Kind::Object) {
        error = "an entry must be an object";
        return false;
    }
    EntryReader read(json, error);
    read.Integer("Id", entry.Id);
    read.Flag("IsActive", entry.IsActive);
    read.Date("StartTime", entry.StartTime);
    read.Date("EndTime", entry.EndTime);
    read.Integer("ConfigId", entry.ConfigId);
    read.Integer("TimeSeason", entry.TimeSeason, -LongestSpan, LongestSpan);
    read.Integer("TimeTotalSeason", entry.TimeTotalSeason, -LongestSpan, LongestSpan);
    read.Integer("SeasonId", entry.SeasonId);
    read.Text("Note", entry.Note);
    // Checked only when every key was read without error, so this message cannot replace an
    // earlier one.
    if (read.ok() && !IsDeclared(static_cast<EventConfigType>(entry.Id)))
        error = "\"Id\" " + std::to_string(entry.Id) + " names no kind of event";
    return read.ok();
}

void BaseEventData::Init(std::int64_t now) {
    EventType = static_cast<EventConfigType>(Id);
    TimeStart = DateToSeconds(StartTime);
    TimeEnd = DateToSeconds(EndTime);
    // Without both lengths there is no season to compute, and the test also keeps the division
    // below from dividing by zero.
    if (TimeSeason <= 0 || TimeTotalSeason <= 0)
        return;
    // Far from the start the count leaves an int; it stops at the int's ends instead of wrapping.
    const std::int64_t index = (now - TimeStart) / TimeTotalSeason;
    IndexSeason = static_cast<int>(
        std::clamp<std::int64_t>(index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Uses the index before clamping, so the start stays exact. With TimeStart 1000, TimeSeason
    // 500, TimeTotalSeason 700 and now 2500, the index is 1500 / 700 = 2, the season runs from
    // 2400 to 2900 and the pause is 200. At 2950 the index is still 2, though that season is over.
    TimeStartSeason = TimeStart + TimeTotalSeason * index;
    TimeEndSeason = TimeStartSeason + TimeSeason;
    TimeMaintenanceSeason = TimeTotalSeason - TimeSeason;
}

// Counts full 24-hour spans from the season's start, not calendar dates: 90000 seconds in gives
// 90000 / 86400 = 1, the second day. Needs the start that Init sets.
int BaseEventData::DayInSeason(std::int64_t now) const {
    const std::int64_t days = (now - TimeStartSeason) / SecondsOfDay;
    return static_cast<int>(
        std::clamp<std::int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace ostrabay
