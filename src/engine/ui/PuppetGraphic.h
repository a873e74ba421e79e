// Shows a puppet in its node's rectangle and plays its clips: portraits, clouds, chests.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace ostrabay {

class Puppet;
struct PuppetClip;

class PuppetGraphic : public Graphic {
public:
    // The clip's events, by name, as their times are passed.
    Signal<const std::string&> onEvent;
    // When a clip that does not loop reaches its end.
    Signal<> onComplete;

    // Shows another puppet ("puppets/NAME"), at rest. Throws ContentError if it is missing or broken.
    void SetPuppet(const std::string& key);
    const std::string& puppetKey() const { return _puppet; }
    // Starts a clip from its beginning; an unknown name throws std::invalid_argument.
    void Play(const std::string& clip, bool loop = true);
    void Stop();
    const std::string& clip() const { return _clip; }
    bool isPlaying() const { return _isPlaying; }
    // Seconds into the clip.
    float time() const { return _time; }

    void Draw(DrawList& list, const DrawState& state) const override;

    void OnBuilt() override;

private:
    void OnUpdate() override;
    void Announce(float from, float to);

    std::string _puppet;
    std::string _clip;
    bool _loop = true;

    std::shared_ptr<const Puppet> _loaded;
    const PuppetClip* _playing = nullptr;
    float _time = 0;
    bool _isPlaying = false;
    bool _isStarting = false;

    FIELDS(PuppetGraphic, _puppet, _clip, _loop)
};

} // namespace ostrabay
