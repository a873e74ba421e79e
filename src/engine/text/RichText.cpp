/*
 * Turns marked-up text into plain UTF-8 and a list of spans that describe its looks.
 * RichText::Parse repairs the text first, then a TagReader walks it once from the left: a tag it
 * understands changes the stacks of open colours, scales and bold marks or adds a sprite, and
 * other text is appended with the innermost open values. Each append adds a span that begins where
 * the last one ended, so the spans are in order and without gaps, which ShapedText relies on.
 * StripTextTags runs the same parse and leaves the sprites out.
 */
#include "engine/text/RichText.h"

#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <charconv>

namespace ostrabay {
namespace {

// Three bytes in UTF-8, so a sprite's span is three bytes long but counts as one character.
constexpr std::string_view SpritePlaceholder = "\uFFFC";
constexpr std::string_view InlineSpriteList = "art/inline.txt";
constexpr float SmallestScale = 0.1f;
constexpr float LargestScale = 10;

// The sprites that <sprite=N> counts through.
struct InlineSprites {
    InlineSprites() {
        const std::string list = Content::Exists(InlineSpriteList) ? Content::Read(InlineSpriteList) : "";
        for (const std::string_view line : Strings::Words(list, "\r\n")) {
            // A line that starts with '#' takes no number, so N counts the other lines only, from
            // 0.
            if (!line.starts_with('#'))
                keys.emplace_back(line);
        }
    }

    std::vector<std::string> keys;
};

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12px" and an empty text both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// With a base size of 40, "60" and "150%" both give 1.5, "+10" gives 10 / 40 + 1 = 1.25, "-10"
// gives 0.75 and "+50%" gives 1.5.
std::optional<float> ReadScale(std::string_view text, float baseSize) {
    const bool isPercentage = text.ends_with('%');
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    text.remove_suffix(isPercentage);
    // std::from_chars reads a leading minus but rejects a plus, so only the plus is taken off.
    text.remove_prefix(text.starts_with('+'));
    const std::optional<float> number = ReadNumber<float>(text);
    // std::from_chars also accepts "inf" and "nan", which must not reach the clamp.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return std::clamp(*number / (isPercentage ? 100 : baseSize) + (isRelative ? 1 : 0), SmallestScale, LargestScale);
}

Sprite FindInlineSprite(std::string_view name) {
    const std::optional<size_t> index = ReadNumber<size_t>(name);
    if (!index)
        return Sprite::Find(name);
    const std::vector<std::string>& keys = Shared<InlineSprites>().keys;
    // A number past the end of the list gives an empty sprite, which makes AppendSprite refuse the
    // tag.
    return *index < keys.size() ? Sprite::Find(keys[*index]) : Sprite();
}

// The values that tags of one kind have opened and not yet closed.
template <class Value>
class OpenTags {
public:
    // The answer becomes that of Apply, so a tag whose value cannot be read opens nothing and
    // stays in the text.
    bool Open(const std::optional<Value>& value) {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }
    // True even when nothing is open: a stray closing tag is swallowed, not shown.
    bool Close() {
        if (!_values.empty())
            _values.pop_back();
        return true;
    }
    std::optional<Value> innermost() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<Value> _values;
};

// Each kind of tag has its own stack, so tags of different kinds may close in any order.
class TagReader {
public:
    explicit TagReader(float baseSize) : _baseSize(baseSize) {}

    RichText Read(std::string_view text) && {
        while (!text.empty()) {
            const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // The search starts at 1 to step over a '<' that opened no tag. The run is
                // therefore at least one character long, and the loop always moves on.
                const std::string_view run = text.substr(0, text.find('<', 1));
                Append(run);
                text.remove_prefix(run.size());
            }
        }
        return std::move(_result);
    }

private:
    bool Apply(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a '=' the name is the whole tag; the minimum keeps the start in range and the
        // value is empty.
        std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (name == "color")
            return _colors.Open(Color::FromText(value));
        if (name == "size")
            return _scales.Open(ReadScale(value, _baseSize));
        if (name == "sprite")
            return AppendSprite(FindInlineSprite(value));
        // Compared with the whole tag, not the name, so "b=1" is not understood.
        if (tag == "b")
            return _bold.Open(true);
        return (tag == "/color" && _colors.Close()) || (tag == "/size" && _scales.Close()) ||
               (tag == "/b" && _bold.Close());
    }

    bool AppendSprite(const Sprite& sprite) {
        if (sprite)
            Append(SpritePlaceholder, sprite);
        return static_cast<bool>(sprite);
    }

    void Append(std::string_view text, const Sprite& sprite = {}) {
        const size_t begin = _result.plain.size();
        _result.plain += text;
        _result.spans.push_back({begin, _result.plain.size(), _scales.innermost().value_or(1),
                                 _bold.innermost().has_value(), _colors.innermost(), sprite});
    }

    float _baseSize;
    OpenTags<Color> _colors;
    OpenTags<float> _scales;
    OpenTags<bool> _bold;
    RichText _result;
};

} // namespace

RichText RichText::Parse(std::string_view text, float baseSize) {
    // The repaired string is a temporary that lives until this statement ends. Read copies what it
    // keeps, so no view into it is left over.
    return TagReader(baseSize).Read(Unicode::Repair(text));
}

RichText RichText::Literal(std::string_view text) {
    RichText literal{Unicode::Repair(text), {}};
    // One span covers everything, and there is one even for an empty text.
    literal.spans.emplace_back().end = literal.plain.size();
    return literal;
}

std::string StripTextTags(std::string_view text) {
    // The base size affects only the scales, which are dropped here, and not which tags are
    // understood.
    const RichText rich = RichText::Parse(text, 1);
    std::string stripped;
    for (const TextSpan& span : rich.spans) {
        if (!span.sprite)
            stripped.append(rich.plain, span.begin, span.end - span.begin);
    }
    return stripped;
}

} // namespace ostrabay
