// What the windows, widgets and settings ask of the running game (sounds, item icons and counts, stat names, fonts,
// where volumes and the language take effect), filled in once the config registry has loaded and emptied again when
// the game manager goes.
#pragma once

namespace ostrabay {

class AudioService;
class GameConfig;

namespace GameServices {

void Register(GameConfig& config, AudioService* audio);
void Unregister();

} // namespace GameServices

} // namespace ostrabay
