// Lets a type list its fields once, for JSON, tables, templates and copies alike. `TypeInfo.h` reads the list.
#pragma once

#include <type_traits>

// Goes last in a class, in any section. The fields of a described base class are included by themselves.
// A field's name in files is its name in code, less a trailing underscore (for `class_` and the like).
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

namespace ostrabay {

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
