// The `TypeInfo` of each supported kind of type. Included by `TypeInfo.h` only.
#pragma once

namespace ostrabay {

namespace detail {

// Defined for bool, the standard integers, float, double, strings and the vectors.
template <class T>
bool ParseScalar(std::string_view text, T& value);
template <class T>
std::string PrintScalar(const T& value);

// A field's value and bounds before `AddFields` joins them to a name.
struct FieldValue {
    Typed value;
    std::optional<NumberRange> range;
};

template <class T>
FieldValue FieldValueOf(T& value) {
    return {TypedOf(value), std::nullopt};
}

// More specialised than the overload above, so it is the one chosen for a `Within`: it unpacks the
// field and its bounds, and the wrapper itself never needs a description.
template <class T>
FieldValue FieldValueOf(Within<T>& ranged) {
    return {TypedOf(ranged.value), NumberRange{ranged.low, ranged.high}};
}

void AddFields(std::string_view names, std::initializer_list<FieldValue> values, std::vector<Field>& fields);

// False, not an error, for a type that has no `FromText`, such as int or `Vec2`.
template <class T>
concept HasTextForm = requires(std::string_view text) { std::optional<T>(T::FromText(text)); };

// Assigns only on success, so invalid text leaves the old value in place.
template <class T>
bool ParseTextForm(std::string_view text, void* address) {
    std::optional<T> value = T::FromText(text);
    if (value)
        *static_cast<T*>(address) = *std::move(value);
    return value.has_value();
}

template <class T>
struct LeafType final : TypeInfo {
    // Bool is tested first because it counts as arithmetic too. What is left over is Text, which
    // includes the vectors and the types with `FromText`.
    constexpr LeafType()
        : TypeInfo(std::is_same_v<T, bool>   ? Kind::Boolean
                   : std::is_arithmetic_v<T> ? Kind::Number
                   : std::is_enum_v<T>       ? Kind::Enumeration
                                             : Kind::Text,
                   typeid(T)) {}

    bool Parse(std::string_view text, void* address) const override {
        if constexpr (DescribedEnum<T>) {
            // Unlike `ParseTextForm`, an unknown name overwrites the old value with `T{}`.
            const std::optional<T> value = ParseEnum<T>(text);
            *static_cast<T*>(address) = value.value_or(T{});
            return value.has_value();
        } else if constexpr (HasTextForm<T>) {
            return ParseTextForm<T>(text, address);
        } else {
            return ParseScalar(text, *static_cast<T*>(address));
        }
    }

    std::string Print(const void* address) const override {
        const T& value = *static_cast<const T*>(address);
        if constexpr (DescribedEnum<T>)
            return EnumName(value);
        else if constexpr (HasTextForm<T>)
            return value.ToText();
        else
            return PrintScalar(value);
    }

    void Assign(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }

    // A double holds whole numbers exactly only up to 2^53, so larger 64-bit values may come out
    // rounded.
    double NumberOf(const void* address) const override {
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<double>(*static_cast<const T*>(address));
        return 0;
    }

    // Does nothing for a bool or for a type that is not a number.
    void SetNumber(void* address, [[maybe_unused]] double number) const override {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // The cast alone would cut 2.9 down to 2. Halves go away from zero: 2.5 becomes 3 and
            // -2.5 becomes -3.
            if constexpr (std::is_integral_v<T>)
                number = std::round(number);
            // The largest integers are not doubles: stay a step inside them.
            const double low = static_cast<double>(std::numeric_limits<T>::lowest());
            const double high = std::nextafter(static_cast<double>(std::numeric_limits<T>::max()), 0.0);
            *static_cast<T*>(address) = static_cast<T>(std::clamp(number, low, high));
        }
    }
};

template <class T>
struct RecordTypeOf final : RecordType {
    constexpr RecordTypeOf() : RecordType(typeid(T)) {}

