// Tweens and calls laid out on one timeline, which plays, loops, eases and is killed as one tween.
//
// Each tween that joins begins from the values it finds when the timeline reaches it, so that one move may go on from
// where the last one ended. A sequence is built as it is created; the tweens that join it may not have run yet and may
// not loop for ever. Its calls happen as the timeline passes them, in order even across a long frame. A sequence loops
// by restarting, whatever loop type it is given.
#pragma once

#include "engine/tween/Tween.h"

namespace ostrabay {

class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Object* target);

    // After everything so far.
    TweenSequence& Append(const Tween& tween);
    // Together with the last that was appended or joined.
    TweenSequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    TweenSequence& Insert(float seconds, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Callback<> callback);
    TweenSequence& InsertCallback(float seconds, Callback<> callback);

    // Seconds of one run, without the delay.
    float duration() const;

private:
    struct Timeline;

    TweenSequence& Place(float seconds, const Tween* tween, Callback<> callback);

    std::shared_ptr<Timeline> _timeline;
};

} // namespace ostrabay
