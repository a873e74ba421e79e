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
    // Each time the clip reaches its end: once, or at the end of every round of a loop.
    Signal<> onComplete;

    // Shows another puppet ("puppets/NAME"), at rest. Throws ContentError if it is missing or broken.
    void SetPuppet(const std::string& key);
    const std::string& puppetKey() const { return _puppet; }
    // Its parts and clips, with their durations; null before a puppet is set.
    const Puppet* puppet() const { return _loaded.get(); }
    // Starts a clip from its beginning; an unknown name throws std::invalid_argument.
    void Play(const std::string& clip, bool loop = true);
    void Stop();
    const std::string& clip() const { return _clip; }
    bool isPlaying() const { return _isPlaying; }
    // Seconds into the clip.
    float time() const { return _time; }
    // How fast the clip runs: 1 as authored, 0 frozen in its pose.
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }
    float timeScale() const { return _timeScale; }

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
    float _timeScale = 1;

    FIELDS(PuppetGraphic, _puppet, _clip, _loop)
};

} // namespace ostrabay
