#include "services/ads/AdServiceSettings.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fstream>
#include <sstream>

namespace ostrabay {
namespace {

void Read(const Json& root, std::string_view key, std::string& value, const std::string& file) {
    if (const Json* member = root.Find(key)) {
        if (member->kind != Json::Kind::String)
            throw ContentError(file, member->line, "'" + std::string(key) + "' must be a text");
        value = member->text;
    }
}

void Read(const Json& root, std::string_view key, int& value, const std::string& file) {
    if (const Json* member = root.Find(key)) {
        if (member->kind != Json::Kind::Number || member->number() < 0 || member->number() > 60)
            throw ContentError(file, member->line, "'" + std::string(key) + "' must be a number from 0 to 60");
        value = static_cast<int>(member->number());
    }
}

template <class E>
void ReadEnum(const Json& root, std::string_view key, E& value, const std::string& file) {
    if (const Json* member = root.Find(key)) {
        const std::optional<E> parsed = member->kind == Json::Kind::String ? ParseEnum<E>(member->text) : std::nullopt;
        if (!parsed)
            throw ContentError(file, member->line, "'" + std::string(key) + "' names no such value");
        value = *parsed;
    }
}

} // namespace

AdServiceSettings AdServiceSettings::Load(const std::filesystem::path& directory) {
    AdServiceSettings settings;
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
    Read(root, "androidMaxApplovinAppKey", settings.androidMaxApplovinAppKey, file);
    Read(root, "androidMaxApplovinBannerUnitId", settings.androidMaxApplovinBannerUnitId, file);
    Read(root, "androidMaxApplovinInterstitialUnitId", settings.androidMaxApplovinInterstitialUnitId, file);
    Read(root, "androidMaxApplovinRewardedVideoUnitId", settings.androidMaxApplovinRewardedVideoUnitId, file);
    ReadEnum(root, "bannerSize", settings.bannerSize, file);
    ReadEnum(root, "bannerPosition", settings.bannerPosition, file);
    Read(root, "baseRetryDelay", settings.baseRetryDelay, file);
    Read(root, "maxRetryAttemptRequest", settings.maxRetryAttemptRequest, file);
    return settings;
}

} // namespace ostrabay