    // `MakeType` makes a record of a type that has both `FIELDS` and `FromText`; this lets it
    // still be read from one line.
    bool Parse([[maybe_unused]] std::string_view text, [[maybe_unused]] void* record) const override {
        if constexpr (HasTextForm<T>)
            return ParseTextForm<T>(text, record);
        return false;
    }

    // The test is made at compile time, so a private or misspelt `OnDeserialized` is passed over
    // without an error.
    void NotifyRead([[maybe_unused]] void* record) const override {
        if constexpr (requires(T& value) { value.OnDeserialized(); })
            static_cast<T*>(record)->OnDeserialized();
    }

    void AddOwnFields(void* record, std::vector<Field>& fields) const override {
        // Holds only when `T` itself is the nearest described type. Otherwise the description
        // belongs to a base, whose fields `FieldsOf` gets through `BaseOf`, and adding them here
        // would list them twice.
        if constexpr (std::is_same_v<decltype(NearestDescribed(static_cast<T*>(record), record)), T*>) {
            auto add = [&](std::string_view names, auto&&... values) {
                AddFields(names, {FieldValueOf(values)...}, fields);
            };
            Describer::Visit(*static_cast<T*>(record), add);
        }
    }

    // The address must become a `T*` again before it is cast to the base, as that cast may shift
    // it. The empty result, with a null type, is what ends the recursion in `FieldsOf` and
    // `Upcast`.
    Typed BaseOf(void* address) const override {
        [[maybe_unused]] T* record = static_cast<T*>(address);
        if constexpr (requires { NearestDescribed(record, record); })
            return TypedOf(*static_cast<decltype(NearestDescribed(record, record))>(record));
        return {};
    }
};

template <class List>
struct ListTypeOf final : ListType {
    using Item = typename List::value_type;

    constexpr ListTypeOf() : ListType(typeid(List)) {}

    const TypeInfo& itemType() const override { return TypeOf<Item>(); }
    void Clear(void* list) const override { static_cast<List*>(list)->clear(); }

    // The item is filled as a local and then moved in, which also works for `std::vector<bool>`,
    // whose elements have no address. Items must be default-constructible.
    void Append(void* list, const std::function<void(Typed)>& fill) const override {
        Item item{};
        fill(TypedOf(item));
        static_cast<List*>(list)->push_back(std::move(item));
    }

    // An item's address is good only during its visit: a `std::vector<bool>` yields temporaries.
    void ForEach(void* list, const std::function<void(Typed)>& visit) const override {
        for (const Item& item : *static_cast<const List*>(list))
            visit(TypedOf(item));
    }
};

template <class Map>
struct MapTypeOf final : MapType {
    constexpr MapTypeOf() : MapType(typeid(Map)) {}

    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }

    // The key must be complete before it goes in, since a map's keys are const once stored. A
    // repeated key keeps the last value: "a: 1, a: 2" leaves 2.
    void Insert(void* map, const std::function<void(Typed, Typed)>& fill) const override {
        typename Map::key_type key{};
        typename Map::mapped_type value{};
        fill(TypedOf(key), TypedOf(value));
        (*static_cast<Map*>(map))[key] = std::move(value);
    }

    // The key's address has lost its const, but a visitor must not write to it: the map finds its
    // entries by it.
    void ForEach(void* map, const std::function<void(Typed, Typed)>& visit) const override {
        for (auto& [key, value] : *static_cast<Map*>(map))
            visit(TypedOf(key), TypedOf(value));
    }
};

template <class Holder>
struct NullableTypeOf final : NullableType {
    using Value = std::remove_cvref_t<decltype(*std::declval<Holder>())>;
    // The standard smart pointers have an `element_type`, while `std::optional` has none.
    static constexpr bool IsPointer = requires { typename Holder::element_type; };

    constexpr NullableTypeOf() : NullableType(typeid(Holder)) {}

    const TypeInfo& valueType() const override { return TypeOf<Value>(); }
    void Reset(void* holder) const override { static_cast<Holder*>(holder)->reset(); }

