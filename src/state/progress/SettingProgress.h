// The device-side choices: graphics, weather, language, volumes, and the social-link rewards. -1 in the graphics
// level and the language marks a first run, on which both are chosen from the device.
#pragma once

#include "data/ids/LanguageID.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

#include <functional>
#include <string>

namespace ostrabay {

ENUM(GraphicLevel, Low = 0, Medium = 1, High = 2);

// What the first run reads of the device.
struct DeviceInfo {
    std::string deviceModel;
    int systemMemoryMB = 0;
    std::string graphicsDeviceName;
    int graphicsMemoryMB = 0;
    std::string languageName; // A language setting name ("Chinese" for both scripts); empty when unknown.
    std::string cultureIso3;  // Three letters, such as "hin"; empty when unknown.

    // This machine's, as far as it tells.
    static DeviceInfo Current();
};

class SettingProgress {
public:
    // Where the settings take effect, the run's `Shared<SettingProgress::Appliers>()`; each is filled by the part of
    // the game that owns it, and skipped until then.
    struct Appliers {
        std::function<void(GraphicLevel)> graphic;
        std::function<void()> weather;
        std::function<void(float)> music;
        std::function<void(float)> sound;
        // Whether the texts have a language of that name.
        std::function<bool(const std::string&)> hasLanguage;
        std::function<void(const std::string&)> language;
    };

    // On a first run, picks the graphics level from the memory and the language from the device. A stored value that
    // is neither -1 nor known is set back to its default, logged.
    void RuntimeSetup(const DeviceInfo& device = DeviceInfo::Current());

    GraphicLevel graphicLevel() const { return _graphicLevel; }
    bool WeatherOn() const { return _weatherOn; }
    LanguageID Language() const { return _language; }

    // Each stores, saves and applies a changed value; an unchanged one does nothing.
    void SetGraphic(GraphicLevel level);
    void SetWeather(bool on);
    void SetLanguage(LanguageID language);

    void ApplyGraphic() const;
    void ApplyWeather() const;
    void ApplyLanguage() const;
    void ApplyMusic() const;
    void ApplySound() const;
    void SetupDoneApplyOnStart() const;

    bool isClaimedFacebook = false;
    bool isClaimedDiscord = false;
    bool canClaimFacebook = false;
    bool canClaimDiscord = false;
    float sound = 1; // From 0 to 1.
    float music = 1;

private:
    GraphicLevel _graphicLevel = static_cast<GraphicLevel>(-1);
    bool _weatherOn = true;
    LanguageID _language = static_cast<LanguageID>(-1);
    LanguageID _defaultLanguage = LanguageID::English; // Not saved.
    bool _applySystemLanguage = true;                  // Not saved.

    FIELDS(SettingProgress, _graphicLevel, _weatherOn, _language, isClaimedFacebook, isClaimedDiscord, canClaimFacebook,
           canClaimDiscord, WITHIN(sound, 0, 1), WITHIN(music, 0, 1))
};

} // namespace ostrabay
