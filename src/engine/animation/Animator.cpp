/*
 * Plays one clip at a time on the rig's bones. CrossFade picks the state and keeps the pose to
 * fade from; Advance moves the time on, runs the events passed and has Show write the blended pose
 * to the bones. Event listeners may call back into the animator, so `_play` tells Advance whether
 * the state it began with is still the one playing. Bones and states are gathered on first need,
 * and the shared AnimatorRunner holds the animator from OnEnable to OnDisable.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorRunner.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace ostrabay {
namespace {

using StateList = std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>;

// The clips directly in each folder, read once for every figure that uses them.
struct ClipFolders {
    std::map<std::string, StateList, std::less<>> byFolder;

    // The reference returned stays good while other folders are added, because a std::map does not
    // move its elements.
    const StateList& Of(const std::string& folder) {
        if (const auto found = byFolder.find(folder); found != byFolder.end())
            return found->second;
        StateList states;
        const std::string prefix = folder + "/";
        for (const std::string& path : Content::List(folder, ".xml")) {
            const std::string key = path.substr(0, path.size() - 4);
            // Keeps files directly in the folder: for "animations", the key "animations/walk"
            // becomes the state "walk", while "animations/hero/walk" is passed over.
            if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos)
                states.emplace_back(key.substr(prefix.size()), Assets::Load<AnimationClip>(key));
        }
        // Stored once the whole folder has loaded, so a clip that throws leaves no half-filled
        // list behind.
        return byFolder[folder] = std::move(states);
    }
};

} // namespace

REGISTER_COMPONENT(Animator);

Node* Animator::bone(std::string_view name) {
    EnsureBones();
    const std::optional<int> index = Rig::IndexOf(name);
    return index ? _bones[static_cast<size_t>(*index)].get() : nullptr;
}

void Animator::SetState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // The folders must be read first; read later, they would overwrite the clip set here.
    EnsureStates();
    _states[std::move(name)] = std::move(clip);
}

void Animator::SetState(std::string name, std::string_view clip) {
    SetState(std::move(name), Assets::Load<AnimationClip>(clip));
}

bool Animator::HasState(std::string_view name) {
    return Find(name) != nullptr;
}

float Animator::length(std::string_view state) {
    const AnimationClip* clip = Find(state);
    return clip ? clip->length : 0;
}

float Animator::Weight(std::string_view state) const {
    // A fade is begun just for seconds above 0, so the division holds.
    const float incoming = _isFading ? Math::Clamp01(_fade.done / _fade.seconds) : 1;
    if (state == _state)
        return incoming;
    return _isFading && state == _fade.from ? 1 - incoming : 0;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    EnsureBones();
    EnsureStates();
    const auto found = _states.find(state);
    if (found == _states.end() || !found->second) {
        Log::Error("{0} has no animation state {1}", node().path(), state);
        return;
    }
    // Before the first state there is no clip to fade from, so the new one shows in full at once.
    _isFading = seconds > 0 && _clip;
    if (_isFading) {
        // Taken from the bones themselves, not from the old clip, so a fade begun in the middle of
        // another goes on from the blend on show without a jump. Offsets are stored relative to
        // rest, as clips give them.
        for (size_t i = 0; i < Rig::BoneCount; ++i)
            if (const Node* bone = _bones[i])
                _fade.pose[i] = {bone->localRotation(), bone->localPosition() - Rig::bones()[i].rest};
        _fade.from = _state;
        _fade.seconds = seconds;
        _fade.done = 0;
    }
    _state = found->first;
    _clip = found->second;
    _time = 0;
    _isFresh = true;
    ++_play;
    Show(*_clip);
}

void Animator::Advance(float seconds) {
    if (!_clip)
        return;
    // The fade counts the seconds as passed in, before `_speed` is applied.
    if (_isFading && (_fade.done += seconds) >= _fade.seconds)
        _isFading = false;
    // The clip may be replaced by a listener while its events run.
    const std::shared_ptr<const AnimationClip> clip = _clip;
    // Events run strictly after `from`, so a fresh run starts at -1 to take in those at 0.
    const float from = _isFresh ? -1 : _time;
    // A negative speed counts as 0: the clip stands still and does not run backwards.
    const float to = _time + seconds * std::max(_speed, 0.f);
    _isFresh = false;
    // After a cut, `_time` may already belong to a new state, so it must not be overwritten with
    // this clip's time; whatever state is now set is shown, if the figure is still active.
    if (!RunEvents(*clip, from, to, _play)) {
        if (isActiveAndEnabled() && !node().isBeingDestroyed())
            Show(*_clip);
        return;
    }
    // A looping clip of length 2 at 1.9 that moves on by 0.3 lands on 0.2; one that does not loop
    // stays at 2.
    _time = clip->loops ? std::fmod(to, clip->length) : std::min(to, clip->length);
    Show(*clip);
}

bool Animator::RunEvents(const AnimationClip& clip, float from, float to, uint32_t play) {
    // Leaves out `after` and takes in `until`, so an event on the border between two frames runs
    // in the first and not again in the second.
    const auto runBetween = [&](float after, float until) {
        for (const AnimationClip::Event& event : clip.events)
            if (event.time > after && event.time <= until) {
                onEvent(event.name);
                // Checked after each event, before the clip's next one can reach a listener that
                // has moved on.
                if (IsCutShort(play))
                    return false;
            }
        return true;
    };
    // For a loop of length 2 going from 1.9 to 2.2, the events in 1.9 to 2 run first, then those
    // from 0 to 0.2.
    if (!clip.loops)
        return runBetween(from, std::min(to, clip.length));
    // Each run that the frame passes through, with the events at 0 of every run after the first.
    for (; to >= clip.length; to -= clip.length, from = -1)
        if (!runBetween(from, clip.length))
            return false;
    return runBetween(from, to);
}

bool Animator::IsCutShort(uint32_t play) const {
    return play != _play || !isActiveAndEnabled() || node().isBeingDestroyed();
}

void Animator::Show(const AnimationClip& clip) {
    Pose pose;
    clip.Sample(_time, pose);
    const float weight = _isFading ? Math::Clamp01(_fade.done / _fade.seconds) : 1;
    for (size_t i = 0; i < Rig::BoneCount; ++i) {
        Node* bone = _bones[i];
        // A bone's node may have been destroyed since the rig was built; the others are still
        // posed.
        if (!bone)
            continue;
        BonePose shown = pose[i];
        if (weight < 1) {
            shown.rotation = glm::slerp(_fade.pose[i].rotation, shown.rotation, weight);
            shown.offset = Math::LerpUnclamped(_fade.pose[i].offset, shown.offset, weight);
        }
        bone->SetLocalRotation(shown.rotation);
        bone->SetLocalPosition(Rig::bones()[i].rest + shown.offset);
    }
}

void Animator::EnsureBones() {
    // Built once: a bone that goes later is not made again.
    if (std::exchange(_hasBones, true))
        return;
    const std::array<Node*, Rig::BoneCount> bones = Rig::Build(node());
    for (size_t i = 0; i < Rig::BoneCount; ++i)
        _bones[i] = bones[i];
}

void Animator::EnsureStates() {
    if (std::exchange(_hasStates, true))
        return;
    // Later folders overwrite states of the same name from earlier ones.
    for (const std::string& folder : _clips)
        for (const auto& [name, clip] : Shared<ClipFolders>().Of(folder))
            _states[name] = clip;
}

const AnimationClip* Animator::Find(std::string_view state) {
    EnsureStates();
    const auto found = _states.find(state);
    return found == _states.end() ? nullptr : found->second.get();
}

void Animator::OnCreate() {
    EnsureBones();
}

void Animator::OnEnable() {
    Shared<AnimatorRunner>().Add(*this);
}

void Animator::OnDisable() {
    Shared<AnimatorRunner>().Remove(*this);
}

} // namespace ostrabay
