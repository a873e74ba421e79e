// Plays the one music track and the short sound effects of the game, through the engine's mixer. A sound effect
// fired again within `soundPeriod` of real time is dropped, so a burst of hits plays one sound.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace ostrabay {

// A clip is a content key such as "audio/ui/tap"; an empty one is ignored.
class AudioService : public Component {
public:
    // In seconds of unscaled time.
    static constexpr float soundPeriod = 0.1f;

    void Setup();

    // Starts from the beginning, also when the same clip is playing.
    void PlayMusic(const std::string& clip);
    void PlaySound(const std::string& clip);
    // A sound of the battle's world, placed by the battle camera's listener.
    void PlaySoundAt(const std::string& clip, Vec3 where);

    // From 0 to 1.
    void ChangeMusic(float value);
    void ChangeSound(float value);
    float MusicVolume() const;
    float SoundVolume() const;

private:
    // True when the clip may play now, and then it counts as played.
    bool TakeTurn(const std::string& clip);

    std::map<std::string, double, std::less<>> _lastPlay;
};

} // namespace ostrabay
