/*
 * Loads a puppet, keeps the clip that plays with its time, and draws the pose of that time.
 * OnUpdate moves the time on and hands the span it crossed to Announce, which raises the clip's
 * events. The clip pointer leads into the loaded puppet, so changing the puppet also stops the
 * clip. Handlers run in the middle of an update and may start another clip, hence the comparisons
 * with a saved pointer.
 */
#include "engine/ui/PuppetGraphic.h"

#include "engine/core/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/puppet/Puppet.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrabay {

REGISTER_COMPONENT(PuppetGraphic);

void PuppetGraphic::SetPuppet(const std::string& key) {
    // Loading comes first, so a throw leaves the former puppet, its key and its clip in place.
    _loaded = Assets::Load<Puppet>(key);
    _puppet = key;
    Stop();
}

void PuppetGraphic::Play(const std::string& clip, bool loop) {
    const PuppetClip* found = _loaded ? _loaded->FindClip(clip) : nullptr;
    if (!found)
        throw std::invalid_argument(fmt::format("the puppet {} has no clip {}", _puppet, clip));
    _playing = found;
    _clip = clip;
    _loop = loop;
    _time = 0;
    _isPlaying = true;
    _isStarting = true;
}

void PuppetGraphic::Stop() {
    _playing = nullptr;
    _clip.clear();
    _time = 0;
    _isPlaying = false;
}

void PuppetGraphic::OnBuilt() {
    if (_puppet.empty())
        throw std::invalid_argument("a puppet needs the attribute puppet");
    // SetPuppet stops the clip and clears its name, so the built fields are copied before the
    // call.
    const std::string clip = _clip;
    const bool loop = _loop;
    SetPuppet(_puppet);
    if (!clip.empty())
        Play(clip, loop);
}

void PuppetGraphic::Draw(DrawList& list, const DrawState& state) const {
    if (!_loaded)
        return;
    DrawState own = state;
    own.tint = own.tint * color();
    _loaded->Draw(list, own, rectTransform().rect(), _playing, _time);
}

// Portraits and chests move on while the game is paused.
void PuppetGraphic::OnUpdate() {
    if (!_isPlaying || !_playing)
        return;
    const float duration = _playing->duration;
    // A start of -1 lets the first step take in an event at 0: a step of 0.02 covers (-1, 0.02].
    const float from = std::exchange(_isStarting, false) ? -1 : _time;
    const float to = _time + Time::unscaledDeltaTime() * _timeScale;
    if (to < duration) {
        _time = to;
        Announce(from, to);
    } else if (!_loop) {
        // The clip stays set with its time at the end, so Draw goes on showing the last pose. The
        // flag falls before the signals go out, so a Play from a handler is not undone.
        _time = duration;
        _isPlaying = false;
        Announce(from, duration);
        onComplete();
    } else if (duration > 0) {
        const PuppetClip* playing = _playing;
        Announce(from, duration);
        if (_playing != playing)
            return;
        onComplete();
        // A handler may have started another clip.
        if (_playing == playing && _isPlaying) {
            // With a duration of 1, a step to 1.25 ends the round and leaves the time at 0.25.
            _time = std::fmod(to, duration);
            Announce(-1, _time);
        }
    }
}

// Events at times in (from, to]; one at 0 is passed as each round starts.
void PuppetGraphic::Announce(float from, float to) {
    const PuppetClip* playing = _playing;
    for (const PuppetEvent& event : playing->events) {
        if (event.time > from && event.time <= to)
            onEvent(event.name);
        if (_playing != playing)
            return;
    }
}

} // namespace ostrabay
