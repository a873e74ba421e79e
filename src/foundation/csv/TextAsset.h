// A table's text, named in config files by its path under content/tables/ without ".csv".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

struct TextAsset {
    static constexpr std::string_view Folder = "tables/";
    static constexpr std::string_view Extension = ".csv";

    TextAsset() = default;
    explicit TextAsset(std::string key) : key(std::move(key)) {}

    static std::optional<TextAsset> FromText(std::string_view text) { return TextAsset(std::string(text)); }
    const std::string& ToText() const { return key; }

    // The file name without its folders and extension.
    std::string name() const { return key.substr(key.rfind('/') + 1); }
    std::string path() const;
    // Throws ContentError when the file is missing; a key that is not set gives empty text.
    std::string text() const;

    bool operator==(const TextAsset&) const = default;

    std::string key;
};

} // namespace ostrabay
