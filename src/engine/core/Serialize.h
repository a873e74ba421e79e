// Reads and writes any described value as JSON.
//
// Reading takes enumerations by name or number, maps as objects or in their stored form, a string for anything that has
// a one-line form, and `"$type"` for a derived record. A missing key keeps the value that the field had.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

enum class JsonStyle {
    // Saves and messages: enumerations are numbers, a map is {"m_keys": [], "m_values": []}, unknown keys are skipped,
    // and a map whose keys or values are missing or differ in number keeps what it held.
    Stored,
    // Files that people edit: enumerations are names, a map is an object, and an unknown key is an error.
    Authored,
};

Json WriteJson(Typed value, JsonStyle style);

// Throws `ContentError`, naming `file`, the line and the key.
void ReadJson(const Json& json, Typed value, JsonStyle style, const std::string& file);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Stored) {
    return WriteJson(TypedOf(value), style).Dump();
}

// Reads a stored value that may be damaged: each value that is not of its type, null, outside its field's range or not
// finite keeps the value it had, or becomes the nearest sound one, and is returned. Throws `ContentError` only where
// the JSON itself is broken.
std::vector<ContentError> ReadJsonMending(const Json& json, Typed value, const std::string& file);

// Throws `ContentError`.
template <class T>
T FromJson(std::string_view text, JsonStyle style = JsonStyle::Stored, const std::string& file = "JSON") {
    T value{};
    ReadJson(Json::Parse(text, file), TypedOf(value), style, file);
    return value;
}

// Fills `value` from an authored content file such as "config/Battle.json". Throws `ContentError`.
void LoadJson(const std::string& path, Typed value);

template <class T>
T LoadJson(const std::string& path) {
    T value{};
    LoadJson(path, TypedOf(value));
    return value;
}

} // namespace ostrabay
