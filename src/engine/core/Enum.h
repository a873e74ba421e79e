// Enumerations that list their names once and can be printed, parsed and walked.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

// Declares `enum class Name : int`. A value is a number, `1 << n` or an earlier name; it may be left out as usual.
#define ENUM(Name, ...) OSTRABAY_ENUM(, Name, #__VA_ARGS__, __VA_ARGS__)
// The same inside a class.
#define MEMBER_ENUM(Name, ...) OSTRABAY_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define OSTRABAY_ENUM(specifier, Name, text, ...)                                                                      \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] specifier constexpr std::string_view EnumDeclaration(Name) {                                      \
        return text;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace ostrabay {

// The names and numbers of one enumeration, in declared order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Entry> entries() const { return _entries; }
    // -1 for a value that is not declared.
    int IndexOf(int value) const;
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view nameOrNumber) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

template <DescribedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

// The value's name, or its number when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

// Takes an exact name or any number.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = EnumTableOf<E>().Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every value, in declared order.
template <DescribedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> list;
        for (const EnumTable::Entry& entry : EnumTableOf<E>().entries())
            list.push_back(static_cast<E>(entry.value));
        return list;
    }();
    return values;
}

// The value's position in the declaration, or -1.
template <DescribedEnum E>
int EnumIndex(E value) {
    return EnumTableOf<E>().IndexOf(static_cast<int>(value));
}

template <DescribedEnum E>
bool IsDeclared(E value) {
    return EnumIndex(value) >= 0;
}

} // namespace ostrabay

template <ostrabay::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, auto& context) const {
        return fmt::formatter<std::string_view>::format(ostrabay::EnumName(value), context);
    }
};
