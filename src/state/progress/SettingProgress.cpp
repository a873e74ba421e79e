/*
 * Picks the graphics level and language on a first run, mends stored values that name no
 * enumerator, and hands settings to the parts of the game that carry them out. A setter stores the
 * new value, reports it to Progress and then calls its applier, in that order. The appliers are
 * optional callbacks in shared state, and an empty one is skipped. RuntimeSetup only settles the
 * stored values; SetupDoneApplyOnStart passes them on afterwards.
 */
#include "state/progress/SettingProgress.h"

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "state/progress/Progress.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace ostrabay {

namespace {

// Compared before IsDeclared, so that a record still waiting for its first run is not logged as
// damaged.
constexpr int firstRun = Constant::enumNone;

// The setting's name for a POSIX locale such as "pt_BR.UTF-8"; empty when none fits.
std::string LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> languages[] = {
        {"en", "English"}, {"vi", "Vietnamese"}, {"fr", "French"},     {"zh", "Chinese"}, {"de", "German"},
        {"es", "Spanish"}, {"ru", "Russian"},    {"pt", "Portuguese"}, {"it", "Italian"}, {"ms", "Malay"},
        {"th", "Thai"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"hi", "Hindi"},   {"nl", "Dutch"}};
    // "pt_BR.UTF-8" is cut to "pt". Without a separator the whole string stays, so "C" matches no
    // entry and gives an empty name.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [prefix, name] : languages)
        if (code == prefix)
            return std::string(name);
    return {};
}

GraphicLevel LevelForMemory(int memoryMB) {
    // Whole gigabytes, a half going to the even number, as the benchmark has always rounded.
    const double gigabytes = std::nearbyint(static_cast<double>(memoryMB) / 1024.0);
    // 2560 MB is 2.5, which rounds to 2 and gives Low; 3584 MB is 3.5, which rounds to 4 and gives
    // High. Medium therefore covers 2561 to 3583 MB, and an unknown size of 0 gives Low.
    return gigabytes < 3 ? GraphicLevel::Low : gigabytes == 3 ? GraphicLevel::Medium : GraphicLevel::High;
}

} // namespace

DeviceInfo DeviceInfo::Current() {
    DeviceInfo device;
    device.deviceModel = "desktop";
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure, which leaves the size at 0. The product is widened first
    // because a byte count can exceed 32 bits: 4194304 pages of 4096 bytes make 16384 MB.
    if (pages > 0 && pageSize > 0)
        device.systemMemoryMB = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    // In the POSIX order of precedence. The first non-empty variable decides even when its locale
    // fits no language: LC_ALL=C hides LANG=fr_FR.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale) {
            device.languageName = LanguageOfLocale(locale);
            break;
        }
    return device;
}

void SettingProgress::RuntimeSetup(const DeviceInfo& device) {
    if (static_cast<int>(_graphicLevel) != firstRun && !IsDeclared(_graphicLevel)) {
        Log::Error("SettingProgress | graphic level {0} out of range, High set", static_cast<int>(_graphicLevel));
        _graphicLevel = GraphicLevel::High;
    }
    if (static_cast<int>(_language) != firstRun && !IsDeclared(_language)) {
        Log::Error("SettingProgress | language {0} out of range, English set", static_cast<int>(_language));
        _language = _defaultLanguage;
    }
    // The language alone decides whether this is a first run; while it holds the marker, the
    // graphics level is chosen again too.
    if (static_cast<int>(_language) != firstRun)
        return;

    _graphicLevel = GraphicLevel::High;
    Log::Info("Novik Benchmark: deviceModel: {0}, systemMemorySize: {1}, graphicsDeviceName: {2}, "
              "graphicsMemorySize: {3}",
              device.deviceModel, device.systemMemoryMB, device.graphicsDeviceName, device.graphicsMemoryMB);
    _graphicLevel = LevelForMemory(device.systemMemoryMB);
    Log::Info("Novik Benchmark: auto set graphic to {0}", EnumName(_graphicLevel));

    LanguageID language = _defaultLanguage;
    if (_applySystemLanguage) {
        std::string name = device.languageName;
        // The culture code is only a fallback for a device that gave no language name.
        if (name.empty() && device.cultureIso3 == "hin")
            name = "Hindi";
        if (name.empty() && device.cultureIso3 == "msa")
            name = "Malay";
        const auto& hasLanguage = Shared<Appliers>().hasLanguage;
        // The device's language needs a matching enumerator and a hasLanguage callback that
        // confirms it. That callback must be filled before this runs, or the default language is
        // taken.
        if (const auto known = ParseEnum<LanguageID>(name); known && !name.empty() && hasLanguage && hasLanguage(name))
            language = *known;
    }
    // Stored even when it is the default, which ends the first run: a later call returns before
    // the benchmark.
    _language = language;
}

void SettingProgress::SetGraphic(GraphicLevel level) {
    if (level == _graphicLevel)
        return;
    _graphicLevel = level;
    Progress::OnDataChanged();
    ApplyGraphic();
}

void SettingProgress::SetWeather(bool on) {
    if (on == _weatherOn)
        return;
    // The weather applier is called without the value, so the field has to change before
    // ApplyWeather.
    _weatherOn = on;
    Progress::OnDataChanged();
    ApplyWeather();
}

void SettingProgress::SetLanguage(LanguageID language) {
    if (language == _language)
        return;
    _language = language;
    Progress::OnDataChanged();
    ApplyLanguage();
}

void SettingProgress::ApplyGraphic() const {
    if (Shared<Appliers>().graphic)
        Shared<Appliers>().graphic(_graphicLevel);
}

void SettingProgress::ApplyWeather() const {
    if (Shared<Appliers>().weather)
        Shared<Appliers>().weather();
}

void SettingProgress::ApplyLanguage() const {
    if (Shared<Appliers>().language && IsDeclared(_language))
        Shared<Appliers>().language(EnumName(_language));
}

// The volumes are public fields without a setter here: writing one neither saves nor applies it,
// so the code that changes it has to do both.
void SettingProgress::ApplyMusic() const {
    if (Shared<Appliers>().music)
        Shared<Appliers>().music(music);
}

void SettingProgress::ApplySound() const {
    if (Shared<Appliers>().sound)
        Shared<Appliers>().sound(sound);
}

// An applier that is still empty here is skipped and not called again later by itself, so fill the
// graphics, music, sound and language ones first.
void SettingProgress::SetupDoneApplyOnStart() const {
    ApplyGraphic();
    ApplyMusic();
    ApplySound();
    ApplyLanguage();
}

} // namespace ostrabay
