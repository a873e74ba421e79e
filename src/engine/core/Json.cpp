/*
 * Parses JSON text into a tree of `Json` values that know their lines, and writes such trees back.
 * `CountingIterator` feeds the nlohmann parser and updates a `LineCounter` as characters are
 * consumed; the parser in turn calls `TreeBuilder`, which stamps each value with the counted line.
 * An object keeps keys and values in two lists matched by index, so both must grow together.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrabay {

namespace {

// Deeper nesting than any real file has; values are read and destroyed recursively.
constexpr size_t MaxDepth = 200;

// Feeds the parser, noting the line of the last character that was not white space.
struct LineCounter {
    int current = 1;
    // The parser must read past a number to see that it has ended. If a line break follows,
    // `current` is already one too high, while this still holds the number's line.
    int ofLastToken = 1;
};

struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* position;
    // The parser may copy the iterator, so the count lives outside it and all copies share it.
    LineCounter* lines;

    const char& operator*() const { return *position; }
    // Compares the counter as well as the position, so the begin and end iterators must be given
    // the same one.
    bool operator==(const CountingIterator&) const = default;

    CountingIterator& operator++() {
        if (*position == '\n')
            ++lines->current;
        else if (!std::isspace(static_cast<unsigned char>(*position)))
            lines->ofLastToken = lines->current;
        ++position;
        return *this;
    }
};

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(const std::string& file) : _file(file) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    // Keeps the number as the file writes it, so no digits are lost through a double.
    bool number_float(double, const std::string& text) override { return Add({Json::Kind::Number, text}); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Kind::Object); }
    bool start_array(size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The value follows in the next `Add`, which keeps the two lists in step. A repeated key is
    // stored twice, and `Find` gives the first.
    bool key(std::string& key) override {
        _open.back()->keys.push_back(std::move(key));
        return true;
    }

    // Throwing here means `Parse` never returns half a tree. The library's own prefix, up to the
    // first ": ", is cut from the message.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string message = error.what();
        const size_t reason = message.find(": ");
        throw ContentError(_file, lines.ofLastToken, reason == message.npos ? message : message.substr(reason + 2));
    }

    Json root;
    LineCounter lines;

private:
    bool Add(Json value) {
        // With nothing open, the value is the root; otherwise it joins the innermost open array or
        // object.
        value.line = lines.ofLastToken;
        (_open.empty() ? root : _open.back()->items.emplace_back()) = std::move(value);
        return true;
    }

    bool Open(Json::Kind kind) {
        if (_open.size() >= MaxDepth)
            throw ContentError(_file, lines.ofLastToken, "values are nested too deeply");
        Add(kind);
        // Points at the stored value, so it must come after `Add`. The pointer stays good while it
        // is in `_open`: the parent's `items` can grow, and move, only after `Close` has removed
        // it.
        _open.push_back(_open.empty() ? &root : &_open.back()->items.back());
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    const std::string& _file;
    std::vector<Json*> _open;
};

std::string Quote(const std::string& text) {
    // Characters beyond ASCII stay as they are, and invalid UTF-8 is replaced instead of throwing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const Json& value, int indent, int depth, std::string& out) {
    const bool isObject = value.kind == Json::Kind::Object;
    if (!isObject && value.kind != Json::Kind::Array) {
        out += value.kind == Json::Kind::Null     ? "null"
               : value.kind == Json::Kind::String ? Quote(value.text)
                                                  : value.text;
        return;
    }
    const auto breakLine = [&](int level) {
        // An empty array or object stays "[]" or "{}" even when indenting.
        if (indent >= 0 && !value.items.empty())
            out.append("\n").append(indent * level, ' ');
    };
    out += isObject ? '{' : '[';
    for (size_t i = 0; i < value.items.size(); ++i) {
        if (i > 0)
            out += ',';
        breakLine(depth + 1);
        if (isObject)
            out += Quote(value.keys[i]) + (indent >= 0 ? ": " : ":");
        Write(value.items[i], indent, depth + 1, out);
    }
    breakLine(depth);
    out += isObject ? '}' : ']';
}

// JSON has no infinities and no NaN: they travel as strings.
Json FromReal(std::floating_point auto number) {
    // Without a precision, fmt writes the shortest digits that read back as the same number, so
    // 0.1f becomes "0.1".
    return {std::isfinite(number) ? Json::Kind::Number : Json::Kind::String, fmt::format("{}", number)};
}

} // namespace

Json::Json(float number) : Json(FromReal(number)) {}

Json::Json(double number) : Json(FromReal(number)) {}

Json Json::MakeArray(std::vector<Json> items) {
    Json array(Kind::Array);
    array.items = std::move(items);
    return array;
}

Json Json::MakeObject(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object(Kind::Object);
    // Going through `Set` means a repeated key keeps its first place but takes the last value.
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text, const std::string& file) {
    TreeBuilder builder(file);
    nlohmann::json::sax_parse(CountingIterator{text.data(), &builder.lines},
                              CountingIterator{text.data() + text.size(), &builder.lines}, &builder,
                              nlohmann::json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(*this, indent, 0, out);
    return out;
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    // The pointer leads into `items`, so adding a member may invalidate it.
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Json& Json::Set(std::string_view key, Json value) {
    kind = Kind::Object;
    // `Find` gives a const pointer; its distance from the start of `items` leads back to the
    // member that may be changed.
    if (const Json* member = Find(key))
        return items[member - items.data()] = std::move(value);
    keys.emplace_back(key);
    return items.emplace_back(std::move(value));
}

double Json::number() const {
    double value = 0;
    if (kind == Kind::Number)
        std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace ostrabay
