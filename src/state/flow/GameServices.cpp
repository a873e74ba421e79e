/*
 * Connects the shared UI and settings hooks to the loaded config, the audio service and the
 * player's inventory, so that widgets can call them without knowing the game manager. Setup calls
 * Register after the config has initialised and before the saved settings are applied. Several
 * hooks keep bare pointers to the config or the audio service, so Unregister has to run while
 * those still exist.
 */
#include "state/flow/GameServices.h"

#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "data/terms/FontConfigAsset.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Shared.h"
#include "engine/render/Quality.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "foundation/audio/AudioService.h"
#include "state/progress/Inventory.h"
#include "state/progress/SettingProgress.h"
#include "state/shortcut/Shortcut.h"
#include "troops/stats/StatIdExt.h"
#include "ui/UIServices.h"

namespace ostrabay::GameServices {

void Register(GameConfig& config, AudioService* audio) {
    UIUtil::UseConfig(&config);
    UIServices& services = Shared<UIServices>();
    services.sounds = config.Audio().Sound().UI();
    // Holds the bare pointer; without an audio service the hook is left unset.
    if (audio)
        services.playSound = [audio](const std::string& clip) { audio->PlaySound(clip); };
    services.getIcon = [](const BaseItem& item) { return UIUtil::GetIcon(item); };
    services.getQuantity = [](const BaseItem& item) -> int64_t {
        // Fetched at each call, so the count follows the current inventory after a progress
        // reload; without one it is 0.
        Inventory* inventory = Shortcut::Inventory();
        return inventory ? inventory->GetQuantity(item) : 0;
    };
    services.statName = [](StatID stat) { return StatIdExt::GetLocalizeStat(stat); };
    services.fonts = &config.Font();
    for (const auto& [language, font] : config.Font().fonts)
        FontLibrary::Instance().SetLanguageFamily(Localization::CodeOf(EnumName(language)), font.fontAsset);
    services.rewardFrames = &config.UIReward();

    SettingProgress::Appliers& settings = Shared<SettingProgress::Appliers>();
    // The setting's levels are the drawing's quality levels.
    static_assert(Quality::Low == int(GraphicLevel::Low) && Quality::High == int(GraphicLevel::High));
    settings.graphic = [](GraphicLevel level) {
        // Setting the level already in use is skipped.
        if (Quality::level() != static_cast<int>(level))
            Quality::SetLevel(static_cast<int>(level));
    };
    if (audio) {
        settings.music = [audio](float volume) { audio->ChangeMusic(volume); };
        settings.sound = [audio](float volume) { audio->ChangeSound(volume); };
    }
    settings.hasLanguage = [](const std::string& language) { return Shared<Localization>().HasLanguage(language); };
    settings.language = [](const std::string& language) { Shared<Localization>().SetLanguage(language); };
}

// Empties the functions and pointers that reach into the config, the audio service or the game, so
// nothing can call through them later.
void Unregister() {
    UIUtil::UseConfig(nullptr);
    UIServices& services = Shared<UIServices>();
    services.playSound = nullptr;
    services.getIcon = nullptr;
    services.getQuantity = nullptr;
    services.statName = nullptr;
    services.fonts = nullptr;
    services.rewardFrames = nullptr;

    SettingProgress::Appliers& settings = Shared<SettingProgress::Appliers>();
    settings.graphic = nullptr;
    settings.music = nullptr;
    settings.sound = nullptr;
    settings.hasLanguage = nullptr;
    settings.language = nullptr;
}

} // namespace ostrabay::GameServices
