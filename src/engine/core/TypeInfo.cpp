/*
 * Parses, copies and walks values of any described type, and keeps the registry of types that can
 * be created by name. The work recurses over `Typed` pairs: each container type hands out its
 * parts as further pairs, until a leaf type handles the bare value. Registration fills two maps,
 * one by name for creating instances and one by type id for finding the real type behind a base
 * pointer.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace ostrabay {

namespace {

// The name keys are views, so a registered name must live as long as the program; `REGISTER_TYPE`
// passes literals.
struct NamedTypes {
    std::unordered_map<std::string_view, NamedType> byName;
    std::unordered_map<std::type_index, NamedType> byId;
};

// Built on first use, because registrations run while other source files' statics are being
// initialised, in no fixed order between files.
NamedTypes& namedTypes() {
    static NamedTypes types;
    return types;
}

// The pointer stays good as more types are registered: an `unordered_map` does not move its
// elements when it rehashes.
template <class Map, class Key>
const NamedType* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The whole text must be the number: " +5 " gives 5, but "12px" fails, with 12 already written to
// `value`. `from_chars` takes no leading plus, so one is dropped first. A number too large for the
// type fails too.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    text = Strings::Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// One number stands for all the axes.
template <class Vector>
bool ParseVector(std::string_view text, Vector& vector) {
    const auto words = Strings::Words(text, " ,\t\r\n");
    // For a `Vec3`, "2" gives 2 2 2, since any axis modulo one word is word 0, while two words
    // fail. With no words the loop is not entered, so there is no modulo by zero.
    bool isValid = words.size() == 1 || std::ssize(words) == Vector::length();
    for (int axis = 0; isValid && axis < Vector::length(); ++axis)
        isValid = ParseNumber(words[axis % words.size()], vector[axis]);
    return isValid;
}

// Blank text stands for an empty list. Items are cut at commas, so vectors within a list need
// spaces: "1 2, 3 4" is two `Vec2`s.
std::vector<std::string_view> ListItems(std::string_view text) {
    return Strings::Trim(text).empty() ? std::vector<std::string_view>() : Strings::Split(text, ',');
}

bool ParseTrimmed(std::string_view text, Typed value) {
    return value.type->Parse(Strings::Trim(text), value.address);
}

} // namespace

namespace detail {

template <class T>
bool ParseScalar(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Other spellings, such as "TRUE", leave false in `value` and are reported as invalid.
        value = text == "true" || text == "True";
        return value || text == "false" || text == "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ParseNumber(text, value);
    } else {
        return ParseVector(text, value);
    }
}

template <class T>
std::string PrintScalar(const T& value) {
    // Reads the axes as one array starting at `x`. The spaces between them are separators that
    // `ParseVector` accepts, so the text can be read back.
    if constexpr (requires { value.x; })
        return fmt::format("{}", fmt::join(&value.x, &value.x + T::length(), " "));
    else
        return fmt::format("{}", value);
}

// The two templates are only declared in `TypeOf.h`, so a scalar type needs a line here or its use
// will not link.
#define SCALAR(T)                                                                                                      \
    template bool ParseScalar(std::string_view, T&);                                                                   \
    template std::string PrintScalar(const T&)
SCALAR(bool);
SCALAR(uint8_t);
SCALAR(short);
SCALAR(unsigned short);
SCALAR(int);
SCALAR(unsigned);
SCALAR(long);
SCALAR(unsigned long);
SCALAR(long long);
SCALAR(float);
SCALAR(double);
SCALAR(std::string);
SCALAR(Vec2);
SCALAR(Vec3);
SCALAR(Vec4);
SCALAR(Vec2i);
#undef SCALAR

// Walks the comma-separated `names` in step with `values`, so both must have the same order. For
// "count_, WITHIN(speed, 0, 9)" the fields are "count" and "speed". The stored names are views
// into `names`, which must therefore outlive the fields.
void AddFields(std::string_view names, std::initializer_list<FieldValue> values, std::vector<Field>& fields) {
    for (const FieldValue& value : values) {
        // A comma inside brackets belongs to a `WITHIN`, whose first argument is the field.
        size_t end = 0;
        for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end)
            depth += names[end] == '(' ? 1 : names[end] == ')' ? -1 : 0;
        std::string_view name = names.substr(0, end);
        if (const size_t open = name.find('('); open != name.npos)
            name = name.substr(open + 1, name.find(',', open) - open - 1);
        name = Strings::Trim(name);
        // The bool counts as 1 or 0, so at most one trailing underscore goes.
        name.remove_suffix(name.ends_with('_'));
        fields.push_back({name, value.value, value.range});
        // The last name has no comma after it, so `end + 1` would be past the end.
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

} // namespace detail

// Recurses to the topmost base first. The addresses point into the record itself, so they hold
// only while it lives and stays in place.
std::vector<Field> RecordType::FieldsOf(void* record) const {
    const Typed base = BaseOf(record);
    std::vector<Field> fields = base.type ? base.type->As<RecordType>().FieldsOf(base.address) : std::vector<Field>();
    AddOwnFields(record, fields);
    return fields;
}

// Climbs one base at a time, as each step may shift the address. Types can be compared by address
// because `TypeOf` keeps a single object for each.
void* RecordType::Upcast(void* record, const TypeInfo& wanted) const {
    if (this == &wanted)
        return record;
    const Typed base = BaseOf(record);
    return base.type ? base.type->As<RecordType>().Upcast(base.address, wanted) : nullptr;
}

bool ListType::Parse(std::string_view text, void* list) const {
    Clear(list);
    bool isValid = true;
    // A bad item does not end the loop: it is still appended, as its parser left it, and the
    // result is false.
    for (const std::string_view item : ListItems(text))
        Append(list, [&](Typed value) { isValid &= ParseTrimmed(item, value); });
    return isValid;
}

bool MapType::Parse(std::string_view text, void* map) const {
    Clear(map);
    bool isValid = true;
    for (const std::string_view item : ListItems(text))
        Insert(map, [&, colon = item.find(':')](Typed key, Typed value) {
            // The first colon divides the pair, so in "t: 1:2" the value is "1:2". The `npos` test
            // must come first, since `npos + 1` wraps to 0 and would take the whole item as the
            // value.
            isValid &= colon != item.npos && ParseTrimmed(item.substr(0, colon), key) &&
                       ParseTrimmed(item.substr(colon + 1), value);
        });
    return isValid;
}

bool NullableType::Parse(std::string_view text, void* holder) const {
    // Whatever was held is replaced by a default value before the text is read, even if the text
    // turns out to be invalid.
    const Typed value = Emplace(holder, nullptr);
    return value.address && value.type->Parse(text, value.address);
}

bool NamedType::Register(const NamedType& type) {
    if (!namedTypes().byName.emplace(type.name, type).second)
        throw std::logic_error(fmt::format("two types are registered as {}", type.name));
    // A type registered under a second name can be created by either, but a lookup by id keeps
    // giving the first.
    return namedTypes().byId.emplace(type.type->id, type).second;
}

const NamedType* NamedType::Find(std::string_view name) {
    return Lookup(namedTypes().byName, name);
}

const NamedType* NamedType::Find(const std::type_info& id) {
    return Lookup(namedTypes().byId, id);
}

void* NamedType::CreateAs(const TypeInfo& wanted) const {
    void* instance = create();
    void* base = type->Upcast(instance, wanted);
    // Only `destroy` knows the real type, so the unwanted instance is deleted through it.
    if (!base)
        destroy(instance);
    return base;
}

// Both sides must have the same type, as only `from.type` is consulted. They must also be
// different objects: lists and maps clear the target before they read the source.
void CopyValue(Typed to, Typed from, const std::function<ObjectId(ObjectId)>& remap) {
    const TypeInfo& type = *from.type;
    switch (type.kind) {
    case TypeInfo::Kind::Record: {
        const std::vector<Field> sources = type.As<RecordType>().FieldsOf(from.address);
        const std::vector<Field> targets = type.As<RecordType>().FieldsOf(to.address);
        // The same type lists its fields in the same order, so they pair up by index.
        for (size_t i = 0; i < sources.size(); ++i)
            CopyValue(targets[i].value, sources[i].value, remap);
        break;
    }
    case TypeInfo::Kind::List: {
        const auto& list = type.As<ListType>();
        list.Clear(to.address);
        list.ForEach(from.address,
                     [&](Typed item) { list.Append(to.address, [&](Typed copy) { CopyValue(copy, item, remap); }); });
        break;
    }
    case TypeInfo::Kind::Map: {
        const auto& map = type.As<MapType>();
        map.Clear(to.address);
        map.ForEach(from.address, [&](Typed key, Typed value) {
            map.Insert(to.address, [&](Typed keyCopy, Typed valueCopy) {
                CopyValue(keyCopy, key, remap);
                CopyValue(valueCopy, value, remap);
            });
        });
        break;
    }
    case TypeInfo::Kind::Nullable: {
        const auto& nullable = type.As<NullableType>();
        // `Get` reports the real type behind a base pointer, so the copy is made as that type.
        // Each pointer gets an object of its own: two `shared_ptr`s to one object become two
        // objects.
        if (const Typed value = nullable.Get(from.address); value.address)
            CopyValue(nullable.Emplace(to.address, NamedType::Find(value.type->id)), value, remap);
        else
            nullable.Reset(to.address);
        break;
    }
    case TypeInfo::Kind::Reference: {
        const ObjectId target = type.As<ReferenceType>().Get(from.address);
        // An unset reference goes through `remap` as well, so it must cope with that id.
        type.As<ReferenceType>().Set(to.address, remap ? remap(target) : target);
        break;
    }
    default: type.Assign(to.address, from.address);
    }
}

void WalkValue(Typed value, const std::function<void(Typed, const std::string&)>& visit, const std::string& path) {
    // The parent comes before its contents, which are read afterwards, so a change that `visit`
    // makes to a container shows in the rest of the walk.
    visit(value, path);
    const TypeInfo& type = *value.type;
    if (type.kind == TypeInfo::Kind::Record) {
        for (const Field& field : type.As<RecordType>().FieldsOf(value.address))
            WalkValue(field.value, visit, fmt::format("{}{}{}", path, path.empty() ? "" : ".", field.name));
    } else if (type.kind == TypeInfo::Kind::List) {
        int index = 0;
        type.As<ListType>().ForEach(value.address,
                                    [&](Typed item) { WalkValue(item, visit, fmt::format("{}[{}]", path, index++)); });
    } else if (type.kind == TypeInfo::Kind::Map) {
        // Keys appear only in the path; they are not visited themselves.
        type.As<MapType>().ForEach(value.address, [&](Typed key, Typed item) {
            WalkValue(item, visit, fmt::format("{}[{}]", path, key.type->Print(key.address)));
        });
    } else if (type.kind == TypeInfo::Kind::Nullable) {
        // The held value has the same path as its holder, so `visit` may get one path twice, with
        // different types.
        if (const Typed held = type.As<NullableType>().Get(value.address); held.address)
            WalkValue(held, visit, path);
    }
}

} // namespace ostrabay
