#include "engine/core/Serialize.h"

#include "engine/core/Content.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace ostrabay {

namespace {

using Kind = TypeInfo::Kind;

constexpr std::string_view TypeKey = "$type";
constexpr std::string_view MapKeys = "m_keys";
constexpr std::string_view MapValues = "m_values";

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
    if (value.type != &type.valueType())
        json.Set(TypeKey, NamedType::Find(value.type->id)->name);
    return json;
}

class Reader {
public:
    Reader(JsonStyle style, const std::string& file) : _style(style), _file(file) {}

    void Read(const Json& json, Typed value) {
        const Kind kind = value.type->kind;
        if (kind == Kind::Nullable)
            ReadNullable(json, value);
        else if (json.kind == Json::Kind::Null)
            return;
        else if (json.kind == Json::Kind::Object && kind == Kind::Record)
            ReadRecord(json, value);
        else if (json.kind == Json::Kind::Object && kind == Kind::Map)
            ReadMap(json, value);
        else if (json.kind == Json::Kind::Array && kind == Kind::List)
            ReadList(json, value);
        else if (!ReadOneLineForm(json, value))
            Fail(json, fmt::format("{} is not a valid {}", json.Dump().substr(0, 60), Describe(*value.type)));
    }

private:
    static std::string Describe(const TypeInfo& type) {
        return type.kind == Kind::List ? "list" : type.kind == Kind::Map ? "map" : type.name();
    }

    static bool ReadOneLineForm(const Json& json, Typed value) {
        if (json.kind == Json::Kind::Object)
            return false;
        std::string text = json.text;
        if (json.kind == Json::Kind::Array) {
            // A vector may be written as an array of numbers.
            if (value.type->kind != Kind::Text || value.type->id == typeid(std::string))
                return false;
            for (const Json& item : json.items)
                text += item.text + " ";
        } else if (json.kind != Json::Kind::String &&
                   (value.type->kind == Kind::List || value.type->kind == Kind::Map)) {
            return false;
        }
        return value.type->Parse(text, value.address);
    }

    void ReadInside(const std::string& step, const Json& json, Typed value) {
        const size_t length = _path.size();
        _path += step;
        Read(json, value);
        _path.resize(length);
    }

    void ReadRecord(const Json& json, Typed record) {
        const std::vector<Field> fields = record.type->As<RecordType>().FieldsOf(record.address);
        for (size_t i = 0; i < json.keys.size(); ++i) {
            const std::string& key = json.keys[i];
            auto field = std::ranges::find(fields, key, &Field::name);
            if (field == fields.end())
                field = std::ranges::find_if(fields, [&](const Field& each) { return each.IsCalled(key); });
            if (field != fields.end())
                ReadInside(_path.empty() ? key : "." + key, json.items[i], field->value);
            else if (_style == JsonStyle::Authored && key != TypeKey)
                Fail(json.items[i], fmt::format("{} has no field \"{}\"", record.type->name(), key));
        }
        record.type->As<RecordType>().NotifyRead(record.address);
    }

    void ReadList(const Json& json, Typed list) {
        const auto& type = list.type->As<ListType>();
        type.Clear(list.address);
        for (size_t i = 0; i < json.items.size(); ++i)
            type.Append(list.address, [&](Typed item) { ReadInside(fmt::format("[{}]", i), json.items[i], item); });
    }

    void ReadMap(const Json& json, Typed map) {
        const Json* storedKeys = json.Find(MapKeys);
        const Json* values = storedKeys ? json.Find(MapValues) : &json;
        const bool isDamaged = storedKeys ? !values || values->items.size() != storedKeys->items.size()
                                          : _style == JsonStyle::Stored && json.Find(MapValues);
        // A save keeps what the map was made with rather than losing the whole record over one damaged map.
        if (isDamaged && _style == JsonStyle::Stored)
            return;
        if (isDamaged)
            Fail(json, "the map's keys and values differ in number");

        const auto& type = map.type->As<MapType>();
        type.Clear(map.address);
        for (size_t i = 0; i < values->items.size(); ++i) {
            Json name = storedKeys ? storedKeys->items[i] : Json(json.keys[i]);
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
        const Typed value = name && !derived ? Typed{} : type.Emplace(holder.address, derived);
        if (!value.address)
            Fail(json, fmt::format("\"{}\" must name a kind of {}", TypeKey, type.valueType().name()));
        Read(json, value);
    }

    [[noreturn]] void Fail(const Json& json, const std::string& problem) const {
        throw ContentError(_file, json.line, _path.empty() ? problem : _path + ": " + problem);
    }

    JsonStyle _style;
    const std::string& _file;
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
        return {Json::Kind::Number, type.Print(value.address)};
    case Kind::Enumeration:
        if (style == JsonStyle::Stored) {
            int number = 0;
            std::memcpy(&number, value.address, sizeof number);
            return number;
        }
        [[fallthrough]];
    case Kind::Text: return type.Print(value.address);
    case Kind::Record: {
        Json object = Json::MakeObject();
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
    case Kind::Reference: break;
    }
    return {};
}

void ReadJson(const Json& json, Typed value, JsonStyle style, const std::string& file) {
    Reader(style, file).Read(json, value);
}

void LoadJson(const std::string& path, Typed value) {
    ReadJson(Json::Parse(Content::Read(path), path), value, JsonStyle::Authored, path);
}

} // namespace ostrabay
