// Every music track and sound that the game plays, as audio keys; an empty key is silence.
#pragma once

#include "data/audio/BattleSoundConfig.h"
#include "data/audio/TroopsSoundConfig.h"
#include "data/audio/UISoundConfig.h"

namespace ostrabay {

struct MusicConfig {
    std::string menu;
    std::string battle;
    std::string battleFinalWave; // From the start of the last wave.

    const std::string& Menu() const { return menu; }
    const std::string& Battle() const { return battle; }
    const std::string& BattleFinalWave() const { return battleFinalWave; }

    FIELDS(MusicConfig, menu, battle, battleFinalWave)
};

struct SoundConfig {
    UISoundConfig ui;
    BattleSoundConfig battle;
    TroopsSoundConfig troops;

    const UISoundConfig& UI() const { return ui; }
    const BattleSoundConfig& Battle() const { return battle; }
    const TroopsSoundConfig& Troops() const { return troops; }

    FIELDS(SoundConfig, ui, battle, troops)
};

struct AudioConfig {
    MusicConfig music;
    SoundConfig sound;

    const MusicConfig& Music() const { return music; }
    const SoundConfig& Sound() const { return sound; }

    FIELDS(AudioConfig, music, sound)
};

} // namespace ostrabay
