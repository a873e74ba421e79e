/*
 * Keeps tweens and callbacks in a list sorted by start and plays them from one driving tween. The
 * building methods lead to `Place`, except for `AppendInterval`, which only lengthens the
 * timeline; both keep the state's `duration` equal to the timeline's `end`. As the sequence runs,
 * `apply` turns progress into seconds and `Timeline::Show` advances the tweens reached so far,
 * each by its own local time.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenState.h"

#include <algorithm>
#include <stdexcept>

namespace ostrabay {

struct TweenSequence::Timeline {
    struct Item {
        float start = 0;
        std::shared_ptr<TweenState> tween;
        Callback<> callback;
    };

    // By start, and in the order added among equals.
    std::vector<Item> items;
    float end = 0;
    float lastStart = 0;
    // Where the timeline stood at its last frame, and in which run.
    double shown = -1;
    int run = 0;

    void Show(TweenState& self, double time, int loop) {
        // Goes back in reverse, so that the earliest tween has the last word: after moves from 0
        // to 5 and from 5 to 9, the value returns to 5, then to 0. `isStarted` stays set, so a
        // tween replays from the start values it read when it first began.
        if (loop != run) {
            // A new run puts every tween back at its start before the timeline plays again.
            for (auto item = items.rbegin(); item != items.rend() && !self.isOver; ++item)
                if (TweenState* tween = item->tween.get(); tween && tween->isStarted && !IsKilled(*tween)) {
                    tween->isOver = false;
                    tween->elapsed = 0;
                    if (!tween->IsTargetGone())
                        tween->apply(*tween, Eased(tween->ease, 0), 0);
                }
            run = loop;
            // Below 0, so that a callback placed at 0 passes `item.start > shown` again.
            shown = -1;
        }
        // By index: a callback may kill the sequence, but nothing can add to a timeline that has begun.
        for (size_t i = 0; i < items.size() && !self.isOver; ++i) {
            const Item& item = items[i];
            if (item.start > time)
                break;
            if (!item.tween) {
                if (item.start > shown)
                    item.callback();
            } else if (TweenState& tween = *item.tween; !tween.isOver && !tween.IsTargetGone()) {
                // The clamp lets a tween finish at its exact end before a later one reads its
                // start values, even when one long frame passes both.
                tween.AdvanceTo(std::min(time - item.start, tween.length()));
            }
        }
        shown = time;
    }

    // `isOver` alone cannot tell a killed tween, which stays dead, from a completed one, which the
    // next run plays again.
    static bool IsKilled(const TweenState& tween) { return tween.completion.task().status() == TaskStatus::Cancelled; }
};

TweenSequence::TweenSequence(const Object* target) {
    auto state = std::make_shared<TweenState>();
    state->ease = Ease::Linear;
    state->isTimeline = true;
    _timeline = std::make_shared<Timeline>();
    // The lambda shares the timeline, which therefore lives on when the sequence's handle is
    // dropped.
    state->apply = [timeline = _timeline](TweenState& self, float t, int loop) {
        timeline->Show(self, static_cast<double>(t) * timeline->end, loop);
    };
    static_cast<Tween&>(*this) = Start(target, 0, std::move(state));
}

float TweenSequence::duration() const {
    return _timeline->end;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    return Place(_timeline->end, &tween, {});
}

// `Insert` moves `lastStart` as well, so a join after an insert at 5 also starts at 5.
TweenSequence& TweenSequence::Join(const Tween& tween) {
    return Place(_timeline->lastStart, &tween, {});
}

TweenSequence& TweenSequence::Insert(float seconds, const Tween& tween) {
    return Place(seconds, &tween, {});
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (const auto self = state())
        self->duration = _timeline->end += std::max(seconds, 0.f);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback<> callback) {
    return Place(_timeline->end, nullptr, std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(float seconds, Callback<> callback) {
    return Place(seconds, nullptr, std::move(callback));
}

TweenSequence& TweenSequence::Place(float seconds, const Tween* tween, Callback<> callback) {
    const auto self = state();
    if (!self || self->isOver)
        return *this;
    if (self->isStarted || self->elapsed > 0)
        throw std::logic_error("a sequence cannot change once it has begun");
    Timeline::Item item{std::max(seconds, 0.f), nullptr, std::move(callback)};
    if (tween) {
        item.tween = tween->state();
        if (!item.tween || item.tween->isOver)
            return *this;
        if (item.tween->isNested || item.tween->isStarted || item.tween->elapsed > 0 || item.tween->loops < 0 ||
            item.tween.get() == self.get())
            throw std::logic_error("only a new tween that ends can join a sequence");
        // Takes the tween from the runner, so that it is not advanced twice in a frame.
        item.tween->isNested = true;
        self->children.push_back(item.tween);
        _timeline->lastStart = item.start;
    }
    // Counts the tween's delay and loops: start 1, delay 0.5 and two runs of 2 s end at 5.5. It is
    // worked out before the item is moved into the list.
    const float end = item.start + (item.tween ? static_cast<float>(item.tween->length()) : 0);
    const auto after = std::ranges::upper_bound(_timeline->items, item.start, {}, &Timeline::Item::start);
    _timeline->items.insert(after, std::move(item));
    self->duration = _timeline->end = std::max(_timeline->end, end);
    return *this;
}

} // namespace ostrabay
