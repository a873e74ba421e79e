/*
 * Plays a list of clips as one coroutine that starts a clip, sleeps for its length and moves on.
 * `_anims` and `_index` are shared by successive runs, so a new `SetData` takes over by
 * overwriting them and renewing the cancel source, which ends the older run. Disabling the
 * component ends a run too, and enabling it does not resume one.
 */
#include "ui/widgets/UISkeleton.h"

#include "engine/core/Assets.h"
#include "engine/puppet/Puppet.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UISkeleton::OnEnable() {
    // Removing first keeps a repeated enable from subscribing twice and passing on every event
    // twice.
    skeletonGraphic->onEvent.RemoveAll(this);
    skeletonGraphic->onComplete.RemoveAll(this);
    skeletonGraphic->onEvent.Add(this, &UISkeleton::HandleEvent);
    skeletonGraphic->onComplete.Add(this, &UISkeleton::HandleComplete);
}

void UISkeleton::OnDisable() {
    if (PuppetGraphic* graphic = skeletonGraphic.get()) {
        graphic->onEvent.RemoveAll(this);
        graphic->onComplete.RemoveAll(this);
    }
    _cancellationTokenSource.Cancel();
}

void UISkeleton::HandleEvent(const std::string& name) {
    if (_onEvent)
        _onEvent(name);
}

void UISkeleton::HandleComplete() {
    if (OnComplete)
        OnComplete();
}

float UISkeleton::GetTimeAnimation(const std::string& name) const {
    const std::string& key = skeletonGraphic->puppetKey();
    if (key.empty())
        return 0;
    const PuppetClip* clip = Assets::Load<Puppet>(key)->FindClip(name);
    return clip ? clip->duration : 0;
}

Task<> UISkeleton::SetData(std::vector<std::string> anims, bool isLoopLastAnim,
                           std::function<void(const std::string&)> onEvent) {
    _anims = std::move(anims);
    _isLoopLastAnim = isLoopLastAnim;
    _onEvent = std::move(onEvent);
    _index = 0;
    co_await SetAnimation();
}

Task<> UISkeleton::SetData(std::string anim, bool isLoopLastAnim, std::function<void(const std::string&)> onEvent) {
    return SetData(std::vector<std::string>{std::move(anim)}, isLoopLastAnim, std::move(onEvent));
}

Task<> UISkeleton::SetAnimation() {
    while (_index < static_cast<int>(_anims.size())) {
        // A reference into `_anims`, so it must not be used after the wait below: another
        // `SetData` may have replaced the list by then.
        const std::string& name = _anims[_index];
        // With clips a and b and looping on, a plays once at index 0 and b loops at index 1; the
        // task still ends after b's first length.
        const bool loop = _isLoopLastAnim && _index == static_cast<int>(_anims.size()) - 1;
        skeletonGraphic->Play(name, loop);
        _cancellationTokenSource.Renew();
        const CancelToken token = _cancellationTokenSource.token();
        const bool finished = co_await DelayRealtime(GetTimeAnimation(name), token).Finished();
        // A cancelled run must leave before `++_index`, or it would skip a clip of the run that
        // replaced it.
        if (!finished || token.isCancelled())
            co_return;
        ++_index;
    }
}

REGISTER_COMPONENT(UISkeleton);

} // namespace ostrabay
