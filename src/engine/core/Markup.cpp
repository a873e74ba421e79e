#include "engine/core/Markup.h"

#include "engine/core/Content.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ostrabay {

namespace {

class Converter {
public:
    Converter(std::string_view text, const std::string& file) : _file(file) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    int LineAt(ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1;
    }

    Markup Convert(const pugi::xml_node& element) const {
        Markup markup{.tag = element.name(), .file = _file, .line = LineAt(element.offset_debug())};
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            if (markup.Find(attribute.name()))
                markup.Fail(fmt::format("the attribute {} is given twice", attribute.name()));
            markup.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element)
                markup.children.push_back(Convert(child));
            else
                markup.text += child.value();
        }
        return markup;
    }

private:
    const std::string& _file;
    std::vector<ptrdiff_t> _lineEnds;
};

void RequireAmong(const Markup& markup, const std::string& name, std::initializer_list<std::string_view> allowed) {
    if (std::ranges::find(allowed, name) == allowed.end())
        markup.Fail(fmt::format("<{}> has no attribute {}", markup.tag, name));
}

} // namespace

Markup Markup::Load(const std::string& path) {
    return Parse(Content::Read(path), path);
}

Markup Markup::Parse(std::string_view text, const std::string& file) {
    const Converter converter(text, file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(file, converter.LineAt(result.offset), result.description());
    return converter.Convert(document.document_element());
}

const std::string* Markup::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

bool Markup::Read(std::string_view name, Typed value) const {
    const std::string* written = Find(name);
    if (written && !value.type->Parse(*written, value.address))
        Fail(fmt::format("{}=\"{}\" is not a valid {}", name, *written, value.type->name()));
    return written != nullptr;
}

void Markup::ReadFields(Typed record, std::initializer_list<std::string_view> others) const {
    const std::vector<Field> fields = record.type->As<RecordType>().FieldsOf(record.address);
    for (const Attribute& attribute : attributes) {
        const auto field =
            std::ranges::find_if(fields, [&](const Field& each) { return each.IsCalled(attribute.name); });
        if (field != fields.end())
            Read(attribute.name, field->value);
        else
            RequireAmong(*this, attribute.name, others);
    }
}

void Markup::AllowOnly(std::initializer_list<std::string_view> attributeNames) const {
    for (const Attribute& attribute : attributes)
        RequireAmong(*this, attribute.name, attributeNames);
}

void Markup::Fail(const std::string& problem) const {
    throw ContentError(file, line, problem);
}

} // namespace ostrabay
