/*
 * Turns the text of an enumeration's declaration into names and numbers, then looks them up in
 * either direction. The constructor reads items from left to right and evaluates each written
 * value through `Parse`, against the entries made so far. Entries view the declaration rather than
 * copy it, so that text must outlive the table.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace ostrabay {

namespace {

int Evaluate(std::string_view expression, const EnumTable& earlier) {
    if (const size_t shift = expression.find("<<"); shift != expression.npos)
        return Evaluate(expression.substr(0, shift), earlier) << Evaluate(expression.substr(shift + 2), earlier);
    if (const std::optional<int> value = earlier.Parse(Strings::Trim(expression)))
        return *value;
    throw std::logic_error("ENUM cannot read the value " + std::string(expression));
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view item : Strings::Split(declaration, ',')) {
        const size_t equals = item.find('=');
        if (equals != item.npos)
            next = Evaluate(item.substr(equals + 1), *this);
        // A trailing comma leaves an empty item, which is dropped. `next` runs on from the last
        // value: "A, B = 4, C" gives 0, 4 and 5.
        if (const std::string_view name = Strings::Trim(item.substr(0, equals)); !name.empty())
            _entries.push_back({name, next++});
    }
}

int EnumTable::IndexOf(int value) const {
    // Where two names share a value, the one declared first is found.
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? -1 : static_cast<int>(found - _entries.begin());
}

std::string EnumTable::NameOf(int value) const {
    const int index = IndexOf(value);
    return index < 0 ? std::to_string(value) : std::string(_entries[index].name);
}

std::optional<int> EnumTable::Parse(std::string_view nameOrNumber) const {
    if (const auto found = std::ranges::find(_entries, nameOrNumber, &Entry::name); found != _entries.end())
        return found->value;
    int value = 0;
    const char* const last = nameOrNumber.data() + nameOrNumber.size();
    const auto [end, error] = std::from_chars(nameOrNumber.data(), last, value);
    // The number must fill the whole text: "12px" and an empty text give none.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

} // namespace ostrabay
