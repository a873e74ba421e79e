// Reads a settings file of the data folder: a JSON object whose members are each optional and checked for their kind.
#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

struct SettingsFile {
    // None when the file is missing. Throws ContentError, naming the file and line, when it is not a JSON object.
    static std::optional<SettingsFile> Read(const std::filesystem::path& path);

    // The member, or null when it is absent; throws ContentError when it is there with another kind.
    const Json* Member(std::string_view key, Json::Kind kind, std::string_view kindName) const;
    [[noreturn]] void Fail(const Json& value, const std::string& problem) const;

    std::string file;
    Json root;
};

} // namespace ostrabay
