/*
 * Turns described values into Json and back by walking their `TypeInfo`. Writing recurses on the
 * kind of the type; reading recurses on the kinds of both the Json and the type, and carries a
 * path for its messages. Reading works in place on a value that already exists, so record fields
 * that the Json leaves out keep what they held. A strict read throws at the first fault, while a
 * mending read records the fault, repairs the value and goes on.
 */
#include "engine/core/Serialize.h"

#include "engine/core/Content.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace ostrabay {

namespace {

using Kind = TypeInfo::Kind;

// Stands beside the fields of a nullable's value and names its type; `ReadRecord` lets it pass
// even where unknown fields are faults.
constexpr std::string_view TypeKey = "$type";
constexpr std::string_view MapKeys = "m_keys";
constexpr std::string_view MapValues = "m_values";

// A map from 1 to "x" becomes {"m_keys": [1], "m_values": ["x"]} when stored and {"1": "x"} when
// authored. The authored form takes each key's text as a member name, so it suits only keys that
// are written as a single text.
Json WriteMap(Typed map, JsonStyle style) {
    Json keys = Json::MakeArray(), values = Json::MakeArray();
    map.type->As<MapType>().ForEach(map.address, [&](Typed key, Typed value) {
        keys.items.push_back(WriteJson(key, style));
        values.items.push_back(WriteJson(value, style));
    });
    Json object = Json::MakeObject();
    if (style == JsonStyle::Stored) {
        object.Set(MapKeys, std::move(keys));
        object.Set(MapValues, std::move(values));
    } else {
        for (size_t i = 0; i < keys.items.size(); ++i)
            object.Set(keys.items[i].text, std::move(values.items[i]));
    }
    return object;
}

Json WriteNullable(Typed holder, JsonStyle style) {
    const auto& type = holder.type->As<NullableType>();
    const Typed value = type.Get(holder.address);
    if (!value.address)
        return {};
    Json json = WriteJson(value, style);
    // The type is named only where it differs from the declared one, which is what `ReadNullable`
    // makes when no name is given. A differing type must be known to `NamedType::Find`, as its
    // name is read straight from the result.
    if (value.type != &type.valueType())
        json.Set(TypeKey, NamedType::Find(value.type->id)->name);
    return json;
}

// Serves one read from the root down. A null `mended` makes it strict; otherwise faults are added
// to that list.
class Reader {
public:
    Reader(JsonStyle style, const std::string& file, std::vector<ContentError>* mended)
        : _style(style), _file(file), _mended(mended) {}

    void Read(const Json& json, Typed value) {
        const Kind kind = value.type->kind;
        // Tested ahead of null, because for a nullable null is a proper value that empties it.
        // Pairings of kinds that match no branch below end in `ReadLeaf`, which tries the one-line
        // text form.
        if (kind == Kind::Nullable)
            ReadNullable(json, value);
        else if (json.kind == Json::Kind::Null)
            // Null leaves a value as it was; only a save being mended counts that as a fault.
            _mended ? Mend(json, fmt::format("null is not a valid {}", Describe(*value.type))) : void();
        else if (json.kind == Json::Kind::Object && kind == Kind::Record)
            ReadRecord(json, value);
        else if (json.kind == Json::Kind::Object && kind == Kind::Map)
            ReadMap(json, value);
        else if (json.kind == Json::Kind::Array && kind == Kind::List)
            ReadList(json, value);
        else
            ReadLeaf(json, value);
    }

private:
    static bool IsLeaf(Kind kind) {
        return kind == Kind::Boolean || kind == Kind::Number || kind == Kind::Text || kind == Kind::Enumeration;
    }

    void ReadLeaf(const Json& json, Typed value) {
        const TypeInfo& type = *value.type;
        // Printed before parsing, so that mending can restore the old value and name it in the
        // message, whatever a failed `Parse` left behind.
        const std::string before = IsLeaf(type.kind) ? type.Print(value.address) : std::string();
        if (ReadOneLineForm(json, value))
            return;
        const std::string problem = fmt::format("{} is not a valid {}", json.Dump().substr(0, 60), Describe(type));
        if (!_mended)
            Fail(json, problem);
        if (IsLeaf(type.kind))
            type.Parse(before, value.address);
        // A number that the type cannot hold exactly (a fraction for a count, one too large) becomes the nearest it
        // can.
        if (type.kind == Kind::Number && json.kind == Json::Kind::Number)
            if (const double number = std::strtod(json.text.c_str(), nullptr); std::isfinite(number)) {
                // The field's range is applied before the type takes its nearest value. With a
                // range of 1 to 10, a refused 12.5 is set to 10, so `CheckNumber` finds nothing
                // more to report. A number too large for a double is not finite and keeps the old
                // value instead.
                type.SetNumber(value.address, _range ? std::clamp(number, _range->low, _range->high) : number);
                return Mend(json, fmt::format("{}: set to {}", problem, type.Print(value.address)));
            }
        Mend(json, IsLeaf(type.kind) ? fmt::format("{}: kept as {}", problem, before) : problem + ": kept as it was");
    }

