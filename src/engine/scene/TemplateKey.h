// Names a template by its path under content/, without ".xml". Empty means none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

struct TemplateKey {
    TemplateKey() = default;
    TemplateKey(std::string key) : key(std::move(key)) {}
    TemplateKey(const char* key) : key(key) {}

    static std::optional<TemplateKey> FromText(std::string_view text) { return TemplateKey(std::string(text)); }
    const std::string& ToText() const { return key; }

    explicit operator bool() const { return !key.empty(); }
    auto operator<=>(const TemplateKey&) const = default;

    std::string key;
};

} // namespace ostrabay
