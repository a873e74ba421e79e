// Run-time descriptions of value types, so that one reader, writer and copier serves them all.
//
// Supported: bool, numbers, strings, `ENUM`s, vectors of the maths library, types with `FIELDS`, types with
// `static std::optional<T> FromText(std::string_view)` and `ToText()`, sequences, maps, `optional`, `unique_ptr`,
// `shared_ptr` and `Ref`.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ostrabay {

class TypeInfo {
public:
    enum class Kind { Boolean, Number, Text, Enumeration, Record, List, Map, Nullable, Reference };

    constexpr TypeInfo(Kind kind, const std::type_info& id) : kind(kind), id(id) {}

    std::string name() const { return id == typeid(std::string) ? "text" : TypeName(id); }

    // Reads the one-line form; false, leaving the value in an unspecified state, when the text is not one.
    // A list's is its items with commas between them, a map's "key: value" pairs.
    virtual bool Parse(std::string_view, void*) const { return false; }
    // The one-line form of a Boolean, Number, Text or Enumeration.
    virtual std::string Print(const void*) const { return {}; }
    // Copies a Boolean, Number, Text or Enumeration.
    virtual void Assign(void*, const void*) const {}
    // A Number's value, and its setting: rounded to a whole number for an integer, held within what the type holds.
    virtual double NumberOf(const void*) const { return 0; }
    virtual void SetNumber(void*, double) const {}

    template <class Derived>
    const Derived& As() const {
        return static_cast<const Derived&>(*this);
    }

    const Kind kind;
    const std::type_info& id;

protected:
    ~TypeInfo() = default;
};

// A value together with its type.
struct Typed {
    const TypeInfo* type;
    void* address;
};

// The values that a number field may take, bounds included.
struct NumberRange {
    double low;
    double high;

    bool Holds(double number) const { return number >= low && number <= high; }
};

struct Field {
    std::string_view name;
    Typed value;
    std::optional<NumberRange> range;

    // Files may leave out a leading underscore.
    bool IsCalled(std::string_view key) const {
        return key == name || (name.starts_with('_') && key == name.substr(1));
    }
};

template <class T>
const TypeInfo& TypeOf();

// Readers only read through the result when `value` is const.
template <class T>
Typed TypedOf(T& value) {
    return {&TypeOf<std::remove_const_t<T>>(), const_cast<std::remove_const_t<T>*>(&value)};
}

class RecordType : public TypeInfo {
public:
    constexpr explicit RecordType(const std::type_info& id) : TypeInfo(Kind::Record, id) {}

    // The base classes' fields first.
    std::vector<Field> FieldsOf(void* record) const;
    // The record as the given type of itself or its described bases, or null.
    void* Upcast(void* record, const TypeInfo& wanted) const;
    // Calls the record's public `OnDeserialized()`, if it has one; the JSON reader does so after its fields.
    virtual void NotifyRead(void* record) const = 0;

protected:
    ~RecordType() = default;
    virtual void AddOwnFields(void* record, std::vector<Field>& fields) const = 0;
    // Has no type when there is no described base.
    virtual Typed BaseOf(void* record) const = 0;
};

class ListType : public TypeInfo {
public:
    constexpr explicit ListType(const std::type_info& id) : TypeInfo(Kind::List, id) {}

    bool Parse(std::string_view text, void* list) const final;
    virtual const TypeInfo& itemType() const = 0;
    virtual void Clear(void* list) const = 0;
    // Adds a default item, as `fill` leaves it.
    virtual void Append(void* list, const std::function<void(Typed)>& fill) const = 0;
    virtual void ForEach(void* list, const std::function<void(Typed)>& visit) const = 0;

protected:
    ~ListType() = default;
};

class MapType : public TypeInfo {
public:
    constexpr explicit MapType(const std::type_info& id) : TypeInfo(Kind::Map, id) {}

    bool Parse(std::string_view text, void* map) const final;
    virtual void Clear(void* map) const = 0;
    virtual void Insert(void* map, const std::function<void(Typed key, Typed value)>& fill) const = 0;
    virtual void ForEach(void* map, const std::function<void(Typed key, Typed value)>& visit) const = 0;

protected:
    ~MapType() = default;
};

// A class that files can ask for by name: a component, or a record that is stored through a pointer to its base.
struct NamedType {
    std::string_view name;
    const RecordType* type;
    void* (*create)();
    void (*destroy)(void*);

    static bool Register(const NamedType& type);
    static const NamedType* Find(std::string_view name);
    static const NamedType* Find(const std::type_info& id);

    // A new instance, as its base `wanted`, for the caller to own; null when it has no such base.
    void* CreateAs(const TypeInfo& wanted) const;
};

// In the .cpp file of a derived record, so that `"$type": "Name"` can stand for it.
#define REGISTER_TYPE(Type)                                                                                            \
    [[maybe_unused]] static const bool isRegistered##Type = ::ostrabay::NamedType::Register(                           \
        {#Type, &::ostrabay::TypeOf<Type>().As<::ostrabay::RecordType>(), []() -> void* { return new Type(); },        \
         [](void* instance) { delete static_cast<Type*>(instance); }})

class NullableType : public TypeInfo {
public:
    constexpr explicit NullableType(const std::type_info& id) : TypeInfo(Kind::Nullable, id) {}

    bool Parse(std::string_view text, void* holder) const final;
    virtual const TypeInfo& valueType() const = 0;
    virtual void Reset(void* holder) const = 0;
    // The value as its most derived registered type; it has no address when there is none.
    virtual Typed Get(void* holder) const = 0;
    // Makes a default value, of `derived` if given; the result has no address when that cannot be done.
    virtual Typed Emplace(void* holder, const NamedType* derived) const = 0;

protected:
    ~NullableType() = default;
};

class ReferenceType : public TypeInfo {
public:
    constexpr ReferenceType(const std::type_info& id, const std::type_info& target, bool isOptional)
        : TypeInfo(Kind::Reference, id), target(target), isOptional(isOptional) {}

    virtual bool Accepts(Object& object) const = 0;
    virtual ObjectId Get(const void* ref) const = 0;
    virtual void Set(void* ref, ObjectId object) const = 0;

    const std::type_info& target;
    const bool isOptional;

protected:
    ~ReferenceType() = default;
};

// Copies every described field, following pointers. `remap`, if given, redirects the `Ref`s.
void CopyValue(Typed to, Typed from, const std::function<ObjectId(ObjectId)>& remap = {});

// Calls `visit` for the value and everything inside it, with paths such as "items[2].amount".
void WalkValue(Typed value, const std::function<void(Typed, const std::string& path)>& visit,
               const std::string& path = {});

template <class T>
T DeepCopy(const T& value) {
    T copy{};
    CopyValue(TypedOf(copy), TypedOf(value));
    return copy;
}

template <class T>
std::optional<T> ParseText(std::string_view text) {
    T value{};
    return TypeOf<T>().Parse(text, &value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

} // namespace ostrabay

#include "engine/core/TypeOf.h"
