// A JSON value that remembers its line, without the cost of the parser's header.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrabay {

class Json {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Json() = default;
    Json(Kind kind, std::string text = {}) : kind(kind), text(std::move(text)) {}
    Json(bool flag) : Json(Kind::Boolean, flag ? "true" : "false") {}
    Json(std::integral auto number) : Json(Kind::Number, std::to_string(number)) {}
    Json(float number);
    Json(double number);
    Json(std::string string) : Json(Kind::String, std::move(string)) {}
    Json(std::string_view string) : Json(std::string(string)) {}
    Json(const char* string) : Json(std::string(string)) {}

    static Json MakeArray(std::vector<Json> items = {});
    static Json MakeObject(std::initializer_list<std::pair<std::string, Json>> members = {});

    // Comments are allowed. Throws `ContentError`, naming `file`.
    static Json Parse(std::string_view text, const std::string& file = "JSON");

    // On one line when `indent` is negative.
    std::string Dump(int indent = -1) const;

    // An object's member, or null.
    const Json* Find(std::string_view key) const;
    // Adds or replaces an object's member.
    Json& Set(std::string_view key, Json value);

    // 0 for anything but a number.
    double number() const;

    Kind kind = Kind::Null;
    // A string's characters, or a number or Boolean as it is written.
    std::string text;
    // An array's items or an object's values, and an object's keys, in order.
    std::vector<Json> items;
    std::vector<std::string> keys;
    // Where it was parsed from, counting from 1.
    int line = 0;
};

} // namespace ostrabay