    Typed Get(void* address) const override {
        const Holder& holder = *static_cast<Holder*>(address);
        // An empty holder still reports its declared type, with a null address.
        if (!holder)
            return {&valueType(), nullptr};
        const Value& value = *holder;
        // `typeid` gives the real class of the object, and the cast to `const void*` gives the
        // start of the whole object, which the derived type's description expects; the base part
        // may lie further in. A class that is not registered is described as the declared type, so
        // only the fields known there are seen.
        if constexpr (std::is_polymorphic_v<Value>)
            if (const NamedType* derived = NamedType::Find(typeid(value)))
                return {derived->type, const_cast<void*>(dynamic_cast<const void*>(&value))};
        return TypedOf(value);
    }

    Typed Emplace(void* address, const NamedType* derived) const override {
        Holder& holder = *static_cast<Holder*>(address);
        holder.reset();
        // An `optional` has no room for a derived type, and a pointer will delete the object
        // through `Value`, which needs a virtual destructor. Where neither fits, the holder stays
        // empty.
        if (derived && derived->type != &valueType()) {
            if constexpr (IsPointer && std::has_virtual_destructor_v<Value>)
                holder.reset(static_cast<Value*>(derived->CreateAs(valueType())));
        } else if constexpr (!IsPointer) {
            holder = Value{};
        } else if constexpr (!std::is_abstract_v<Value>) {
            // A `shared_ptr` can be assigned from a `unique_ptr` too, so this serves both. An
            // abstract `Value` is left out, as it cannot be made.
            holder = std::make_unique<Value>();
        }
        // Also reports failure: if nothing was made, the address is null.
        return Get(address);
    }
};

template <class Handle, class Target>
struct ReferenceTypeOf final : ReferenceType {
    // Any handle other than a plain `Ref` counts as optional.
    constexpr ReferenceTypeOf() : ReferenceType(typeid(Handle), typeid(Target), !std::is_same_v<Handle, Ref<Target>>) {}

    bool Accepts(Object& object) const override { return dynamic_cast<Target*>(&object) != nullptr; }
    ObjectId Get(const void* ref) const override { return static_cast<const Handle*>(ref)->id(); }
    // Assigns a plain `Ref` whatever the handle is, so other handle types must be assignable from
    // one.
    void Set(void* ref, ObjectId object) const override { *static_cast<Handle*>(ref) = Ref<Target>::FromId(object); }
};

// An enum that is not described is no leaf, so it ends at the `static_assert` in `MakeType`.
template <class T>
concept Leaf =
    std::is_arithmetic_v<T> || DescribedEnum<T> || HasTextForm<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Vec2i>;

// The first match wins, so the order matters. `Described` comes before `Leaf` so that a record
// with a text form keeps its fields, and `Leaf` before the list test because `std::string` has
// `pop_back` too. Sequences without `pop_back` are refused.
template <class T>
constexpr auto MakeType() {
    if constexpr (Described<T>)
        return RecordTypeOf<T>();
    else if constexpr (Leaf<T>)
        return LeafType<T>();
    else if constexpr (requires { T::FromId(ObjectId()); })
        return ReferenceTypeOf<T, std::remove_pointer_t<decltype(std::declval<T>().get())>>();
    else if constexpr (requires { typename T::mapped_type; })
        return MapTypeOf<T>();
    else if constexpr (requires(T holder) { holder.reset(); })
        return NullableTypeOf<T>();
    else if constexpr (requires(T list) { list.pop_back(); })
        return ListTypeOf<T>();
    else
        static_assert(false, "this type cannot be a described field: give it FIELDS, or declare it with ENUM");
}

} // namespace detail

// One object per type for the whole program, which is what lets types be compared by address. The
// constructors do not ask for the descriptions of items or fields, only the methods do, so a
// record that holds a list of its own type does not re-enter this initialisation.
template <class T>
const TypeInfo& TypeOf() {
    static const auto type = detail::MakeType<T>();
    return type;
}

} // namespace ostrabay
