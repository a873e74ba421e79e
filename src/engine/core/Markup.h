// An XML element that remembers where it was written, without the cost of the parser's header.
#pragma once

#include "engine/core/TypeInfo.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

// Everything here reports a fault by throwing a `ContentError` with the element's file and line.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
    };

    // The root element of a content file such as "models/House.xml".
    static Markup Load(const std::string& path);
    static Markup Parse(std::string_view text, const std::string& file);

    // An attribute's text, or null.
    const std::string* Find(std::string_view name) const;

    template <class T = std::string>
    T Get(std::string_view name) const {
        T value{};
        if (!Read(name, TypedOf(value)))
            Fail("<" + tag + "> needs the attribute " + std::string(name));
        return value;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, TypedOf(fallback));
        return fallback;
    }

    // Parses an attribute into `value`; false when it is absent.
    bool Read(std::string_view name, Typed value) const;

    // Sets the record's field of each attribute's name. Any other attribute must be one of `others`.
    void ReadFields(Typed record, std::initializer_list<std::string_view> others = {}) const;

    void AllowOnly(std::initializer_list<std::string_view> attributeNames) const;

    [[noreturn]] void Fail(const std::string& problem) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    // The characters directly inside the element.
    std::string text;
    std::string file;
    int line = 0;
};

} // namespace ostrabay
