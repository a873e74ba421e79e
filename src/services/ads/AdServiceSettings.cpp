/*
 * Reads the ads settings over the defaults in the struct. Each helper writes its target only when
 * the key is present, so a partial file overrides just what it names.
 */
#include "services/ads/AdServiceSettings.h"

#include "platform/SettingsFile.h"

namespace ostrabay {
namespace {

// Bounds both integer settings, the delay in seconds and the retry count, since both use the same
// overload. The messages below spell out 60 and must change with it.
constexpr double LongestDelay = 60;

void Read(const SettingsFile& file, std::string_view key, std::string& value) {
    if (const Json* member = file.Member(key, Json::Kind::String, "a text"))
        value = member->text;
}

void Read(const SettingsFile& file, std::string_view key, int& value) {
    if (const Json* member = file.Member(key, Json::Kind::Number, "a number from 0 to 60")) {
        // Checked before the cast, on the full value: 60.5 and -0.5 are refused, while 2.9 passes
        // and is cut to 2, and 0.5 to 0.
        if (member->number() < 0 || member->number() > LongestDelay)
            file.Fail(*member, "'" + std::string(key) + "' must be a number from 0 to 60");
        value = static_cast<int>(member->number());
    }
}

template <class E>
void ReadEnum(const SettingsFile& file, std::string_view key, E& value) {
    if (const Json* member = file.Member(key, Json::Kind::String, "a name")) {
        const std::optional<E> parsed = ParseEnum<E>(member->text);
        // Fail has to throw here, because the next step reads the optional without another check.
        if (!parsed)
            file.Fail(*member, "'" + std::string(key) + "' names no such value");
        value = *parsed;
    }
}

} // namespace

AdServiceSettings AdServiceSettings::Load(const std::filesystem::path& directory) {
    AdServiceSettings settings;
    const std::optional<SettingsFile> file = SettingsFile::Read(directory / FileName);
    // Having no settings file is not an error: the defaults apply unchanged.
    if (!file)
        return settings;
    Read(*file, "androidAdNetworkAppKey", settings.androidAdNetworkAppKey);
    Read(*file, "androidAdNetworkBannerUnitId", settings.androidAdNetworkBannerUnitId);
    Read(*file, "androidAdNetworkInterstitialUnitId", settings.androidAdNetworkInterstitialUnitId);
    Read(*file, "androidAdNetworkRewardedVideoUnitId", settings.androidAdNetworkRewardedVideoUnitId);
    ReadEnum(*file, "bannerSize", settings.bannerSize);
    ReadEnum(*file, "bannerPosition", settings.bannerPosition);
    Read(*file, "baseRetryDelay", settings.baseRetryDelay);
    Read(*file, "maxRetryAttemptRequest", settings.maxRetryAttemptRequest);
    return settings;
}

} // namespace ostrabay
