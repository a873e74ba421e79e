// Lets a type list its fields once, for JSON, tables, templates and copies alike. `TypeInfo.h` reads the list.
#pragma once

#include <type_traits>

// Goes last in a class, in any section. The fields of a described base class are included by themselves.
// A field's name in files is its name in code, less a trailing underscore (for `class_` and the like).
// A number field may stand as `WITHIN(field, low, high)`: the values it may take, bounds included. A file that gives it
// another is in error, and a save is mended to the nearer bound.
#define FIELDS(Self, ...)                                                                                              \
    friend struct ::ostrabay::Describer;                                                                               \
    template <class Asker>                                                                                             \
    friend std::enable_if_t<!std::is_same_v<Asker, Self>, Self*> NearestDescribed(Self*, Asker*) {                     \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitFields) {                                                                           \
        visitFields(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                          \
    }

#define WITHIN(field, low, high)                                                                                       \
    ::ostrabay::Within<decltype(field)> {                                                                              \
        field, static_cast<double>(low), static_cast<double>(high)                                                     \
    }

namespace ostrabay {

// For a bound that a `WITHIN` field does not have.
inline constexpr double NoLimit = 1e300;

template <class T>
struct Within {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "only a number field has a range");
    T& value;
    double low;
    double high;
};

// The one outsider that may see a described type's private fields.
struct Describer {
    template <class T, class Visitor>
    static void Visit(T& record, Visitor& visitor) {
        record.VisitFields(visitor);
    }
};

// A type that has `FIELDS` or inherits them.
template <class T>
concept Described = requires(T* record, void* anyone) { NearestDescribed(record, anyone); };

} // namespace ostrabay
