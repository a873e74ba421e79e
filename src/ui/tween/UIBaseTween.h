// The base of the show and hide animations of a UI element: an optional delay in game time before a show, then the
// kind's tweens in unscaled time. A later Show or Hide cancels the wait of the one in flight, not its tweens.
#pragma once

#include "engine/core/Cancel.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace ostrabay {

class UIBaseTween : public Component {
public:
    // Seconds of the fixed-length kinds.
    static constexpr float DurationIn = 0.2f;
    static constexpr float DurationOut = 0.2f;

    // Both end cancelled when a later Show or Hide comes first.
    Task<> Show();
    Task<> Hide();
    void CheckInitialize();

    Ease easeIn() const { return _easeIn; }
    Ease easeOut() const { return _easeOut; }

protected:
    virtual void Initialize() {}
    // The kind's tweens, already started, and the values that it sets once they have ended.
    virtual std::vector<Tween> ShowTweens() = 0;
    virtual void ShowComplete() = 0;
    virtual std::vector<Tween> HideTweens() = 0;
    virtual void HideComplete() = 0;

private:
    Task<> AwaitAll(std::vector<Tween> tweens, CancelToken token);

    Ease _easeIn = Ease::OutQuad;
    Ease _easeOut = Ease::InQuad;
    float _timeDelayShow = 0;
    bool _isInitialized = false;
    CancelSource _ctsDelay;

    FIELDS(UIBaseTween, _easeIn, _easeOut, _timeDelayShow)
};

} // namespace ostrabay
