#include "platform/time/NetworkTimeSettings.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fstream>
#include <sstream>

namespace ostrabay {
namespace {

constexpr double LargestPort = 65535;

const Json* Member(const Json& root, std::string_view key, Json::Kind kind, const std::string& file) {
    const Json* value = root.Find(key);
    if (value && value->kind != kind)
        throw ContentError(file, value->line, "'" + std::string(key) + "' has the wrong type");
    return value;
}

} // namespace

NetworkTimeSettings NetworkTimeSettings::Load(const std::filesystem::path& directory) {
    NetworkTimeSettings settings;
    const std::filesystem::path path = directory / FileName;
    std::ifstream stream(path);
    if (!stream)
        return settings;
    std::stringstream text;
    text << stream.rdbuf();
    const std::string file = path.string();
    const Json root = Json::Parse(text.str(), file);
    if (root.kind != Json::Kind::Object)
        throw ContentError(file, root.line, "expected an object");
    if (const Json* value = Member(root, "network", Json::Kind::Boolean, file))
        settings.network = value->text == "true";
    if (const Json* value = Member(root, "server", Json::Kind::String, file))
        settings.server = value->text;
    if (const Json* value = Member(root, "service", Json::Kind::String, file))
        settings.service = value->text;
    if (const Json* value = Member(root, "port", Json::Kind::Number, file)) {
        if (value->number() < 1 || value->number() > LargestPort ||
            value->number() != static_cast<int>(value->number()))
            throw ContentError(file, value->line, "'port' must be a whole number from 1 to 65535");
        settings.port = static_cast<uint16_t>(value->number());
    }
    return settings;
}

} // namespace ostrabay