    // Holds a number to its field's range, and a saved number to a finite one.
    void CheckNumber(const Json& json, const Field& field, double before) {
        // Runs after the number has been read, for values that parse well but lie out of range. A
        // null in the Json leaves the old value, which is checked all the same.
        const TypeInfo& type = *field.value.type;
        const double number = type.NumberOf(field.value.address);
        if (!field.range && (std::isfinite(number) || !_mended))
            return;
        // A mending read without a declared range gets here only for a number that is not finite;
        // the limits of double then serve as its range.
        const NumberRange range = field.range.value_or(
            NumberRange{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()});
        if (range.Holds(number))
            return;
        const std::string problem =
            fmt::format("{} is not within [{}, {}]", type.Print(field.value.address), range.low, range.high);
        if (!_mended)
            Fail(json, problem);
        // No bound is nearer to a NaN than the other: it keeps the value it had, if that one is sound.
        const double mended =
            std::isnan(number) ? (range.Holds(before) ? before : range.low) : std::clamp(number, range.low, range.high);
        // With a range of 0 to 1, infinity becomes 1. A NaN becomes 0.5 if the field held 0.5
        // before, and 0 if it held 7.
        type.SetNumber(field.value.address, mended);
        Mend(json, fmt::format("{}: set to {}", problem, type.Print(field.value.address)));
    }

    // Call this only when `_mended` is set, as it writes through the pointer untested.
    void Mend(const Json& json, const std::string& problem) {
        _mended->emplace_back(_file, json.line, _path.empty() ? problem : _path + ": " + problem);
    }

    static std::string Describe(const TypeInfo& type) {
        return type.kind == Kind::List ? "list" : type.kind == Kind::Map ? "map" : type.name();
    }

    // Only the text is passed on, so a quoted number reads like a bare one. False means that the
    // form does not fit or that `Parse` refused it.
    static bool ReadOneLineForm(const Json& json, Typed value) {
        if (json.kind == Json::Kind::Object)
            return false;
        std::string text = json.text;
        if (json.kind == Json::Kind::Array) {
            // A vector may be written as an array of numbers.
            if (value.type->kind != Kind::Text || value.type->id == typeid(std::string))
                return false;
            // The numbers [1, 2, 3] are handed to `Parse` as "1 2 3 ".
            for (const Json& item : json.items)
                text += item.text + " ";
        } else if (json.kind != Json::Kind::String &&
                   (value.type->kind == Kind::List || value.type->kind == Kind::Map)) {
            // A list or map may be written as one string, but not as a bare number or boolean.
            return false;
        }
        return value.type->Parse(text, value.address);
    }

    template <class Work>
    void WithStep(const std::string& step, Work work) {
        // Steps add up in one string, as in "parts[2].size", and each is cut off again on return.
        // If `work` throws, the step stays, which does no harm because the throw ends the whole
        // read.
        const size_t length = _path.size();
        _path += step;
        work();
        _path.resize(length);
    }

    void ReadInside(const std::string& step, const Json& json, Typed value) {
        WithStep(step, [&] { Read(json, value); });
    }

    void ReadRecord(const Json& json, Typed record) {
        const std::vector<Field> fields = record.type->As<RecordType>().FieldsOf(record.address);
        for (size_t i = 0; i < json.keys.size(); ++i) {
            const std::string& key = json.keys[i];
            // The exact field name wins; only then may a field answer to another name through
            // `IsCalled`.
            auto field = std::ranges::find(fields, key, &Field::name);
            if (field == fields.end())
                field = std::ranges::find_if(fields, [&](const Field& each) { return each.IsCalled(key); });
            if (field == fields.end()) {
            } else if (field->value.type->kind == Kind::Number) {
                // Kept for `CheckNumber`, which falls back on it when the new number is a NaN.
                const double before = field->value.type->NumberOf(field->value.address);
                WithStep(_path.empty() ? key : "." + key, [&] {
                    _range = field->range ? &*field->range : nullptr;
                    Read(json.items[i], field->value);
                    // Cleared at once, so that numbers in later lists or maps are not held to this
                    // field's range.
                    _range = nullptr;
                    CheckNumber(json.items[i], *field, before);
                });
            } else {
                ReadInside(_path.empty() ? key : "." + key, json.items[i], field->value);
            }
            // An unknown name in authored content is likely a slip and stops the read; in stored
            // data it is passed over.
            if (field == fields.end() && _style == JsonStyle::Authored && key != TypeKey)
                Fail(json.items[i], fmt::format("{} has no field \"{}\"", record.type->name(), key));
        }
        // Comes after the fields are in place, so records nested in this one have been notified
        // before it.
        record.type->As<RecordType>().NotifyRead(record.address);
    }

    void ReadList(const Json& json, Typed list) {
        const auto& type = list.type->As<ListType>();
        // The Json replaces the list rather than adding to it. An item that cannot be mended from
        // its Json keeps the value `Append` made it with, so the length still matches.
        type.Clear(list.address);
        for (size_t i = 0; i < json.items.size(); ++i)
            type.Append(list.address, [&](Typed item) { ReadInside(fmt::format("[{}]", i), json.items[i], item); });
    }

