/*
 * Loads one JSON settings file whole and insists on an object at its top, then hands out members
 * by key and turns a wrong kind into an error at that member's line.
 */
#include "platform/SettingsFile.h"

#include "engine/core/Error.h"

#include <fstream>
#include <sstream>

namespace ostrabay {

std::optional<SettingsFile> SettingsFile::Read(const std::filesystem::path& path) {
    std::ifstream stream(path);
    if (!stream)
        return std::nullopt;
    std::stringstream text;
    text << stream.rdbuf();
    // The name is stored first, since both Parse and Fail take it for their messages.
    SettingsFile settings{.file = path.string()};
    settings.root = Json::Parse(text.str(), settings.file);
    if (settings.root.kind != Json::Kind::Object)
        settings.Fail(settings.root, "expected an object");
    return settings;
}

const Json* SettingsFile::Member(std::string_view key, Json::Kind kind, std::string_view kindName) const {
    const Json* value = root.Find(key);
    // Absence is no error: a null skips the check, so a caller can keep its default.
    if (value && value->kind != kind)
        Fail(*value, "'" + std::string(key) + "' must be " + std::string(kindName));
    return value;
}

void SettingsFile::Fail(const Json& value, const std::string& problem) const {
    throw ContentError(file, value.line, problem);
}

} // namespace ostrabay
