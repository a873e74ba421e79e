// The game's text formats: "{0}", "{0:00}", "{0:0.#}", "{0:D2}", "{0:F1}", "{0:N0}", "{0:P0}", "{0:X2}", "{0,5}".
// They never depend on the locale, and round halves away from zero. "{{" and "}}" stand for braces.
#pragma once

#include "engine/core/Enum.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace ostrabay {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One argument of a format.
struct FormatArg {
    FormatArg(bool flag) : value(flag ? "True" : "False") {}
    FormatArg(char character) : value(std::string(1, character)) {}
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(text ? text : "") {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(DescribedEnum auto enumerator) : value(EnumName(enumerator)) {}
    // Any other pointer would print as a flag.
    FormatArg(const void*) = delete;

    std::variant<std::string, int64_t, float, double> value;
};

// None when the format is malformed or names an argument that is not there.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);

// Throws `FormatError` where `TryFormat` gives none.
std::string FormatAll(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatAll(format, list);
}

} // namespace ostrabay
