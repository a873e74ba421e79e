/*
 * Plays sounds picked by a pointer to a config member, so callers name the clip and the lookup
 * through the services stays here.
 */
#include "battle/hud/HudSound.h"

#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "foundation/audio/AudioService.h"
#include "state/flow/GameManager.h"
#include "ui/UIServices.h"

namespace ostrabay {

void HudSound::PlayBattle(const std::string& (BattleSoundConfig::*clip)() const) {
    GameManager* game = GameManager::Ins();
    AudioService* audio = game ? game->Audio() : nullptr;
    const GameConfig* config = game ? game->Config() : nullptr;
    if (!audio || !config)
        return;
    // The getter is called on the battle section of the audio config; an empty name plays nothing.
    if (const std::string& name = (config->Audio().Sound().Battle().*clip)(); !name.empty())
        audio->PlaySound(name);
}

void HudSound::PlayClick() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

} // namespace ostrabay
