// Plays a figure's clips on its bones: named states, timed cross-fades, speed, and the clips' events.
//
// The bones are the rig's, found by name under this node, or made there on first use: they exist as soon as anyone
// asks for them. States are given by code or taken from folders of clips, each clip named by its file.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class Animator : public Component {
public:
    // Null for a name that the rig lacks.
    Node* bone(std::string_view name);

    // The clip that a state plays; a later one for the same name replaces it.
    void SetState(std::string name, std::shared_ptr<const AnimationClip> clip);
    // Loads content/CLIP.xml. Throws ContentError if it is missing or broken.
    void SetState(std::string name, std::string_view clip);
    bool HasState(std::string_view name);
    // Seconds of one run of its clip at speed 1; 0 for a state that it lacks.
    float length(std::string_view state);

    // Goes from the pose on show to the start of `state` over `seconds`, however fast the clip plays; fading to the
    // state that plays starts it again. A state that it lacks is logged as an error, and the pose stays.
    void CrossFade(std::string_view state, float seconds);
    void Play(std::string_view state) { CrossFade(state, 0); }

    // Empty before the first state.
    const std::string& state() const { return _state; }
    // Seconds into the state's current run.
    float stateTime() const { return _time; }
    // From 0 to 1: the state's share of the pose, rising over a fade while the one before falls.
    float Weight(std::string_view state) const;

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Unscaled, it plays on while the game is slowed or paused.
    bool isUnscaled() const { return _isUnscaled; }
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }

    // The events of the state that plays, each once as it is passed and in order, even across a long frame. A listener
    // may change the state, or deactivate or destroy the figure; the events after it are then dropped.
    Signal<const std::string&> onEvent;

    // Moves on by that many seconds of game time; the frame's system calls it.
    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Fade {
        std::string from;
        Pose pose; // as it was shown when the fade began
        float seconds = 0;
        float done = 0;
    };

    void EnsureBones();
    void EnsureStates();
    const AnimationClip* Find(std::string_view state);
    // Runs the events from `from` to `to` seconds; false if a listener cut them short.
    bool RunEvents(const AnimationClip& clip, float from, float to, uint32_t play);
    bool IsCutShort(uint32_t play) const;
    void Show(const AnimationClip& clip);

    // Folders of clips, the later winning.
    std::vector<std::string> _clips{"animations"};
    float _speed = 1;
    bool _isUnscaled = false;

    std::array<Ref<Node>, Rig::BoneCount> _bones;
    bool _hasBones = false;
    bool _hasStates = false;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _states;
    std::string _state;
    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0;
    // Before the first frame of a run, events at 0 are still to come.
    bool _isFresh = false;
    // Counts the state changes, so that a listener's change shows.
    uint32_t _play = 0;
    Fade _fade;
    bool _isFading = false;

    FIELDS(Animator, _clips, _speed, _isUnscaled)
};

} // namespace ostrabay
