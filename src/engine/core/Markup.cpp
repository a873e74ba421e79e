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

struct OpenElement {
    std::string_view name;
    ptrdiff_t offset;
};

// The elements still open where the text reaches `end`, outermost first. Comments, declarations, CDATA and quoted
// attribute values are skipped, so that a '<' or '>' in them counts for nothing.
std::vector<OpenElement> OpenElementsBefore(std::string_view text, size_t end) {
    std::vector<OpenElement> open;
    const auto skipPast = [&](size_t from, std::string_view close) {
        const size_t at = text.find(close, from);
        return at == text.npos ? text.size() : at + close.size();
    };
    for (size_t at = text.find('<'); at < end; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = skipPast(at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = skipPast(at, "]]>");
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            at = skipPast(at, ">");
        } else {
            const bool isClosing = rest.starts_with("</");
            const size_t nameStart = at + (isClosing ? 2 : 1);
            const size_t nameEnd = std::min(text.find_first_of(" \t\r\n/>", nameStart), text.size());
            char quote = 0;
            size_t close = nameEnd;
            for (; close < text.size() && (quote || text[close] != '>'); ++close)
                if (text[close] == '"' || text[close] == '\'')
                    quote = quote == text[close] ? 0 : quote ? quote : text[close];
            if (close >= end)
                break;
            const std::string_view name = text.substr(nameStart, nameEnd - nameStart);
            if (isClosing && !open.empty())
                open.pop_back();
            else if (!isClosing && text[close - 1] != '/')
                open.push_back({name, static_cast<ptrdiff_t>(at)});
            at = close + 1;
        }
    }
    return open;
}

// Where an element that is never closed shows itself, the parser speaks of the place where it gave up; the element is
// reported where it opens instead. A closing tag that fits no open element is reported where it stands.
[[noreturn]] void FailMismatch(std::string_view text, const Converter& converter, const std::string& file,
                               ptrdiff_t offset) {
    // The parser points at the name of the closing tag that does not fit, or at the end of the text.
    size_t end = static_cast<size_t>(offset);
    std::string_view closing;
    if (end >= 2 && text.substr(end - 2, 2) == "</") {
        const std::string_view rest = text.substr(end);
        closing = rest.substr(0, rest.find_first_of(" \t\r\n>"));
        end -= 2;
    }
    const std::vector<OpenElement> open = OpenElementsBefore(text, end);
    if (open.empty())
        throw ContentError(file, converter.LineAt(offset),
                           closing.empty() ? "the text ends inside an element"
                                           : fmt::format("</{}> closes nothing", closing));
    const bool closesAnOuter = std::ranges::any_of(open, [&](const OpenElement& each) { return each.name == closing; });
    // A misspelt or stray closing tag is the mistake itself.
    if (!closing.empty() && !closesAnOuter)
        throw ContentError(file, converter.LineAt(offset),
                           fmt::format("</{}> does not close <{}> of line {}", closing, open.back().name,
                                       converter.LineAt(open.back().offset)));
    throw ContentError(file, converter.LineAt(open.back().offset),
                       fmt::format("<{}> is never closed", open.back().name));
}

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
    // Always read as UTF-8: left to guess, the parser takes text that opens with a zero byte for another encoding and
    // reports its places in the text it made of it, past the end of this one.
    if (const pugi::xml_parse_result result =
            document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        if (result.status == pugi::status_end_element_mismatch)
            FailMismatch(text, converter, file, result.offset);
        throw ContentError(file, converter.LineAt(result.offset), result.description());
    }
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