    void ReadMap(const Json& json, Typed map) {
        // The form is told by the presence of the keys array, not by the style, so either style
        // reads both forms.
        const Json* storedKeys = json.Find(MapKeys);
        const Json* values = storedKeys ? json.Find(MapValues) : &json;
        // With keys, the values must be there in equal number. Without keys, a lone values array
        // marks a damaged map only in stored data; in authored content it is an ordinary entry.
        const bool isDamaged = storedKeys ? !values || values->items.size() != storedKeys->items.size()
                                          : _style == JsonStyle::Stored && json.Find(MapValues);
        // A save keeps what the map was made with rather than losing the whole record over one damaged map.
        if (isDamaged && _style == JsonStyle::Stored)
            return;
        if (isDamaged)
            Fail(json, "the map's keys and values differ in number");

        const auto& type = map.type->As<MapType>();
        // Must follow the damage checks, since a damaged stored map is to keep its entries.
        type.Clear(map.address);
        for (size_t i = 0; i < values->items.size(); ++i) {
            Json name = storedKeys ? storedKeys->items[i] : Json(json.keys[i]);
            // The key borrows the line of its value, so that a fault in a key built from a member
            // name can still be placed.
            name.line = values->items[i].line;
            type.Insert(map.address, [&](Typed key, Typed value) {
                Read(name, key);
                ReadInside(fmt::format("[{}]", name.text), values->items[i], value);
            });
        }
    }

    void ReadNullable(const Json& json, Typed holder) {
        const auto& type = holder.type->As<NullableType>();
        if (json.kind == Json::Kind::Null)
            return type.Reset(holder.address);
        const Json* name = json.Find(TypeKey);
        const NamedType* derived = name ? NamedType::Find(name->text) : nullptr;
        // No name makes the declared type and a known name makes that type. An unknown name makes
        // nothing and is treated like a type that `Emplace` turns down.
        const Typed value = name && !derived ? Typed{} : type.Emplace(holder.address, derived);
        if (!value.address) {
            const std::string problem = fmt::format("\"{}\" must name a kind of {}", TypeKey, type.valueType().name());
            if (!_mended)
                Fail(json, problem);
            type.Reset(holder.address);
            return Mend(json, problem + ": left empty");
        }
        Read(json, value);
    }

    [[noreturn]] void Fail(const Json& json, const std::string& problem) const {
        throw ContentError(_file, json.line, _path.empty() ? problem : _path + ": " + problem);
    }

    JsonStyle _style;
    // Held by reference, so the file name must outlive the reader.
    const std::string& _file;
    std::vector<ContentError>* _mended;
    const NumberRange* _range = nullptr; // The range of the number field being read.
    // Where the read stands, for messages; empty at the root.
    std::string _path;
};

} // namespace

Json WriteJson(Typed value, JsonStyle style) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
    case Kind::Boolean: return *static_cast<const bool*>(value.address);
    case Kind::Number:
        if (type.id == typeid(float))
            return *static_cast<const float*>(value.address);
        if (type.id == typeid(double))
            return *static_cast<const double*>(value.address);
        // Other number types go out as their printed text, without passing through a
        // floating-point value here.
        return {Json::Kind::Number, type.Print(value.address)};
    case Kind::Enumeration:
        if (style == JsonStyle::Stored) {
            int number = 0;
            // Copies the bytes of an int, so a stored enumeration must be as large as one.
            // Authored style falls through and writes the printed text instead.
            std::memcpy(&number, value.address, sizeof number);
            return number;
        }
        [[fallthrough]];
    case Kind::Text: return type.Print(value.address);
    case Kind::Record: {
        Json object = Json::MakeObject();
        // Fields go out under `name` alone; other names that `IsCalled` accepts are read but not
        // written.
        for (const Field& field : type.As<RecordType>().FieldsOf(value.address))
            object.Set(field.name, WriteJson(field.value, style));
        return object;
    }
    case Kind::List: {
        Json array = Json::MakeArray();
        type.As<ListType>().ForEach(value.address, [&](Typed item) { array.items.push_back(WriteJson(item, style)); });
        return array;
    }
    case Kind::Map: return WriteMap(value, style);
    case Kind::Nullable: return WriteNullable(value, style);
    // What a reference points at is not written; it yields the same default Json as an empty
    // nullable.
    case Kind::Reference: break;
    }
    return {};
}

void ReadJson(const Json& json, Typed value, JsonStyle style, const std::string& file) {
    Reader(style, file, nullptr).Read(json, value);
}

std::vector<ContentError> ReadJsonMending(const Json& json, Typed value, const std::string& file) {
    std::vector<ContentError> mended;
    // With stored style and a list to fill, none of the reader's `Fail` calls can be reached, so
    // faults come back in the order they were met.
    Reader(JsonStyle::Stored, file, &mended).Read(json, value);
    return mended;
}

void LoadJson(const std::string& path, Typed value) {
    ReadJson(Json::Parse(Content::Read(path), path), value, JsonStyle::Authored, path);
}

} // namespace ostrabay
