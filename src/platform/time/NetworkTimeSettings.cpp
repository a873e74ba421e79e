/*
 * Starts from the built-in defaults and replaces each setting that the file names, so a file
 * holding only "port" leaves the server, the service and the network switch as they were.
 */
#include "platform/time/NetworkTimeSettings.h"

#include "platform/SettingsFile.h"

namespace ostrabay {
namespace {

constexpr double LargestPort = 65535;

} // namespace

NetworkTimeSettings NetworkTimeSettings::Load(const std::filesystem::path& directory) {
    NetworkTimeSettings settings;
    const std::optional<SettingsFile> file = SettingsFile::Read(directory / FileName);
    if (!file)
        return settings;
    if (const Json* value = file->Member("network", Json::Kind::Boolean, "true or false"))
        settings.network = value->text == "true";
    if (const Json* value = file->Member("server", Json::Kind::String, "a text"))
        settings.server = value->text;
    if (const Json* value = file->Member("service", Json::Kind::String, "a text"))
        settings.service = value->text;
    if (const Json* value = file->Member("port", Json::Kind::Number, "a number")) {
        // The range is tested before the cast to int, because converting a double that an int
        // cannot hold is undefined. The last test catches fractions: 123.5 becomes 123, which
        // differs, so it is refused.
        if (value->number() < 1 || value->number() > LargestPort ||
            value->number() != static_cast<int>(value->number()))
            file->Fail(*value, "'port' must be a whole number from 1 to 65535");
        settings.port = static_cast<uint16_t>(value->number());
    }
    return settings;
}

} // namespace ostrabay
