// Deep copies of described values: through their stored JSON form, through a typed byte form, and field by field.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace ostrabay::CloneUtil {

// A new value read back from the value's stored JSON: fields that JSON leaves out take their defaults.
template <class T>
T JsonDeepClone(const T& value) {
    return FromJson<T>(ToJson(value));
}

// Overwrites the clone's stored fields with those of the base; the clone keeps its identity.
template <class T>
void JsonDeepClone(const T& base, T& clone) {
    ReadJson(Json::Parse(ToJson(base)), TypedOf(clone), JsonStyle::Stored, "clone");
}

// A run-time copy of a config, to change without touching the loaded one. A copy of one with a `name` is named
// after it with "-RuntimeClone".
template <class T>
T GenerateDeepClone(const T& source) {
    T clone{};
    JsonDeepClone(source, clone);
    if constexpr (requires { clone.name = source.name + "-RuntimeClone"; })
        clone.name = source.name + "-RuntimeClone";
    return clone;
}

} // namespace ostrabay::CloneUtil

namespace ostrabay::DataUtil {

namespace detail {

std::vector<uint8_t> Pack(std::string_view typeName, std::string_view body);
// The body, when the bytes are well formed and hold that type; throws `std::runtime_error` otherwise.
std::string Unpack(std::span<const uint8_t> bytes, std::string_view typeName);

} // namespace detail

// The value as bytes that name its type: `FromByteArray` reads back only what was written for the same type.
template <class T>
std::vector<uint8_t> ToByteArray(const T& value) {
    return detail::Pack(TypeName(typeid(T)), ToJson(value));
}

// None, logged, when the bytes are empty, damaged, cut short or of another type.
template <class T>
std::optional<T> FromByteArray(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return std::nullopt;
    try {
        return FromJson<T>(detail::Unpack(bytes, TypeName(typeid(T))), JsonStyle::Stored, "bytes");
    } catch (const std::exception& error) {
        Log::Error("Fetch data FromByteArray caught exception {0}", error.what());
        return std::nullopt;
    }
}

} // namespace ostrabay::DataUtil

namespace ostrabay::ObjectExtensions {

// A deep copy of every described field, following owned pointers.
template <class T>
T NVCopy(const T& source) {
    return DeepCopy(source);
}

} // namespace ostrabay::ObjectExtensions
