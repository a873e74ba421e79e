/*
 * Runs the tweens a subclass supplies for showing and hiding, all together and in unscaled time,
 * then calls its completion hook. Both directions renew the same cancel source and pass its token
 * to their waits.
 */
#include "ui/tween/UIBaseTween.h"

namespace ostrabay {

void UIBaseTween::CheckInitialize() {
    if (_isInitialized)
        return;
    // Set first, so a call made from within `Initialize` returns at once.
    _isInitialized = true;
    Initialize();
}

Task<> UIBaseTween::AwaitAll(std::vector<Tween> tweens, CancelToken token) {
    std::vector<Task<>> tasks;
    for (Tween& tween : tweens)
        tasks.push_back(tween.SetUnscaled().task());
    co_await WhenAll(tasks).WithCancel(token);
}

Task<> UIBaseTween::Show() {
    CheckInitialize();
    _ctsDelay.Renew();
    const CancelToken token = _ctsDelay.token();
    if (_timeDelayShow > 0)
        co_await Delay(_timeDelayShow, token);
    // Built after the delay, so the subclass sees the state at the real start.
    std::vector<Tween> tweens = ShowTweens();
    for (Tween& tween : tweens)
        tween.SetEase(_easeIn);
    co_await AwaitAll(std::move(tweens), token);
    ShowComplete();
}

Task<> UIBaseTween::Hide() {
    _ctsDelay.Renew();
    CheckInitialize();
    const CancelToken token = _ctsDelay.token();
    std::vector<Tween> tweens = HideTweens();
    for (Tween& tween : tweens)
        tween.SetEase(_easeOut);
    co_await AwaitAll(std::move(tweens), token);
    HideComplete();
}

} // namespace ostrabay
