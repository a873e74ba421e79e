/*
 * Expands the numbered items of a text format. `TryFormat` copies plain text and hands the inside
 * of each brace pair to `Expand`, which splits it and picks a `Print` by the argument's type. Most
 * number styles become a `Layout`, by which a `Decimal` is rounded and written out; hexadecimal
 * and unstyled numbers skip that step. Anything malformed comes back as an empty optional, which
 * only `FormatAll` turns into an exception.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace ostrabay {

namespace {

// Bounds widths and precisions, so that a mistyped term cannot ask for a huge text.
constexpr int MaxWidth = 999;

// The whole text must be a number, so an empty one gives none. Negative counts pass, because a
// negative width is meaningful; other callers reject them.
std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    const bool isValid = error == std::errc() && end == text.data() + text.size();
    return isValid && count >= -MaxWidth && count <= MaxWidth ? std::optional(count) : std::nullopt;
}

// A number as decimal digits. Rounding these, not the binary value, makes 0.15f a half.
struct Decimal {
    // Must stay declared before `digits`: the integer constructor uses it there to skip the minus
    // sign.
    bool isNegative = false;
    std::string digits;
    int point = 0; // How many digits stand before the decimal point.

    explicit Decimal(int64_t number) : isNegative(number < 0), digits(std::to_string(number).substr(isNegative)) {
        point = static_cast<int>(digits.size());
    }

    // Needs a finite number. 0.15f at 7 digits is written "1.500000e-01", which gives the digits
    // "1500000" and the point 0, read as 0.1500000.
    Decimal(double number, int significantDigits) : isNegative(number < 0) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
        const size_t exponent = text.find('e');
        digits = text.substr(0, exponent).erase(1, 1);
        point = std::stoi(text.substr(exponent + 1)) + 1;
    }

    // Leaves exactly `decimals` digits after the point, and at least one before it.
    void Round(int decimals) {
        // At least one zero goes in front, so a carry always has a digit to stop at. To round 0.15
        // to one decimal, "1500000" becomes "01500000" with the point at 1, is cut to "015", and
        // its last 5 turns "01" into "02", which is 0.2.
        const int padding = std::max(1, 1 - point);
        digits.insert(0, padding, '0');
        point += padding;
        digits.resize(point + decimals + 1, '0');
        const bool roundsUp = digits.back() >= '5';
        digits.pop_back();
        // Each 9 becomes 0 and carries to the left: 9.96 at one decimal goes from "099" to "100",
        // which is 10.0.
        for (auto digit = digits.rbegin(); roundsUp && ++*digit > '9'; ++digit)
            *digit = '0';
    }
};

// `ReadLayout` fills this by position, so the order of the fields matters. `prefix` and `suffix`
// are views, valid only as long as the style text.
struct Layout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
    std::string_view prefix, suffix;
};

std::string Print(Decimal number, const Layout& layout) {
    // Moving the point multiplies by 100 without any binary error.
    number.point += layout.isPercent ? 2 : 0;
    number.Round(layout.maxDecimals);

    std::string whole = number.digits.substr(0, number.point);
    // A zero loses all its digits here, and `wholeDigits` puts back what the style asks for: 0.5
    // is "0.5" under "0.0" but ".5" under "#.0".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max<ptrdiff_t>(0, layout.wholeDigits - std::ssize(whole)), '0');
    for (ptrdiff_t at = std::ssize(whole) - 3; layout.isGrouped && at > 0; at -= 3)
        whole.insert(at, ",");

    std::string fraction = number.digits.substr(number.point);
    while (std::ssize(fraction) > layout.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    // Judged after rounding, so that -0.04 at one decimal prints "0.0" and not "-0.0".
    const bool showsSign = number.isNegative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, layout.suffix);
}

// A picture such as "00", "0.##", "#,0" or "+0%".
std::optional<Layout> ReadPicture(std::string_view picture) {
    // The digits run from the first placeholder to the last; what lies outside is printed as it
    // stands. "+0.0#%" gives the prefix "+", one whole digit, one to two decimals and the suffix
    // "%".
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == picture.npos)
        return std::nullopt;
    const std::string_view body = picture.substr(first, last - first + 1);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(body.size(), whole.size() + 1));
    return Layout{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                  .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                  .maxDecimals = static_cast<int>(fraction.size()),
                  .isGrouped = whole.find(',') != whole.npos,
                  .isPercent = picture.find('%') != picture.npos,
                  .prefix = picture.substr(0, first),
                  .suffix = picture.substr(last + 1)};
}

std::optional<Layout> ReadLayout(std::string_view style, bool isInteger) {
    const std::optional<int> precision = ParseCount(style.substr(1));
    // A letter alone or with a count is a standard style; all else is read as a picture. The style
    // must not be empty, which both callers see to.
    if (!std::isalpha(static_cast<unsigned char>(style[0])) || (style.size() > 1 && precision.value_or(-1) < 0))
        return ReadPicture(style);
    const int decimals = precision.value_or(2);
    switch (std::toupper(style[0])) {
    case 'D': return isInteger ? std::optional(Layout{std::max(1, precision.value_or(1))}) : std::nullopt;
    case 'F': return Layout{1, decimals, decimals};
    case 'N': return Layout{1, decimals, decimals, true};
    case 'P': return Layout{1, decimals, decimals, true, true, "", "%"};
    default: return std::nullopt;
    }
}

std::optional<std::string> Print(const std::string& text, std::string_view) {
    return text;
}

std::optional<std::string> Print(int64_t number, std::string_view style) {
    if (style.empty())
        return std::to_string(number);
    // A missing width counts as 1 and an unreadable one fails the comparison. "X2" prints 10 as
    // "0A".
    if (const std::optional<int> width = style.size() > 1 ? ParseCount(style.substr(1)) : 1; width > 0) {
        if (style[0] == 'X')
            return fmt::format("{:0{}X}", number, *width);
        if (style[0] == 'x')
            return fmt::format("{:0{}x}", number, *width);
    }
    const std::optional<Layout> layout = ReadLayout(style, true);
    return layout ? std::optional(Print(Decimal(number), *layout)) : std::nullopt;
}

template <std::floating_point Real>
std::optional<std::string> Print(Real number, std::string_view style) {
    // About as many digits as the type holds reliably, so 0.1f prints as 0.1 without its binary
    // tail.
    constexpr int SignificantDigits = std::same_as<Real, float> ? 7 : 15;
    // `Decimal` cannot read these, so they leave before any style is looked at.
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    if (style.empty())
        return fmt::format("{:.{}G}", number == 0 ? 0 : number, SignificantDigits);
    const std::optional<Layout> layout = ReadLayout(style, false);
    return layout ? std::optional(Print(Decimal(number, SignificantDigits), *layout)) : std::nullopt;
}

// The inside of one pair of braces: index[,width][:style].
std::optional<std::string> Expand(std::string_view item, std::span<const FormatArg> args) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(item.size(), head.size() + 1));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseCount(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseCount(head.substr(comma + 1));
    // No width means 0, but an unreadable one spoils the item.
    if (!index || !width || *index < 0 || *index >= std::ssize(args))
        return std::nullopt;

    const auto text = std::visit([&](const auto& value) { return Print(value, style); }, args[*index].value);
    if (!text || *width == 0)
        return text;
    return *width > 0 ? fmt::format("{:>{}}", *text, *width) : fmt::format("{:<{}}", *text, -*width);
}

} // namespace

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (size_t brace; (brace = format.find_first_of("{}")) != format.npos;) {
        result += format.substr(0, brace);
        format.remove_prefix(brace);
        // Doubled braces must be tested before items, so that "{{0}}" prints "{0}".
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format[0];
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        // A `close` of 0 is a lone closing brace; npos is an item that never ends.
        const auto text = close == 0 || close == format.npos ? std::nullopt : Expand(format.substr(1, close - 1), args);
        if (!text)
            return std::nullopt;
        result += *text;
        format.remove_prefix(close + 1);
    }
    return result.append(format);
}

std::string FormatAll(std::string_view format, std::span<const FormatArg> args) {
    if (std::optional<std::string> text = TryFormat(format, args))
        return *std::move(text);
    throw FormatError(fmt::format("bad format \"{}\" for {} arguments", format, args.size()));
}

} // namespace ostrabay
